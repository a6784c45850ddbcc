// zarn-simulate, with a script in the place of an editor.
#include <gmock/gmock.h>

#include <filesystem>

#include "harness/temp_directory.h"
#include "harness/terminal_session.h"

namespace zarn {
namespace {

// It first interrupts its whole process group, as Ctrl-C does.
constexpr auto kStandIn =
    "#!/bin/sh\n"
    "trap '' INT; kill -INT 0\n"
    "./XK5530CL \"$1\" /C1:9600,N,8,1 /JI1327,0000 /T9999 /S\n"
    "exit 7\n";

class Simulate : public testing::Test {
 protected:
  Simulate() {
    // XK5530A2.INI is enough for the model "pmr,small". XK5530A1.INI is left out on purpose, since
    // "lmr" asks for it and must fail.
    directory_.Install({"XK5530CL", "XK5530A2.INI"});
    directory_.Write("XK5530A", kStandIn);
    std::filesystem::permissions(directory_.Path("XK5530A"), std::filesystem::perms::owner_all);
  }

  harness::Launch Launch(const std::string& model) const {
    return {.command = {ZARN_SIMULATE, "./XK5530A", "ANSWER"},
            .directory = directory_.Path(),
            .environment = {{"ZARN_SIMULATE_MODEL", model}}};
  }

  harness::TempDirectory directory_;
};

TEST_F(Simulate, PutsTheChosenModelOnCom1AndEndsWithTheProgramsStatus) {
  harness::TerminalSession session(Launch("pmr,small"));
  // The 7 is the script's own status. The script ignores the interrupt that it sends to its group,
  // and so does the transfer program that inherits this from it; zarn-simulate has to outlive it
  // too, or the 7 would be lost.
  EXPECT_EQ(session.WaitForExit(), 7);
  EXPECT_EQ(directory_.Read("ANSWER"), "13270140\r\n#Simulated radio \r\n");
}

TEST_F(Simulate, DoesNotRunTheProgramWithoutARadio) {
  harness::TerminalSession session(Launch("lmr"));
  // A status of 1 instead of 7 shows that the script did not run to its end.
  EXPECT_EQ(session.WaitForExit(), 1);
  EXPECT_EQ(session.Screen().Row(0),
            "zarn-simulate: cannot read " + directory_.Path("XK5530A1.INI"));
}

}  // namespace
}  // namespace zarn
