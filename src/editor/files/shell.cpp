#include "editor/files/shell.h"

#include "support/text.h"

namespace zarn::editor {
namespace {

constexpr int kPromptRows = 4;

// Has the screen to itself, and returns when the user wants another try.
void DiskRetryPrompt(Environment& environment) {
  screen::Screen blank(environment.pc.console, environment.profile.screen);
  blank.SetColourMap(environment.settings.Map());
  const support::Size size{blank.Extent().width, kPromptRows};
  const screen::WindowPtr prompt = blank.CreateWindow(
      {{0, 0, size.width, size.height}, size}, environment.settings.Record(Colours::kPanels));
  prompt->WindowPrint("Cannot read file.\nSet disk and retry...\n\n[R]:Retry, [A]:Abort");
  blank.RefreshScreen();
  for (platform::KeyCode code = platform::key::kNone; code != 'R';) {
    environment.keyboard.WaitForInput();
    code = support::UpperChar(environment.keyboard.GetKey());
    if (code == 'A') platform::FatalError(environment.pc.console, "Aborted.");
  }
}

}  // namespace

void SetPalette(const Environment& environment, bool changed) {
  if (const auto& palette = environment.profile.palette) {
    environment.pc.console.SetPaletteRegister(palette->number,
                                              changed ? palette->colour : palette->standardColour);
  }
}

void RunDosShell(Environment& environment, Messages& messages,
                 const platform::DirRecord& directory) {
  SetPalette(environment, false);
  environment.pc.console.PutConsoleText("Type 'exit' to return to the program.\n");
  const auto status = environment.RunShell(directory);
  SetPalette(environment, true);

  while (!environment.OpenOvl()) DiskRetryPrompt(environment);
  environment.screen.FollowConsole();  // the shell's window may have another size
  if (!status && status.Error() != platform::RunError::kKilled) {
    messages.Show(status.Error() == platform::RunError::kNoMemory ? "Rnomem" : "Rcoerr");
  }
  environment.screen.RedrawWholeScreen();
}

}  // namespace zarn::editor
