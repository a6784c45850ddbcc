#include "hub/control_center.h"

int main(int argc, char** argv) {
  return zarn::platform::RunProgram(argc, argv, zarn::hub::ControlCenterMain);
}
