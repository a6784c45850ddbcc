// Cuts the bytes that a terminal sends into keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/terminal/key_sequences.h"

namespace zarn::platform {

// Esc is also the first byte of every sequence, so only time tells that nothing will follow it.
class KeyDecoder {
 public:
  void Add(std::string_view bytes, Instant now);
  void Clear() { pending_.clear(); }

  // The next event whose bytes have all come. Unknown sequences are passed over.
  std::optional<InputEvent> Next();
  // After Next has given nothing: when to give up the unfinished sequence that it left, if any.
  std::optional<Instant> Deadline() const;
  // Takes the unfinished sequence for what it is by itself: Esc, Alt-O, or nothing.
  std::optional<InputEvent> GiveUp();

 private:
  std::string pending_;
  Instant lastArrival_{};
};

}  // namespace zarn::platform
