// Keeping numbers inside a range.
#pragma once

#include <algorithm>
#include <iterator>

namespace zarn::support {

// The value brought into 0..count-1 by going round, also from below 0.
constexpr int Wrap(int value, int count) { return (value % count + count) % count; }

// Like std::clamp, but an empty range is allowed and gives its low end.
constexpr int Limit(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// A container's size as the int that rows, columns and addresses are counted in.
template <class Container>
constexpr int Count(const Container& container) {
  return static_cast<int>(std::size(container));
}

}  // namespace zarn::support
