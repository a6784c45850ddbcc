// How a failure is told to the user. It needs no screen, so an editor's model may give it too.
#pragma once

#include <optional>
#include <string_view>

namespace zarn::editor {

// The text keys of a message and of an error box. Either may be empty.
struct Report {
  // The same with this message, when it has none.
  Report Or(std::string_view fallback) const {
    return {message.empty() ? fallback : message, box, namesPort};
  }

  std::string_view message;
  std::string_view box;
  // The box's first "%s" becomes the port that Setup chooses, its second the device behind it.
  bool namesPort = false;
  bool operator==(const Report&) const = default;
};

// Nothing when all went well.
using Failure = std::optional<Report>;

}  // namespace zarn::editor
