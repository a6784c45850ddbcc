/*
 * Passes bytes from standard input to the decoder and hands out its events one at a time.
 */
#include "platform/terminal/key_reader.h"

#include <termios.h>
#include <unistd.h>

#include "platform/host/descriptor.h"

namespace zarn::platform {

std::optional<InputEvent> KeyReader::Next() {
  do {
    if (auto event = decoder_.Next()) return event;
  } while (ReadMore());
  // Judged only once the input is drained, so that bytes already waiting can still complete a
  // sequence whose deadline has passed.
  const std::optional<Instant> deadline = decoder_.Deadline();
  return deadline && clock_.Now() >= *deadline ? decoder_.GiveUp() : std::nullopt;
}

void KeyReader::Discard() {
  tcflush(STDIN_FILENO, TCIFLUSH);
  decoder_.Clear();
}

bool KeyReader::ReadMore() {
  if (closed_ || !WaitUntilReadable(STDIN_FILENO, clock_.Now())) return false;
  const std::optional<std::string> bytes = ReadSome(STDIN_FILENO);
  closed_ = !bytes;
  if (closed_ || bytes->empty()) return false;
  decoder_.Add(*bytes, clock_.Now());
  return true;
}

}  // namespace zarn::platform
