// Programs as processes of the host.
#pragma once

#include "platform/drives.h"
#include "platform/programs.h"

namespace zarn::platform {

class HostPrograms final : public Programs {
 public:
  explicit HostPrograms(Drives& drives) : drives_(drives) {}

  support::Result<int, RunError> SpawnWait(const Command& command) override;
  support::Result<int, RunError> RunShell(const DirRecord& directory) override;
  RunError StartInPlace(const Command& command) override;
  long FreeMemoryKilobytes() const override;

 private:
  Drives& drives_;
};

}  // namespace zarn::platform
