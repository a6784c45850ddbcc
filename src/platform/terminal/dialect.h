// The control sequences in which terminals differ.
#pragma once

#include <string_view>

namespace zarn::platform {

struct Dialect {
  bool has256Colours = false;
  std::string_view enter;  // to the alternate screen, with the modes that we work in
  std::string_view leave;
  std::string_view normalCursor;
  std::string_view largeCursor;
};

// From the values of the environment variables TERM and COLORTERM.
Dialect DialectOf(std::string_view term, std::string_view colourTerm);

}  // namespace zarn::platform
