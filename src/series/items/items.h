// What the cells of the series editor's sheets show and do.
#pragma once

#include "editor/items/item.h"
#include "radio/items/channel_sheet.h"
#include "radio/items/programmable_characters.h"
#include "series/document.h"
#include "series/items/record_cell.h"

namespace zarn::series {

// The items of the sheets whose rows show records.
RecordItems ChannelItems(radio::Channels& channels);
RecordItems CodeItems();
RecordItems DecodeItems();
RecordItems ScanListItems();

// The items that stand for fixed places of the image.
editor::Items<> KeyItems(const Document& document);
editor::Items<> SignallingSettingItems();
editor::Items<> CommonItems();
editor::Items<> MakerItems();

constexpr radio::ProgrammableCharacters kCharacters{
    .words = kCharacterPatterns, .segmentBits = {4, 5, 6, 15, 14, 13, 8, 0, 1, 9, 2, 10, 11, 3}};

inline editor::Item<> EmptyRow(editor::ItemIds ids, int width) {
  return {ids, width, nullptr, "Hblank"};
}

}  // namespace zarn::series
