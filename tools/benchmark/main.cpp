// Measures the built programs on a pseudo-terminal. The status is 1 when a target is missed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "benchmark/editors.h"
#include "benchmark/figures.h"
#include "benchmark/transfers.h"

int main() {
  zarn::benchmark::Figures figures;
  MeasureStarts(figures);
  MeasureLoneEsc(figures);
  MeasureFullChannelList(figures);
  MeasureTransfers(figures);

  // The tests' fixtures and checks, which drive the programs here too, have said what went wrong.
  if (testing::Test::HasFailure()) {
    std::cout << "A program did not do as expected, so these figures mean nothing.\n";
    return EXIT_FAILURE;
  }
  return figures.AllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
