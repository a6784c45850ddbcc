// A radio in cloning mode: it tells what it is, sends its memory and takes a new one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "simulator/frame.h"
#include "simulator/radio_map.h"

namespace zarn::simulator {

class Radio {
 public:
  // The memory holds zeros, but for the model bits and a blank comment.
  explicit Radio(RadioKind kind, RadioModel model = {});

  RadioKind Kind() const { return kind_; }
  // What the model bits of the memory say now: a write can change them.
  RadioModel Model() const;
  void SetModel(RadioModel model);

  // The payload of the answer to an identify request.
  std::string Identity() const;
  Frames Answer(const Frame& frame);

  std::vector<std::uint8_t> memory;  // from address 0; keep its size
  bool extensionFitted = true;       // the memory unit that the large models need
  std::string customisation;         // when there is one, the radio says that it is customised
  std::optional<std::string> fixedIdentity;  // takes the place of the radio's own Identity()
  int refusedBlocks = 0;  // those with a wrong checksum, length or address, or outside a write

 private:
  bool IsAddressed(const Frame& request) const;
  std::string Customisation() const;
  Frames SendMemory() const;
  bool StoreBlock(const std::string& text);

  RadioKind kind_;
  bool writing_ = false;
};

}  // namespace zarn::simulator
