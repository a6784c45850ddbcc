/*
 * Builds the bench that suits a program of the suite. SampleBench finds the kind of radio by the
 * program's name, settles the model, loads the initial files from the given directory and lays the
 * sample contents over them; failures come back as text for the user. The order matters: the
 * loaded image comes first, then the model bits, then the channels, whose places depend on the
 * model, and the checksums of the extended text area come last.
 */
#include "simulator/samples.h"

#include <algorithm>
#include <fstream>
#include <numeric>

#include "support/format.h"
#include "support/hex.h"
#include "support/text.h"

namespace zarn::simulator {
namespace {

using support::Bit;
using support::Bits;
using support::Block;
using support::Byte;
using support::Count;
using support::Format;
using support::Memory;
using support::Table;
using Bytes = std::vector<std::uint8_t>;

// What a program expects on the line; board tells whether a board has to be plugged in beside the
// radio.
struct Setup {
  std::string_view program;
  RadioKind kind;
  bool board = false;
};

constexpr Setup kSetups[] = {
    {"HUBT4350", RadioKind::kSeries, true}, {"RPT4350", RadioKind::kSeries, true},
    {"RPT4350C", RadioKind::kSeries, true}, {"XK7710", RadioKind::kSeries, true},
    {"XK7710ST", RadioKind::kSeries, true}, {"XK5530A", RadioKind::kVariantA},
    {"XK5530B", RadioKind::kVariantB},      {"XK5530CL", RadioKind::kVariantB},
};

// Where the first channels lie.
struct ChannelMap {
  Table channels;
  Table names;
  Bits nameField;  // in a channel: the flag that shows its name, or the number of its name
  std::optional<Bits> lastOfFirstBank;
};

constexpr int kChannelCount = Count(kSampleChannels);
constexpr ChannelMap kSeriesChannels{.channels = {0x1C0, 20, kChannelCount},
                                     .names = {0x5A0, 8, kChannelCount},
                                     .nameField = Bit{10, 2},
                                     .lastOfFirstBank = Bits{0x75, 4, 4}};
constexpr ChannelMap kVariantBChannels{.channels = {0x350, 20, kChannelCount},
                                       .names = {0x6D0, 8, kChannelCount},
                                       .nameField = Bit{9, 6},
                                       .lastOfFirstBank = Bits{0x7C, 4, 4}};
// Here the field is a whole byte, since it holds the number of a name and not a flag.
constexpr ChannelMap kVariantAPmrChannels{.channels = {0x100, 20, kChannelCount},
                                          .names = {0x400, 8, kChannelCount},
                                          .nameField = Byte{9}};
// The channels are shorter than in the PMR model, 14 bytes for 20, but the names lie at the same
// place.
constexpr ChannelMap kVariantALmrChannels{.channels = {0x100, 14, kChannelCount},
                                          .names = kVariantAPmrChannels.names,
                                          .nameField = kVariantAPmrChannels.nameField};
constexpr Block kReceiveFrequency{0, 3};
constexpr Block kTransmitFrequency{3, 3};

// The editor uses the extended text area only when it bears this signature.
constexpr Block kSignatureField{0x17A0, 75};
constexpr std::string_view kSignature =
    "ZARN modification: extended text display and scan. One name for each record";
// Ends at 0x17FD, right before the version and the checksum of the last text block at 0x17FE and
// 0x17FF.
constexpr Block kLabelField{0x17EE, 16};
constexpr std::string_view kLabel = "Extended text";
// Each block of the extended text area ends with the data version and a checksum.
constexpr Table kTextBlocks{kExtendedTextArea.byte, 512, 4};
constexpr Byte kBlockVersion{510};
constexpr Byte kBlockChecksum{511};
constexpr Byte kDataVersion{0x02};

constexpr int kHeaderLines = 2;
constexpr support::Word kLineAddress{0};
// The byte between address and data is passed over; the amount of data follows from the length of
// the line.
constexpr int kLineData = 3;

constexpr std::string_view kBoardFile = "XK7710.INI";
constexpr Table kDialCodes{84, 8, 14};

// Words are taken from left to right and a later one overrides an earlier one. Empty words are
// skipped, so an empty string gives the default: LMR, small in the series and large in the variant
// model. The word "text" is accepted for every kind but has an effect only in variant A; an
// unknown word yields nothing.
std::optional<RadioModel> ParseModel(RadioKind kind, std::string_view words) {
  RadioModel model{.large = kind != RadioKind::kSeries};
  for (const std::string& word : support::Split(words, ',')) {
    if (word == "lmr" || word == "pmr") {
      model.pmr = word == "pmr";
    } else if (word == "small" || word == "large") {
      model.large = word == "large";
    } else if (word == "text") {
      model.extendedText = kind == RadioKind::kVariantA;
    } else if (!word.empty()) {
      return std::nullopt;
    }
  }
  return model;
}

// The digit counts the variant models: 0 and 1 are LMR, small and large, 2 and 3 are PMR. A large
// PMR radio of variant A thus gets 2 * 1 + 1 = 3, which is XK5530A3.INI.
std::string InitialFile(RadioKind kind, RadioModel model) {
  if (kind == RadioKind::kSeries) return model.pmr ? "RPT4350P.INI" : "RPT4350L.INI";
  return Format("XK5530%s%d.INI", kind == RadioKind::kVariantA ? "A" : "B",
                2 * model.pmr + model.large);
}

// Each line as bytes; one that is not hexadecimal as none.
std::vector<Bytes> ReadHexLines(const std::string& path) {
  std::vector<Bytes> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    // An unreadable line keeps its place as an empty entry, so that the header lines can be
    // counted off by number.
    lines.push_back(support::HexToBytes(support::Trim(line)).value_or(Bytes()));
  }
  return lines;
}

// After the header each line must carry an address and at least one byte of data, so a blank or
// unreadable line fails the whole load. A failure can leave the radio partly filled, and the
// caller then drops it. A file that cannot be opened has no lines and fails at the end.
[[nodiscard]] bool Load(Radio& radio, const std::string& path) {
  const std::vector<Bytes> lines = ReadHexLines(path);
  for (int i = kHeaderLines; i < Count(lines); ++i) {
    const support::ConstMemory line(lines[i]);
    if (line.Size() <= kLineData) return false;
    const Block part{line.Get(kLineAddress), line.Size() - kLineData};
    if (part.End() > Count(radio.memory)) return false;
    Memory(radio.memory).Sub(part).CopyFrom(line.Sub({kLineData, part.size}));
  }
  return Count(lines) > kHeaderLines;
}

// The lines are simply joined, without addresses or header. Lines that are not hexadecimal add
// nothing, and the total must match the board's memory to the byte.
[[nodiscard]] bool Load(Board& board, const std::string& path) {
  Bytes bytes;
  for (const Bytes& line : ReadHexLines(path)) bytes.insert(bytes.end(), line.begin(), line.end());
  if (bytes.size() != board.memory.size()) return false;
  Memory(board.memory).CopyFrom(bytes);
  return true;
}

// Two digits go into each byte, and a short number is filled up with F on the left: "12345" in a
// field of three bytes is stored as F1 23 45. The digits must be hexadecimal, as value() takes for
// granted.
void SetDigits(Memory field, std::string_view digits) {
  field.CopyFrom(support::HexToBytes(support::PadLeft(digits, 2 * field.Size(), 'F')).value());
}

// For variant A the answer depends on the model bits in the memory, so SetModel has to come
// before.
const ChannelMap& ChannelsOf(const Radio& radio) {
  if (radio.Kind() == RadioKind::kSeries) return kSeriesChannels;
  if (radio.Kind() == RadioKind::kVariantB) return kVariantBChannels;
  return radio.Model().pmr ? kVariantAPmrChannels : kVariantALmrChannels;
}

void AddChannels(Radio& radio) {
  const ChannelMap& map = ChannelsOf(radio);
  const Memory image(radio.memory);
  // In variant A the names start at 0x400, beyond the base range, so a small model would not send
  // them.
  const bool hasNames = radio.Kind() == RadioKind::kSeries || radio.Model().large;
  for (int i = 0; i < kChannelCount; ++i) {
    const Memory channel = image.Sub(map.channels[i]);
    SetDigits(channel.Sub(kReceiveFrequency), kSampleChannels[i].receive);
    SetDigits(channel.Sub(kTransmitFrequency), kSampleChannels[i].transmit);
    if (!hasNames) continue;
    // Variant A stores the number of the name, counted from 1; the others only set the flag that
    // shows it.
    channel.Set(map.nameField, radio.Kind() == RadioKind::kVariantA ? i + 1 : 1);
    image.Set(map.names[i], kSampleChannels[i].name);
  }
  // The field holds the index of the last channel, counted from 0, and not the number of channels.
  if (map.lastOfFirstBank) image.Set(*map.lastOfFirstBank, kChannelCount - 1);
}

void AddExtendedTextArea(Memory image) {
  // The whole area is reset first, because the signature and the label lie inside it.
  image.Set(kExtendedTextArea, "");
  image.Set(kSignatureField, kSignature);
  image.Set(kLabelField, kLabel);
  SealExtendedText(image);
}

std::optional<Radio> SampleRadio(RadioKind kind, RadioModel model, const std::string& path) {
  Radio radio(kind);
  if (!Load(radio, path)) return std::nullopt;
  // The loaded file can bring model bits of its own, so the chosen ones are set after it.
  radio.SetModel(model);
  Memory(radio.memory).Set(MapOf(kind).comment, kSampleComment);
  AddChannels(radio);
  if (model.extendedText) AddExtendedTextArea(radio.memory);
  return radio;
}

std::optional<Board> SampleBoard(const std::string& path) {
  Board board;
  if (!Load(board, path)) return std::nullopt;
  for (int i = 0; i < Count(kSampleDialCodes); ++i) {
    SetDigits(Memory(board.memory).Sub(kDialCodes[i]), kSampleDialCodes[i]);
  }
  return board;
}

}  // namespace

// Must be called again after any change to the area, since the checksums cover its contents.
void SealExtendedText(Memory image) {
  for (int i = 0; i < kTextBlocks.count; ++i) {
    const Memory block = image.Sub(kTextBlocks[i]);
    // The version goes in before the sum is taken, because the checksum covers it too.
    block.Set(kBlockVersion, image.Get(kDataVersion));
    // Bytes 0 to 510 of the block; the checksum at 511 is left out of its own sum.
    const auto summed = block.Bytes().first(kBlockChecksum.byte);
    block.Set(kBlockChecksum, -std::accumulate(summed.begin(), summed.end(), 0));
  }
}

support::Result<Bench, std::string> SampleBench(std::string_view program,
                                                const std::string& directory,
                                                std::string_view model) {
  // The name must match exactly, including upper and lower case and without a suffix.
  const Setup* setup = std::ranges::find(kSetups, program, &Setup::program);
  if (setup == std::end(kSetups)) return Format("%s is no program of the suite", program);
  const std::optional<RadioModel> chosen = ParseModel(setup->kind, model);
  if (!chosen) return Format("\"%s\" is no model: choose from lmr|pmr,small|large,text", model);

  const std::string radioFile = Format("%s/%s", directory, InitialFile(setup->kind, *chosen));
  Bench bench{.radio = SampleRadio(setup->kind, *chosen, radioFile)};
  // SampleRadio gives nothing when its file is missing or malformed, and both are reported alike.
  if (!bench.radio) return "cannot read " + radioFile;
  if (setup->board) {
    const std::string boardFile = Format("%s/%s", directory, kBoardFile);
    bench.board = SampleBoard(boardFile);
    if (!bench.board) return "cannot read " + boardFile;
  }
  return bench;
}

}  // namespace zarn::simulator
