/*
 * Tests the trunking board's memory from three sides: the text file it is read from and written
 * to, the functions that edit its fields, and the commands and answers exchanged with the transfer
 * program. Expectations are largely hex strings at fixed byte offsets, so they pin the layout as
 * well as the behaviour. The data in XK7710.INI are the reference that NormaliseBoard falls back
 * on. The typed steps under Fields run on one memory, so their order matters, while the repair
 * cases start afresh from the same reference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/hex.h"
#include "support/text.h"
#include "trunk/model/board.h"
#include "trunk/model/board_text.h"
#include "trunk/model/exchange.h"
#include "trunk/model/fields.h"
#include "trunk/model/normalise.h"

namespace zarn::trunk {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

// Binary mode hands over the bytes as stored, line ends included. A file that cannot be opened
// gives an empty string, which the parser then treats as a board with too few lines.
std::string InitialFile() {
  std::ifstream file(ZARN_BIN_DIR "/XK7710.INI", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

BoardText Initial() { return ParseBoardText(InitialFile()); }

// The caller keeps offset plus half the number of hex digits within the memory, as the copy has no
// end to check against.
void Put(BoardMemory& memory, int offset, std::string_view hex) {
  std::ranges::copy(support::HexToBytes(hex).value(), memory.begin() + offset);
}

std::string Hex(const BoardMemory& memory, int offset, int size) {
  return support::BytesToHex(std::span(memory).subspan(offset, size));
}

// The default line holds two bytes, so 99 of them make a whole board.
std::string Lines(int count, std::string_view line = "0000\r\n") {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

// Either part may be empty: "Rcerr1/" is a message without a box, "/Acerr82" a box without a
// message.
std::string Keys(const Report& report) {
  return std::string(report.message) + "/" + std::string(report.box);
}

TEST(InitialBoard, IsWholeAndUnchangedByNormalising) {
  const BoardText initial = Initial();
  ASSERT_FALSE(initial.failure);
  // As a DOS editor leaves it.
  EXPECT_FALSE(ReadInitialBoardText(InitialFile() + "\x1A").failure);
  EXPECT_EQ(initial.lines, 99);
  EXPECT_FALSE(IsGroupEntryOff(initial.memory, 0));
  BoardMemory memory = initial.memory;
  // Writing normalises first, so the text comes back unchanged only if the initial data already
  // satisfy every repair rule. Lines are compared because WriteBoardText ends its own with a bare
  // line feed.
  EXPECT_EQ(support::SplitLines(WriteBoardText(memory, initial.memory)),
            support::SplitLines(InitialFile()));
}

// What a user can type must not be replaced when the board is saved. An emptied dial code is a
// special case: NormaliseBoard puts the initial code in its place, so it survives here because the
// initial file's dial codes are empty too.
TEST(InitialBoard, LetsEmptiedAndTypedFieldsSurviveASave) {
  const BoardText initial = Initial();
  BoardMemory memory = initial.memory;
  for (int i = 0; i < board::kDialCodes.count; ++i) StoreDialCode(memory, i, "");
  StoreCode(memory, board::kCode1, "9876");
  StoreCode(memory, board::kCode2, "1");
  StoreLongCode(memory, "90909");
  StoreRangeStart(memory, "1234");
  ToggleRangeEnd(memory);
  const BoardMemory typed = memory;
  NormaliseBoard(memory, initial.memory);
  EXPECT_EQ(memory, typed);
}

TEST(NormaliseBoard, RepairsEachKindOfField) {
  // The reference gets recognisable values, so that a field taken from it can be told from one set
  // to a fixed value.
  BoardMemory initial = Initial().memory;
  Put(initial, 5, "03");
  Put(initial, 12, "04030201");
  Put(initial, 20, "01020304");
  Put(initial, 25, "2A");
  Put(initial, 35, "0505050505");
  Put(initial, 50, "1111");
  Put(initial, 80, "2222");
  Put(initial, 188, "FFFFFFFFFFFFFF77");
  // Some fields are repaired by more than a fallback. In a code the high half of a byte is
  // dropped, so 31 becomes 01, but 3A has no decimal digit and brings back the whole field. The
  // range start is 1234, so an end of 1253 (start plus 19) stays, while 1254 and 1233 turn the end
  // off. A group entry with a bad last digit is turned off, except the first entry, which takes
  // the initial value.
  const struct {
    int offset;
    std::string stored;
    std::string repaired;
  } cases[] = {
      {5, "06", "06"},
      {5, "07", "03"},
      {25, "63", "63"},
      {25, "64", "2A"},
      {7, "FF", "01"},
      {26, "0002000200020002", "0001000100010001"},
      {12, "31020309", "01020309"},
      {12, "0102033A", "04030201"},
      {35, "010203040A", "0505050505"},
      {44, "01020503", "01020503"},
      {44, "01020504", "0000000F"},
      {44, "01020303", "0000000F"},
      {80, "123A", "000F"},
      {80, "1A34", "2222"},
      {50, "000F", "1111"},
      {188, "FFFFFFFFFAF12345", "FFFFFFFFFAF12345"},
      {188, "FFFFF12F34567890", "FFFFFFFFFFFFFF77"},
      {188, "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFF77"},
  };
  for (const auto& c : cases) {
    BoardMemory memory = initial;
    Put(memory, c.offset, c.stored);
    NormaliseBoard(memory, initial);
    EXPECT_EQ(Hex(memory, c.offset, support::Count(c.stored) / 2), c.repaired) << c.stored;
  }
}

// Each byte starts as 1, which is valid in every field that can be edited, so whatever changes is
// a fixed byte. A fixed byte whose value is itself 1 would not appear in the list.
TEST(NormaliseBoard, RestoresTheFixedBytesAndNoOthers) {
  BoardMemory memory;
  memory.fill(1);
  NormaliseBoard(memory, Initial().memory);
  std::vector<int> restored;
  for (int i = 0; i < kBoardSize; ++i) {
    if (memory[i] != 1) restored.push_back(i);
  }
  EXPECT_THAT(restored, ElementsAre(0, 1, 2, 3, 4, 6, 8, 9, 10, 24, 26, 28, 30, 32, 34, 40, 42, 43,
                                    48, 49, 82, 83, 196, 197));
}

TEST(Fields, DialCodeIsStoredRightAlignedAndShownLeftAligned) {
  const struct {
    const char* typed;
    const char* bytes;
    const char* shown;
  } steps[] = {
      {"12 3", "FFFFFFFFFFFFF123", "123             "},
      {"4*", "FFFFFFFFFFFFF123", "123             "},
      {"0123456789012345", "0123456789012345", "0123456789012345"},
      {"  ", "FFFFFFFFFFFFFFFF", "                "},
  };
  BoardMemory memory{};
  // The memory is carried from step to step: the refused "4*" must leave the 123 of the step
  // before, and the blanks then empty the code.
  for (const auto& step : steps) {
    StoreDialCode(memory, 13, step.typed);
    EXPECT_EQ(Hex(memory, 188, 8), step.bytes);
    EXPECT_EQ(DialCodeText(memory, 13), step.shown);
  }
}

// Entry 0 ignores both the blanks and the toggle and keeps 0012. Entry 1 does go off, but its 9876
// is not remembered: switching it on again gives 0000.
TEST(Fields, GroupEntriesArePaddedAndOnlyTheFirstCannotBeOff) {
  BoardMemory memory{};
  StoreGroupEntry(memory, 0, "12  ");
  StoreGroupEntry(memory, 0, "    ");
  ToggleGroupEntry(memory, 0);
  StoreGroupEntry(memory, 1, "9876");
  EXPECT_EQ(Hex(memory, 50, 4), "00129876");
  EXPECT_EQ(GroupEntryText(memory, 0), "0012");
  ToggleGroupEntry(memory, 1);
  EXPECT_EQ(Hex(memory, 52, 2), "000F");
  EXPECT_EQ(GroupEntryText(memory, 1), "OFF ");
  ToggleGroupEntry(memory, 1);
  EXPECT_EQ(GroupEntryText(memory, 1), "0000");
}

TEST(Fields, RangeEndFollowsTheStartAndStaysWithinTwentyNumbers) {
  BoardMemory memory{};
  // Storing a start sets the end to the same number, one digit to a byte.
  StoreRangeStart(memory, "77  ");
  EXPECT_EQ(Hex(memory, 20, 4) + Hex(memory, 44, 4), "0000070700000707");
  // From 77 the last allowed end is 77 + 19 = 96. The entries after it are one too high, one too
  // low and blank, and each must leave 96 in place.
  for (const char* typed : {"96  ", "97", "76", " "}) {
    StoreRangeEnd(memory, typed);
    EXPECT_EQ(RangeEndText(memory), "0096") << typed;
  }
  ToggleRangeEnd(memory);
  EXPECT_EQ(RangeEndText(memory), "OFF ");
  // Switching the end on again takes the start, not the 96 it had before.
  ToggleRangeEnd(memory);
  EXPECT_EQ(RangeEndText(memory), "0077");
  // A start of zero turns the end off instead of copying the zero.
  StoreRangeStart(memory, "0");
  EXPECT_EQ(Hex(memory, 20, 4) + Hex(memory, 44, 4), "000000000000000F");
}

TEST(Fields, ShortCodesArePaddedButTheLongOneMustBeWhole) {
  BoardMemory memory{};
  for (const char* typed : {"1 2 ", "    "}) StoreCode(memory, board::kCode2, typed);
  EXPECT_EQ(Hex(memory, 16, 4), "00000102");
  // Byte 34 lies in front of the long code. Storing the code must clear it as well, which the
  // first 00 of the expected bytes shows.
  Put(memory, 34, "AA");
  // Without its blank, "98 76" has four digits, and the long code is not padded, so 12345 stays.
  for (const char* typed : {"12345", "98 76"}) StoreLongCode(memory, typed);
  EXPECT_EQ(Hex(memory, 34, 6), "000102030405");
  EXPECT_EQ(CodeText(memory, board::kLongCode), "12345");
}

TEST(Fields, NumbersGoRoundAndRefuseWhatIsTooLarge) {
  BoardMemory memory{};
  SetSystemTone(memory, 9);
  StoreSystemTone(memory, "7");
  EXPECT_EQ(memory[5], 6);
  // A byte out of range, as a damaged file might hold, reads as index 7, one past the highest
  // valid value of 6.
  memory[5] = 9;
  EXPECT_EQ(SystemToneIndex(memory), 7);

  StepParameter(memory, -1);
  EXPECT_EQ(memory[25], 99);
  // Only " 7" is taken; "100" and "x" leave it alone. An empty entry, unlike a bad one, stores
  // zero.
  for (const char* typed : {" 7", "100", "x"}) StoreParameter(memory, typed);
  EXPECT_EQ(ParameterText(memory), "07");
  StoreParameter(memory, "");
  EXPECT_EQ(ParameterText(memory), "00");
}

// A step forwards toggles, so two of them return to 0. A step back gives 0 whatever the state was,
// hence the third result.
TEST(Fields, SwitchChangesOnAStepForwardsAndGoesOffOnAStepBack) {
  BoardMemory memory{};
  std::vector<int> states;
  for (const int step : {1, 1, -1, 1, -1}) {
    StepState(memory, board::kRadioKill, step);
    states.push_back(memory[33]);
  }
  EXPECT_THAT(states, ElementsAre(1, 0, 0, 1, 0));
}

TEST(BoardText, IsReadLenientlyAndWrittenNormalised) {
  const BoardText initial = Initial();
  // The lines before the blank one number 3 + 94 + 2 = 99, so reading ends there and the rest is
  // ignored. The fifth digit of "00061" is dropped, and "abcd" falls on fixed bytes that become
  // zero.
  const std::string file = "abcd\n0000\n00061\n" + Lines(94) + "ff42\n0000\n\nanything";
  auto memory = ReadBoardText(file, initial);
  ASSERT_TRUE(memory);
  EXPECT_EQ(Hex(*memory, 0, 6), "000000000006");
  // Damage done after reading is repaired by the write: byte 6 is fixed at 00 and byte 7 becomes
  // 01, giving the fourth line.
  Put(*memory, 6, "5555");
  const std::string written = WriteBoardText(*memory, initial.memory);
  EXPECT_THAT(written, StartsWith("0000\n0000\n0006\n0001\n"));
  EXPECT_THAT(written, EndsWith("FFFF\n0000\n"));
}

// A blank line ends the data, so 50 lines, a blank and 49 more count as too few rather than as 99.
TEST(BoardText, EachFaultHasItsMessage) {
  const struct {
    std::string file;
    const char* key;
  } cases[] = {
      {"", "Rsmap"},
      {Lines(98), "Rsmap"},
      {Lines(50) + "\r\n" + Lines(49), "Rsmap"},
      {Lines(100), "Rovmap"},
      {Lines(98) + "000\r\n", "Rdpaterr"},
      {Lines(98) + "0000", "Rdpaterr"},
      {Lines(98) + "00G0\r\n", "Rdpaterr"},
      {Lines(98) + std::string(254, '0') + "\r\n", "Rdpaterr"},
      {Lines(98) + std::string(300, '0') + "\r\n", "Rdpaterr"},
      {"*082\r\n", "Rdpaterr"},
  };
  for (const auto& c : cases) {
    const auto memory = ReadBoardText(c.file, Initial());
    ASSERT_FALSE(memory) << c.file;
    EXPECT_EQ(ReportFileError(memory.Error().fault), c.key) << c.file;
  }
  // The file itself is whole here; reading fails because the initial board it would be normalised
  // against is faulty.
  EXPECT_FALSE(ReadBoardText(Lines(99), ParseBoardText(Lines(99) + "bad\r\n")));
  // With its carriage return and line feed this line has 255 characters, the longest that is
  // accepted. One digit more is a fault in the table above.
  EXPECT_TRUE(ReadBoardText(Lines(98) + std::string(253, '0') + "\r\n", Initial()));
  // A Ctrl-Z ends the text, but not a line that it cuts off.
  EXPECT_TRUE(ReadBoardText(Lines(99) + "\x1A\x1A", Initial()));
  const auto cutOff = ReadBoardText(Lines(98) + "0000\x1A", Initial());
  ASSERT_FALSE(cutOff);
  EXPECT_EQ(ReportFileError(cutOff.Error().fault), "Rdpaterr");
}

// The last argument counts ports from 0, so 1 becomes /C2. The direction selects /J03 for a write
// and /J02 for a read.
TEST(Exchange, CommandLineCarriesOnlyAWholeAccessCode) {
  EXPECT_THAT(
      TransferArguments(Direction::kWrite, "XK7710.STT", "01234", 1),
      ElementsAre("XK7710.STT", "/IXK7710.STT", "/J03", "/A01234", "/C2:9600,N,8,1", "/S", "/B10"));
  EXPECT_THAT(TransferArguments(Direction::kRead, "XK7710.STT", "01234", 0),
              testing::Contains("/J02"));
  EXPECT_TRUE(IsAccessCode("01234"));
  for (const char* code : {"12 45", "1234", "123456"}) EXPECT_FALSE(IsAccessCode(code)) << code;
}

// The transfer program leaves either data or a short status line whose third and fourth characters
// are the board's two replies. Status 80 alone is not enough to choose the report: 0? and 13 lead
// to different boxes.
TEST(Exchange, OnlyBoardDataCountAsSuccess) {
  const struct {
    std::string file;
    const char* afterRead;
    const char* afterWrite;
  } cases[] = {
      {Lines(99) + "\r\n\r\n", "done", "done"},
      {Lines(99) + "\r\n\r\n\x1A", "done", "done"},
      {"800?10\r\n", "Rcrerr/Enoou245", "Rcwerr/Enoou245"},
      {"821?10\r\n", "Rcrerr/Epwd", "Rcwerr/Epwd"},
      {"801310\r\n", "Rcrerr/Enotzarn", "Rcwerr/Enotou245"},
      {"801\n10\r\n", "Rcrerr/Enotzarn", "Rcwerr/Enotou245"},
      {"80\xFD?10\r\n", "Rcerr/Acerr82", "Rcerr/Acerr82"},
      {"801210\r\n", "Rcerr/Acerr82", "Rcerr/Acerr82"},
      {"81??10\r\n", "Rcerr81/Acerr81", "Rcerr81/Acerr81"},
      {"82??10\r\n", "Rcerr82/Acerr82", "Rcerr82/Acerr82"},
      {"64??10\r\n", "Rcerr/Eport", "Rcerr/Eport"},
      {"61??10\r\n", "Rcerr/Edisk", "Rcerr/Edisk"},
      {"531210\r\n", "Rcerr/Edisk", "Rcerr/Edisk"},
      {"71??10\r\n", "Rcerr/Edisk", "Rcerr/Edisk"},
      {"751210\r\n", "Rcerr/Edisk", "Rcerr/Edisk"},
      {"76??10\r\n", "Rcerr/Edisk", "Rcerr/Edisk"},
      {"821210\r\n", "Rcerr82/Acerr82", "Rcerr82/Acerr82"},
      {"01??10\r\n", "Rcerr1/", "Rcerr1/"},
      {"", "Rcrerr/", "Rcwerr/"},
      {"821?1", "Rdpaterr/", "Rcwerr/"},
      {"*081\r\n", "Rcerr81/Acerr81", "Rcwerr/"},
      {"*-100\r\n", "/Acerr82", "Rcwerr/"},
  };
  for (const auto& c : cases) {
    const auto read = FinishRead(c.file, Initial());
    EXPECT_EQ(read ? "done" : Keys(read.Error()), c.afterRead) << c.file;
    // The two results have opposite senses: FinishRead holds a value on success, FinishWrite holds
    // one on failure.
    const auto failure = FinishWrite(c.file);
    EXPECT_EQ(failure ? Keys(*failure) : "done", c.afterWrite) << c.file;
  }
}

}  // namespace
}  // namespace zarn::trunk
