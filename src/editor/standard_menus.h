// The menus that every editor has, and the two entries that every Clone menu has.
#pragma once

#include <functional>
#include <string_view>

#include "editor/editor.h"
#include "editor/printing/printer.h"

namespace zarn::editor {

Menu FileMenu(Editor& editor, std::string_view hotKeys = "LS DX");
Menu SheetMenu(Editor& editor, int width);
Menu PrintMenu(Editor& editor, PrintLayout layout, std::string_view hotKeys = "CA");
// `onPortKey` sees the keys that pick nothing in the list of ports.
Menu SetupMenu(Editor& editor, int width, std::string_view hotKeys = "DS",
               std::function<void(platform::KeyCode)> onPortKey = nullptr);

// Asks "Acread" first when that would lose changes.
void AskCloneRead(Editor& editor, Transfer& transfer);
void AskCloneWrite(Editor& editor, Transfer& transfer);

}  // namespace zarn::editor
