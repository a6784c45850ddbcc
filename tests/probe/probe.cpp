// The least that a program can be, for trying the platform on a real terminal. Without arguments it
// is a full-screen program that lists its input and obeys a few letters; with "/WAIT" or "/FIRM"
// it is a transfer program that waits for Esc, and with "/SAVE" one that writes a large file.
#include <string>
#include <vector>

#include "platform/pc.h"
#include "support/arithmetic.h"
#include "support/format.h"
#include "support/memory.h"

namespace zarn::probe {
namespace {

using namespace platform;
using support::Format;

constexpr std::uint8_t kYellowOnBlue = 0x1E;
constexpr std::uint8_t kBrownOnWhite = 0xF6;

class FullScreenProbe {
 public:
  explicit FullScreenProbe(const FullScreenPc& pc)
      : pc_(pc), size_(pc.console.ScreenSize()), seen_(size_) {}

  int Run() {
    for (;;) {
      Show();
      pc_.console.WaitForInput(std::nullopt);
      const std::optional<KeyPress> press = pc_.console.TakeKey();
      if (const support::Size size = pc_.console.ScreenSize(); size != seen_) {
        seen_ = size;
        log_ += Format(" %dx%d", size.width, size.height);
      } else if (!press) {
        log_ += pc_.console.HeldModifiers().alt ? " +Alt" : " -Alt";
      } else if (press->code == 'q') {
        return 7;
      } else {
        log_ += Format(" %X", press->code);
        Obey(press->code);
      }
    }
  }

 private:
  void Show() {
    std::vector<ScreenCell> cells(size_.Area(), {' ', kYellowOnBlue});
    const auto put = [&](int y, std::string_view text) {
      for (int x = 0; x < support::Count(text); ++x) cells[y * size_.width + x].character = text[x];
    };
    put(0, "\xC9\xCD\x1B\x07 Ready");
    put(1, log_ + '.');
    put(2, PathOf(pc_.drives.ProgramDir()) + ' ' + pc_.config.accessCode);
    cells.back() = {'#', kBrownOnWhite};
    pc_.console.Show(size_, cells, {{30, 3}, CursorShape::kNormal});
  }

  void Obey(KeyCode code) {
    if (code == 'f') FatalError(pc_.console, "on purpose.");
    if (code == 'o') support::CheckedIndex(3, 2);
    if (code == 'p') pc_.console.SetPaletteRegister(6, 56);
    // A key whose work takes a while, after the picture that says it has begun.
    if (code == 'w') {
      Show();
      pc_.clock.Sleep(std::chrono::seconds(1));
    }
    if (code == 's') {
      pc_.console.Release();
      Log(pc_.programs.RunShell(pc_.drives.StartDir()));
    }
    if (code == 't') {
      const std::string self = MakeFullPath(pc_.drives.ProgramDir(), "PROBE.EXE");
      Log(pc_.programs.SpawnWait({self, {"/WAIT"}, pc_.drives.StartDir()}));
      pc_.console.DiscardTypeAhead();
    }
  }

  void Log(const support::Result<int, RunError>& result) {
    log_ += result ? Format(" status %d", *result) : " failed";
  }

  const FullScreenPc& pc_;
  support::Size size_;  // of its picture, which stays as it was at the start
  support::Size seen_;
  std::string log_ = "Keys:";
};

int RunFullScreen(const FullScreenPc& pc, Arguments) { return FullScreenProbe(pc).Run(); }

int RunTransfer(const TransferPc& pc, Arguments arguments) {
  if (arguments.front() == "/SAVE") {
    const std::string contents(100'000, 'x');
    const FileFailure failure = pc.drives.WriteFile("FLEET.ZCF", contents, FileMode::kText);
    return failure == FileError::kDiskFull ? 9 : 0;
  }
  if (arguments.front() == "/FIRM") pc.console.IgnoreInterrupts();
  bool escape = pc.console.EscapePressed();
  pc.console.MoveCursor({0, pc.console.ScreenSize().height - 2});
  pc.console.Write("\x10 Waiting");
  while (!escape) {
    pc.clock.Sleep(std::chrono::milliseconds(2));
    escape = pc.console.EscapePressed();
  }
  return 5;
}

}  // namespace
}  // namespace zarn::probe

int main(int argc, char** argv) {
  using zarn::platform::RunProgram;
  return argc > 1 ? RunProgram(argc, argv, zarn::probe::RunTransfer)
                  : RunProgram(argc, argv, zarn::probe::RunFullScreen);
}
