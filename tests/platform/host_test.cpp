/*
 * Checks the parts that touch the real system: settings come from a file and the environment, a
 * pseudo-terminal plays the radio on a serial port, and the shell plays the programs that are
 * started. In the last group drives_ supplies the directories and locks, and programs_ starts
 * programs through it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "harness/pseudo_terminal.h"
#include "harness/temp_directory.h"
#include "platform/config.h"
#include "platform/host/host_ports.h"
#include "platform/host/host_programs.h"
#include "platform/host/system_clock.h"

namespace zarn::platform {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

TEST(ConfigTest, TheEnvironmentOverridesALineAndNoPasswordIsBuiltIn) {
  const harness::TempDirectory suite;
  suite.Write("ZARN.CFG", "# MAKER_WORD=OLD\r\n com1 = /dev/ttyUSB0 # USB\r\nCOM2=/dev/ttyS5\n");
  setenv("ZARN_COM2", "/dev/ttyACM0", 1);
  const Config config = ReadConfig(suite.Path());
  // The variable belongs to the whole process and would reach the later reads too.
  unsetenv("ZARN_COM2");
  EXPECT_EQ(config.comPorts[0], "/dev/ttyUSB0");
  EXPECT_EQ(config.comPorts[1], "/dev/ttyACM0");
  EXPECT_EQ(config.makerWord, "");
  EXPECT_EQ(config.accessCode, "");

  EXPECT_EQ(ReadConfig(ZARN_BIN_DIR).makerWord, "RUNDKAM");
  EXPECT_EQ(ReadConfig(ZARN_BIN_DIR).accessCode, "70962");
}

TEST(PortsTest, CarriesRawBytesForOneUserAndNoticesAVanishedDevice) {
  harness::PseudoTerminal radio;
  HostPorts ports({.comPorts = {radio.Path(), "/dev/null"}});
  const SystemClock clock;
  // Ports count from 1. The second is set to a device that is no terminal, the third is not set;
  // both fail alike.
  EXPECT_EQ(ports.Open(2, {}).Error(), PortError::kNoSuchPort);
  EXPECT_EQ(ports.Open(3, {}).Error(), PortError::kNoSuchPort);
  EXPECT_EQ(ports.Open(1, {.baud = 1234}).Error(), PortError::kBadSetting);

  const auto opened = ports.Open(1, {.baud = 1200});
  ASSERT_TRUE(opened);
  SerialPort& port = **opened;
  EXPECT_EQ(ports.Open(1, {}).Error(), PortError::kInUse);

  // Bytes that a terminal would change or act on, such as CR, Ctrl-C and XON/XOFF, must pass as
  // they are.
  const std::string bytes = "\0\r\n\x03\x11\x13\x7F\xFF"s;
  radio.Send(bytes);
  EXPECT_EQ(*port.Receive(clock.Now() + 10s), bytes);
  EXPECT_FALSE(port.Send(bytes));
  EXPECT_EQ(radio.Receive(clock.Now() + 10s), bytes);

  const Instant deadline = clock.Now() + 20ms;
  // A wait that runs out is a success with no bytes, and not an error.
  EXPECT_EQ(*port.Receive(deadline), "");
  EXPECT_GE(clock.Now(), deadline);

  radio.Close();
  EXPECT_EQ(port.Receive(clock.Now() + 10s).Error(), PortError::kInputOutput);
}

class ProgramsTest : public testing::Test {
 protected:
  // The word after the commands becomes $0 in the shell.
  support::Result<int, RunError> Shell(const std::string& commands, const std::string& word = "") {
    return programs_.SpawnWait({"\\BIN\\SH.EXE", {"-c", commands, word}, drives_.StartDir()});
  }

  harness::TempDirectory home_;
  Drives drives_{home_.Path(), ZARN_BIN_DIR, {}};
  HostPrograms programs_{drives_};
};

TEST_F(ProgramsTest, HandsOnArgumentsUntouchedAndTellsHowTheProgramEnded) {
  EXPECT_EQ(*Shell("printf %s \"$0\" >word; exit 4", "a b;$c*"), 4);
  EXPECT_EQ(home_.Read("word"), "a b;$c*");
  EXPECT_EQ(Shell("kill -9 $$").Error(), RunError::kKilled);
  // The file word exists by now, but it is not executable.
  EXPECT_EQ(programs_.SpawnWait({"WORD.EXE", {}, drives_.StartDir()}).Error(),
            RunError::kCannotStart);
  EXPECT_EQ(programs_.StartInPlace({"NONE.EXE", {}, drives_.StartDir()}), RunError::kCannotStart);
}

TEST_F(ProgramsTest, ALockLastsAsLongAsAProgramThatWasStartedUnderIt) {
  auto lock = drives_.Lock("X.LCK");
  ASSERT_TRUE(lock);
  EXPECT_FALSE(drives_.Lock("X.LCK"));
  // The loop runs on in the background and holds the lock that it inherited, while the shell
  // returns at once.
  EXPECT_EQ(*Shell("touch hold; while [ -f hold ]; do sleep 0.01; done &"), 0);
  lock.reset();
  EXPECT_FALSE(drives_.Lock("X.LCK"));

  EXPECT_FALSE(drives_.RemoveFile("HOLD"));
  // The loop ends at its next look for the file, so the lock is tried for up to 1000 × 10 ms, ten
  // seconds.
  for (int tries = 0; tries < 1000 && !lock; ++tries) {
    SystemClock().Sleep(10ms);
    lock = drives_.Lock("X.LCK");
  }
  EXPECT_TRUE(lock);
}

}  // namespace
}  // namespace zarn::platform
