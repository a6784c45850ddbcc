// The delivered initial files, for the tests of edition B.
#pragma once

#include <string>

#include "harness/temp_directory.h"
#include "support/format.h"
#include "support/hex.h"
#include "variantb/model/data_file.h"

namespace zarn::variantb {

constexpr Model kLmrSimple{};
constexpr Model kLmrMulti{.multi = true};
constexpr Model kPmrSimple{.pmr = true};
constexpr Model kPmrMulti{.pmr = true, .multi = true};
constexpr Model kModels[] = {kLmrSimple, kLmrMulti, kPmrSimple, kPmrMulti};

inline std::string InitialFileName(Model model) {
  return support::Format("XK5530B%d.INI", model.Index());
}

// The file is installed into a temporary directory and read back as text, so a caller may edit the
// string without touching the delivered file.
inline std::string InitialFile(Model model) {
  const harness::TempDirectory directory;
  directory.Install({InitialFileName(model)});
  return directory.Read(InitialFileName(model));
}

inline std::optional<InitialImage> InitialOf(Model model) {
  return ReadInitialFile(InitialFile(model));
}

inline std::string Hex(ConstMemory image, int address, int count) {
  return support::BytesToHex(image.Sub({address, count}).Bytes());
}

// The hex text sets the length: "0D0C" overwrites two bytes from the address on and leaves the
// rest alone. Text that HexToBytes refuses makes value() throw, so a mistyped constant stops the
// test.
inline void Put(Memory image, int address, std::string_view hex) {
  const auto bytes = support::HexToBytes(hex).value();
  image.Sub({address, support::Count(bytes)}).CopyFrom(bytes);
}

}  // namespace zarn::variantb
