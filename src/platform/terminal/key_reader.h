// The keys that arrive on standard input, one at a time.
#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/terminal/key_decoder.h"

namespace zarn::platform {

class KeyReader {
 public:
  // The wait is the one behind a lone Esc.
  KeyReader(const Clock& clock, Duration escapeWait) : clock_(clock), decoder_(escapeWait) {}

  // Never waits.
  std::optional<InputEvent> Next();
  // After Next has given nothing: when to ask again even if no byte comes.
  std::optional<Instant> Deadline() const { return decoder_.Deadline(); }
  // The terminal has gone.
  bool Closed() const { return closed_; }
  void Discard();

 private:
  bool ReadMore();

  const Clock& clock_;
  KeyDecoder decoder_;
  bool closed_ = false;
};

}  // namespace zarn::platform
