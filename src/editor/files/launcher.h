// Starting the transfer program, and the exchange file through which data and results pass.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/dialogs/messages.h"
#include "editor/document.h"
#include "editor/environment.h"
#include "editor/sheets/sheets.h"
#include "support/result.h"

namespace zarn::editor {

enum class LaunchError {
  kNoExchangeFile,  // it cannot be written, or another editor is using it
  kNoMemory,
  kCannotStart,
  kUnreported,     // it could not write its result into the exchange file
  kNoResult,       // the program was killed, ended with another status than 0 or 1, or left nothing
  kDamagedResult,  // it left a file far too large to be a result
};

// Where this has no message, the caller adds that of its own job.
Report ReportOf(LaunchError error, const Document& document);

// Whether a transfer's result code (its error number plus 100) says that the port could not be
// opened, set up or used. Both transfer programs number these errors alike.
bool IsPortFault(int code);
// Whether it says that the program could not use the program directory, its disk or a file there.
// A bad name (164) counts as the port's: the editors name no file but their own exchange file, and
// a port setting that cannot be used has that number too.
bool IsFileFault(int code);

// One transfer, which may take several runs of the program. While it lives, the screen shows
// "Rwait" and the notice, and no other editor can use the exchange file.
class Launch {
 public:
  // The notice is the key of a section, or empty.
  Launch(Environment& environment, Messages& messages, Sheets& sheets, std::string_view notice);
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;
  ~Launch();

  // As the transfer program is to be given it.
  std::string ExchangeName() const;

  // Puts the text, with "\n" as its line end, into the exchange file, runs the program and gives
  // what the file then holds, with the line ends that it has on disk.
  support::Result<std::string, LaunchError> Run(std::vector<std::string> arguments,
                                                std::string_view text = {});

 private:
  Environment& environment_;
  Messages& messages_;
  screen::WindowPtr notice_;
  std::unique_ptr<platform::FileLock> lock_;
};

}  // namespace zarn::editor
