// The table of what was measured, printed a row at a time.
#pragma once

#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace zarn::benchmark {

struct Unit {
  std::string_view name;
  int decimals;
};

constexpr Unit kSeconds{"s", 2};
constexpr Unit kMilliseconds{"ms", 2};
constexpr Unit kBytes{"bytes", 0};
constexpr Unit kMegabytes{"MB", 1};
constexpr Unit kPerCentOfCore{"% of a core", 2};

// A figure must stay below its target.
struct Target {
  double limit;
  Unit unit;
};

class Figures {
 public:
  // Prints the table's heading.
  Figures();

  void Add(std::string_view what, Target target, double measured);
  void AddForComparison(std::string_view what, Unit unit, double measured) const;
  bool AllMet() const { return allMet_; }

 private:
  bool allMet_ = true;
};

double Seconds(platform::Duration duration);
double Milliseconds(platform::Duration duration);
double PerCent(platform::Duration part, platform::Duration whole);
platform::Duration Median(std::vector<platform::Duration> samples);

}  // namespace zarn::benchmark
