#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "support/format.h"
#include "support/text.h"

namespace zarn::platform {
namespace {

using namespace std::chrono_literals;

std::string Describe(ShiftFlags flags) {
  return std::string(flags.shift ? "s" : "") + (flags.ctrl ? "c" : "") + (flags.alt ? "a" : "");
}

// A key is its word and the initials of its modifiers; held modifiers stand in brackets.
std::string Describe(const InputEvent& event) {
  const auto* press = std::get_if<KeyPress>(&event);
  if (press == nullptr) return '[' + Describe(std::get<ShiftFlags>(event)) + ']';
  return support::Format("%X", press->code) + Describe(press->flags);
}

std::string Decode(std::string_view bytes, std::size_t pieceLength) {
  KeyDecoder decoder(kEscapeWait);
  std::string events;
  for (std::size_t i = 0; i < bytes.size(); i += pieceLength) {
    decoder.Add(bytes.substr(i, pieceLength), {});
    while (const auto event = decoder.Next()) events += ' ' + Describe(*event);
  }
  if (const auto event = decoder.GiveUp()) events += ' ' + Describe(*event);
  return support::Trim(events);
}

TEST(KeyDecoderTest, KnowsTheSequencesWhetherTheyComeWholeOrInPieces) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a\n\r\x7F\b\x13", "61 D D 8 8 13"},
      {"é€\xFF\xC3z", "82 FF00 7A"},
      {"\033[A\033OB\033[1;2C\033[1;2D", "4800 5000 4D00s 4B00s"},
      {"\033[H\033OH\033[1~\033[2~\033[3;2~\033[5~\033[6~", "4700 4700 4700 5200 5300s 4900 5100"},
      {"\033OP\033[11~\033[[A\033[19~\033[20~\033[1;2P", "3B00 3B00 3B00 4200 4300 5400s"},
      {"\033[1;3S\033O3S\033[14;3~", "6B00a 6B00a 6B00a"},
      {"\033x\033X\0331\033O\r\033O", "2D00a 2D00a 7800a 1800a D 1800a"},
      {"\033\033\r\033", "1B 1B D 1B"},
      {"\033Oq\033OM\033[27;2;32~", "31 D 20s"},
      // rxvt's: Shift, Ctrl and both in the final character; arrows with Shift or Ctrl; Alt as Esc
      // in front.
      {"\033[2$\033[3$\033[5$\033[6$\033[7$\033[8$x", "5200s 5300s 4900s 5100s 4700s 4F00s 78"},
      {"\033[3^\033[5^\033[11^\033[5@\033[14@", "5300c 4900c 5E00c 4900sc 6100sc"},
      {"\033[a\033[b\033[c\033[d", "4800s 5000s 4D00s 4B00s"},
      {"\033Oa\033Ob\033Oc\033Od", "4800c 5000c 4D00c 4B00c"},
      {"\033\033[14~\033\033[A\033\033[d\033\033OP\033\033[2$", "6B00a 4800a 4B00sa 6800a 5200sa"},
      {"\033\033\033[A\033\033x\033\033[O\033\033[1;", "1B 4800a 1B 2D00a 1B [] 1B"},
      // Unknown, and broken off.
      {"\033[200~1\033[?1;2c\033[12;40R\033[<0;1;1M\033[24~\033Oz2\033[1;\r\033[1", "31 32 D"},
      {"\033[99999999999999u\033[1;99999999999999A", ""},
      // The kitty protocol: text, repeat and release, keypad, Caps Lock, Ctrl, Alt and Super.
      {"\033[97;;97u\033[97;1:2;97u\033[97;1:3u\033[1;1:3A", "61 61"},
      {"\033[49:33;2;33u\033[97;2u\033[32;2;32u\033[97;65;65u", "21s 41s 20s 41"},
      {"\033[27u\033[13u\033[127u\033[57400;129u\033[57414u\033[57419u", "1B D 8 31 D 4800"},
      {"\033[115;5u\033[120;3u\033[120;9u\033[57358u", "13c 2D00a"},
      {"\033[57443;3u\033[57447;4u\033[57443;2:3u\033[O\033[I", "[a] [sa] [s] []"},
  };
  for (const auto& [bytes, events] : cases) {
    EXPECT_EQ(Decode(bytes, bytes.size()), events);
    EXPECT_EQ(Decode(bytes, 1), events);
  }
}

TEST(KeyDecoderTest, PassesOverAnswersAndPastedLineFeeds) {
  EXPECT_EQ(Decode("\033]11;rgb:0/0/0\a1\033P>|term\033\\2\r\n\033P", 100), "31 32 D 1900a");
}

// Reads as large as a pseudo-terminal gives: a sequence that was scanned again with each would take
// seconds. Where a read ends in front of "$" tells nothing of whether a number alone stands before
// it.
TEST(KeyDecoderTest, PassesOverASequenceLongerThanAnyKeyAsItComes) {
  constexpr std::size_t kRead = 4095;
  const std::string digits(8 << 20, '1');
  const std::string firstRead = "\033[" + std::string(kRead - 2, '1');
  const std::pair<std::string, std::string_view> cases[] = {
      {"\033[" + digits + "~x", "78"},
      {"\033[" + digits + "\033[A", "4800"},
      {"\033[" + digits + "\r", "D"},
      {"\033\033[" + digits + "~x", "1B 78"},
      {"\033[" + std::string(130, '0') + "1;2A\033[" + std::string(100, '0') + "1;2A", "4800s"},
      {firstRead + "$x", "78"},
      {firstRead + "1$x", "78"},
      {firstRead.substr(0, kRead - 1) + ";1$x", ""},
  };
  for (const auto& [bytes, events] : cases) {
    EXPECT_EQ(Decode(bytes, bytes.size()), events) << bytes.size() << " bytes in one read";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Decode(bytes, kRead), events) << bytes.size() << " bytes";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << bytes.size() << " bytes";
  }
}

TEST(KeyDecoderTest, WaitsBrieflyBehindEscAndLongerInsideASequence) {
  KeyDecoder decoder(kEscapeWait);
  EXPECT_FALSE(decoder.Deadline());
  decoder.Add("\033", 1s);
  EXPECT_FALSE(decoder.Next());
  EXPECT_EQ(decoder.Deadline(), 1050ms);
  decoder.Add("[1;", 2s);
  EXPECT_FALSE(decoder.Next());
  EXPECT_EQ(decoder.Deadline(), 2500ms);
}

// The second piece comes the gap after the first. Where the wait runs out before it, the unfinished
// sequence is given up, as KeyReader does when it wakes at the deadline.
std::string DecodeApart(Duration escapeWait, std::string_view first, Duration gap,
                        std::string_view second) {
  KeyDecoder decoder(escapeWait);
  std::string events;
  const auto take = [&events](const std::optional<InputEvent>& event) {
    if (event) events += ' ' + Describe(*event);
  };
  const Instant start = 1s;
  decoder.Add(first, start);
  while (const auto event = decoder.Next()) take(event);
  if (const auto deadline = decoder.Deadline(); deadline && *deadline <= start + gap) {
    take(decoder.GiveUp());
  }
  decoder.Add(second, start + gap);
  while (const auto event = decoder.Next()) take(event);
  take(decoder.GiveUp());
  return support::Trim(events);
}

TEST(KeyDecoderTest, KeepsASequenceWholeWhenItsRestComesWithinTheWait) {
  struct Case {
    std::optional<std::string> escDelay;
    std::string_view first;
    Duration gap;
    std::string_view second;
    std::string_view events;
  };
  const Case cases[] = {
      {{}, "\033", 10ms, "[D", "4B00"},
      {{}, "\033", 40ms, "[D", "4B00"},
      {{}, "\033", 49ms, "OA", "4800"},
      {{}, "\033", 40ms, "x", "2D00a"},
      {{}, "\033", 50ms, "[D", "1B 5B 44"},
      {{}, "\033", 200ms, "[D", "1B 5B 44"},
      {{}, "\033[1;", 400ms, "2C", "4D00s"},
      {"100", "\033", 60ms, "[D", "4B00"},
      {"0", "\033", 1ms, "[D", "1B 5B 44"},
      {"-20", "\033", 60ms, "[D", "1B 5B 44"},
      // A terminal in newline mode sends Enter as CR LF.
      {{}, "\r", 10ms, "\n1", "D 31"},
      {{}, "a\r", 500ms, "\n", "61 D"},
      {{}, "\r", 501ms, "\n", "D D"},
      {{}, "\r\n", 10ms, "\n", "D D"},
      {{}, "\r1", 10ms, "\n", "D 31 D"},
      // rxvt's Alt.
      {{}, "\033\033", 40ms, "[1;5A", "4800ca"},
      {{}, "\033\033", 50ms, "[A", "1B 1B 5B 41"},
      {{}, "\033\033[1", 400ms, "4~", "6B00a"},
      {{}, "\033\033O", 600ms, "A", "1B 1800a 41"},
      // Where Esc comes as a sequence, a lone Esc byte begins another.
      {{}, "\033[27u\033", 400ms, "[D", "1B 4B00"},
      // xterm sends Esc by itself alone even where it sends the modified one as a sequence.
      {{}, "\033[27;5u\033", 60ms, "[D", "1Bc 1B 5B 44"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(DecodeApart(EscapeWait(test.escDelay), test.first, test.gap, test.second),
              test.events)
        << test.first.size() << " bytes, " << test.gap.count() << " us, then " << test.second;
  }
}

TEST(KeyDecoderTest, TakesTheWaitInMillisecondsFromTheSetting) {
  const std::pair<std::optional<std::string>, Duration> cases[] = {
      {{}, 50ms},  {"", 50ms},     {"25", 25ms},   {" 0 ", 0ms},    {"-5", 50ms},
      {"x", 50ms}, {"10ms", 50ms}, {"400", 400ms}, {"1000", 500ms}, {"99999999999999", 500ms},
  };
  for (const auto& [setting, wait] : cases) {
    EXPECT_EQ(EscapeWait(setting), wait) << setting.value_or("(none)");
  }
}

// A terminal that sends a lone Esc for the key has stopped sending it as a sequence.
TEST(KeyDecoderTest, ForgetsThatEscCameAsASequenceWhenALoneEscIsGivenUp) {
  KeyDecoder decoder(kEscapeWait);
  decoder.Add("\033[27u\033", 1s);
  EXPECT_TRUE(decoder.Next());
  EXPECT_EQ(decoder.Deadline(), 1500ms);
  EXPECT_TRUE(decoder.GiveUp());
  decoder.Add("\033", 2s);
  EXPECT_EQ(decoder.Deadline(), 2050ms);
}

}  // namespace
}  // namespace zarn::platform
