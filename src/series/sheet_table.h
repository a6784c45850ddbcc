// The series editor's data sheets and their two boxes. A sheet stands behind the one it follows.
#pragma once

#include <vector>

#include "editor/environment.h"
#include "editor/sheets/sheet_descriptor.h"
#include "radio/items/channel_sheet.h"
#include "series/document.h"

namespace zarn::series {

// The descriptor's functions refer to the document, which must outlive it. Rows and columns are
// taken from the current model when adjust runs, not during this call.
editor::SheetDescriptor ChannelSheet(const editor::Environment& environment,
                                     const Document& document, radio::Channels& channels);

// The two-tone and receive code sheets need no document, as their rows and items are the same for
// any model.
std::vector<editor::SheetDescriptor> TwoToneSheets();
std::vector<editor::SheetDescriptor> RxCodeSheets();
// The texts are kept by reference for the row labels of the format times.
std::vector<editor::SheetDescriptor> TxCodeAndUserToneSheets(const editor::TextFile& texts);

std::vector<editor::SheetDescriptor> KeyAndDtmfSheets(const Document& document);
std::vector<editor::SheetDescriptor> ToneChannelAndScanSheets(const Document& document);
std::vector<editor::SheetDescriptor> SettingSheets(const editor::TextFile& texts,
                                                   const Document& document);
editor::SheetDescriptor CharacterSheet(const editor::TextFile& texts, ConstMemory image);

}  // namespace zarn::series
