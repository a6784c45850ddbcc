#include "editor/files/launcher.h"

#include <algorithm>

namespace zarn::editor {

using platform::FileMode;

// Either transfer program ends so only when it could not tell its failure through the file.
constexpr int kUnreportedStatus = 1;

Report ReportOf(LaunchError error, const Document& document) {
  switch (error) {
    case LaunchError::kNoExchangeFile: return {"Rcerr", "Ecotf"};
    case LaunchError::kNoMemory: return {"Rnomem"};
    case LaunchError::kCannotStart: return {.box = "Enoprog"};
    case LaunchError::kUnreported: return {.box = "Enoreport"};
    case LaunchError::kDamagedResult: return document.DamagedFile();
    case LaunchError::kNoResult: break;
  }
  return {};
}

bool IsPortFault(int code) {
  constexpr int kPortFaults[] = {157 /* device I/O error */, 164 /* bad setting */,
                                 168 /* device unavailable */};
  return std::ranges::count(kPortFaults, code) > 0;
}

bool IsFileFault(int code) {
  constexpr int kFileFaults[] = {153 /* file not found */, 161 /* disk full */,
                                 171 /* disk not ready */, 175 /* access denied */,
                                 176 /* path not found */};
  return std::ranges::count(kFileFaults, code) > 0;
}

Launch::Launch(Environment& environment, Messages& messages, Sheets& sheets,
               std::string_view notice)
    : environment_(environment),
      messages_(messages),
      lock_(environment.pc.drives.Lock(environment.OwnFile(".LCK"))) {
  messages_.Show("Rwait");
  if (!notice.empty()) notice_ = messages_.ListBox(environment_.texts.Lines(notice));
  sheets.ShowNow();
}

Launch::~Launch() {
  messages_.Clear();
  environment_.pc.console.DiscardTypeAhead();
}

std::string Launch::ExchangeName() const {
  const EditorProfile& profile = environment_.profile;
  return std::string(profile.program).append(profile.exchangeExtension);
}

support::Result<std::string, LaunchError> Launch::Run(std::vector<std::string> arguments,
                                                      std::string_view text) {
  const platform::FullScreenPc& pc = environment_.pc;
  const std::string exchange = environment_.ProgramFile(ExchangeName());
  if (!lock_ || pc.drives.WriteFile(exchange, text, FileMode::kText)) {
    return LaunchError::kNoExchangeFile;
  }

  const auto status =
      environment_.SpawnWait({environment_.ProgramFile(environment_.profile.transferProgram),
                              std::move(arguments), pc.drives.ProgramDir()});
  if (!status && status.Error() == platform::RunError::kNoMemory) return LaunchError::kNoMemory;
  if (!status && status.Error() == platform::RunError::kCannotStart) {
    return LaunchError::kCannotStart;
  }
  if (status && *status == kUnreportedStatus) return LaunchError::kUnreported;
  if (!status || *status != 0) return LaunchError::kNoResult;

  auto result = pc.drives.ReadFile(exchange, FileMode::kBinary);
  if (!result && result.Error() == platform::FileError::kTooLarge) {
    return LaunchError::kDamagedResult;
  }
  if (!result || result->empty()) return LaunchError::kNoResult;
  return std::move(*result);
}

}  // namespace zarn::editor
