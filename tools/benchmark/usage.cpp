/*
 * Reads processor time and peak memory from the kernel: a clock for a running process, /proc for
 * its memory and getrusage for ended children.
 */
#include "benchmark/usage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <ctime>
#include <fstream>
#include <string>

#include "support/format.h"

namespace zarn::benchmark {
namespace {

using platform::Duration;

// The kernel's kB are 1024 bytes, the megabytes here a million: 5000 kB make 5.12 MB.
constexpr double kMegabytesPerKibibyte = 1024 / 1e6;

Duration ToDuration(timeval time) {
  return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
}

}  // namespace

Duration ProcessorTime(pid_t process) {
  clockid_t clock{};
  timespec time{};
  EXPECT_TRUE(clock_getcpuclockid(process, &clock) == 0 && clock_gettime(clock, &time) == 0);
  return std::chrono::seconds(time.tv_sec) +
         std::chrono::duration_cast<Duration>(std::chrono::nanoseconds(time.tv_nsec));
}

double PeakMegabytes(pid_t process) {
  std::ifstream status(support::Format("/proc/%d/status", process));
  // Skips word by word to the label. If it is missing, the stream has failed by then and the check
  // below reports it.
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  int kibibytes = 0;
  EXPECT_TRUE(status >> kibibytes);
  return kibibytes * kMegabytesPerKibibyte;
}

Duration ProcessorTimeOfChildren() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return ToDuration(usage.ru_utime) + ToDuration(usage.ru_stime);
}

}  // namespace zarn::benchmark
