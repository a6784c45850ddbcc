// The cells of a channel that all radio editors treat alike, however they store them.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "radio/items/value_editors.h"

namespace zarn::radio {

// What the user typed for a frequency, starting from this text, trimmed; nothing for a text of
// blanks. A "." as the first key keeps the megahertz. With a receive frequency, "=" starts from
// that.
std::optional<std::string> TypeFrequency(const Cell& cell, const std::string& text,
                                         std::string_view extra = {},
                                         const std::optional<std::string>& receive = std::nullopt);
// Whether the key opens TypeFrequency's field: Enter, a digit or ".".
bool OpensFrequency(platform::KeyCode code);

// One half of a channel's squelch setting. The closures must hold their memory by value.
struct SquelchEditor {
  std::span<const int> tones;
  bool hasUserTone = false;  // it follows the last of the tones
  std::optional<int> tone;   // from 1, or 0 for off; nothing for a digital code
  std::function<void(int step)> step;
  std::function<void(int tone)> storeTone;
  std::function<void(std::string_view typed)> storeText;  // in upper case
};

// Steps, takes a typed tone or code, or opens the tone list.
void EditSquelch(const Cell& cell, const SquelchEditor& squelch);

// "(1_3__)" while the channel is left out of scanning. Backspace and Enter change that when there
// is a key, the last line of whose section is the list.
std::string EditScanMembership(const Cell& cell, const Value& lists, int count,
                               const Value& included, std::string_view listKey);

// A channel's choice of a code: 0 for none, or the code's number. The list is asked for the texts
// of the codes, from code 1 on, only when it opens.
using CodeTexts = std::function<std::vector<std::string>()>;

struct CodeReference {
  Value number;
  Value flag;  // shown as "L"
  int highest;
  CodeTexts codes;
  bool flagNeedsNumber = false;
};

// Its first entry is none, so that the place of the one picked is the code's number.
void OpenTxCodeList(const Cell& cell, const CodeTexts& codes, int number,
                    std::function<void(int picked)> store);
std::string EditCodeReference(const Cell& cell, const CodeReference& reference);
std::string EditTwoToneReference(const Cell& cell, const Value& number, const CodeTexts& codes);

}  // namespace zarn::radio
