#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "support/decimal.h"
#include "support/text.h"

namespace zarn::platform {
namespace {

constexpr char kEsc = '\033';
// Nobody types half a sequence, so its rest is worth waiting for on a slow line.
constexpr std::chrono::milliseconds kSequencePatience{500};
// From Esc to the final character. A kitty report with all its numbers and a few characters of text
// stays well within it.
constexpr std::size_t kLongestSequence = 128;

// The front of the input. Where a function gives none, more bytes are needed.
struct Token {
  std::size_t length;
  std::optional<InputEvent> event;
  bool tooLong = false;  // a sequence too long for any key, whose end is still to come
};

// In UTF-8 the leading ones of the first byte count the bytes; the others are 10xxxxxx.
std::optional<Token> CutCharacter(std::string_view bytes) {
  const auto first = static_cast<std::uint8_t>(bytes.front());
  const std::size_t length = std::countl_one(first);
  if (length == 0) return Token{bytes.starts_with("\r\n") ? 2U : 1U, CharacterEvent(first)};
  if (length == 1 || length > 4) return Token{1};

  char32_t codePoint = first & 0x7F >> length;
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return std::nullopt;
    const auto next = static_cast<std::uint8_t>(bytes[i]);
    if (std::countl_one(next) != 1) return Token{i};
    codePoint = codePoint << 6 | (next & 0x3F);
  }
  return Token{length, CharacterEvent(codePoint)};
}

bool IsFinal(char c) { return c >= '@' && c <= '~'; }
// With the intermediate bytes.
bool IsParameter(char c) { return c >= ' ' && c < '@'; }

constexpr std::size_t kParametersStart = 2;  // behind ESC [ or ESC O

// The place of the final character, or the end of the bytes. Behind a number alone, rxvt ends a
// key with Shift in "$", which is otherwise an intermediate byte.
std::size_t FinalPlace(std::string_view bytes) {
  std::size_t end = kParametersStart;
  while (end < bytes.size() && support::IsDigit(bytes[end])) ++end;
  if (end > kParametersStart && end < bytes.size() && bytes[end] == '$') return end;
  while (end < bytes.size() && IsParameter(bytes[end])) ++end;
  return end;
}

// ESC [ or ESC O, parameters, and a final character.
std::optional<Token> CutSequence(std::string_view bytes) {
  const std::size_t end = FinalPlace(bytes);
  if (end == bytes.size()) {
    return end < kLongestSequence ? std::nullopt : std::optional(Token{end, {}, true});
  }
  // A key that breaks into a sequence is not lost with it.
  if (!IsFinal(bytes[end]) && bytes[end] != '$') return Token{end};
  if (end >= kLongestSequence) return Token{end + 1};
  std::string parameters(bytes.substr(kParametersStart, end - kParametersStart));
  // Behind ESC O the modifiers may stand alone.
  if (bytes[1] == 'O' && parameters.size() == 1) parameters.insert(0, 1, ';');
  return Token{end + 1, SequenceEvent(parameters, bytes[end])};
}

std::optional<Token> CutControlSequence(std::string_view bytes) {
  constexpr std::string_view kConsoleKey = "\033[[";
  if (!bytes.starts_with(kConsoleKey)) return CutSequence(bytes);
  if (bytes == kConsoleKey) return std::nullopt;
  return Token{kConsoleKey.size() + 1, ConsoleFunctionKeyEvent(bytes[kConsoleKey.size()])};
}

Token AltToken(char c) { return {2, CharacterEvent(c, {.alt = true})}; }

// ESC O is Alt-O unless a sequence goes on behind it.
std::optional<Token> CutShiftedSequence(std::string_view bytes) {
  if (bytes.size() == 2) return std::nullopt;
  if (auto event = SingleShiftEvent(bytes[2])) return Token{3, event};
  return IsFinal(bytes[2]) || support::IsDigit(bytes[2]) ? CutSequence(bytes) : AltToken('O');
}

// A terminal's answer in text, ended by BEL or ESC \. It comes in one piece, which tells it from
// the keys that begin alike.
std::optional<Token> CutControlString(std::string_view bytes) {
  if (support::FindCharIndex("P]^_", bytes[1]) < 0) return std::nullopt;
  const std::size_t end = bytes.find_first_of("\a\033", 2);
  if (end == std::string_view::npos) return std::nullopt;
  if (bytes[end] == '\a') return Token{end + 1};
  return bytes.substr(end).starts_with("\033\\") ? std::optional(Token{end + 2}) : std::nullopt;
}

// A key, or what a lone Esc is followed by.
std::optional<Token> CutKey(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  if (bytes.front() != kEsc) return CutCharacter(bytes);
  if (bytes.size() == 1) return std::nullopt;
  if (bytes[1] == '[') return CutControlSequence(bytes);
  if (bytes[1] == 'O') return CutShiftedSequence(bytes);
  if (auto answer = CutControlString(bytes)) return answer;
  if (AltKey(bytes[1]) != key::kNone) return AltToken(bytes[1]);
  return Token{1, KeyPress{key::kEscape}};
}

bool BeginsWithTwoEscs(std::string_view bytes) { return bytes.starts_with("\033\033"); }

// rxvt sends a key with Alt as Esc and the key's sequence.
std::optional<Token> CutAltSequence(std::string_view bytes) {
  const std::optional<Token> key = CutKey(bytes.substr(1));
  if (!key) return std::nullopt;
  constexpr std::size_t kShortestSequence = 3;
  const bool isSequence = key->length >= kShortestSequence && key->event;
  if (auto event = isSequence ? WithAlt(*key->event) : std::nullopt) {
    return Token{key->length + 1, event};
  }
  return Token{1, KeyPress{key::kEscape}};
}

std::optional<Token> Cut(std::string_view bytes) {
  return BeginsWithTwoEscs(bytes) ? CutAltSequence(bytes) : CutKey(bytes);
}

std::optional<InputEvent> MeaningByItself(std::string_view unfinished) {
  if (unfinished == "\033") return KeyPress{key::kEscape};
  return unfinished == "\033O" ? AltToken('O').event : std::nullopt;
}

// What stands for a sequence too long for any key until its end comes: as long, and a number alone
// only where it is one, so that its end is found where it would be in one read. Its bytes are not
// scanned again with each read.
std::string StandIn(std::string_view sequence) {
  const std::string_view parameters = sequence.substr(kParametersStart);
  const bool numberAlone = std::ranges::all_of(parameters, support::IsDigit);
  std::string standIn(sequence.substr(0, kParametersStart));
  if (!numberAlone) standIn += "0;";
  standIn.resize(kLongestSequence, '0');
  return standIn;
}

bool IsEscapeByItself(const InputEvent& event) {
  const auto* press = std::get_if<KeyPress>(&event);
  return press != nullptr && press->code == key::kEscape && press->flags == ShiftFlags{};
}

}  // namespace

Duration EscapeWait(const std::optional<std::string>& setting) {
  const std::optional<int> milliseconds = support::ParseInteger(setting.value_or(""));
  if (!milliseconds || *milliseconds < 0) return kEscapeWait;
  return std::min<Duration>(std::chrono::milliseconds(*milliseconds), kSequencePatience);
}

void KeyDecoder::Add(std::string_view bytes, Instant now) {
  // A terminal in newline mode sends Enter as CR LF, and a serial line may part the two.
  if (returnCame_ && bytes.starts_with('\n') && now - *returnCame_ <= kSequencePatience) {
    bytes.remove_prefix(1);
  }
  returnCame_.reset();
  pending_ += bytes;
  lastArrival_ = now;
}

void KeyDecoder::Clear() {
  pending_.clear();
  givenUp_.reset();
}

std::string_view KeyDecoder::LastKey() const {
  const std::string_view pending = pending_;
  return BeginsWithTwoEscs(pending) ? pending.substr(1) : pending;
}

std::optional<InputEvent> KeyDecoder::Next() {
  if (givenUp_) return std::exchange(givenUp_, std::nullopt);
  while (const std::optional<Token> token = Cut(pending_)) {
    if (token->event && token->length > 1 && IsEscapeByItself(*token->event)) {
      escapeIsSequence_ = true;
    }
    if (token->tooLong) {
      pending_ = StandIn(pending_);
      return std::nullopt;
    }
    if (pending_ == "\r") returnCame_ = lastArrival_;
    pending_.erase(0, token->length);
    if (token->event) return token->event;
  }
  return std::nullopt;
}

std::optional<Instant> KeyDecoder::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  const bool maybeKey = MeaningByItself(LastKey()) && !escapeIsSequence_;
  return lastArrival_ + (maybeKey ? escapeWait_ : kSequencePatience);
}

// A terminal that sent Esc as a sequence may have stopped: a multiplexer may have been attached to
// another terminal meanwhile.
std::optional<InputEvent> KeyDecoder::GiveUp() {
  // Two keys have waited: Esc, and what follows it.
  const bool escFirst = BeginsWithTwoEscs(pending_);
  const std::optional<InputEvent> event = MeaningByItself(LastKey());
  if (event) escapeIsSequence_ = false;
  Clear();
  if (!escFirst) return event;
  givenUp_ = event;
  return KeyPress{key::kEscape};
}

}  // namespace zarn::platform
