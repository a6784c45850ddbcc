/*
 * Checks the benches that SampleBench prepares from a program name, a directory of initial files
 * and a list of model words. Each test writes a tiny initial file into a temporary directory and
 * looks at the bytes that end up in the memory of the radio or board. The last test covers the
 * reasons given when no bench can be made.
 */
#include "simulator/samples.h"

#include <gtest/gtest.h>

#include <numeric>

#include "harness/temp_directory.h"
#include "support/hex.h"

namespace zarn::simulator {
namespace {

using support::Block;
using support::ConstMemory;

std::string Hex(ConstMemory memory, Block part) {
  return support::BytesToHex(memory.Sub(part).Bytes());
}

TEST(Samples, PutNamedChannelsIntoTheInitialFileOfTheModel) {
  const struct {
    std::string program, words, file;
    RadioModel model;
    int thirdChannel;
    std::string channel;
    int thirdName;
  } cases[] = {
      {"RPT4350", "", "RPT4350L.INI", {}, 0x1E8, "1587301538600000000004", 0x5B0},
      {"RPT4350", "large,pmr", "RPT4350P.INI", {true, true}, 0x1E8, "158730153860", 0x5B0},
      {"XK5530B", "", "XK5530B1.INI", {false, true}, 0x378, "15873015386000000040", 0x6E0},
      {"XK5530A", "", "XK5530A1.INI", {false, true}, 0x11C, "15873015386000000003", 0x410},
      {"XK5530A", "pmr", "XK5530A3.INI", {true, true}, 0x128, "15873015386000000003", 0x410},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const harness::TempDirectory directory;
    directory.Install({"XK7710.INI"});
    // A record is a four-digit address, a two-digit count and the bytes, so this one puts AB CD at
    // 0x60. The first line is the same in every case, so the model must come from the program and
    // the words.
    directory.Write(c.file, "00000000\r\n#\r\n006002ABCD\r\n");
    const auto bench = SampleBench(c.program, directory.Path(), c.words);
    ASSERT_TRUE(bench) << bench.Error();
    const ConstMemory memory(bench->radio->memory);
    EXPECT_EQ(bench->radio->Model(), c.model);
    EXPECT_EQ(Hex(memory, {0x60, 2}), "ABCD");
    EXPECT_EQ(Hex(memory, {c.thirdChannel, support::Count(c.channel) / 2}), c.channel);
    EXPECT_EQ(memory.Get(Block{c.thirdName, 8}), "REPEATER");
  }
}

TEST(Samples, GiveTheBoardDialCodes) {
  const harness::TempDirectory directory;
  directory.Install({"XK7710.INI"});
  directory.Write("RPT4350L.INI", "17050200\r\n#\r\n00000117\r\n");
  // The number is set to the right of eight bytes and filled with F from the left; the eight bytes
  // after it are all FF.
  EXPECT_EQ(Hex(SampleBench("XK7710", directory.Path())->board->memory, {92, 16}),
            "FFFFFFFFF5550177FFFFFFFFFFFFFFFF");
}

TEST(Samples, SealTheExtendedTextArea) {
  const harness::TempDirectory directory;
  directory.Write("XK5530A0.INI", "13270100\r\n#\r\n000003132701\r\n");
  const auto memory = SampleBench("XK5530A", directory.Path(), "small,text")->radio->memory;
  // The file sets only bytes 0 to 2, so this value comes from the word text.
  EXPECT_EQ(memory[3], 0x10);
  // The area from 0x1000 must be a whole number of 512-byte blocks, or this comparison would miss
  // the end.
  for (auto block = memory.begin() + 0x1000; block != memory.end(); block += 512) {
    EXPECT_EQ(block[510], 1);
    // The sum is taken as an int, so it does not wrap before the remainder is checked.
    EXPECT_EQ(std::accumulate(block, block + 512, 0) % 256, 0);
  }
}

TEST(Samples, SayWhyThereAreNone) {
  const harness::TempDirectory directory;
  const auto reason = [&](std::string_view program, std::string_view model) {
    return SampleBench(program, directory.Path(), model).Error();
  };
  // The file is there, but its record puts two bytes at 0FFF and the second falls on 0x1000, past
  // the end. That gives the same reason as the missing file below.
  directory.Write("XK5530B0.INI", "13270300\r\n#\r\n0FFF020102\r\n");
  EXPECT_EQ(reason("XK5530B", "small"), "cannot read " + directory.Path("XK5530B0.INI"));
  EXPECT_EQ(reason("XK5530B", "pmr"), "cannot read " + directory.Path("XK5530B3.INI"));
  EXPECT_EQ(reason("XK5530B", "big"), "\"big\" is no model: choose from lmr|pmr,small|large,text");
  EXPECT_EQ(reason("sh", ""), "sh is no program of the suite");
}

}  // namespace
}  // namespace zarn::simulator
