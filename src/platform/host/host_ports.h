// COM1 and COM2 on the host's terminal devices: a real port, a USB adapter or a pseudo-terminal.
#pragma once

#include "platform/config.h"
#include "platform/serial_port.h"

namespace zarn::platform {

class HostPorts final : public SerialPorts {
 public:
  explicit HostPorts(const Config& config) : devices_(config.comPorts) {}

  support::Result<std::unique_ptr<SerialPort>, PortError> Open(int number,
                                                               const LineSetting& setting) override;

 private:
  decltype(Config::comPorts) devices_;
};

}  // namespace zarn::platform
