// Opening the serial port and making the cloning line ready for a dialogue.
#pragma once

#include <memory>
#include <string>

#include "platform/pc.h"
#include "support/result.h"
#include "transfer/error.h"

namespace zarn::transfer {

struct LineOptions {
  std::string portSetting;  // port, baud, parity, data bits and stop bits: "1:9600,N,8,1"
  int portBase = 0;         // DTR is switched off when this is the address of a serial port
  int preambleCount = 0;    // extra FE bytes before the first frame
};

// Gives the port once the line has settled, with no byte waiting.
support::Result<std::unique_ptr<platform::SerialPort>, Error> OpenLine(
    const platform::TransferPc& pc, const LineOptions& options);

void WaitTwoTicks(platform::Clock& clock);

}  // namespace zarn::transfer
