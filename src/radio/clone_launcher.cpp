/*
 * Runs an external transfer program for identifying and writing jobs, and turns its error codes
 * into reports for the user. Each job needs a timing base, which a run with /JT measures once; the
 * launcher keeps it for later transfers until a failure makes it doubtful. RunProgram gets the
 * base, builds the arguments and returns the program's raw result file, and Outcome replaces a
 * file that holds an error code by the matching report.
 */
#include "radio/clone_launcher.h"

#include "radio/model/data_file_text.h"
#include "support/decimal.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::radio {
namespace {

using editor::Failure;
using editor::LaunchError;
using editor::Report;
using support::Format;

// The transfer program's error number plus 100.
constexpr int kLowestCode = 100;
constexpr int kCancelled = 101;
constexpr int kProtocolFault = 180;
constexpr int kNoEcho = 181;
constexpr int kNoReply = 182;

constexpr int kPortDigitPlace = 2;

std::string_view NoticeKey(Notice notice) {
  if (notice == Notice::kNone) return {};
  return notice == Notice::kReading ? "Acl_r" : "Acl_w";
}

}  // namespace

Failure CloneLauncher::MeasureTimingBase() {
  editor::Launch launch(editor_.environment, editor_.messages, editor_.sheets, {});
  return MeasureTimingBase(launch);
}

Failure CloneLauncher::MeasureTimingBase(editor::Launch& launch) {
  // Zero stands for not measured, so after a failure the next call tries again.
  if (timingBase_ != 0) return std::nullopt;
  const editor::Environment& environment = editor_.environment;
  const int needed = support::LeadingInteger(environment.texts.Text("clmem"));
  // Checked before the launch, so that too little memory is reported without starting the program.
  if (environment.pc.programs.FreeMemoryKilobytes() < needed) return Report{"Rcerr", "Enomem"};

  const auto answer = launch.Run({launch.ExchangeName(), "/S", "/JT"});
  if (!answer) {
    switch (answer.Error()) {
      case LaunchError::kNoExchangeFile:
      case LaunchError::kUnreported:
      case LaunchError::kDamagedResult: return ReportOf(answer.Error(), editor_.document);
      case LaunchError::kNoMemory: return Report{"Rcerr", "Enomem"};
      case LaunchError::kCannotStart: return Report{"Rcerr", "Etbase"};
      case LaunchError::kNoResult: break;
    }
  }
  // It could not leave its answer, but could say why.
  if (const auto code = answer ? ErrorReportCode(*answer) : std::nullopt) {
    return ReportCloneCode(*code);
  }
  // An answer that reads as 0 is a failure as well. The empty Report still fills the Failure, so
  // RunProgram stops there although there is no text to show.
  timingBase_ = answer ? support::LeadingInteger(*answer) : 0;
  // The program ran, so only the job's own message says that it failed.
  return timingBase_ == 0 ? Failure(Report{}) : std::nullopt;
}

Report CloneLauncher::ReportCloneCode(int code) {
  // Codes above 101 forget the base, so the next transfer measures it anew. Cancelling, which is
  // 101, and anything lower keep it.
  if (code > kCancelled) timingBase_ = 0;
  if (code < kLowestCode) return form_.lowFailure;
  // Port and file faults are sorted out before the switch, whose default takes the codes left
  // over, 180 among them.
  if (editor::IsPortFault(code)) {
    return {.message = form_.otherFailure, .box = "Eport", .namesPort = true};
  }
  if (editor::IsFileFault(code)) return {form_.otherFailure, "Edisk"};
  switch (code) {
    case kCancelled: return {"Rcerr1"};
    case kNoEcho: return {"Rcerr81", "Acerr81"};
    case kNoReply: return {"Rcerr82", "Acerr82"};
    default: return {form_.otherFailure, "Acerr82"};
  }
}

CloneTransfer::CloneTransfer(CloneLauncher& launcher, Notice notice)
    : launcher_(launcher),
      launch_(launcher.editor_.environment, launcher.editor_.messages, launcher.editor_.sheets,
              NoticeKey(notice)) {}

CloneTransfer::Answer CloneTransfer::IdentifyForWrite() {
  // Looks at the raw file before Outcome can make a report of it. In maker mode a code of 180 or
  // below 100 becomes an empty but successful answer, and the timing base stays; 181 and 182 are
  // still reported.
  const Answer file = RunProgram('I', kAnyVersion, {});
  const std::optional<int> code = file ? ErrorReportCode(*file) : std::nullopt;
  const bool garbled = code && (*code == kProtocolFault || *code < kLowestCode);
  return garbled && launcher_.editor_.environment.makerMode ? std::string() : Outcome(file);
}

CloneTransfer::Answer CloneTransfer::IdentifyCustomisation(int majorVersion) {
  // Major version 1 gives 8100, and 12 gives 81200.
  return Run('I', Format("8%03d", majorVersion * 100));
}

Failure CloneTransfer::Write(std::string_view version, std::string_view text) {
  const Answer answer = Run('W', version, text);
  return answer ? Failure() : answer.Error();
}

CloneTransfer::Answer CloneTransfer::Outcome(const Answer& file) {
  // A launch that failed has no file to search, so its report passes through unchanged, as does a
  // file without a code.
  const std::optional<int> code = file ? ErrorReportCode(*file) : std::nullopt;
  return code ? launcher_.ReportCloneCode(*code) : file;
}

CloneTransfer::Answer CloneTransfer::RunProgram(char job, std::string_view version,
                                                std::string_view text) {
  // Uses the transfer's own launch, and has to come first because /T below needs the base.
  if (const Failure failure = launcher_.MeasureTimingBase(launch_)) return *failure;

  const CloneForm& form = launcher_.form_;
  // Padding makes sure that the place of the digit exists. Port 0 of the settings becomes the
  // character 1.
  std::string port = support::PadText(form.portSetting, kPortDigitPlace + 1);
  port[kPortDigitPlace] = static_cast<char>('1' + launcher_.editor_.environment.settings.Port());
  std::vector<std::string> arguments = {
      launch_.ExchangeName(), port,
      Format("/J%c%s,%s%s", job, form.modelCode, version, job == 'I' ? "" : ",,,,0"),
      Format("/T%ld", launcher_.timingBase_), "/S"};
  if (form.preamble > 0) arguments.push_back(Format("/B%d", form.preamble));

  auto file = launch_.Run(std::move(arguments), text);
  if (!file) return ReportOf(file.Error(), launcher_.editor_.document);
  return std::move(*file);
}

}  // namespace zarn::radio
