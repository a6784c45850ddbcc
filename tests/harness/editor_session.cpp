/*
 * Runs a built editor as a process of its own on a terminal and talks to it by keys and screen
 * text. The constructor installs the program's files in a fresh directory, Start launches it
 * there, and Expect and Quit then work on that terminal. Before the first Start there is no
 * terminal, and Terminal() throws.
 */
#include "harness/editor_session.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "simulator/samples.h"

namespace zarn::harness {

EditorSession::EditorSession(std::string program, std::string_view model)
    : program_(std::move(program)), line_(*simulator::SampleBench(program_, ZARN_BIN_DIR, model)) {
  std::vector<std::string> files = {"ZARN.CFG", "XK5530CL"};
  for (const auto& entry : std::filesystem::directory_iterator(ZARN_BIN_DIR)) {
    const std::filesystem::path name = entry.path().filename();
    // Other files beside the program, such as settings saved as .ENV, stay out of the
    // installation.
    const bool delivered =
        !name.has_extension() || name.extension() == ".OVL" || name.extension() == ".INI";
    if (delivered && name.string().starts_with(program_)) files.push_back(name);
  }
  programDir_.Install(files);
}

void EditorSession::Start(const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment,
                          support::Size size) {
  Launch launch{.command = {programDir_.Path(program_)},
                .directory = home_.Path(),
                .environment = environment,
                .size = size};
  // try_emplace leaves an entry of the caller's as it is, so these three are only defaults.
  launch.environment.try_emplace("ZARN_COM1", line_.DevicePath());
  launch.environment.try_emplace("SHELL", "/bin/sh");
  launch.environment.try_emplace("PS1", "sh>");
  launch.command.insert(launch.command.end(), arguments.begin(), arguments.end());
  terminal_.emplace(launch);
  // No keys, just the wait for the first screen.
  Expect("", "Setup");
}

void EditorSession::Expect(std::string_view keys, std::string_view text) {
  Terminal().Type(keys);
  EXPECT_TRUE(Terminal().WaitFor(text)) << "no \"" << text << "\" after \"" << keys << "\" in\n"
                                        << Terminal().Screen().Text();
}

void EditorSession::Quit() {
  Terminal().Type("<A-F4>");
  EXPECT_EQ(Terminal().WaitForExit(), 0) << Terminal().Screen().Text();
  // Asked after the exit, as the editor holds the terminal until then.
  EXPECT_TRUE(Terminal().TerminalGivenBack());
}

}  // namespace zarn::harness
