#include "platform/terminal/dialect.h"

#include <algorithm>

#include "support/text.h"

namespace zarn::platform {
namespace {

constexpr Dialect kXterm{
    .enter =
        "\033[?1049h"             // the alternate screen
        "\033[?7l"                // no wrapping, so the last cell does not scroll
        "\033[?1004h"             // reports of the focus: a modifier may go up in another window
        "\033[?1036s\033[?1036h"  // Alt sends Esc: left to itself, xterm sends an accented letter
        "\033[>31u",              // the kitty keyboard protocol in full, where it is known
    .leave =
        "\033[<u\033[?1036r\033[?1004l\033[?7h\033[0 q\033[?25h"
        "\033[m\033[H\033[J"  // for a terminal without an alternate screen
        "\033[?1049l",
    .normalCursor = "\033[3 q",
    .largeCursor = "\033[1 q",
};

// It would show parts of the sequences that it does not know.
constexpr Dialect kLinuxConsole{
    .enter = "\033[?1049h\033[?7l",
    .leave = "\033[?7h\033[?0c\033[?25h\033[m\033[H\033[J\033[?1049l",
    .normalCursor = "\033[?2c",
    .largeCursor = "\033[?6c",
};

// A real xterm has had the 256 colours for long, but calls itself just "xterm".
constexpr std::string_view kColourfulNames[] = {"256color",  "xterm", "direct",  "kitty",
                                                "alacritty", "foot",  "ghostty", "wezterm"};

}  // namespace

Dialect DialectOf(std::string_view term, std::string_view colourTerm) {
  if (term.starts_with("linux")) return kLinuxConsole;
  const auto inName = [term](std::string_view name) { return support::Contains(term, name); };
  Dialect dialect = kXterm;
  dialect.has256Colours =
      colourTerm == "truecolor" || colourTerm == "24bit" ||
      std::any_of(std::begin(kColourfulNames), std::end(kColourfulNames), inName);
  return dialect;
}

}  // namespace zarn::platform
