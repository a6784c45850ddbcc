#include "trunk/transfer.h"

#include "editor/files/launcher.h"
#include "screen/tones.h"

namespace zarn::trunk {

support::Result<std::string, editor::Report> Transfer::RunCloneTransfer(Direction direction) {
  // Only the installation's settings can have supplied such a code, or none.
  if (!IsAccessCode(accessCode_)) return editor::Report{.box = "Enocode"};

  editor::Environment& environment = editor_.environment;
  const bool writes = direction == Direction::kWrite;
  editor::Launch launch(environment, editor_.messages, editor_.sheets, writes ? "Acl_w" : "Acl_r");
  auto file = launch.Run(
      TransferArguments(direction, launch.ExchangeName(), accessCode_, environment.settings.Port()),
      writes ? document_.ExchangeText() : "");
  if (!file) {
    // A result far too large is refused as board text, as one that does not load would be.
    if (!writes && file.Error() == editor::LaunchError::kDamagedResult) {
      document_.ReadInitialFileAgain();
    }
    return ReportOf(file.Error(), document_);
  }
  return std::move(*file);
}

editor::Failure Transfer::Read() {
  // What the board sends can be checked only against the initial file.
  if (!document_.HasInitialImage()) return editor::Report{.box = "Einierr"};
  const auto file = RunCloneTransfer(Direction::kRead);
  if (!file) return file.Error();
  const auto board = FinishRead(*file, document_.Initial());
  if (!board) {
    // Unless the program left a status record, the file was refused as board text.
    if (!ReadCloneStatus(*file)) document_.ReadInitialFileAgain();
    return board.Error();
  }
  document_.Image().CopyFrom(*board);
  return std::nullopt;
}

editor::Failure Transfer::Write() {
  // The board's fixed bytes come from the initial file.
  if (!document_.HasInitialImage()) return editor::Report{"Rcwini", "Einierr"};
  const auto file = RunCloneTransfer(Direction::kWrite);
  return file ? FinishWrite(*file) : file.Error();
}

void Transfer::Announce(bool success) {
  const editor::Environment& environment = editor_.environment;
  screen::PlayToneSequence(environment.pc.console, environment.pc.clock,
                           environment.texts.Text(success ? "tbepclo" : "tbepclx"),
                           screen::ToneUnit::kTicks);
}

}  // namespace zarn::trunk
