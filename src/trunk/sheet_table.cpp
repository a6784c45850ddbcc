#include "trunk/sheet_table.h"

#include "trunk/ids.h"
#include "trunk/model/board.h"

namespace zarn::trunk {

namespace key = platform::key;

std::vector<editor::SheetDescriptor> SheetTable() {
  return {
      {.id = sheet::kDialCodes,
       .place = {3, 8},
       .rows = board::kDialCodes.count,
       .headerLines = 1,
       .items = {-17, item::kFirstDialCode},
       .title = "Sdial",
       .hintPage = hint::kData,
       .remapItem = editor::ItemPerRow},
      {.id = sheet::kCommon,
       .place = {7, 7},
       .rows = 16,
       .headerLines = 1,
       .items = {-33, item::kSystemTone},
       .title = "Scom",
       .hintPage = hint::kData,
       .links = {{key::kRight, sheet::kGroups}},
       .remapItem = editor::ItemPerRow},
      {.id = sheet::kGroups,
       .place = {53, 7},
       .rows = board::kGroupEntries.count,
       .headerLines = 1,
       .items = {-14, item::kFirstGroupEntry},
       .title = "Sgrp",
       .hintPage = hint::kData,
       .follows = sheet::kCommon,
       .links = {{key::kLeft, sheet::kCommon}},
       .remapItem = editor::ItemPerRow},
      {.id = sheet::kAccessCode,
       .kind = editor::SheetKind::kBox,
       .place = {19, 6},
       .headerLines = 1,
       .items = {item::kAccessCode},
       .title = "Scode",
       .hintPage = hint::kData,
       .wraps = true},
  };
}

}  // namespace zarn::trunk
