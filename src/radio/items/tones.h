// Rows' actions for the tones of two-tone and five-tone calls, in hertz.
#pragma once

#include <string>
#include <string_view>

#include "radio/items/value_editors.h"
#include "radio/model/tone_divider.h"
#include "support/memory.h"

namespace zarn::radio {

// A tone word that a two-tone call sends.
struct CallTone {
  support::Block word;
  bool opensEmpty = false;  // the field does not start from the tone
  std::string operator()(const Cell& cell) const;
};

constexpr std::string_view kUnsetTone = "`g*****`Z";

// How a radio keeps the tones of five-tone digits and the edges of their windows.
struct ToneCodec {
  double (*toneOfWord)(support::ConstMemory word) = ToneWordToTone;
  void (*storeWord)(support::Memory word, double tone) = ToneToToneWord;
  StoreEdge storeEdge = FitToneFrequency;
  std::string_view unsetText = kUnsetTone;
};

// The tone word of the row's five-tone digit. Typing it also sets the digit's decode window.
struct UserTone {
  support::Table words;
  support::Table windows;
  ToneCodec codec;
  std::string operator()(const Cell& cell) const;
};

// An edge of the row's decode window. A "*" behind the upper one warns that it is the lower.
struct WindowEdge {
  support::Table windows;
  bool upper;
  bool fitted = true;  // to a tone that both kinds of signalling unit can make
  std::string operator()(const Cell& cell) const;
};

}  // namespace zarn::radio
