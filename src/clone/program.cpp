#include "clone/program.h"

#include <utility>

#include "clone/exchange_file.h"
#include "clone/options.h"
#include "clone/radio_dialogue.h"
#include "clone/status_line.h"
#include "support/format.h"
#include "transfer/command_line.h"

namespace zarn::clone {
namespace {

using transfer::Error;
using transfer::PendingError;

constexpr std::string_view kBanner =
    "ZARN ZCF-3(Zarn Cloning Format-3) cloning software Ver %s\r\n"
    "   $Header: clone/program.cpp %s 2026/12/26 $\r\n"
    "The radio editors start this program to identify, read or write a radio.\r\n"
    "Usage: file /J{I|R|W}model,version [/C1:9600,N,8,1] [/Bpreamble] [/S]\r\n";

class CloneTransfer {
 public:
  CloneTransfer(const platform::TransferPc& pc, const Options& options,
                transfer::TimerRule timerRule)
      : pc_(pc),
        options_(options),
        timerRule_(timerRule),
        status_(pc.console, options.useScreen),
        file_(pc.drives, status_, options.exchangeFile) {}

  int Run() {
    const PendingError error = RunJob();
    return error ? ReportErrorAndEnd(*error) : transfer::kExitReported;
  }

 private:
  PendingError RunJob() {
    switch (options_.job) {
      case Job::kIdentify: return Identify();
      case Job::kRead: return Read();
      case Job::kWrite: return Write();
      case Job::kTiming: return file_.SaveTimingValue();
    }
    return std::nullopt;
  }

  PendingError Identify() {
    RadioDialogue dialogue(options_, {});
    if (const PendingError error = RunCloneDialogue(dialogue)) return error;
    return file_.SaveIdentity(dialogue.Answer().identity);
  }

  PendingError Read() {
    RadioDialogue dialogue(options_, {});
    if (const PendingError error = RunCloneDialogue(dialogue)) return error;
    return file_.SaveReadBlocks(options_.modelCode, dialogue.Answer().blocks);
  }

  // A radio that is written halfway is of no use, so nothing may stop this job.
  PendingError Write() {
    pc_.console.IgnoreInterrupts();
    auto blocks = file_.LoadWriteBlocks(options_.modelCode);
    if (!blocks) return blocks.Error();
    RadioDialogue dialogue(options_, std::move(*blocks));
    return RunCloneDialogue(dialogue);
  }

  PendingError RunCloneDialogue(RadioDialogue& dialogue) {
    const bool writing = options_.job == Job::kWrite;
    const transfer::Conduct conduct{
        .timerRule = timerRule_,
        .began = pc_.clock.Now(),
        .escapeEnds = !writing,
        .showProgress = [&] { status_.ShowProgress(writing ? "Sending " : "Receiving "); },
    };
    const auto port = transfer::OpenLine(pc_, options_.line);
    if (!port) return port.Error();
    return transfer::Converse(pc_, **port, dialogue, conduct);
  }

  int ReportErrorAndEnd(Error error) {
    const PendingError unreported = file_.SaveErrorReport(error);
    return unreported ? transfer::kExitUnreported : transfer::kExitReported;
  }

  const platform::TransferPc& pc_;
  const Options& options_;
  transfer::TimerRule timerRule_;
  StatusLine status_;
  ExchangeFile file_;
};

}  // namespace

int CloneTransferMain(const platform::TransferPc& pc, platform::Arguments arguments,
                      const Release& release) {
  const Options options = ReadOptions(transfer::CommandLine(arguments, pc.drives));
  if (!options.showBanner) return CloneTransfer(pc, options, release.timerRule).Run();
  pc.console.Write(support::Format(kBanner, release.version, release.revision));
  return transfer::kExitReported;
}

}  // namespace zarn::clone
