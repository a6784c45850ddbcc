// zarn-simulate PROGRAM [ARGUMENTS]: runs a program of the suite with a simulated radio on COM1.
//
// The line is served by a child in a session of its own, and the program takes this process's
// place. Signals, suspension and the exit status are thus the program's alone.
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "simulator/line.h"
#include "simulator/samples.h"

namespace zarn::simulator {
namespace {

constexpr std::string_view kUsage =
    "usage: zarn-simulate PROGRAM [ARGUMENTS]\n"
    "Runs the program with a simulated radio on COM1. The model of the radio can be chosen with\n"
    "ZARN_SIMULATE_MODEL=lmr|pmr,small|large,text.\n";

int Fail(const std::string& reason) {
  std::cerr << "zarn-simulate: " << reason << '\n';
  return EXIT_FAILURE;
}

// Reports the line's device and serves it until the parent has ended.
[[noreturn]] void Serve(const Bench& bench, int report) {
  setsid();
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const Line line(bench);
  // This also fails when the parent has ended too early for its signal.
  const std::string& device = line.DevicePath();
  if (write(report, device.data(), device.size()) <= 0) _exit(EXIT_FAILURE);
  while (true) pause();
}

// The device's path; empty when there is none.
std::string StartLine(const Bench& bench) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return {};
  const auto [readEnd, writeEnd] = ends;
  if (fork() == 0) {
    close(readEnd);
    Serve(bench, writeEnd);
  }
  close(writeEnd);
  std::string device(PIPE_BUF, '\0');
  device.resize(std::max<ssize_t>(read(readEnd, device.data(), device.size()), 0));
  close(readEnd);
  return device;
}

int Simulate(char** command) {
  const std::string cannotStart = std::string("cannot start ") + command[0] + ": ";
  std::error_code error;
  const std::filesystem::path program = std::filesystem::canonical(command[0], error);
  if (error) return Fail(cannotStart + error.message());

  const char* model = std::getenv("ZARN_SIMULATE_MODEL");
  auto bench = SampleBench(program.filename().string(), program.parent_path(), model ? model : "");
  if (!bench) return Fail(bench.Error());
  bench->paced = true;
  const std::string device = StartLine(*bench);
  if (device.empty()) return Fail("cannot open a pseudo-terminal");

  setenv("ZARN_COM1", device.c_str(), 1);
  execv(program.c_str(), command);
  return Fail(cannotStart + std::strerror(errno));
}

}  // namespace
}  // namespace zarn::simulator

int main(int argc, char** argv) {
  if (argc >= 2) return zarn::simulator::Simulate(argv + 1);
  std::cerr << zarn::simulator::kUsage;
  return EXIT_FAILURE;
}
