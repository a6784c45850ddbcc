#include "editor/dialogs/choice_lists.h"
#include "editor/items/values.h"
#include "support/text.h"
#include "trunk/ids.h"
#include "trunk/items/items.h"
#include "trunk/model/board.h"
#include "trunk/model/fields.h"

namespace zarn::trunk {
namespace {

using editor::Cell;
using editor::StepOf;
using editor::TypeInto;

constexpr int kSettingWidth = 11;
constexpr int kCodeDigits = 4;

std::string EditDialCode(const Cell& cell) {
  const std::string text = DialCodeText(cell.image, cell.row);
  if (const auto typed = TypeInto(cell, {.width = cell.width, .extra = " ", .text = text})) {
    StoreDialCode(cell.image, cell.row, *typed);
  }
  return text;
}

// A code that is OFF is typed into an empty field.
editor::Field CodeField(const std::string& text, bool off) {
  return {.width = kCodeDigits, .text = off ? "" : text};
}

std::string EditGroupEntry(const Cell& cell) {
  const std::string text = GroupEntryText(cell.image, cell.row);
  if (StepOf(cell.key) != 0) ToggleGroupEntry(cell.image, cell.row);
  if (const auto typed = TypeInto(cell, CodeField(text, IsGroupEntryOff(cell.image, cell.row)))) {
    StoreGroupEntry(cell.image, cell.row, *typed);
  }
  return text;
}

std::string EditRangeEnd(const Cell& cell) {
  const std::string text = RangeEndText(cell.image);
  if (StepOf(cell.key) != 0) ToggleRangeEnd(cell.image);
  if (const auto typed = TypeInto(cell, CodeField(text, IsRangeEndOff(cell.image)))) {
    StoreRangeEnd(cell.image, *typed);
  }
  return text;
}

std::string EditSystemTone(const Cell& cell) {
  const support::Memory image = cell.image;
  if (support::IsDigit(cell.key)) {
    if (const auto typed = TypeInto(cell, {.width = 1})) StoreSystemTone(image, *typed);
  }
  return editor::EditChoice(cell, "SysTon",
                            {[image] { return SystemToneIndex(image); },
                             [image](int tone) { SetSystemTone(image, tone); }},
                            kSystemToneCount);
}

std::string EditParameter(const Cell& cell) {
  const std::string text = ParameterText(cell.image);
  if (StepOf(cell.key) != 0) StepParameter(cell.image, StepOf(cell.key));
  if (const auto typed = TypeInto(cell, {.width = 2, .text = text})) {
    StoreParameter(cell.image, *typed);
  }
  return text;
}

struct Code {
  support::Block at;
  void (*store)(support::Memory, std::string_view) = nullptr;  // for a code with a rule of its own

  std::string operator()(const Cell& cell) const {
    const std::string text = CodeText(cell.image, at);
    if (const auto typed = TypeInto(cell, {.width = at.size, .text = text})) {
      store ? store(cell.image, *typed) : StoreCode(cell.image, at, *typed);
    }
    return text;
  }
};

struct TwoStateChoice {
  std::string_view listKey;
  support::Byte at;

  std::string operator()(const Cell& cell) const {
    if (StepOf(cell.key) != 0) {
      StepState(cell.image, at, StepOf(cell.key));
      return {};
    }
    return editor::EditChoice(
        cell, listKey,
        {[image = cell.image, field = at] { return StateIndex(image, field); },
         [image = cell.image, field = at](int state) { SetState(image, field, state); }});
  }
};

}  // namespace

editor::Items<> BoardItems() {
  return {
      {{item::kFirstDialCode, board::kDialCodes.count}, 16, EditDialCode},
      {item::kSystemTone, kSettingWidth, EditSystemTone},
      {item::kCode1, kSettingWidth, Code{board::kCode1}},
      {item::kCode2, kSettingWidth, Code{board::kCode2}},
      {item::kRangeStart, kSettingWidth, Code{board::kRangeStart, StoreRangeStart}},
      {item::kRangeEnd, kSettingWidth, EditRangeEnd},
      {item::kOption1, kSettingWidth, TwoStateChoice{"m_onof", board::kOption1}},
      {item::kBusyChannel, kSettingWidth, TwoStateChoice{"BusyCH", board::kBusyChannel}},
      {item::kLongCode, kSettingWidth, Code{board::kLongCode, StoreLongCode}},
      {item::kParameter, kSettingWidth, EditParameter},
      {item::kOption2, kSettingWidth, TwoStateChoice{"m_onof", board::kOption2}},
      {item::kOption3, kSettingWidth, TwoStateChoice{"m_onof", board::kOption3}},
      {item::kOption4, kSettingWidth, TwoStateChoice{"m_onof", board::kOption4}},
      {item::kRadioKill, kSettingWidth, TwoStateChoice{"RKill", board::kRadioKill}},
      {item::kOption5, kSettingWidth, TwoStateChoice{"m_onof", board::kOption5}},
      {item::kBlankRow1, kSettingWidth},
      {item::kBlankRow2, kSettingWidth},
      {{item::kFirstGroupEntry, board::kGroupEntries.count}, kCodeDigits, EditGroupEntry},
  };
}

}  // namespace zarn::trunk
