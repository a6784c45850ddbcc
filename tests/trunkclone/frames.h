// The frames of the trunking board's protocol, spelt out for the tests.
#pragma once

#include <string>

namespace zarn::trunkclone {

inline std::string FromPc(char subCommand, const std::string& data = {}) {
  return std::string("\xFE\xFE\xEE\xEF\xE8\x20\x24\0\0", 9) + subCommand + data + "\xFD";
}

inline std::string PcText(const std::string& text) { return FromPc(2, text + "\r\n"); }

inline std::string BoardText(const std::string& text) {
  return std::string("\xFE\xFE\xEF\xEE\xE8\x20\x24\0\0\x02", 10) + text + "\n\r\xFD";
}

inline const std::string kInquiry = FromPc(0);
inline const std::string kEnd = FromPc(1);
inline const std::string kAck = BoardText("");

}  // namespace zarn::trunkclone
