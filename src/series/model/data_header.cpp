/*
 * Reads the header of a data file, an identity or a customisation answer into one FileHeaderInfo.
 * The three kinds share the model and version checks but differ in the length they demand of the
 * text. For an identity, the bytes behind the comment are decoded as well, in an order that
 * matters: the minor version decides about the scrambler, and both decide how the option socket is
 * read.
 */
#include "series/model/data_header.h"

#include <algorithm>

#include "radio/model/data_file_text.h"
#include "support/decimal.h"
#include "support/text.h"

namespace zarn::series {
namespace {

constexpr int kCustomisationLength = 16;
constexpr char kCustomisationMark = '8';  // in place of the version's first digit

// The bytes of an identity, from the start of its comment.
constexpr int kIdentitySize = 38;
constexpr Bit kIsOu250{.byte = 34, .bit = 0};
constexpr Bit kHasScrambler{.byte = 34, .bit = 1};
constexpr Bit kHasEeprom{.byte = 35, .bit = 0};
constexpr Bit kHasExtension{.byte = 35, .bit = 1};
constexpr Bit kPllReference{.byte = 35, .bit = 2};
constexpr Bit kIsPmr{.byte = 35, .bit = 3};
constexpr Bit kIsExtended{.byte = 35, .bit = 4};
constexpr Bit kIsCustomised{.byte = 35, .bit = 6};
constexpr Bits kSocket{.byte = 36, .low = 0, .width = 3};
constexpr Bit kHasFfskUnit{.byte = 36, .bit = 5};
constexpr Bit kHasFiveToneUnit{.byte = 36, .bit = 6};
constexpr Byte kMinorVersion{37};

constexpr int kTrunkingInSocket = 2;
constexpr int kScramblerInSocket = 4;
constexpr int kTwoToneInSocket = 5;
constexpr int kEmptySocket = 7;

constexpr int kFirstVersionWithTrunking = 20;
constexpr int kFirstVersionWithScrambler = 22;

Scrambler ScramblerOf(ConstMemory identity, Version version) {
  // The scrambler bit counts only from version 2.2 on; before that it is ignored, even when set.
  if (version.Tenths() < kFirstVersionWithScrambler || !identity.Get(kHasScrambler)) {
    return Scrambler::kNone;
  }
  return identity.Get(kIsOu250) ? Scrambler::kOu250 : Scrambler::kOu249;
}

OptionUnit OptionUnitOf(int socket, const FileHeaderInfo& info) {
  if (socket == kTwoToneInSocket) return OptionUnit::kTwoTone;
  if (socket == kTrunkingInSocket && info.version.Tenths() >= kFirstVersionWithTrunking) {
    return OptionUnit::kTrunking;
  }
  // A scrambler in the socket is reported through its own field, so the option unit is then kNone.
  // Socket value 4 without a recognised scrambler is kUnknown, as is value 2 before version 2.0.
  const bool knownScrambler = socket == kScramblerInSocket && info.scrambler != Scrambler::kNone;
  return socket == kEmptySocket || knownScrambler ? OptionUnit::kNone : OptionUnit::kUnknown;
}

void ReadIdentity(std::string_view text, FileHeaderInfo& info) {
  // The line end is no part of a short answer, whose missing bytes count as 0.
  if (text.ends_with("\r\n")) text.remove_suffix(2);
  // Left uninitialised because the Set below fills all 38 bytes, padding a short text with zeros.
  std::array<std::uint8_t, kIdentitySize> bytes;
  const Memory identity(bytes);
  identity.Set(Block{0, kIdentitySize}, text, '\0');

  const int minor = identity.Get(kMinorVersion);
  // A value above 9 would spill into the major version in Tenths: 2 with 15 would count as 35, or
  // version 3.5.
  info.version.minor = minor <= 9 ? minor : 0;
  info.model = {.pmr = identity.Get(kIsPmr), .extended = identity.Get(kIsExtended)};
  info.customised = identity.Get(kIsCustomised);
  info.pllReference = identity.Get(kPllReference);
  info.hasEeprom = identity.Get(kHasEeprom);
  info.hasExtension = identity.Get(kHasExtension);
  info.hasFiveToneUnit = identity.Get(kHasFiveToneUnit);
  info.hasFfskUnit = identity.Get(kHasFfskUnit);
  info.scrambler = ScramblerOf(identity, info.version);
  info.optionUnit = OptionUnitOf(identity.Get(kSocket), info);
}

}  // namespace

support::Result<FileHeaderInfo, HeaderFault> ReadDataHeader(std::string_view file,
                                                            HeaderKind kind) {
  auto header = radio::ParseFileHeader(file);
  const bool customisation = kind == HeaderKind::kCustomisation;
  const int length = customisation ? kCustomisationLength : kComment.size;
  // An identity is exempt from the length check, since ReadIdentity copes with a short answer.
  if (!header || (kind != HeaderKind::kIdentity && support::Count(header->rest) < length)) {
    return HeaderFault::kMalformed;
  }
  if (header->model != kModelCode) return HeaderFault::kOtherModel;
  // With the mark, 8200 would read as version 82 and be refused as newer; as 0200 it gives 2.
  // Other kinds of header keep the 8 and are refused.
  if (customisation && header->version.front() == kCustomisationMark) header->version.front() = '0';
  const int major = support::LeadingInteger(header->version) / 100;
  if (major > kCurrentVersion.major) return HeaderFault::kNewerVersion;

  std::string comment = header->rest.substr(0, length);
  if (customisation) {
    // A customisation text ends at its first unprintable character, and whatever follows is
    // dropped.
    comment.erase(std::ranges::find_if_not(comment, support::IsPrintable), comment.end());
  }
  // The header's last two digits are not used, so the minor version stays 0 unless an identity
  // supplies it.
  FileHeaderInfo info{.version = {.major = major, .minor = 0},
                      .comment = support::FitText(support::PrintableText(comment), length)};
  if (kind == HeaderKind::kIdentity) ReadIdentity(header->rest, info);
  return info;
}

}  // namespace zarn::series
