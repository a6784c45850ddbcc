// A built editor with an installation of its own, on a terminal, with a simulated bench on COM1.
// The user's shell is /bin/sh, with the prompt "sh>".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "harness/temp_directory.h"
#include "harness/terminal_session.h"
#include "simulator/line.h"

namespace zarn::harness {

class EditorSession {
 public:
  // The model is written as for simulator::SampleBench.
  explicit EditorSession(std::string program, std::string_view model = {});

  // Waits for the first screen. A second Start ends the editor that still runs. The environment
  // goes on top of the bench's ZARN_COM1.
  void Start(const std::vector<std::string>& arguments = {},
             const std::map<std::string, std::string>& environment = {},
             support::Size size = {80, 24});
  // Types the keys and waits for the text; fails the test, with the screen, when it does not come.
  void Expect(std::string_view keys, std::string_view text);
  // Leaves an editor that has no unsaved changes, and checks that the terminal is given back.
  void Quit();

  TerminalSession& Terminal() { return terminal_.value(); }
  simulator::Line& Line() { return line_; }
  const TempDirectory& ProgramDir() const { return programDir_; }
  const TempDirectory& Home() const { return home_; }

 private:
  std::string program_;
  TempDirectory programDir_;
  TempDirectory home_;
  simulator::Line line_;
  std::optional<TerminalSession> terminal_;
};

}  // namespace zarn::harness
