#include "editor/dialogs/choice_lists.h"
#include "radio/items/codes.h"
#include "radio/items/setting_editors.h"
#include "support/decimal.h"
#include "support/text.h"
#include "variant/items/channel_items.h"
#include "variant/items/keys.h"
#include "variantb/ids.h"
#include "variantb/items/items.h"
#include "variantb/items/names.h"

namespace zarn::variantb {
namespace {

namespace key = platform::key;
using radio::BitChoice;
using radio::ByteNumber;
using radio::OnOff;
using radio::RealValue;
using variant::Action;
using variant::Needs;
using variant::Only;

constexpr Byte kBeepLevel{0x041};

// In this edition a function marked "#" needs banks.
std::string EditKey(const Cell& cell) {
  return variant::EditKey(cell, variant::KeyFunctionsOf(cell.tools.texts, cell.model),
                          !cell.image.Get(variant::kUnbanked));
}

std::string EditRadioName(const Cell& cell) { return EditName(cell, kRadioName, kRadioNameShown); }

std::string EditBeepLevel(const Cell& cell) {
  const std::string& levels = cell.tools.texts.Text("m_blev");
  const int count = support::Count(radio::kStepValues);
  const int level = radio::FindStepIndex(cell.image.Get(kBeepLevel));
  const auto store = [image = cell.image](int index) {
    image.Set(kBeepLevel, radio::GetStepValue(index));
  };
  if (const int step = editor::StepOf(cell.key); step != 0) {
    store(support::Wrap(level + step, count));
  } else if (cell.key == key::kEnter) {
    cell.tools.lists.PopupChoiceList({support::Choices(levels), level, store});
  } else if (cell.key >= '1' && cell.key < '1' + count) {
    const auto typed = support::ParseInteger(TypeInto(cell, {.width = 1}).value_or(""));
    if (typed) store(*typed - 1);
  }
  return support::ChoiceText(levels, level).substr(0, 1);
}

std::string EditDtmfMemory(const Cell& cell) {
  return variant::EditDtmfMemory(cell, cell.image.Sub(kDtmfMemories[cell.row]));
}

// The cell stays empty unless the maker has enabled the extra items.
Action Extra(Action action) {
  return [run = Only(Needs::kMulti, std::move(action))](const Cell& cell) {
    return cell.image.Get(kExtendedItems) ? run(cell) : "";
  };
}

}  // namespace

variant::Items KeyItems() {
  return {
      {{item::kFirstKey, variant::kKeySlots.size}, 20, EditKey, "033"},
      {40, 20},
      {41, 20, variant::EditChannelSelection},
      {42, 20, BitChoice{"m_phold", Bit{0x055, 2}}},
      {43, 20, BitChoice{"m_light", {0x054, 0, 2}}},
      {44, 20, Only(Needs::kMulti, EditRadioName)},
      {45, 20,
       Only(Needs::kPmrMulti,
            variant::ChoiceFromOne{.listKey = "m_dtype", .at = kDisplayType, .listLine = 0})},

      {47, 19, OnOff({0x054, 7})},
      {48, 19, EditBeepLevel},
      {49, 19, BitChoice{"m_bvol", Bit{0x054, 6}}},
      {50, 19, OnOff({0x07F, 5})},
      {51, 19, radio::TwoBitChoice{"m_lbat", {0x07F, 4}, {0x07F, 0}, 4}},
      {52, 19},
      {53, 19, OnOff({0x054, 4})},
      {54, 19, ByteNumber{.at = {0x043}, .complement = true}},
      {55, 19, RealValue{{0x073}, 10}},
      {56, 19},
      {57, 19, OnOff({0x052, 4})},
      {58, 19, RealValue{{0x074}, 10}},
      {59, 19, Only(Needs::kMulti, OnOff(kMultiOption))},
  };
}

variant::Items ListItems() {
  return {
      {item::kScanMode, 12, variant::ScanMode{scan_list::kMode}},
      {item::kScanListName, 8,
       Only(Needs::kMulti, NameOfRow(kScanListNames, scan_list::kNameShown))},
      {item::kScanListOption, 3, BitChoice{"m_onof2", Bit{13, 4}}},

      {222, 9, RealValue{{0x061}, 10}},
      {223, 9, RealValue{{0x062}, 10}},
      {224, 9, OnOff({0x053, 7})},
      {225, 9, OnOff({0x052, 1})},
      {226, 9, OnOff({0x07F, 6})},

      {item::kDtmfDigits, 25, EditDtmfMemory},
      {139, 9, RealValue{{0x05F}, 100}},
      {140, 9, RealValue{{0x070}, 100}},
      {141, 9, RealValue{{0x071}, 100}},
  };
}

variant::Items CommonItems() {
  return {
      {106, 16, radio::DecimalCode{{0x030, 2}}},
      {107, 16, radio::Comment{kCommentHalves[0]}},
      {108, 16, radio::Comment{kCommentHalves[1]}, "107"},
      {109, 16, ByteNumber{{0x040}}},
      {110, 16, ByteNumber{{0x042}}},
      {111, 16},
      {112, 16, RealValue{.at = {0x06B}, .scale = 1, .zeroIsOff = true}},
      {113, 16, RealValue{.at = {0x06C}, .scale = 1, .zeroIsOff = true}, "112"},
      {114, 16, Only(Needs::kPmr, RealValue{kPmrTime, 1})},
      {115, 16},
      {116, 16, RealValue{{0x068}, 1}},
      {117, 16, RealValue{.at = {0x069}, .scale = 1, .zeroIsOff = true}},
      {118, 16, OnOff({0x053, 5})},
      {119, 16, OnOff({0x053, 4})},
      {120, 16, RealValue{.at = {0x06A}, .scale = 1, .zeroIsOff = true}},
      {121, 16, RealValue{.at = {0x058}, .scale = 100, .zeroIsOff = true}},

      {122, 10, OnOff({0x055, 5})},
      {123, 10, Extra(radio::DecimalCode{kLongCode})},
      {124, 10, Extra(BitChoice{"m_ie", Bit{0x053, 3}})},
      {125, 10, BitChoice{"m_ie", Bit{0x053, 2}}},
      {126, 10, BitChoice{"m_ie", Bit{0x053, 1}}},
      {127, 10},
      {128, 10, RealValue{{0x056}, 1000}},
      {129, 10, RealValue{{0x057}, 100}},
      {130, 10, BitChoice{"m_inv", Bit{0x051, 7}}},
      {131, 10, BitChoice{"m_inv", Bit{0x051, 6}}},
      {132, 10, BitChoice{"m_hl", Bit{0x050, 4}}},
      {133, 10, BitChoice{"m_lbp", Bit{0x07F, 1}}},
      {134, 10, RealValue{{0x065}, 10}},
      {135, 10, RealValue{{0x066}, 10}},
      {136, 10, RealValue{{0x067}, 1}},
      {137, 10, radio::OpenCharacterSheet{sheet::kCharacters}},

      {item::kCharacter, radio::kSegmentCount, kCharacters},
  };
}

}  // namespace zarn::variantb
