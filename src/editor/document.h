// What an editor brings to the framework: its data, how they are presented, and their transfer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/ids.h"
#include "editor/report.h"
#include "editor/settings.h"
#include "screen/screen.h"
#include "support/memory.h"

namespace zarn::editor {

// The data being edited. The framework notices every change of the image by itself: it redraws
// the open sheets and counts the data as modified.
class Document {
 public:
  virtual ~Document() = default;

  // The same bytes for the whole run, so that a pop-up list can hold on to a part of them.
  virtual support::Memory Image() = 0;

  // Takes over a data file, given with its line ends as they are on disk. A failure leaves the
  // data as they were.
  [[nodiscard]] virtual Failure Load(std::string_view contents) = 0;

  // How a file is refused that is far too large to hold data: as a damaged one, not as one that
  // cannot be read.
  virtual Report DamagedFile() const = 0;
  // Called when a data file that is there was refused before Load saw it: it cannot be read, or is
  // far too large. As after a failure of Load, the data stay as they were.
  virtual void LoadRefused() {}

  // The data file, with "\n" as its line end. Nothing when it cannot be made for want of the
  // initial image.
  virtual std::optional<std::string> FileText() = 0;

  // The line of the browser's side panel for a file that begins like this, or cannot be read. A
  // file far too large to hold data begins, as far as this is concerned, with nothing.
  virtual std::string Preview(std::optional<std::string_view> /*beginning*/) const { return {}; }

  // When false, "Einierr" is shown behind the opening screen.
  virtual bool HasInitialImage() const { return true; }

  // Called at exit, before the settings are written.
  virtual void RememberModel(Settings& /*settings*/) const {}
};

struct SheetOrderEntry {
  SheetId sheet;  // the head of its chain
  std::string caption;
  char hotKey;
};

class Presentation {
 public:
  virtual ~Presentation() = default;

  // The data sheets that the present model and mode have, as the sheet menu lists them. The
  // editor opens on the first.
  virtual std::vector<SheetOrderEntry> SheetOrderList() const = 0;

  // The three rows of the status panel.
  virtual std::vector<std::string> StatusLines() const = 0;

  // The hint page whose lines take the place of the sheet's while the cursor is on the item.
  virtual std::optional<int> ItemHintPage(ItemId item) const = 0;

  // What may stand behind the name of a help section for the present model, the best fit first.
  // The bare name is tried last.
  virtual std::vector<std::string> HelpSuffixes() const { return {}; }

  // With its line ends.
  virtual std::string PageHeader(std::string_view fileName) const = 0;

  // Called at the start and after each change of the colour set.
  virtual void PaintDesktop(screen::Screen& screen) const = 0;
};

// Reading and writing the hardware. A report without a message gets "Rcrerr" or "Rcwerr".
class Transfer {
 public:
  virtual ~Transfer() = default;

  // Into the document. A failure leaves the data as they were.
  [[nodiscard]] virtual Failure Read() = 0;
  [[nodiscard]] virtual Failure Write() = 0;

  // Called while the opening screen shows, when the command line asks for a read.
  [[nodiscard]] virtual Failure PrepareRead() { return std::nullopt; }

  // Called when the outcome of a read or a write is on the screen.
  virtual void Announce(bool /*success*/) {}
};

}  // namespace zarn::editor
