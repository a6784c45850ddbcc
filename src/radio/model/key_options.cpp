/*
 * Scans the key bytes once per option and brings the option bits in the image into line with what
 * it finds.
 */
#include "radio/model/key_options.h"

#include <algorithm>

namespace zarn::radio {

void DeriveKeyOptionBits(support::Memory image, support::Block keys, int firstCode) {
  for (int option = 1; option <= kKeyOptions; ++option) {
    const int code = firstCode + option - 1;
    // With firstCode 10, option 2 counts as present when a key holds 11 or 14.
    const bool onAKey = std::ranges::any_of(image.Sub(keys).Bytes(), [code](int key) {
      return key == code || key == code + kKeyOptions;
    });
    image.Set(support::Bit{.byte = kKeyOptionByte.byte, .bit = option}, onAKey);
    if (!onAKey) image.Set(KeyOptionBit(option), false);
  }
}

}  // namespace zarn::radio
