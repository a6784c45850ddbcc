/*
 * Prints the benchmark table row by row and remembers whether a target was missed. The constructor
 * writes the heading, so a Figures object has to exist before the first row; Add judges a value
 * against its target, while AddForComparison leaves the verdict alone. The remaining functions
 * turn durations into the numbers shown.
 */
#include "benchmark/figures.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "support/format.h"

namespace zarn::benchmark {
namespace {

using support::Format;

// The rows are Markdown, to be copied into the documents as they are.
void PrintRow(std::string_view what, std::string_view target, std::string_view measured,
              std::string_view verdict) {
  // Flushed so that a row appears before the next, perhaps long, measurement begins.
  std::cout << Format("| %-48s | %-16s | %-16s | %-7s |\n", what, target, measured, verdict)
            << std::flush;
}

// The inner Format builds the pattern: two decimals give "%.2f %s", and 0.25 becomes "0.25 ms".
std::string WithUnit(double value, Unit unit) {
  return Format(Format("%%.%df %%s", unit.decimals), value, unit.name);
}

}  // namespace

Figures::Figures() {
  PrintRow("what", "target: under", "measured", "verdict");
  PrintRow("---", "---", "---", "---");
}

void Figures::Add(std::string_view what, Target target, double measured) {
  // A value equal to the limit counts as missed.
  const bool met = measured < target.limit;
  allMet_ = allMet_ && met;
  PrintRow(what, WithUnit(target.limit, target.unit), WithUnit(measured, target.unit),
           met ? "met" : "MISSED");
}

void Figures::AddForComparison(std::string_view what, Unit unit, double measured) const {
  PrintRow(what, "", WithUnit(measured, unit), "");
}

double Seconds(platform::Duration duration) {
  return std::chrono::duration<double>(duration).count();
}

double Milliseconds(platform::Duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

double PerCent(platform::Duration part, platform::Duration whole) {
  return 100 * Seconds(part) / Seconds(whole);
}

// Sorts its own copy. An even count yields the upper of the two middle samples, and an empty list
// makes at() throw.
platform::Duration Median(std::vector<platform::Duration> samples) {
  std::ranges::sort(samples);
  return samples.at(samples.size() / 2);
}

}  // namespace zarn::benchmark
