#include "editor/items/line_editor.h"

#include <algorithm>
#include <utility>

#include "support/arithmetic.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::editor {
namespace {

namespace key = platform::key;
using platform::KeyCode;
using support::Count;

constexpr KeyCode kUpperHalf = 0x80;
constexpr KeyCode kLastCharacter = 0xFF;

bool InClass(KeyCode code, CharClass characters) {
  const bool letterOrDigit = support::IsLetter(code) || support::IsDigit(code);
  switch (characters) {
    case CharClass::kLetterOrDigit: return letterOrDigit;
    case CharClass::kDigit: return support::IsDigit(code);
    case CharClass::kDecimal: return support::IsDigit(code) || code == '.';
    case CharClass::kName: return letterOrDigit || code == '_';
    case CharClass::kPrintable: return support::IsPrintable(code);
    case CharClass::kHostName:
      return letterOrDigit || (code >= kUpperHalf && code <= kLastCharacter);
  }
  return false;
}

bool IsProgrammable(int c) {
  return c >= kFirstProgrammable && c < kFirstProgrammable + kProgrammableCount;
}

// The text always fills the field. The cursor may stand behind its last character.
class Line {
 public:
  Line(const Field& field, bool replace)
      : text_(support::FitText(replace ? "" : field.text, field.width)),
        cursor_(replace ? 0 : support::Limit(field.cursor, 0, field.width)) {}

  const std::string& Text() const { return text_; }
  int Cursor() const { return cursor_; }
  bool operator==(const Line&) const = default;

  void Type(char c, bool inserting) {
    if (AtEnd()) return;
    if (inserting) text_.insert(cursor_, 1, ' ').pop_back();
    text_[cursor_++] = c;
  }

  void Edit(KeyCode code, bool shift) {
    switch (code) {
      case key::kBackspace:
        if (cursor_ > 0) Erase(--cursor_);
        break;
      case key::kDelete:
        if (!AtEnd()) Erase(cursor_);
        break;
      case key::kHome:
        text_.assign(text_.size(), ' ');
        cursor_ = 0;
        break;
      case key::kLeft: cursor_ = shift ? 0 : std::max(cursor_ - 1, 0); break;
      case key::kRight: cursor_ = shift ? TextEnd() : std::min(cursor_ + 1, Count(text_)); break;
      default: break;
    }
  }

  void StepProgrammable(int step) {
    if (AtEnd()) return;
    char& c = text_[cursor_];
    const int firstStep = step > 0 ? 0 : -1;
    const int index = IsProgrammable(c) ? c - kFirstProgrammable + step : firstStep;
    c = static_cast<char>(kFirstProgrammable + support::Wrap(index, kProgrammableCount));
  }

 private:
  bool AtEnd() const { return cursor_ == Count(text_); }
  int TextEnd() const { return static_cast<int>(text_.find_last_not_of(' ') + 1); }
  void Erase(int at) { text_.erase(at, 1).push_back(' '); }

  std::string text_;
  int cursor_;
};

std::string Shown(std::string text, const Field& field) {
  const auto isTyped = [](char c) { return c != ' '; };
  if (field.masked) std::ranges::replace_if(text, isTyped, '*');
  return FormatNameForDisplay(text);
}

// Black on grey, or the other way round in a grey window.
screen::Attribute EditAttribute(const screen::Window& window) {
  constexpr screen::Attribute kGreyOnBlack = 0x07;
  return window.HighlightAttr() == 0 ? kGreyOnBlack : window.HighlightAttr();
}

}  // namespace

bool Field::Accepts(KeyCode code) const {
  return InClass(code, characters) || support::FindCharIndex(extra, support::UpperChar(code)) >= 0;
}

bool Field::OpensOn(KeyCode code) const { return code == key::kEnter || Accepts(code); }

std::string FormatNameForDisplay(std::string_view name) {
  std::string text;
  for (const unsigned char c : name) {
    if (c < kFirstProgrammable) {
      text += "`g*`Z";
    } else if (IsProgrammable(c)) {
      text += support::Format("`k%c`Z", 'A' + c - kFirstProgrammable);
    } else {
      text.append(c == '`' ? 2 : 1, static_cast<char>(c));
    }
  }
  return text;
}

platform::CursorShape LineEditor::Shape() const {
  // "1,2": the shape for inserting, and that for overwriting.
  const char digit = support::PadText(texts_.Text("Bcursor"), 3)[inserting_ ? 0 : 2];
  return digit <= '1' ? platform::CursorShape::kNormal : platform::CursorShape::kLarge;
}

std::optional<std::string> LineEditor::EditField(Sheet& sheet, const Field& field,
                                                 KeyCode firstKey) {
  Line line(field, field.Accepts(firstKey));
  // After a change of the screen's size the sheet has other windows, which show the old value.
  bool blank = true;
  const auto show = [&] {
    SheetWindows& windows = sheets_.Windows(sheet);
    screen::Window& window = windows.Main();
    const support::Point inBuffer{windows.ColumnOffset(sheet.column), sheet.row};
    const support::Rect onScreen = windows.CellOnScreen(sheet.column, sheet.row);
    if (std::exchange(blank, false)) {
      sheets_.RefreshQueuedRows();
      window.PutLine(inBuffer, support::Repeat(' ', onScreen.width));
    }
    window.PutLine(inBuffer, Shown(line.Text(), field), EditAttribute(window));
    screen_.SetCursor({{onScreen.x + line.Cursor(), onScreen.y}, Shape()});
    screen_.RefreshScreen();
  };

  const bool typed = field.Accepts(firstKey) || firstKey == key::kForeign;
  // A refused first key leaves the field as though it had not come: the next character that the
  // field takes, a blank too, still starts a new text.
  bool replacing = firstKey == key::kForeign;
  KeyCode code = typed ? firstKey : +key::kNone;
  while (code != key::kEnter && code != key::kEscape) {
    if (code == key::kSpace || field.Accepts(code)) {
      if (std::exchange(replacing, false)) line = Line(field, true);
      line.Type(static_cast<char>(code), inserting_);
    } else if (code == key::kForeign) {
      refuseForeign_();
    } else if (code == key::kInsert) {
      inserting_ = !inserting_;
    } else if (field.programmable && (code == key::kPageUp || code == key::kPageDown)) {
      replacing = false;
      line.StepProgrammable(code == key::kPageDown ? 1 : -1);
    } else {
      // A key that changes nothing, such as Up, is refused as well.
      const Line before = line;
      line.Edit(code, keyboard_.Flags().shift);
      replacing = replacing && line == before;
    }
    show();

    keyboard_.WaitForInput();
    blank = screen_.FollowConsole();
    code = keyboard_.GetKey();
    if (keyboard_.AltNewlyPressed()) {
      if (opensMenu_(code)) keyboard_.PassOnKey(code);
      code = key::kEscape;
    }
  }

  screen_.SetCursor({});
  sheets_.Windows(sheet).QueueRow(sheet.row);
  return code == key::kEnter ? std::optional(line.Text()) : std::nullopt;
}

}  // namespace zarn::editor
