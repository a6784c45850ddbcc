// The trunking transfer program: one job with the board, and a status record if it fails.
#pragma once

#include "platform/pc.h"

namespace zarn::trunkclone {

// Gives the exit status.
int TrunkTransferMain(const platform::TransferPc& pc, platform::Arguments arguments);

}  // namespace zarn::trunkclone
