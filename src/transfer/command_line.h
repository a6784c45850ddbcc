// The words of a transfer program's command line, and the numbers in them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.h"

namespace zarn::transfer {

constexpr std::size_t kOptionLength = 2;  // "/" and a letter

// The arguments as one text of words, with a DOS path in place of each word that is a host path,
// and of the value of each option whose letter stands in `pathOptions` and that is one.
std::string CommandLine(platform::Arguments arguments, platform::Drives& drives,
                        std::string_view pathOptions = {});

// At most nine words, in upper case and with "/" for a leading "-". A redirection ends the line.
std::vector<std::string> SplitCommandLine(std::string_view line);

// The number that the text begins with, 0 when there is none: decimal and rounded, or
// hexadecimal behind "&H". Of a larger number only the low 16 bits count, with their sign.
int ReadNumber(std::string_view text);

}  // namespace zarn::transfer
