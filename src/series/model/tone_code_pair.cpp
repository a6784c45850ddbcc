/*
 * Converts squelch settings between three packed bytes, typed text and the record's form. A tone
 * is held as its place in the sorted list, with the user tone one place behind the last, so the
 * order of that list is part of the stored format. Typing and stepping work on the decoded form
 * alone.
 */
#include "series/model/tone_code_pair.h"

#include <algorithm>

#include "support/text.h"

namespace zarn::series {
namespace {

// The series radio knows one tone more than the common list, in third place.
constexpr int kExtraTone = 710;
constexpr auto kTones = [] {
  std::array<int, kUserTone> tones{kExtraTone};
  std::ranges::copy(radio::kCtcssTones, tones.begin() + 1);
  std::ranges::sort(tones);
  return tones;
}();

constexpr support::Word kRxWord{0};  // its top 12 bits
constexpr support::Word kTxWord{1};  // its low 12 bits

constexpr int kHalfMask = 0xFFF;
constexpr int kOff = 0x800;
constexpr int kIsCode = 0x400;
constexpr int kInverted = 0x200;
constexpr int kCodeMask = 0x1FF;
constexpr int kToneMask = 0x0FF;

Squelch DecodeHalf(int half) {
  if ((half & kOff) != 0) return {};
  // A place beyond the list, such as 255, is read as the user tone.
  if ((half & kIsCode) == 0) return {.tone = std::min(half & kToneMask, kUserTone)};
  return {.code = radio::SquelchCode{half & kCodeMask, (half & kInverted) != 0}};
}

int EncodeHalf(const Squelch& squelch) {
  if (squelch.tone) return *squelch.tone;
  if (!squelch.code) return kOff;
  return kIsCode | (squelch.code->inverted ? kInverted : 0) | squelch.code->number;
}

}  // namespace

std::span<const int> SquelchTones() { return kTones; }

void ToneCodePairSeries::SetRx(const Squelch& squelch) {
  // The comparison needs the old receive half, so rx is set last.
  if (tx == rx) tx = squelch;
  rx = squelch;
}

ToneCodePairSeries ReadToneCodePair(ConstMemory field) {
  return {.rx = DecodeHalf(field.Get(kRxWord) >> 4),
          .tx = DecodeHalf(field.Get(kTxWord) & kHalfMask)};
}

void StoreToneCodePair(Memory field, const ToneCodePairSeries& pair) {
  // The two words share the middle byte, so both are cut from the joined 24 bits: receive tone 5
  // with transmit off gives 0x005800, stored as 00 58 00.
  const int halves = EncodeHalf(pair.rx) << 12 | EncodeHalf(pair.tx);
  field.Set(kRxWord, halves >> 8);
  field.Set(kTxWord, halves);
}

std::optional<Squelch> ParseSquelch(std::string_view text) {
  const std::string typed = support::UpperText(support::RemoveSpaces(text));
  if (typed.starts_with("OF")) return Squelch{};
  if (typed.starts_with("USER")) return Squelch{.tone = kUserTone};
  if (const auto tone = radio::FindTone(kTones, typed)) return Squelch{.tone = tone};
  if (const auto code = radio::ParseSquelchCode(typed)) return Squelch{.code = code};
  return std::nullopt;
}

Squelch StepSquelch(Squelch squelch, int step) {
  if (squelch.code) {
    squelch.code->inverted = !squelch.code->inverted;
    return squelch;
  }
  constexpr int kOffPlace = kUserTone + 1;
  // Places 0 to 50 are tones, 51 is the user tone and 52 is off; one step up from off gives 53,
  // which wraps to 0.
  const int place = support::Wrap(squelch.tone.value_or(kOffPlace) + step, kOffPlace + 1);
  return place == kOffPlace ? Squelch{} : Squelch{.tone = place};
}

}  // namespace zarn::series
