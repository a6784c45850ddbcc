#include "trunkclone/program.h"

#include <optional>
#include <string_view>
#include <utility>

#include "support/format.h"
#include "transfer/command_line.h"
#include "trunkclone/board_dialogue.h"
#include "trunkclone/board_files.h"
#include "trunkclone/options.h"

namespace zarn::trunkclone {
namespace {

using platform::TransferPc;
using transfer::PendingError;

constexpr std::string_view kBanner =
    "ZARN OU-245 cloning software Revision %X.%X\r\n"
    "The trunking-unit editor starts this program to read or write the board.\r\n"
    "Usage: file /J{01|02|03} /Acode [/Istatusfile] [/C1:9600,N,8,1] [/S]\r\n";

// The port stays open for a time-out's length, so that the board can come to rest.
void Abort(platform::Clock& clock, platform::SerialPort& port, const BoardDialogue& dialogue) {
  const platform::PortFailure failure = port.Send(dialogue.AbortBurst());
  if (!failure) clock.Sleep(transfer::kTimeout);
}

// Not even a read may be stopped: the board would be left waiting for its end frame.
PendingError RunTrunkDialogue(const TransferPc& pc, const Options& options,
                              BoardDialogue& dialogue) {
  pc.console.IgnoreInterrupts();
  const auto port = transfer::OpenLine(pc, options.line);
  if (!port) return port.Error();
  const auto showProgress = [&] {
    if (options.useScreen) pc.console.Write("o");
  };
  const PendingError error = transfer::Converse(
      pc, **port, dialogue,
      {.timerRule = transfer::TimerRule::kFromLastFrame, .showProgress = showProgress});
  if (error) Abort(pc.clock, **port, dialogue);
  return error;
}

// Nothing when all went well.
std::optional<StatusRecord> RunJob(const TransferPc& pc, const Options& options) {
  if (options.showUsage) {
    if (options.useScreen) {
      pc.console.Write(support::Format(kBanner, kMajorRevision, kMinorRevision));
    }
    return StatusRecord{transfer::Error::kFormat};
  }

  TrunkDataText linesToSend;
  if (options.mode == Mode::kWrite) {
    auto loaded = LoadTrunkData(pc.drives, options.dataFile);
    if (!loaded) return StatusRecord{loaded.Error()};
    linesToSend = std::move(*loaded);
  }
  BoardDialogue dialogue(options, std::move(linesToSend));
  PendingError error = RunTrunkDialogue(pc, options, dialogue);
  if (!error && options.mode == Mode::kRead) {
    error = SaveTrunkData(pc.drives, options.dataFile, dialogue.LinesRead());
  }
  if (error) return StatusRecord{*error, dialogue.Replies()};
  return std::nullopt;
}

}  // namespace

int TrunkTransferMain(const TransferPc& pc, platform::Arguments arguments) {
  const Options options = ReadOptions(transfer::CommandLine(arguments, pc.drives, kPathOptions));
  const std::optional<StatusRecord> failure = RunJob(pc, options);
  if (!failure) return transfer::kExitReported;
  const PendingError unreported = WriteStatusRecord(pc.drives, options.statusFile, *failure);
  return unreported ? transfer::kExitUnreported : transfer::kExitReported;
}

}  // namespace zarn::trunkclone
