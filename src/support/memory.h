// Named fields of a memory image, and bounds-checked views to read, write and restore them.
//
//   constexpr Table kChannels{.byte = 0x1C0, .size = 20, .count = 32};
//   constexpr Bit kTxInhibit{.byte = 3, .bit = 7};
//   image.Sub(kChannels[n]).Set(kTxInhibit, true);
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "support/arithmetic.h"

namespace zarn::support {

// A field outside its memory is a fault of the program, which ends here rather than go on with
// wrong data.
[[noreturn]] void OutOfBounds(int index, int count);

constexpr int CheckedIndex(int index, int count) {
  if (index < 0 || index >= count) OutOfBounds(index, count);
  return index;
}

// Neighbouring bits of one byte, from bit `low` upwards. Bit and Byte are its two extremes.
struct Bits {
  int byte;
  int low;
  int width;
};

struct Bit {
  int byte;
  int bit;
  constexpr operator Bits() const { return {byte, bit, 1}; }
};

struct Byte {
  int byte;
  constexpr operator Bits() const { return {byte, 0, 8}; }
};

// Two bytes, the high one first.
struct Word {
  int byte;
};

struct Block {
  int byte;
  int size;
  constexpr int End() const { return byte + size; }
  constexpr Byte operator[](int index) const { return {byte + CheckedIndex(index, size)}; }
};

// Records of one size, one behind the other.
struct Table {
  int byte;
  int size;
  int count;
  constexpr Block operator[](int index) const {
    return {byte + CheckedIndex(index, count) * size, size};
  }
  constexpr Block All() const { return {byte, size * count}; }
};

// Digit strings are packed two to a byte, the high nibble first.
constexpr Bits Nibble(int index) { return {index / 2, index % 2 == 0 ? 4 : 0, 4}; }

// Sees bytes that someone else owns, as std::span does.
template <class Element>
class MemoryView {
 public:
  MemoryView() = default;
  template <class Source>
  requires std::convertible_to<Source, std::span<Element>> MemoryView(Source&& bytes)
      : bytes_(bytes) {}
  operator MemoryView<const std::uint8_t>() const { return Bytes(); }

  int Size() const { return Count(bytes_); }
  std::span<Element> Bytes() const { return bytes_; }

  // The view of one record: its fields count from the record's first byte.
  MemoryView Sub(Block block) const {
    CheckedIndex(block.size, Size() + 1);
    return bytes_.subspan(CheckedIndex(block.byte, Size() - block.size + 1), block.size);
  }

  int Get(Bits field) const { return (At(field.byte) & Mask(field)) >> field.low; }
  bool Get(Bit field) const { return Get(Bits(field)) != 0; }
  int Get(Word field) const { return At(field.byte) << 8 | At(field.byte + 1); }
  std::string Get(Block field) const {
    const auto bytes = Sub(field).Bytes();
    return {bytes.begin(), bytes.end()};
  }
  int GetNibble(int index) const { return Get(Nibble(CheckedIndex(index, 2 * Size()))); }

  // A field takes as many of the value's low bits as it has.
  void Set(Bits field, int value) const {
    At(field.byte) = (At(field.byte) & ~Mask(field)) | (value << field.low & Mask(field));
  }
  void Set(Bit field, bool value) const { Set(Bits(field), value ? 1 : 0); }
  void Set(Word field, int value) const {
    At(field.byte) = value >> 8;
    At(field.byte + 1) = value;
  }
  // The text is cut or filled to the field's size.
  void Set(Block field, std::string_view text, char fill = ' ') const {
    const auto bytes = Sub(field).Bytes();
    for (int i = 0; i < field.size; ++i) bytes[i] = i < Count(text) ? text[i] : fill;
  }
  // The value is limited to 0..15.
  void SetNibble(int index, int value) const {
    Set(Nibble(CheckedIndex(index, 2 * Size())), Limit(value, 0, 15));
  }
  void Fill(std::uint8_t value) const { std::ranges::fill(bytes_, value); }
  void CopyFrom(MemoryView<const std::uint8_t> source) const {
    std::ranges::copy(source.Sub({0, Size()}).Bytes(), bytes_.begin());
  }

  // Takes the fields over from the same places of another memory, as a rule the initial image.
  template <class... Fields>
  void Restore(MemoryView<const std::uint8_t> source, Fields... fields) const {
    (Set(fields, source.Get(fields)), ...);
  }

 private:
  static int Mask(Bits field) { return ((1 << field.width) - 1) << field.low; }
  Element& At(int byte) const { return bytes_[CheckedIndex(byte, Size())]; }

  std::span<Element> bytes_;
};

using Memory = MemoryView<std::uint8_t>;
using ConstMemory = MemoryView<const std::uint8_t>;

}  // namespace zarn::support
