// The trunking-unit editor's items.
#pragma once

#include <string>

#include "editor/items/item.h"

namespace zarn::trunk {

editor::Items<> BoardItems();

// The one cell of the access-code box, which edits this text.
editor::Items<> AccessCodeItems(std::string& accessCode);

}  // namespace zarn::trunk
