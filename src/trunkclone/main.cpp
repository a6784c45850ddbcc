#include "trunkclone/program.h"

int main(int argc, char** argv) {
  return zarn::platform::RunProgram(argc, argv, zarn::trunkclone::TrunkTransferMain);
}
