/*
 * Turns a key pressed in a channel's cell into a change of its frequency, squelch, scan lists or
 * code numbers. Stored values are reached through the closures and Values that the caller passes
 * in, so the same editors serve radios with different memory layouts. A key either opens a text
 * field, whose result is cleaned up and handed on here, or opens a popup list, whose store closure
 * does the rest when an entry is picked. Both kinds of list put fixed entries in front, and the
 * arithmetic on the picked place depends on that order.
 */
#include "radio/items/channel_editors.h"

#include "editor/dialogs/choice_lists.h"
#include "radio/model/squelch.h"
#include "support/decimal.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::radio {
namespace {

namespace key = platform::key;
using editor::CharClass;
using editor::Field;
using editor::StepOf;
using support::Count;
using support::Format;

constexpr int kFrequencyWidth = 9;
constexpr int kToneWidth = 5;
constexpr int kReferenceWidth = 3;
constexpr int kTwoToneCodes = 3;
constexpr std::string_view kBadNumber = "`g***";

// The tone list begins with the entry for a digital code, then that for off.
constexpr int kCodeEntry = 0;
// It is also the distance between a tone's number and its place in the list: off is tone 0 at
// place 1, and the first tone is tone 1 at place 2.
constexpr int kOffEntry = 1;

// The letters let the user type "OFF", and "USER" where the radio has such a tone. Blanks are
// dropped and letters raised first, so " off" reaches storeText as "OFF". A field that gives no
// text leaves the setting alone.
void TypeSquelch(editor::Sheet& sheet, const editor::Tools& tools, const SquelchEditor& squelch,
                 platform::KeyCode firstKey) {
  const Field field{kToneWidth, CharClass::kDecimal, squelch.hasUserTone ? "INOFUSER" : "INOF"};
  if (const auto typed = tools.lineEditor.EditField(sheet, field, firstKey)) {
    squelch.storeText(support::UpperText(support::RemoveSpaces(*typed)));
  }
}

// A digital code has no place of its own in the list, so its entry stores nothing and opens the
// text field instead. The user tone comes last: behind 50 tones it is at place 52 and is stored as
// tone 51.
void OpenToneList(const Cell& cell, const SquelchEditor& squelch) {
  editor::ChoiceList list{.entries = {"DCSQ  ", "OFF   "},
                          .initial = squelch.tone ? *squelch.tone + kOffEntry : kCodeEntry,
                          .width = kToneWidth + 1,
                          .columns = 6,
                          .rows = 10};
  for (const int tone : squelch.tones) list.entries.push_back(ToneText(tone));
  if (squelch.hasUserTone) list.entries.emplace_back("USER ");
  // The closure takes a copy of the squelch editor and refers to the sheet and the tools directly,
  // so it does not depend on the cell that opened the list.
  list.store = [squelch, &sheet = cell.sheet, &tools = cell.tools](int picked) {
    if (picked == kCodeEntry) return TypeSquelch(sheet, tools, squelch, key::kNone);
    squelch.storeTone(picked - kOffEntry);
  };
  cell.tools.lists.PopupChoiceList(std::move(list));
}

void OpenCodeList(const Cell& cell, editor::ChoiceList list, std::string_view format,
                  const CodeTexts& codes) {
  list.entries = {" OFF"};
  for (const std::string& code : codes()) {
    // The count is taken before the entry is added. With "OFF" at place 0, the first code is
    // therefore numbered 1, and number and place stay equal.
    list.entries.push_back(Format(format, Count(list.entries), code));
  }
  cell.tools.lists.PopupChoiceList(std::move(list));
}

// The "L" is taken out wherever it stands, and the rest must be a number, or neither value
// changes. With a highest number of 50, "12L" stores 12 with the flag, and "70" stores 50 and
// clears the flag.
void TypeCodeReference(const Cell& cell, const CodeReference& reference) {
  const auto typed = editor::TypeInto(cell, {.width = kReferenceWidth, .extra = "L"});
  std::string text = support::UpperText(typed.value_or(""));
  const bool flag = std::erase(text, 'L') > 0;
  if (const std::optional<int> number = support::ParseInteger(text)) {
    reference.number.set(support::Limit(*number, 0, reference.highest));
    reference.flag.set(flag ? 1 : 0);
  }
}

}  // namespace

std::optional<std::string> TypeFrequency(const Cell& cell, const std::string& text,
                                         std::string_view extra,
                                         const std::optional<std::string>& receive) {
  Field field{kFrequencyWidth, CharClass::kDecimal, std::string(extra), text};
  Cell entered = cell;
  if (cell.key == '.' || (cell.key == '=' && receive)) {
    // With "145.500" in the cell, "." starts the field at "145." with the cursor behind the point.
    // A text without a point is kept whole and gets one.
    field.text = cell.key == '=' ? *receive : text.substr(0, text.find('.')) + '.';
    field.cursor = Count(field.text);
    // Enter opens the field on the text prepared above. The "." or "=" has done its work and must
    // not arrive as typed input as well.
    entered.key = key::kEnter;
  }
  std::optional<std::string> typed = editor::TypeInto(entered, field);
  if (typed) typed = support::Trim(*typed);
  return typed == "" ? std::nullopt : typed;
}

bool OpensFrequency(platform::KeyCode code) {
  return Field{kFrequencyWidth, CharClass::kDecimal}.OpensOn(code);
}

void EditSquelch(const Cell& cell, const SquelchEditor& squelch) {
  // A letter that begins a word opens the field too: "O" for off, and "U" just where there is a
  // user tone. The key is passed on as the field's first key.
  const Field openers{.characters = CharClass::kDecimal,
                      .extra = squelch.hasUserTone ? "|OU" : "|O"};
  if (cell.key == key::kEnter) OpenToneList(cell, squelch);
  if (StepOf(cell.key) != 0) squelch.step(StepOf(cell.key));
  if (openers.Accepts(cell.key)) TypeSquelch(cell.sheet, cell.tools, squelch, cell.key);
}

std::string EditScanMembership(const Cell& cell, const Value& lists, int count,
                               const Value& included, std::string_view listKey) {
  // This counts on the value being 0 or 1. It comes before the text is made below, so the brackets
  // follow the key at once.
  if (!listKey.empty() && cell.key == key::kBackspace) included.set(1 - included.get());
  if (!listKey.empty() && cell.key == key::kEnter) {
    cell.tools.lists.PopupChoiceList(
        {support::Choices(cell.tools.texts.Lines(listKey).back()), included.get(), included.set});
  }
  return Format(included.get() != 0 ? " %s " : "(%s)", EditBitRow(cell, lists, count));
}

void OpenTxCodeList(const Cell& cell, const CodeTexts& codes, int number,
                    std::function<void(int)> store) {
  OpenCodeList(cell, {.initial = number, .store = std::move(store), .width = 22, .title = "Ssel5t"},
               " %2d   %s", codes);
}

// Number and flag are read before the key is handled, so the text returned is that of the values
// before this key.
std::string EditCodeReference(const Cell& cell, const CodeReference& reference) {
  const int number = reference.number.get();
  const bool flag = reference.flag.get() != 0;
  if (cell.key == key::kEnter) {
    const auto store = [reference, number](int picked) {
      reference.number.set(picked);
      // The flag belongs to the code it was set for: picking another number clears it, and picking
      // the same one again keeps it.
      if (picked != number) reference.flag.set(0);
    };
    OpenTxCodeList(cell, reference.codes, number, store);
  } else if (support::IsDigit(cell.key)) {
    TypeCodeReference(cell, reference);
  } else if (StepOf(cell.key) != 0 || support::UpperChar(cell.key) == 'L') {
    // A step in either direction does the same as "L": it turns the flag over. Where the flag
    // needs a number, it cannot be changed while the number is 0.
    if (number != 0 || !reference.flagNeedsNumber) reference.flag.set(flag ? 0 : 1);
  }
  if (number > reference.highest) return std::string(kBadNumber);
  return number == 0 ? "" : Format("%2d%c", number, flag ? 'L' : ' ');
}

std::string EditTwoToneReference(const Cell& cell, const Value& number, const CodeTexts& codes) {
  if (cell.key == key::kEnter) {
    OpenCodeList(cell,
                 {.initial = number.get(), .store = number.set, .width = 30, .title = "Ssel2t"},
                 "  %d  %s", codes);
    return {};
  }
  // The number is read again after this call, so the checks below see what the key has just
  // stored. Zero shows as an empty cell, and a number above 3 as asterisks.
  const std::string text = EditRangedNumber(cell, number, 0, kTwoToneCodes, kReferenceWidth);
  if (number.get() > kTwoToneCodes) return Format(" %s", kBadNumber);
  return number.get() == 0 ? "" : text;
}

}  // namespace zarn::radio
