/*
 * Looks up a PC serial port's I/O base address by its number in a two-entry table.
 */
#include "platform/serial_port.h"

#include "support/arithmetic.h"

namespace zarn::platform {

int PortBaseAddress(int number) {
  constexpr int kBaseAddresses[] = {0x3F8, 0x2F8};
  return number >= 1 && number <= support::Count(kBaseAddresses) ? kBaseAddresses[number - 1] : 0;
}

}  // namespace zarn::platform
