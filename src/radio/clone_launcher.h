// The jobs that a radio editor gives the clone transfer program, and what their results mean.
#pragma once

#include <string>
#include <string_view>

#include "editor/editor.h"
#include "editor/files/launcher.h"
#include "radio/model/data_file_text.h"
#include "support/result.h"

namespace zarn::radio {

// The code of an answer that cannot be taken, as opposed to the code of an error report.
constexpr int kRefusedAnswer = 999;

struct CloneForm {
  std::string_view modelCode;
  std::string portSetting = "/C?:9600,N,8,1";  // its third character becomes the port's digit
  int preamble = 0;                            // 0 leaves it to the program
  // The message for a code of 100 or more that has none of its own.
  std::string_view otherFailure = "Rcerr";
  // For a code below 100, which only a damaged error report can give.
  editor::Report lowFailure;
};

// Lives as long as the editor, and remembers the timing value from one transfer to the next.
class CloneLauncher {
 public:
  CloneLauncher(editor::Editor& editor, CloneForm form) : editor_(editor), form_(std::move(form)) {}

  // Every transfer does this by itself when it has to.
  [[nodiscard]] editor::Failure MeasureTimingBase();

  // What a result code shows. A code above 101 makes the next transfer measure the timing again.
  editor::Report ReportCloneCode(int code);

 private:
  friend class CloneTransfer;

  editor::Failure MeasureTimingBase(editor::Launch& launch);

  editor::Editor& editor_;
  CloneForm form_;
  int timingBase_ = 0;
};

enum class Notice { kNone, kReading, kWriting };

// One transfer: an identify, and as a rule a read or a write behind it. An error report in the
// exchange file comes back as the failure that it stands for. Show a result only when this is gone.
class CloneTransfer {
 public:
  using Answer = support::Result<std::string, editor::Report>;

  CloneTransfer(CloneLauncher& launcher, Notice notice);

  Answer Identify() { return Run('I', kAnyVersion); }
  // In maker mode a radio that makes no sense may still be written: its answer is then empty.
  // So it is after an error report of a garbled frame, or of a number below 100.
  Answer IdentifyForWrite();
  Answer IdentifyCustomisation(int majorVersion);
  Answer Read(std::string_view version) { return Run('R', version); }
  [[nodiscard]] editor::Failure Write(std::string_view version, std::string_view text);

 private:
  Answer Run(char job, std::string_view version, std::string_view text = {}) {
    return Outcome(RunProgram(job, version, text));
  }
  // Gives the exchange file, also when that holds an error report.
  Answer RunProgram(char job, std::string_view version, std::string_view text);
  Answer Outcome(const Answer& file);

  CloneLauncher& launcher_;
  editor::Launch launch_;
};

}  // namespace zarn::radio
