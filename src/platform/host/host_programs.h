// Programs as processes of the host.
#pragma once

#include <functional>
#include <utility>

#include "platform/drives.h"
#include "platform/programs.h"

namespace zarn::platform {

class HostPrograms final : public Programs {
 public:
  // What is done while a program runs. The descriptor becomes readable at the program's end.
  using Meanwhile = std::function<void(int descriptor)>;

  explicit HostPrograms(Drives& drives, Meanwhile meanwhile = {})
      : drives_(drives), meanwhile_(std::move(meanwhile)) {}

  support::Result<int, RunError> SpawnWait(const Command& command) override;
  support::Result<int, RunError> RunShell(const DirRecord& directory) override;
  RunError StartInPlace(const Command& command) override;
  long FreeMemoryKilobytes() const override;

 private:
  Drives& drives_;
  Meanwhile meanwhile_;
};

}  // namespace zarn::platform
