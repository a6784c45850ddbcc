// An editor's command line: option words, and the data file to open.
#pragma once

#include <optional>
#include <string_view>

#include "editor/profile.h"
#include "platform/dos_path.h"
#include "platform/drives.h"
#include "platform/pc.h"

namespace zarn::editor {

struct CommandLine {
  bool readAtStart = false;
  bool makerMode = false;
  std::optional<int> port;  // 0 is COM1
  std::optional<platform::FileArgument> file;
};

CommandLine ReadCommandLine(platform::Arguments arguments, const EditorProfile& profile,
                            std::string_view makerWord, platform::Drives& drives);

}  // namespace zarn::editor
