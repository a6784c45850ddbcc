// Cuts the bytes that a terminal sends into keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/terminal/key_sequences.h"

namespace zarn::platform {

// Behind a lone Esc, unless the setting ESCDELAY asks for another wait.
constexpr std::chrono::milliseconds kEscapeWait{50};

// The wait that ESCDELAY asks for, in milliseconds. What is not a number of 0 or more keeps the
// usual wait. None is longer than the wait for the rest of a sequence: beyond that, Esc would seem
// to do nothing.
Duration EscapeWait(const std::optional<std::string>& setting);

// Esc is also the first byte of every sequence, so only time tells that nothing will follow it.
// A terminal that has sent Esc as a sequence of its own has told that a lone Esc byte is the start
// of another, and it is waited for as long as the rest of a sequence.
class KeyDecoder {
 public:
  explicit KeyDecoder(Duration escapeWait) : escapeWait_(escapeWait) {}

  void Add(std::string_view bytes, Instant now);
  void Clear();

  // The next event whose bytes have all come. Unknown sequences are passed over.
  std::optional<InputEvent> Next();
  // After Next has given nothing: when to give up the unfinished sequence that it left, if any.
  std::optional<Instant> Deadline() const;
  // Takes the unfinished sequence for what it is by itself: Esc, Alt-O, or nothing. Behind an Esc
  // that may have been Alt, the next Next gives what the rest is by itself.
  std::optional<InputEvent> GiveUp();

 private:
  // The unfinished sequence without the Esc in front of it that would make it Alt.
  std::string_view LastKey() const;

  Duration escapeWait_;
  bool escapeIsSequence_ = false;
  std::string pending_;
  Instant lastArrival_{};
  std::optional<InputEvent> givenUp_;
  // When a CR that ended the bytes came, which an LF may still follow.
  std::optional<Instant> returnCame_;
};

}  // namespace zarn::platform
