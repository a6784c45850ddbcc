#include "clone/radio_data.h"

#include "support/memory.h"

namespace zarn::clone {
namespace {

constexpr support::Byte kCount{2};
constexpr int kHeaderBytes = 3;

}  // namespace

bool IsWhole(const MemoryBlock& block) {
  const support::ConstMemory bytes(block);
  return bytes.Size() >= kHeaderBytes && bytes.Size() == kHeaderBytes + bytes.Get(kCount);
}

}  // namespace zarn::clone
