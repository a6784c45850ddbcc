/*
 * Runs the shared editor with this edition's program.
 */
#include "varianta/program.h"

int main(int argc, char** argv) {
  using namespace zarn;
  return platform::RunProgram(argc, argv, editor::EditorMainEntry<varianta::Program>);
}
