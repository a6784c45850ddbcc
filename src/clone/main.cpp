#include "clone/program.h"

namespace {

using zarn::platform::Arguments;
using zarn::platform::TransferPc;

int Run(const TransferPc& pc, Arguments arguments) {
  using namespace zarn::clone;
  return CloneTransferMain(pc, arguments, ZARN_CLONE_VER_1_8 == 1 ? kVer18 : kVer18A);
}

}  // namespace

int main(int argc, char** argv) { return zarn::platform::RunProgram(argc, argv, Run); }
