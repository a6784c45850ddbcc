// What each cell of edition B's data sheets shows and does, a table for each group of sheets.
#pragma once

#include <string>

#include "radio/items/channel_sheet.h"
#include "radio/items/programmable_characters.h"
#include "variant/items/call_items.h"
#include "variant/items/cell.h"
#include "variantb/model/memory_map.h"

namespace zarn::variantb {

using variant::Cell;

variant::Items ChannelItems(radio::Channels& channels, ConstMemory initial);
variant::Items KeyItems();
variant::Items ListItems();
variant::Items CommonItems();
variant::Items TxCodeItems();
variant::Items RxCodeItems();
variant::Items ToneItems();
variant::Items MakerItems();

constexpr radio::ProgrammableCharacters kCharacters{
    .words = kProgrammableCharacters,
    .segmentBits = {3, 2, 1, 4, 13, 14, 10, 11, 7, 9, 6, 12, 8, 5}};

// The codes as a channel's lists show them. A two-tone code counts from 0.
variant::TxCodes TxCodesOfImage();
std::string DescribeTwoToneCode(const Cell& cell, int code);

}  // namespace zarn::variantb
