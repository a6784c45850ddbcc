/*
 * Reads and edits a pair of tone codes through two tables of bit positions, one for each half. The
 * setters all end in Change, which notes whether transmit followed receive, edits one half and
 * then copies receive over transmit where the rule asks for it. Stored gives the raw bits for
 * copying, while GetToneCode hides the code flag of a half that is off and serves comparison and
 * display.
 */
#include "variant/model/tone_code_pair.h"

#include <functional>

#include "radio/model/squelch.h"
#include "support/text.h"

namespace zarn::variant {
namespace {

// The number has nine bits, split over two bytes: five and four for receive, one and eight for
// transmit. The number 300 is stored as 18 and 12 in receive, as 1 and 44 in transmit.
struct HalfFields {
  support::Bit off;
  support::Bit digital;
  support::Bit inverted;
  support::Bits high;
  support::Bits low;
};

constexpr HalfFields kReceiveFields{{0, 7}, {0, 6}, {0, 5}, {0, 0, 5}, {1, 4, 4}};
constexpr HalfFields kTransmitFields{{1, 3}, {1, 2}, {1, 1}, {1, 0, 1}, {2, 0, 8}};

constexpr int kTones = support::Count(radio::kCtcssTones);
constexpr int kTextWidth = 5;

const HalfFields& FieldsOf(Half half) {
  return half == Half::kReceive ? kReceiveFields : kTransmitFields;
}

bool HalvesDiffer(support::ConstMemory pair) {
  const ToneHalf receive = GetToneCode(pair, Half::kReceive);
  const ToneHalf transmit = GetToneCode(pair, Half::kTransmit);
  return !(receive.off && transmit.off) && receive != transmit;
}

// The half's bits as they stand, also the code flag of a half that is off.
ToneHalf Stored(support::ConstMemory pair, Half half) {
  const HalfFields& fields = FieldsOf(half);
  return {.off = pair.Get(fields.off),
          .digital = pair.Get(fields.digital),
          .inverted = pair.Get(fields.inverted),
          .number = pair.Get(fields.high) << fields.low.width | pair.Get(fields.low)};
}

// The low field is handed the whole number and relies on Set to take just the bits that fit its
// width.
void Put(support::Memory pair, Half half, ToneHalf code) {
  const HalfFields& fields = FieldsOf(half);
  pair.Set(fields.off, code.off);
  pair.Set(fields.digital, code.digital);
  pair.Set(fields.inverted, code.inverted);
  pair.Set(fields.high, code.number >> fields.low.width);
  pair.Set(fields.low, code.number);
}

bool BothOff(support::ConstMemory pair) {
  return pair.Get(kReceiveFields.off) && pair.Get(kTransmitFields.off);
}

// Transmit takes all twelve bits of receive when it followed receive before, and when both halves
// end up off.
void Change(support::Memory pair, Half half, const std::function<void(ToneHalf&)>& edit) {
  // This has to be found out before the edit, which may itself make the halves differ. For a
  // transmit edit the test is skipped, so a changed transmit half stops following.
  const bool follows = half == Half::kReceive && !ToneCodesDiffer(pair);
  ToneHalf code = Stored(pair, half);
  edit(code);
  Put(pair, half, code);
  // BothOff is asked after Put, so it sees the edited half. Copying from Stored rather than
  // GetToneCode carries the code flag of an off half along.
  if (follows || BothOff(pair)) Put(pair, Half::kTransmit, Stored(pair, Half::kReceive));
}

// Sets the off flag alone.
void SwitchOff(support::Memory pair, Half half) {
  Change(pair, half, [](ToneHalf& code) { code.off = true; });
}

}  // namespace

ToneHalf GetToneCode(support::ConstMemory pair, Half half) {
  ToneHalf code = Stored(pair, half);
  code.digital = code.digital && !code.off;
  return code;
}

bool ToneCodesDiffer(support::Memory pair) {
  for (const HalfFields* fields : {&kReceiveFields, &kTransmitFields}) {
    if (pair.Get(fields->off)) pair.Set(fields->digital, false);
  }
  return HalvesDiffer(pair);
}

std::string ToneHalfText(support::ConstMemory pair, Half half) {
  const ToneHalf code = GetToneCode(pair, half);
  // Blanks come before the arrow, so a transmit half that is off never shows as following. Number
  // 0 must also stop here, as it would give index -1 in the tone table below.
  if (code.off || (!code.digital && code.number == 0)) return support::Repeat(' ', kTextWidth);
  if (half == Half::kTransmit && !HalvesDiffer(pair)) return " <-  ";
  if (code.digital) {
    return support::PadText(radio::SquelchCodeText({code.number, code.inverted}), kTextWidth);
  }
  return radio::ToneText(radio::kCtcssTones[std::min(code.number, kTones) - 1]);
}

// The whole half is replaced, so the code flag and the polarity are cleared, and tone 0 also loses
// the old number, unlike SwitchOff.
void SetToneCode(support::Memory pair, Half half, int tone) {
  Change(pair, half, [tone](ToneHalf& code) { code = {.off = tone == 0, .number = tone}; });
}

void StepToneCode(support::Memory pair, Half half, int step) {
  ToneHalf code = GetToneCode(pair, half);
  if (code.digital) {
    Change(pair, half, [](ToneHalf& stored) { stored.inverted = !stored.inverted; });
  } else if (const int tone = support::Wrap((code.off ? 0 : code.number) + step, kTones + 1)) {
    SetToneCode(pair, half, tone);
  } else {
    SwitchOff(pair, half);
  }
}

void ParseToneCodeText(support::Memory pair, Half half, std::string_view text) {
  // Two letters are enough, in either case. Codes are tried before tones, so a text that could be
  // read as both is taken as a code.
  if (support::UpperText(support::Trim(text)).starts_with("OF")) {
    SwitchOff(pair, half);
  } else if (const auto code = radio::ParseSquelchCode(text)) {
    Change(pair, half, [&code](ToneHalf& stored) {
      stored = {.digital = true, .inverted = code->inverted, .number = code->number};
    });
  } else if (const auto place = radio::FindTone(radio::kCtcssTones, text)) {
    SetToneCode(pair, half, *place + 1);
  }
}

}  // namespace zarn::variant
