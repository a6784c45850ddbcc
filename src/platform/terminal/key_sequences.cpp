/*
 * Turns characters and escape sequences, already cut out of the input, into events that carry key
 * codes and the modifiers held. SequenceEvent chooses the route by the final character: "u" is a
 * kitty report, "~" and rxvt's finals look up a number, and the rest look up a letter. Typed
 * characters from these routes meet in CharacterEvent, so the rules for Alt, Ctrl and the code
 * page stand in one place. No state is kept between calls, and an empty result means that there is
 * nothing to report.
 */
#include "platform/terminal/key_sequences.h"

#include <span>
#include <string>
#include <vector>

#include "platform/terminal/code_page.h"
#include "support/arithmetic.h"
#include "support/decimal.h"
#include "support/text.h"

namespace zarn::platform {
namespace {

using support::Count;

constexpr KeyCode kEnd = 0x4F00;
constexpr KeyCode kBackTab = 0x0F00;
constexpr KeyCode kShiftF1 = 0x5400;
constexpr KeyCode kCtrlF1 = 0x5E00;
constexpr KeyCode kAltF1 = 0x6800;
constexpr KeyCode kScanCodeStep = 0x100;
constexpr char32_t kRubOut = 127;
constexpr KeyCode kFirstNonAscii = 0x80;
constexpr char32_t kFirstGraphic = 0xA0;  // below it are the control codes
// The kitty protocol numbers the keys without a character, such as Caps Lock, in this area.
constexpr char32_t kPrivateUseFirst = 0xE000;
constexpr char32_t kPrivateUseLast = 0xF8FF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Holds for numbers 1 to 10, whose codes lie one step apart: F(3, kShiftF1) is 0x5400 + 2 * 0x100
// = 0x5600.
constexpr KeyCode F(int number, KeyCode first = key::kF1) {
  return first + (number - 1) * kScanCodeStep;
}

// The name is a final letter or a number in the sequence, depending on the table.
struct NamedKey {
  int name;
  KeyCode code;
};

constexpr NamedKey kByLetter[] = {{'A', key::kUp},   {'B', key::kDown}, {'C', key::kRight},
                                  {'D', key::kLeft}, {'F', kEnd},       {'H', key::kHome},
                                  {'P', F(1)},       {'Q', F(2)},       {'R', F(3)},
                                  {'S', F(4)},       {'Z', kBackTab}};

// rxvt's, in small letters: behind ESC [ with Shift, behind ESC O with Ctrl.
constexpr NamedKey kSmallArrows[] = {
    {'a', key::kUp}, {'b', key::kDown}, {'c', key::kRight}, {'d', key::kLeft}};

// In front of "~". From 25 on they are the Linux console's Shift-F1 to Shift-F8.
constexpr NamedKey kByNumber[] = {
    {1, key::kHome},      {2, key::kInsert},    {3, key::kDelete},    {4, kEnd},
    {5, key::kPageUp},    {6, key::kPageDown},  {7, key::kHome},      {8, kEnd},
    {11, F(1)},           {12, F(2)},           {13, F(3)},           {14, F(4)},
    {15, F(5)},           {17, F(6)},           {18, F(7)},           {19, F(8)},
    {20, F(9)},           {21, F(10)},          {25, F(1, kShiftF1)}, {26, F(2, kShiftF1)},
    {28, F(3, kShiftF1)}, {29, F(4, kShiftF1)}, {31, F(5, kShiftF1)}, {32, F(6, kShiftF1)},
    {33, F(7, kShiftF1)}, {34, F(8, kShiftF1)}};
constexpr int kOtherKey = 27;  // xterm's ESC [ 27 ; modifiers ; character ~

// rxvt ends the same numbers in another character, which tells the modifiers.
struct ModifierFinal {
  char final;
  ShiftFlags flags;
};

constexpr ModifierFinal kModifierFinals[] = {
    {'$', {.shift = true}}, {'^', {.ctrl = true}}, {'@', {.shift = true, .ctrl = true}}};

// The kitty keyboard protocol's numbers for the keypad and the modifier keys.
constexpr int kFirstKeypadCharacter = 57399;
// The place of a character is its key number less 57399, so the order matters: 57414 is at place
// 15, the CR of the keypad's Enter.
constexpr std::string_view kKeypadCharacters = "0123456789./*-+\r=,";
constexpr NamedKey kKeypadKeys[] = {
    {57417, key::kLeft},   {57418, key::kRight},    {57419, key::kUp},   {57420, key::kDown},
    {57421, key::kPageUp}, {57422, key::kPageDown}, {57423, key::kHome}, {57424, kEnd},
    {57425, key::kInsert}, {57426, key::kDelete}};

struct ModifierKey {
  int left;
  int right;
  bool ShiftFlags::*flag;
};

constexpr ModifierKey kModifierKeys[] = {{57441, 57447, &ShiftFlags::shift},
                                         {57442, 57448, &ShiftFlags::ctrl},
                                         {57443, 57449, &ShiftFlags::alt}};

// key : shifted key ; 1 + modifier bits : kind of event ; typed character
class Report {
 public:
  explicit Report(std::string_view parameters) : fields_(support::Split(parameters, ';')) {}

  int Key() const { return Number(0, 0); }
  int ShiftedKey() const { return Number(0, 1); }
  int Typed() const { return Number(2, 0); }
  bool IsRelease() const { return Number(1, 1) == kRelease; }
  // Filled by position, in the order of the members of ShiftFlags; the protocol's bits have Alt
  // before Ctrl.
  ShiftFlags Flags() const { return {Has(kShift), Has(kCtrl), Has(kAlt)}; }
  bool HasForeignModifier() const { return Has(kSuper | kHyper | kMeta); }

 private:
  enum Modifier { kShift = 1, kAlt = 2, kCtrl = 4, kSuper = 8, kHyper = 16, kMeta = 32 };
  static constexpr int kRelease = 3;

  // The field is one more than the bits: 5 means 4, Ctrl alone. A field left out reads as 0, and
  // without the first test it would become -1, which has every bit set.
  bool Has(int bits) const { return Number(1, 0) > 0 && ((Number(1, 0) - 1) & bits) != 0; }

  // 0 where it is left out.
  int Number(int field, int part) const {
    if (field >= Count(fields_)) return 0;
    const std::vector<std::string> parts = support::Split(fields_[field], ':');
    return part < Count(parts) ? support::LeadingInteger(parts[part]) : 0;
  }

  std::vector<std::string> fields_;
};

// A function key has a scan code of its own with each modifier.
KeyCode WithModifiers(KeyCode code, ShiftFlags flags) {
  // Other keys pass unchanged, among them the Shift-F codes that kByNumber already holds.
  if (code < F(1) || code > F(10)) return code;
  // Alt outranks Ctrl, and Ctrl outranks Shift. Ctrl-F3 is 0x5E00 + 0x200 = 0x6000.
  const KeyCode first = flags.alt ? kAltF1 : flags.ctrl ? kCtrlF1 : flags.shift ? kShiftF1 : F(1);
  return first + (code - F(1));
}

// 1 to 10, whatever the modifiers.
std::optional<int> FunctionKeyNumber(KeyCode code) {
  for (const KeyCode first : {F(1), kShiftF1, kCtrlF1, kAltF1}) {
    // The ranges do not overlap: Shift-F10 is 0x5D00, one step below Ctrl-F1. For 0x6000 the third
    // range matches, and 0x200 / 0x100 + 1 gives 3.
    if (code >= first && code <= F(10, first)) return (code - first) / kScanCodeStep + 1;
  }
  return std::nullopt;
}

std::optional<InputEvent> NamedKeyEvent(std::span<const NamedKey> keys, int name,
                                        ShiftFlags flags) {
  for (const NamedKey& named : keys) {
    if (named.name == name) return KeyPress{WithModifiers(named.code, flags), flags};
  }
  return std::nullopt;
}

std::optional<InputEvent> ModifierEvent(const Report& report) {
  for (const ModifierKey& modifier : kModifierKeys) {
    if (report.Key() != modifier.left && report.Key() != modifier.right) continue;
    ShiftFlags held = report.Flags();
    // This key's own flag follows the kind of event, and the others follow the modifier field.
    // Letting go of the left Shift, 57441;2:3, gives Shift up although the field still has its
    // bit.
    held.*modifier.flag = !report.IsRelease();
    return held;
  }
  return std::nullopt;
}

std::optional<InputEvent> NumberedCharacterEvent(const Report& report) {
  const ShiftFlags flags = report.Flags();
  if (auto event = NamedKeyEvent(kKeypadKeys, report.Key(), flags)) return event;
  // The typed character goes before the key's number, as it already has the keyboard layout and
  // Shift applied.
  if (report.Typed() != 0) return CharacterEvent(report.Typed(), flags);
  const int keypad = report.Key() - kFirstKeypadCharacter;
  if (keypad >= 0 && keypad < Count(kKeypadCharacters)) {
    return CharacterEvent(kKeypadCharacters[keypad], flags);
  }
  if (!flags.shift) return CharacterEvent(report.Key(), flags);
  const int shifted = report.ShiftedKey();
  // Capitals are worked out only where the terminal names no shifted key: 97:65;2 and 97;2 both
  // give "A".
  return CharacterEvent(shifted != 0 ? shifted : support::UpperChar(report.Key()), flags);
}

}  // namespace

std::optional<InputEvent> CharacterEvent(char32_t codePoint, ShiftFlags flags) {
  // Tested first, because ToCodePage would let 127 through as an ordinary character.
  if (codePoint == kRubOut) return KeyPress{key::kBackspace, flags};
  if (codePoint == '\n') return KeyPress{key::kEnter, flags};
  const std::optional<std::uint8_t> inCodePage = ToCodePage(codePoint);
  const bool privateUse = codePoint >= kPrivateUseFirst && codePoint <= kPrivateUseLast;
  const bool graphic = codePoint >= kFirstGraphic && codePoint <= kLastCodePoint && !privateUse;
  // A letter such as "ж" is still reported as a key, though it has no code here. Private-use
  // numbers and the control codes from 0x80 to 0x9F fall through to the 0 below and give nothing.
  if (!inCodePage && graphic) return KeyPress{key::kForeign, flags};
  const std::uint8_t character = inCodePage.value_or(0);
  if (character == 0) return std::nullopt;

  const KeyCode altKey = AltKey(static_cast<char>(character));
  // With Alt and Ctrl both held, Alt decides the code, and Ctrl shows only in the flags.
  if (flags.alt && altKey != key::kNone) return KeyPress{altKey, flags};
  if (flags.ctrl && support::IsLetter(character)) {
    return KeyPress{CtrlKey(static_cast<char>(support::UpperChar(character))), flags};
  }
  return KeyPress{character, flags};
}

std::optional<InputEvent> SequenceEvent(std::string_view parameters, char final) {
  if (parameters.find_first_not_of("0123456789:;") != std::string_view::npos) return std::nullopt;
  // Empty flags let go of every modifier, since its release may go to another window.
  if (parameters.empty() && final == 'O') return ShiftFlags{};  // the window has lost the focus

  const Report report(parameters);
  // Modifier keys must come before the test for releases: their release changes the flags, while
  // that of any other key is dropped.
  if (final == 'u') {
    if (auto event = ModifierEvent(report)) return event;
  }
  if (report.IsRelease() || report.HasForeignModifier()) return std::nullopt;
  if (final == 'u') return NumberedCharacterEvent(report);
  for (const ModifierFinal& modifierFinal : kModifierFinals) {
    if (final == modifierFinal.final) {
      // The final's own flags are used here: ESC [ 3 ^ is Ctrl-Delete.
      return NamedKeyEvent(kByNumber, report.Key(), modifierFinal.flags);
    }
  }
  if (final != '~') {
    // With a larger first number it is an answer, such as the cursor's place.
    if (report.Key() > 1) return std::nullopt;
    // In ESC [ 1 ; 5 C the 1 only holds the place in front of the modifiers, and the result is
    // Ctrl-Right.
    if (auto event = NamedKeyEvent(kByLetter, final, report.Flags())) return event;
    return parameters.empty() ? NamedKeyEvent(kSmallArrows, final, {.shift = true}) : std::nullopt;
  }
  if (report.Key() == kOtherKey) return CharacterEvent(report.Typed(), report.Flags());
  return NamedKeyEvent(kByNumber, report.Key(), report.Flags());
}

std::optional<InputEvent> ConsoleFunctionKeyEvent(char letter) {
  if (letter < 'A' || letter > 'E') return std::nullopt;
  return KeyPress{F(letter - 'A' + 1)};
}

std::optional<InputEvent> SingleShiftEvent(char letter) {
  if (auto event = NamedKeyEvent(kSmallArrows, letter, {.ctrl = true})) return event;
  constexpr std::string_view kLetters = "Mjklmnopqrstuvwxy";
  constexpr std::string_view kCharacters = "\r*+,-./0123456789";
  // The two strings are paired by place and must stay equally long: "p" is at place 7, and so is
  // "0".
  const int place = support::FindCharIndex(kLetters, letter);
  return place < 0 ? std::nullopt : CharacterEvent(kCharacters[place]);
}

std::optional<InputEvent> WithAlt(const InputEvent& event) {
  const auto* press = std::get_if<KeyPress>(&event);
  if (press == nullptr) return std::nullopt;
  ShiftFlags flags = press->flags;
  flags.alt = true;
  // An ASCII key goes through CharacterEvent again, so that Alt can change its code as it does for
  // a typed character.
  if (press->code < kFirstNonAscii) return CharacterEvent(press->code, flags);
  const std::optional<int> function = FunctionKeyNumber(press->code);
  // A function key moves to the Alt range whatever range it was in: Shift-F3, 0x5600, is number 3
  // and becomes 0x6A00. Other keys keep their code and only gain the flag.
  return KeyPress{function ? F(*function, kAltF1) : press->code, flags};
}

}  // namespace zarn::platform
