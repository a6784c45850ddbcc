// What each cell of edition A's data sheets shows and does, a table for each group of sheets.
#pragma once

#include "radio/items/channel_sheet.h"
#include "variant/items/call_items.h"
#include "variant/items/cell.h"
#include "varianta/model/memory_map.h"

namespace zarn::varianta {

using variant::Cell;

variant::Items ChannelItems(radio::Channels& channels, ConstMemory initial);
variant::Items KeyItems();
variant::Items CommonItems(ConstMemory initial);
variant::Items TxCodeItems();
variant::Items RxCodeItems();
// The DTMF memories, the user tones and the scan lists.
variant::Items ListItems();
variant::Items MakerItems();

variant::TxCodes TxCodesOfImage();

}  // namespace zarn::varianta
