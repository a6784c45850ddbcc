// The four models of the series radio, and an image together with what is needed to change it.
#pragma once

#include <string_view>

#include "series/model/memory_map.h"

namespace zarn::series {

constexpr std::string_view kModelCode = "1705";

struct Model {
  bool pmr = false;       // five-tone signalling; an LMR radio has two-tone
  bool extended = false;  // the extension memory is fitted

  // The model's row in the Model menu.
  constexpr int Index() const { return (pmr ? 2 : 0) + (extended ? 1 : 0); }
  static constexpr Model FromIndex(int index) { return {index / 2 != 0, index % 2 != 0}; }
  constexpr int ChannelCount() const { return extended ? kAllChannels : kBaseChannels.count; }
  constexpr int ScanListCount() const { return extended ? kScanLists.count : kBaseScanLists; }
  bool operator==(const Model&) const = default;
};

struct Version {
  int major = 2;
  int minor = 2;

  constexpr int Tenths() const { return 10 * major + minor; }
};

// The version that the editor works in and saves.
constexpr Version kCurrentVersion{.major = 2, .minor = 2};

struct Radio {
  Memory image;
  ConstMemory initial;  // of the model: defaults, and the bits that no cell shows
  Model model;
};

}  // namespace zarn::series
