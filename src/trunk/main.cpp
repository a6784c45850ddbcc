#include "trunk/program.h"

int main(int argc, char** argv) {
  return zarn::platform::RunProgram(argc, argv, zarn::trunk::EditorMainEntry);
}
