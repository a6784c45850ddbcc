// COM1 and COM2: raw bytes, modem lines ignored, one user at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "support/result.h"

namespace zarn::platform {

enum class Parity { kNone, kEven, kOdd, kMark, kSpace };

struct LineSetting {
  int baud = 9600;
  Parity parity = Parity::kNone;
  int dataBits = 8;
  int stopBits = 1;
};

enum class PortError {
  kNoSuchPort,
  kAccessDenied,
  kInUse,
  kBadSetting,
  kInputOutput,  // also a port that has vanished
};

// Nothing when all went well.
using PortFailure = std::optional<PortError>;

// Closed by its destructor, after the last byte has gone out.
class SerialPort {
 public:
  virtual ~SerialPort() = default;

  [[nodiscard]] virtual PortFailure Send(std::string_view bytes) = 0;
  // Sleeps until bytes have come and gives all that wait; none if the deadline comes first.
  virtual support::Result<std::string, PortError> Receive(Instant deadline) = 0;
  // Does nothing on a port that has no such line.
  virtual void SetDtr(bool on) = 0;
};

class SerialPorts {
 public:
  virtual ~SerialPorts() = default;

  // 1 is COM1.
  virtual support::Result<std::unique_ptr<SerialPort>, PortError> Open(
      int number, const LineSetting& setting) = 0;
};

// 0x3F8 for COM1, 0x2F8 for COM2, and 0 for a port that the PC does not have.
int PortBaseAddress(int number);

}  // namespace zarn::platform
