/*
 * Feeds a program's output to libvterm and reads the resulting screen back as text, colours and
 * cursor. Feed passes on whole UTF-8 characters and keeps a cut one in unfed_. While it runs, the
 * library reports changes of cursor visibility and of the alternate screen through a callback,
 * which stores them in the object; the rest is asked of the library when needed.
 */
#include "harness/terminal_emulator.h"

#include <vterm.h>

#include <bit>

#include "support/text.h"

namespace zarn::harness {
namespace {

// A character takes at most four bytes in UTF-8, and a cell may hold several, such as a letter
// with its combining marks.
constexpr std::size_t kMostBytesInCell = 4 * VTERM_MAX_CHARS_PER_CELL;

// In UTF-8: 1 inside a character, and at its start the number of its bytes.
std::size_t LeadingOnes(unsigned char byte) { return std::countl_one(byte); }

int NumberOf(const VTermColor& colour) {
  // A default colour can carry an index as well, so the default flags must be looked at before it.
  // A colour given as RGB also yields -1.
  const bool isDefault = VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour);
  return !isDefault && VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -1;
}

}  // namespace

TerminalEmulator::TerminalEmulator(support::Size size)
    : terminal_(vterm_new(size.height, size.width), vterm_free) {
  // The library keeps the pointer to this table, not a copy, so the table must outlive the
  // constructor. It keeps `this` too, which is why the object cannot be copied.
  static const VTermScreenCallbacks kCallbacks{
      .settermprop = [](VTermProp property, VTermValue* value, void* user) {
        auto& self = *static_cast<TerminalEmulator*>(user);
        if (property == VTERM_PROP_CURSORVISIBLE) self.cursorVisible_ = value->boolean != 0;
        if (property == VTERM_PROP_ALTSCREEN) self.alternateScreen_ = value->boolean != 0;
        return 1;
      }};
  vterm_set_utf8(terminal_.get(), 1);
  VTermScreen* screen = vterm_obtain_screen(terminal_.get());
  // Without this the library has no second buffer and does not report a switch to the alternate
  // screen.
  vterm_screen_enable_altscreen(screen, 1);
  vterm_screen_set_callbacks(screen, &kCallbacks, this);
  // The reset must come before any input; the callbacks are already set, so they hear of the
  // properties that it sets.
  vterm_screen_reset(screen, 1);
}

void TerminalEmulator::Feed(std::string_view bytes) {
  // The library garbles a character that comes in two pieces, so the first waits for the second.
  unfed_ += bytes;
  // Steps back over continuation bytes to the start of the last character, then compares its
  // length with the bytes present. If E2 94 has come of E2 94 80, whole stops at 1, and 3 > 2 - 1
  // + 1, so both bytes wait. A last byte in ASCII has no leading ones and is never held back.
  std::size_t whole = unfed_.size();
  while (whole > 0 && LeadingOnes(unfed_[whole - 1]) == 1) --whole;
  const bool cut = whole > 0 && LeadingOnes(unfed_[whole - 1]) > unfed_.size() - whole + 1;
  whole = cut ? whole - 1 : unfed_.size();
  vterm_input_write(terminal_.get(), unfed_.data(), whole);
  unfed_.erase(0, whole);
}

void TerminalEmulator::Resize(support::Size size) {
  vterm_set_size(terminal_.get(), size.height, size.width);
}

support::Size TerminalEmulator::Size() const {
  support::Size size;
  vterm_get_size(terminal_.get(), &size.height, &size.width);
  return size;
}

std::string TerminalEmulator::Row(int y) const {
  const int width = Size().width;
  std::string row(width * kMostBytesInCell, '\0');
  row.resize(vterm_screen_get_text(vterm_obtain_screen(terminal_.get()), row.data(), row.size(),
                                   {.start_row = y, .end_row = y + 1, .end_col = width}));
  // For a blank row the search gives npos, and npos + 1 is 0, so the result is empty.
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

std::string TerminalEmulator::Text() const {
  std::string text;
  for (int y = 0; y < Size().height; ++y) text += Row(y) + '\n';
  return text;
}

bool TerminalEmulator::Shows(std::string_view text) const {
  return support::Contains(Text(), text);
}

CellColours TerminalEmulator::ColoursAt(support::Point place) const {
  VTermScreenCell cell{};
  // The library's positions have the row first, hence y before x.
  vterm_screen_get_cell(vterm_obtain_screen(terminal_.get()), {place.y, place.x}, &cell);
  return {NumberOf(cell.fg), NumberOf(cell.bg)};
}

std::optional<support::Point> TerminalEmulator::Cursor() const {
  if (!cursorVisible_) return std::nullopt;
  VTermPos place{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_.get()), &place);
  return support::Point{place.col, place.row};
}

}  // namespace zarn::harness
