// The frames of the cloning protocol, spelt out for the tests.
#pragma once

#include <string>

namespace zarn::clone {

inline std::string FromPc(char command, const std::string& payload = {}) {
  return "\xFE\xFE\xEE\xEF" + (command + payload) + "\xFD";
}

inline std::string FromRadio(char command, const std::string& payload = {}) {
  return "\xFE\xFE\xEF\xEE" + (command + payload) + "\xFD";
}

}  // namespace zarn::clone
