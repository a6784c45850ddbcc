// The sheet table: opening and closing sheets, moving their cursors and keeping them drawn.
#pragma once

#include <map>
#include <vector>

#include "editor/items/item_table.h"
#include "editor/settings.h"
#include "editor/sheets/sheet.h"
#include "editor/text_file.h"
#include "screen/screen.h"

namespace zarn::editor {

class Sheets {
 public:
  Sheets(screen::Screen& screen, platform::Console& console, const TextFile& texts,
         const Settings& settings, const ItemTable& items, SheetId lastSheet);

  // A sheet that is defined again is closed and starts afresh.
  Sheet& DefineSheet(SheetDescriptor descriptor);
  void DefineSheets(std::vector<SheetDescriptor> descriptors);
  Sheet& operator[](SheetId id) { return sheets_.at(id); }
  std::vector<Sheet*> OpenSheets();

  void SetSheetWindowState(Sheet& sheet, SheetState state);
  // Builds the windows of every open sheet anew, for other colours.
  void ReopenOpenSheets();
  // The same for another screen size, keeping their shapes, states, cursors and order.
  void FitToScreen();
  void Raise(Sheet& sheet) { screen_.RaiseWindowChain(Windows(sheet).Main()); }
  void PlacePopupNearCursor(Sheet& popup, Sheet& parent);

  // Goes round or stops at the edges, steps over gaps, and scrolls the cell into view.
  void MoveCursor(Sheet& sheet, int column, int row);

  // An item needs this only for what it shows from outside the image, whose changes are noticed.
  void RefreshOpenSheets();
  void RefreshQueuedRows();
  // Every row, in full, of each sheet whose windows have not drawn them all since they were built,
  // once the screen has shown what they have drawn. True while a sheet waits for that.
  bool FillRows();
  // Brings the console up to date at once, before something that takes time.
  void ShowNow();

  // Fatal for a closed sheet.
  SheetWindows& Windows(Sheet& sheet) const;
  // Windows for the sheet's shape on any screen, such as one that is only printed.
  std::unique_ptr<SheetWindows> BuildWindows(Sheet& sheet, screen::Screen& screen,
                                             support::Size visible) const;
  int Width(const SheetDescriptor& shape) const;

 private:
  void LinkSheets(Sheet& later, Sheet& earlier);
  void OpenSheetWindow(Sheet& sheet);
  void BuildSheetWindows(Sheet& sheet);
  void ShowState(Sheet& sheet);
  void ScrollToCursor(Sheet& sheet, support::Point step);
  std::vector<int> Widths(const SheetDescriptor& shape) const;

  screen::Screen& screen_;
  platform::Console& console_;
  const TextFile& texts_;
  const Settings& settings_;
  const ItemTable& items_;
  SheetId lastSheet_;
  std::map<SheetId, Sheet> sheets_;
};

// Two sheets that stand in the same screen rows: they scroll together and share the cursor's row.
bool SideBySide(const Sheet& a, const Sheet& b);

}  // namespace zarn::editor
