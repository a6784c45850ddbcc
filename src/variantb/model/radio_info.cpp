/*
 * Reads the header of a file or of a radio's identify answer into a FileHeaderInfo, and converts
 * tone records for a radio whose tone unit runs on another clock. ReadDataHeader checks type,
 * version and comment for each kind of header, and for an identify answer goes on to the flags,
 * whose layout depends on the edition. The tone unit found there decides whether the two
 * conversion functions change anything, so the radio must be identified before its tones are
 * converted.
 */
#include "variantb/model/radio_info.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "radio/model/tone_divider.h"
#include "support/decimal.h"
#include "support/format.h"
#include "support/hex.h"
#include "support/text.h"

namespace zarn::variantb {
namespace {

using support::Count;
using variant::HeaderFailure;
using variant::HeaderFault;
using HeaderResult = support::Result<FileHeaderInfo, HeaderFailure>;

// The version "0300" splits into type 3 and the rest "00".
constexpr int kTypeDigits = 2;
constexpr int kShortComment = 16;

// The bytes behind the comment of an identify answer.
namespace identity {
constexpr int kSize = 7;
// An answer with even one of these bits set is refused.
constexpr std::array<Bit, 3> kAlwaysClear{{{3, 7}, {4, 7}, {5, 7}}};
constexpr Bit kToneUnit{.byte = 3, .bit = 6};
constexpr Bit kFfskUnit{.byte = 3, .bit = 5};
constexpr Bits kOptionUnit{.byte = 3, .low = 0, .width = 3};
constexpr Bit kCustomised{.byte = 4, .bit = 6};
constexpr Bit kMulti{.byte = 4, .bit = 4};
constexpr Bit kPmr{.byte = 4, .bit = 3};
constexpr Bit kThirdMemory{.byte = 4, .bit = 2};
constexpr Bit kMultiMemory{.byte = 4, .bit = 1};
constexpr Bit kBaseMemory{.byte = 4, .bit = 0};
constexpr Bit kOverVoltage{.byte = 5, .bit = 6};
constexpr Bit kLaterToneUnit{.byte = 5, .bit = 4};
constexpr Bit kLowReference{.byte = 5, .bit = 3};
constexpr Byte kMinorVersion{6};
constexpr int kLastMinorVersion = 0xF;
}  // namespace identity

// A radio of edition A has its flags in place of the version's last two digits.
namespace edition_a {
constexpr Bit kAlwaysClear{.byte = 0, .bit = 7};
constexpr Bit kPmr{.byte = 0, .bit = 6};
constexpr Bit kMulti{.byte = 0, .bit = 5};
constexpr Bit kCustomised{.byte = 0, .bit = 4};
}  // namespace edition_a

// The two digits are one byte in hexadecimal: "60" has bits 6 and 5 set and means a PMR Multi
// radio that is not customised. Digits that cannot be parsed count as 0.
HeaderResult WithEditionAFlags(FileHeaderInfo info, std::string_view digits) {
  const std::array byte{static_cast<std::uint8_t>(support::ParseHex(digits).value_or(0))};
  const ConstMemory flags(byte);
  if (flags.Get(edition_a::kAlwaysClear)) return HeaderFailure{HeaderFault::kDamaged};
  info.model = {.pmr = flags.Get(edition_a::kPmr), .multi = flags.Get(edition_a::kMulti)};
  info.customised = flags.Get(edition_a::kCustomised);
  return info;
}

HeaderResult WithIdentityFlags(FileHeaderInfo info, std::string_view tail, bool laterToneUnit) {
  // The length is checked before any flag is read, as the last one lies in byte 6.
  if (Count(tail) < identity::kSize) return HeaderFailure{HeaderFault::kDamaged};
  const std::vector<std::uint8_t> bytes(tail.begin(), tail.end());
  const ConstMemory flags(bytes);
  if (std::ranges::any_of(identity::kAlwaysClear, [&](Bit bit) { return flags.Get(bit); })) {
    return HeaderFailure{HeaderFault::kBadFlags};
  }
  // The minor version is capped so that it stays one hexadecimal digit: type 3 with minor 10 gives
  // "3.A", and with 32 it gives "3.F".
  info.version =
      support::Format("%d.%X", info.type,
                      std::min(flags.Get(identity::kMinorVersion), identity::kLastMinorVersion));
  info.model = {.pmr = flags.Get(identity::kPmr), .multi = flags.Get(identity::kMulti)};
  info.customised = flags.Get(identity::kCustomised);
  // Without this bit the tone unit keeps its default. The later unit needs both the caller's
  // consent and the radio's own bit; otherwise the unit counts as the earlier one.
  if (flags.Get(identity::kToneUnit)) {
    const bool later = laterToneUnit && flags.Get(identity::kLaterToneUnit);
    info.toneUnit = later ? ToneUnit::kLater : ToneUnit::kEarlier;
  }
  // The three bits are cast as they are, so the values of OptionUnit must match the numbers that
  // the radio sends.
  info.optionUnit = static_cast<OptionUnit>(flags.Get(identity::kOptionUnit));
  info.ffskUnit = flags.Get(identity::kFfskUnit);
  info.baseMemory = flags.Get(identity::kBaseMemory);
  info.multiMemory = flags.Get(identity::kMultiMemory);
  info.thirdMemory = flags.Get(identity::kThirdMemory);
  info.overVoltage = flags.Get(identity::kOverVoltage);
  info.lowReference = flags.Get(identity::kLowReference);
  return info;
}

// A record that holds no tone, or one that the other clock cannot reach, comes out far from where
// it was.
void ConvertIfTone(Memory record, radio::Reference from) {
  constexpr double kLargestDrift = 0.02;
  // The buffer has the lower divider's size but serves the upper one too, so both records must be
  // equally long.
  std::array<std::uint8_t, radio::kLowerDivider.size> converted;
  Memory(converted).CopyFrom(record);
  const double before = radio::DividerRecordToTone(record, false, from);
  const double after = radio::ConvertToneRecord(converted, from);
  // Conversion works on a copy, which is kept only if the tone moves by less than 2 percent: from
  // 1000, a result of 1015 is stored and one of 1025 is dropped. A tone of 0 never passes, since
  // nothing is smaller than a limit of 0.
  if (std::abs(after - before) < kLargestDrift * before) record.CopyFrom(converted);
}

// Both records of a pair play with the lower one's scale flag. A scaled pair runs on a clock that
// both units share, and the upper record's own flag says nothing.
void ConvertPair(Memory pair, radio::Reference from) {
  if (pair.Get(radio::kDividerScaled)) return;
  ConvertIfTone(pair.Sub(radio::kLowerDivider), from);
  ConvertIfTone(pair.Sub(radio::kUpperDivider), from);
}

void ConvertAllToneRecords(Memory image, const FileHeaderInfo& radio, radio::Reference from) {
  // Only a PMR image for a radio with the later tone unit is converted; for others the image stays
  // untouched.
  if (!image.Get(kPmr) || radio.toneUnit != ToneUnit::kLater) return;
  for (int pair = 0; pair < kDividerPairs.count; ++pair) {
    ConvertPair(image.Sub(kDividerPairs[pair]), from);
  }
}

}  // namespace

HeaderResult ReadDataHeader(std::string_view file, HeaderKind kind, bool laterToneUnit) {
  const auto header = variant::ParseVariantHeader(file);
  if (!header) return header.Error();

  FileHeaderInfo info{.type = support::LeadingInteger(header->version.substr(0, kTypeDigits))};
  const std::string minor = header->version.substr(kTypeDigits);
  // Above edition A the last two digits must be "00"; only edition A uses them for flags.
  if (info.type > kEditionAType && minor != "00") return HeaderFailure{HeaderFault::kOtherModel};
  const bool customisation = kind == HeaderKind::kCustomisation;
  // A customisation header skips this range check, so its type may be any number that passed the
  // line above.
  if (!customisation && (info.type < kEditionAType || info.type > kLastVersion)) {
    return HeaderFailure{HeaderFault::kOtherVersion};
  }

  // Customisation headers and edition A have a comment of 16 characters, the others one of 32. The
  // identity bytes start right behind it, so a wrong length would shift all the flags.
  const int length = customisation || info.type == kEditionAType ? kShortComment : kComment.size;
  if (Count(header->rest) < length) return HeaderFailure{HeaderFault::kDamaged};
  info.comment = support::PrintableText(header->rest.substr(0, length), '?');
  // Other kinds end here, with the model and unit fields still at their defaults.
  if (kind != HeaderKind::kIdentity) return info;

  // PrintableText puts '?' for characters that cannot be shown, so a difference from the raw text
  // means that the answer held such a character.
  if (!header->rest.starts_with(info.comment)) return HeaderFailure{HeaderFault::kDamaged};
  if (info.type == kEditionAType) return WithEditionAFlags(info, minor);
  return WithIdentityFlags(info, header->rest.substr(length), laterToneUnit);
}

void ConvertTonesForRadio(Memory image, const FileHeaderInfo& radio) {
  // The two directions differ only in the clock that the records are taken to be on. Each call
  // changes the image in place, so calling one twice would convert the tones twice.
  ConvertAllToneRecords(image, radio, radio::Reference::kPrimary);
}

void ConvertTonesFromRadio(Memory image, const FileHeaderInfo& radio) {
  ConvertAllToneRecords(image, radio, radio::Reference::kAlternate);
}

}  // namespace zarn::variantb
