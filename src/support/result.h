// The outcome of something that can fail: a value, or the named cause of the failure.
#pragma once

#include <utility>
#include <variant>

namespace zarn::support {

template <class T, class Cause>
class [[nodiscard]] Result {
 public:
  Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
  Result(Cause cause) : outcome_(std::in_place_index<1>, std::move(cause)) {}

  explicit operator bool() const { return outcome_.index() == 0; }
  T& operator*() { return std::get<0>(outcome_); }
  const T& operator*() const { return std::get<0>(outcome_); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }
  const Cause& Error() const { return std::get<1>(outcome_); }

 private:
  std::variant<T, Cause> outcome_;
};

}  // namespace zarn::support
