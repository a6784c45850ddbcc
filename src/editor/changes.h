// Whether the data have been changed since they were loaded or saved.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/memory.h"

namespace zarn::editor {

class Changes {
 public:
  explicit Changes(support::ConstMemory image) : image_(image) { TakeReferenceCopy(); }

  // Once set it stays set, also when an edit is undone by hand.
  bool Modified() const { return modified_; }

  // True when the image differs from the last look at it.
  bool NoticeEdit() {
    if (std::ranges::equal(image_.Bytes(), reference_)) return false;
    SetModified(true);
    return true;
  }

  // The image as it is now counts as seen.
  void SetModified(bool modified) {
    modified_ = modified;
    TakeReferenceCopy();
  }

 private:
  void TakeReferenceCopy() { reference_.assign(image_.Bytes().begin(), image_.Bytes().end()); }

  support::ConstMemory image_;
  std::vector<std::uint8_t> reference_;
  bool modified_ = false;
};

}  // namespace zarn::editor
