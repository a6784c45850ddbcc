/*
 * Drives the simulated cable frame by frame, without a device or timing. A request goes in through
 * FromPc, and ToPc hands out the echo and then the answers until it has none left. Most tests go
 * through Ask, which checks the echo and collects the rest, so an empty list means that the
 * request was heard but not answered.
 */
#include <gmock/gmock.h>

#include "simulator/cable.h"

namespace zarn::simulator {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Strings = std::vector<std::string>;

// The two address bytes swap with the direction: EE EF towards the device, EF EE back from it.
std::string Pc(const std::string& body) { return "\xFE\xFE\xEE\xEF" + body + "\xFD"; }
std::string Device(const std::string& body) { return "\xFE\xFE\xEF\xEE" + body + "\xFD"; }
// The board ends its text with line feed and carriage return, the reverse of what Tell sends.
std::string BoardSays(const std::string& text) {
  return Device("\xE8\x20\x24\0\0\x02"s + text + "\n\r");
}

// What follows the echo of a frame.
Strings Ask(Cable& cable, const std::string& body) {
  cable.FromPc(Pc(body));
  EXPECT_EQ(cable.ToPc(), Pc(body));
  Strings answers;
  while (const auto frame = cable.ToPc()) answers.push_back(*frame);
  return answers;
}

// An inquiry ends in 0 and has no text, while a line of text follows a 2.
Strings Inquire(Cable& cable) { return Ask(cable, "\xE8\x20\x24\0\0\0"s); }
Strings Tell(Cable& cable, const std::string& text) {
  return Ask(cable, "\xE8\x20\x24\0\0\x02"s + text + "\r\n");
}

TEST(SimulatedCable, StartsAfreshWithEveryChange) {
  const std::string identify = "\xE0\x17\x05\0\0"s;
  // Frames are counted from 0 and the echo counts as one, so the echo still arrives and the port
  // is gone before the answer.
  Cable cable({.radio = Radio(RadioKind::kSeries), .faults = {.vanishAtFrame = 1}});
  cable.FromPc(Pc(identify));
  EXPECT_EQ(cable.ToPc(), Pc(identify));
  EXPECT_EQ(cable.ToPc(), std::nullopt);

  // Change brings the cable back and restarts its counts. Answer 0 is therefore given again and
  // answer 1 is withheld, though its echo still comes.
  cable.Change().faults = {.silentFromAnswer = 1};
  EXPECT_THAT(Ask(cable, identify), SizeIs(1));
  EXPECT_THAT(Ask(cable, identify), IsEmpty());
}

TEST(SimulatedRadio, IdentityFollowsKindAndModel) {
  const std::string comment(32, ' ');
  const struct {
    RadioKind kind;
    RadioModel model;
    std::string identity;
  } cases[] = {
      {RadioKind::kSeries, {}, "\x17\x05\x02\0"s + comment + "\0\0\0\x03\x02\x02"s},
      {RadioKind::kSeries, {true, true}, "\x17\x05\x02\0"s + comment + "\0\0\0\x1B\x02\x02"s},
      {RadioKind::kVariantB, {false, true}, "\x13\x27\x03\0"s + comment + "\0\0\0\x02\x13\0\x02"s},
      {RadioKind::kVariantA, {true, false}, "\x13\x27\x01\x40" + comment.substr(16)},
      {RadioKind::kVariantA, {false, true, true}, "\x13\x27\x01\x30" + comment.substr(16)},
  };
  for (const auto& c : cases) {
    Cable cable({.radio = Radio(c.kind, c.model)});
    // Every kind is asked with 17 05, and a 13 27 radio still answers with its own number. A read
    // is stricter and stays unanswered when the number is not the radio's.
    EXPECT_THAT(Ask(cable, "\xE0\x17\x05\0\0"s), ElementsAre(Device("\xE1" + c.identity)));
  }
}

TEST(SimulatedRadio, ReadSendsTheRangesOfTheModel) {
  const struct {
    RadioKind kind;
    RadioModel model;
    // A block holds 16 bytes. The 368 blocks of a large series radio end at 1EF0 rather than 16F0,
    // because its memory has a gap between two ranges.
    std::size_t blocks;
    std::string lastAddress;
  } cases[] = {
      {RadioKind::kSeries, {}, 128, "07F0"},
      {RadioKind::kSeries, {.large = true}, 368, "1EF0"},
      {RadioKind::kVariantB, {.pmr = true}, 128, "07F0"},
      {RadioKind::kVariantB, {.large = true}, 256, "0FF0"},
      {RadioKind::kVariantA, {.pmr = true}, 64, "03F0"},
      {RadioKind::kVariantA, {.large = true}, 128, "07F0"},
      {RadioKind::kVariantA, {true, true, true}, 320, "17F0"},
  };
  for (const auto& c : cases) {
    Cable cable({.radio = Radio(c.kind, c.model)});
    const bool series = c.kind == RadioKind::kSeries;
    EXPECT_THAT(Ask(cable, series ? "\xE2\x13\x27\0\0"s : "\xE2\x17\x05\0\0"s), IsEmpty());
    const Strings frames = Ask(cable, series ? "\xE2\x17\x05\0\0"s : "\xE2\x13\x27\0\0"s);
    // The one frame more than the blocks is the closing E5.
    ASSERT_EQ(frames.size(), c.blocks + 1);
    // Four framing bytes and the E4 come before the address, which is sent as four hexadecimal
    // digits.
    EXPECT_EQ(frames[c.blocks - 1].substr(5, 4), c.lastAddress);
    EXPECT_EQ(frames.back(), Device("\xE5"));
  }
}

TEST(SimulatedRadio, KeepsGoodBlocksOfAWriteAndBecomesTheModelWritten) {
  Cable cable({.radio = Radio(RadioKind::kSeries)});
  // The last two digits bring the sum of the block to 0 modulo 256: 00 + 50 + 01 + 77 = C8, and C8
  // + 38 = 100. This block is sound and is refused only because no write has been requested yet.
  Ask(cable, "\xE4"s + "00500177" + "38");  // before the request
  Ask(cable, "\xE3\x17\x05\x02\0"s);
  // The one block that is kept: two bytes from 0051.
  Ask(cable, "\xE4"s + "00510210AB" + "F2");
  Ask(cable, "\xE4"s + "00530177" + "36");    // checksum
  // The sum is right, but the block announces two bytes and brings one.
  Ask(cable, "\xE4"s + "00540277" + "33");    // count
  // The sum is right here too, but the second byte would fall on 1F00, just past the end of the
  // memory.
  Ask(cable, "\xE4"s + "1EFF027777" + "F3");  // address
  Ask(cable, "\xE5");
  EXPECT_EQ(cable.Current().radio->refusedBlocks, 4);

  const Strings frames = Ask(cable, "\xE2\x17\x05\x02\0"s);
  // 368 blocks and the closing frame: the radio now answers as the large model.
  ASSERT_EQ(frames.size(), 369);
  // Only 10 and AB have arrived, at 51 and 52. The refused bytes for 50, 53 and 54 left zeros.
  EXPECT_EQ(frames[5], Device("\xE4"s + "005010" + "0010AB00000000000000000000000000" + "E5"));
}

TEST(SimulatedBoard, TakesAndSendsItsLinesBehindTheAccessCode) {
  Cable cable({.board = Board()});
  const auto open = [&] {
    EXPECT_THAT(Inquire(cable), ElementsAre(BoardSays("1")));
    EXPECT_THAT(Tell(cable, "70962"), ElementsAre(BoardSays("2")));
  };
  open();
  EXPECT_THAT(Tell(cable, "03"), IsEmpty());
  // A full transfer is 99 lines, these 98 and the 00FF below. The last one gets a second empty
  // reply, which closes the transfer.
  for (int line = 0; line < 98; ++line) {
    EXPECT_THAT(Tell(cable, "12AB"), ElementsAre(BoardSays("")));
  }
  EXPECT_THAT(Tell(cable, "00FF"), ElementsAre(BoardSays(""), BoardSays("")));
  EXPECT_EQ(cable.Current().board->memory[1], 0xAB);

  // A finished transfer ends the session, so the access code is asked for again.
  open();
  const Strings lines = Tell(cable, "02");
  // The 99 lines come back, followed by an empty one.
  ASSERT_EQ(lines.size(), 100);
  EXPECT_THAT(Strings(lines.begin() + 97, lines.end()),
              ElementsAre(BoardSays("12AB"), BoardSays("00FF"), BoardSays("")));

  // After a wrong code even a valid command gets no reply.
  Inquire(cable);
  EXPECT_THAT(Tell(cable, "11111"), IsEmpty());
  EXPECT_THAT(Tell(cable, "02"), IsEmpty());
}

}  // namespace
}  // namespace zarn::simulator
