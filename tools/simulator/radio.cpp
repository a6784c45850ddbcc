/*
 * Plays a radio whose state is a memory image, laid out as MapOf tells for its kind. Answer is the
 * way in: an identify request yields an identity built from the image, a read yields the image as
 * block frames with an end frame after them, and a write opens the radio for blocks. The model
 * bits live in the image itself, so a stored block can change what later identities and reads
 * contain.
 */
#include "simulator/radio.h"

#include <numeric>

#include "support/hex.h"
#include "support/text.h"

namespace zarn::simulator {
namespace {

using support::Bit;
using support::Bits;
using support::Block;
using support::Byte;
using support::ConstMemory;
using support::Count;
using support::Memory;
using support::Word;
using Bytes = std::vector<std::uint8_t>;

// Every request, and the identity, begins with the model code and the version.
constexpr Block kModelCode{0, 2};
constexpr Block kHeading{0, 4};
// This bit lies in the version half of the heading, so it does not disturb the model code that
// IsAddressed compares.
constexpr Bit kAboutCustomisation{2, 7};
constexpr int kCustomisationLength = 16;

// Where the identity of each kind keeps what. The comment follows the heading.
struct IdentityMap {
  int size;
  Bit pmr;
  Bit large;
};

// The series radio and edition B's have the same flags for their units, at different places.
struct UnitsMap {
  IdentityMap identity;
  Bit baseMemory;
  Bit extension;
  Bit customised;
  Bits optionUnit;
  Byte minorVersion;
};

constexpr UnitsMap kSeriesIdentity{.identity = {.size = 42, .pmr = {39, 3}, .large = {39, 4}},
                                   .baseMemory = {39, 0},
                                   .extension = {39, 1},
                                   .customised = {39, 6},
                                   .optionUnit = {40, 0, 3},
                                   .minorVersion = {41}};
constexpr UnitsMap kVariantBIdentity{.identity = {.size = 43, .pmr = {40, 3}, .large = {40, 4}},
                                     .baseMemory = {40, 0},
                                     .extension = {40, 1},
                                     .customised = {40, 6},
                                     .optionUnit = {39, 0, 3},
                                     .minorVersion = {42}};
// The flags lie in byte 3, the last of the heading, and the 16 characters of the comment fill the
// rest: 4 + 16 = 20.
constexpr IdentityMap kVariantAIdentity{.size = 20, .pmr = {3, 6}, .large = {3, 5}};
constexpr Bit kVariantAExtendedText{3, 4};

constexpr int kTrunkingBoardUnit = 2;
constexpr int kMinorVersion = 2;

// A block travels as hexadecimal text: address, count, data, checksum.
constexpr Word kBlockAddress{0};
constexpr Byte kBlockCount{2};
constexpr int kBlockData = 3;
// Two bytes of address, one of count and one of checksum.
constexpr int kBlockOverhead = 4;
constexpr int kSentBlockSize = 16;

// The return type cuts the total to its low eight bits, which is what the checksums rely on.
std::uint8_t Sum(const Bytes& bytes) { return std::accumulate(bytes.begin(), bytes.end(), 0); }

std::string Text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

Bytes Heading(const RadioMap& map) {
  return support::HexToBytes(std::string(map.modelCode).append(map.version)).value_or(Bytes());
}

bool AsksForCustomisation(const Frame& request) {
  const Bytes heading(request.payload.begin(), request.payload.end());
  return Count(heading) == kHeading.size && ConstMemory(heading).Get(kAboutCustomisation);
}

// The checksum makes all bytes of the block add up to 0 modulo 256. For 16 zero bytes at address
// 0x80 the sum is 0x80 + 0x10 = 0x90, so the last byte becomes 0x70.
Frame BlockFrame(ConstMemory memory, Block part) {
  Bytes bytes(part.size + kBlockOverhead);
  const Memory block(bytes);
  block.Set(kBlockAddress, part.byte);
  block.Set(kBlockCount, part.size);
  block.Sub({kBlockData, part.size}).CopyFrom(memory.Sub(part));
  // The last byte is still zero while the sum is taken, so it does not count itself.
  bytes.back() = -Sum(bytes);
  return {Command::kBlock, support::BytesToHex(bytes)};
}

}  // namespace

// The size is looked up from the parameter, because memory is declared before kind_ and thus
// initialised first.
Radio::Radio(RadioKind kind, RadioModel model) : memory(MapOf(kind).size), kind_(kind) {
  Memory(memory).Set(MapOf(kind).comment, "");
  SetModel(model);
}

RadioModel Radio::Model() const {
  const RadioMap& map = MapOf(kind_);
  const ConstMemory image(memory);
  return {.pmr = image.Get(map.pmr),
          .large = image.Get(map.large),
          .extendedText = map.extendedText && image.Get(*map.extendedText)};
}

void Radio::SetModel(RadioModel model) {
  const RadioMap& map = MapOf(kind_);
  const Memory image(memory);
  image.Set(map.pmr, model.pmr);
  image.Set(map.large, model.large);
  if (map.extendedText) image.Set(*map.extendedText, model.extendedText);
}

std::string Radio::Identity() const {
  if (fixedIdentity) return *fixedIdentity;

  const RadioMap& map = MapOf(kind_);
  // For variant A this choice has no effect: its places come from the next line, and units is read
  // only for the other kinds.
  const UnitsMap& units = kind_ == RadioKind::kSeries ? kSeriesIdentity : kVariantBIdentity;
  const IdentityMap& places = kind_ == RadioKind::kVariantA ? kVariantAIdentity : units.identity;
  const RadioModel model = Model();

  Bytes bytes = Heading(map);
  // The added bytes are zero, so whatever is not set below reads as zero.
  bytes.resize(places.size);
  const Memory identity(bytes);
  identity.Set(Block{kHeading.End(), map.comment.size},
               support::PrintableText(ConstMemory(memory).Get(map.comment)));
  // The flags must follow the heading: in variant A they share its last byte, and copying the
  // heading later would wipe them out.
  identity.Set(places.pmr, model.pmr);
  identity.Set(places.large, model.large);
  if (kind_ == RadioKind::kVariantA) {
    identity.Set(kVariantAExtendedText, model.extendedText);
  } else {
    identity.Set(units.baseMemory, true);
    identity.Set(units.extension, extensionFitted);
    identity.Set(units.customised, !customisation.empty());
    identity.Set(units.optionUnit, kTrunkingBoardUnit);
    identity.Set(units.minorVersion, kMinorVersion);
  }
  return Text(bytes);
}

// Blocks are taken silently, good or bad; a refused one is only counted and does not end the
// write. Any other command decides afresh whether a write is open, so an end frame closes it, and
// so does a write request for another model.
Frames Radio::Answer(const Frame& frame) {
  if (frame.command == Command::kBlock) {
    if (!writing_ || !StoreBlock(frame.payload)) ++refusedBlocks;
    return {};
  }
  writing_ = frame.command == Command::kWrite && IsAddressed(frame);
  if (frame.command == Command::kIdentify) {
    return {{Command::kIdentity, AsksForCustomisation(frame) ? Customisation() : Identity()}};
  }
  if (frame.command == Command::kRead && IsAddressed(frame)) return SendMemory();
  return {};
}

// Only the model code has to match; the version may differ, but must be there to make up the four
// bytes.
bool Radio::IsAddressed(const Frame& request) const {
  const Bytes heading = Heading(MapOf(kind_));
  return Count(request.payload) == kHeading.size &&
         request.payload.starts_with(ConstMemory(heading).Get(kModelCode));
}

std::string Radio::Customisation() const {
  Bytes heading = Heading(MapOf(kind_));
  Memory(heading).Set(kAboutCustomisation, true);
  return Text(heading) + support::FitText(customisation, kCustomisationLength);
}

Frames Radio::SendMemory() const {
  Frames frames;
  // The ranges are multiples of 16 bytes, so the steps end exactly at their ends. The base range
  // of a small series radio, 0x800 bytes, gives 128 blocks, the last at 0x7F0.
  for (const Block range : RangesOf(kind_, Model())) {
    for (int address = range.byte; address < range.End(); address += kSentBlockSize) {
      frames.push_back(BlockFrame(memory, {address, kSentBlockSize}));
    }
  }
  frames.push_back({Command::kEnd});
  return frames;
}

// The memory is touched only after every check has passed, so a refused block leaves it as it was.
// The limit is the whole memory, not the ranges that the model sends.
bool Radio::StoreBlock(const std::string& text) {
  const Bytes bytes = support::HexToBytes(text).value_or(Bytes());
  // Text that is not hexadecimal becomes an empty block and fails on its length. The length is
  // tested first, so that address and count can be read below.
  if (Count(bytes) < kBlockOverhead || Sum(bytes) != 0) return false;
  const ConstMemory block(bytes);
  const Block part{block.Get(kBlockAddress), block.Get(kBlockCount)};
  // The count must agree with what has arrived: 16 bytes of data need a block of exactly 20.
  if (part.size + kBlockOverhead != block.Size() || part.End() > Count(memory)) return false;
  Memory(memory).Sub(part).CopyFrom(block.Sub({kBlockData, part.size}));
  return true;
}

}  // namespace zarn::simulator
