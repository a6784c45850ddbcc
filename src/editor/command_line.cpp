#include "editor/command_line.h"

#include <string>

#include "support/text.h"

namespace zarn::editor {
namespace {

constexpr std::size_t kLongestFileArgument = 79;

bool IsMakerSwitch(std::string_view letters, std::size_t at, MakerSwitch form,
                   std::string_view makerWord) {
  if (makerWord.empty()) return false;
  if (form == MakerSwitch::kWholeWord) return at == 0 && letters == makerWord;
  return form == MakerSwitch::kInsideWord && letters.substr(at).starts_with(makerWord);
}

void ReadOptions(std::string_view letters, const CommandLineForm& form, std::string_view makerWord,
                 CommandLine& line) {
  for (std::size_t at = 0; at < letters.size(); ++at) {
    const std::string_view rest = letters.substr(at);
    if (IsMakerSwitch(letters, at, form.makerSwitch, makerWord)) {
      line.makerMode = true;
      at += makerWord.size() - 1;
    } else if (rest.starts_with("P1") || rest.starts_with("P2")) {
      line.port = rest[1] - '1';
    } else if (rest.starts_with('C') && form.readsAtStart) {
      line.readAtStart = true;
    }
  }
}

}  // namespace

CommandLine ReadCommandLine(platform::Arguments arguments, const EditorProfile& profile,
                            std::string_view makerWord, platform::Drives& drives) {
  CommandLine line;
  for (const std::string& argument : arguments) {
    const std::optional<std::string> hostFile =
        drives.FromHostPath(argument, profile.dataExtension);
    if (!hostFile && (argument.starts_with('/') || argument.starts_with('-'))) {
      ReadOptions(support::UpperText(argument).substr(1), profile.commandLine, makerWord, line);
    } else if (hostFile || argument.size() <= kLongestFileArgument) {
      line.file = platform::SplitFileArgument(hostFile.value_or(argument), drives.StartDir().drive);
      std::string& name = line.file->name;
      if (!name.empty() && !support::Contains(name, ".")) name += profile.dataExtension;
    }
  }
  // A named file wins over the radio.
  if (line.file && !line.file->name.empty()) line.readAtStart = false;
  return line;
}

}  // namespace zarn::editor
