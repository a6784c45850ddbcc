// Rows' actions for the tones of two-tone and five-tone calls, in hertz.
#pragma once

#include <string>

#include "radio/items/value_editors.h"
#include "support/memory.h"

namespace zarn::radio {

// A tone word that a two-tone call sends.
struct CallTone {
  support::Block word;
  std::string operator()(const Cell& cell) const;
};

// The tone word of the row's five-tone digit. Typing it also sets the digit's decode window.
struct UserTone {
  support::Table words;
  support::Table windows;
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
