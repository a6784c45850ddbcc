#include "editor/files/shell.h"

#include "support/text.h"

namespace zarn::editor {
namespace {

// Returns when the user wants another try.
void DiskRetryPrompt(Environment& environment) {
  const support::Size size = environment.screen.Extent();
  const screen::WindowPtr prompt = environment.screen.CreateWindow(
      {{0, 0, size.width, 4}, {size.width, 4}}, environment.settings.Record(Colours::kPanels));
  if (prompt) {
    prompt->WindowPrint("Cannot read file.\nSet disk and retry...\n\n[R]:Retry, [A]:Abort");
  }
  environment.screen.RedrawWholeScreen();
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
  const auto status = environment.pc.programs.RunShell(directory);
  SetPalette(environment, true);

  while (!environment.OpenOvl()) DiskRetryPrompt(environment);
  if (!status && status.Error() != platform::RunError::kKilled) {
    messages.Show(status.Error() == platform::RunError::kNoMemory ? "Rnomem" : "Rcoerr");
  }
  environment.screen.RedrawWholeScreen();
}

}  // namespace zarn::editor
