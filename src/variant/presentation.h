// What the presentations of both editions share: how they name the model.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/document.h"
#include "editor/environment.h"
#include "variant/document.h"

namespace zarn::variant {

constexpr std::string_view SystemName(Model model) { return model.pmr ? "PMR" : "LMR"; }
constexpr std::string_view SizeName(Model model) { return model.multi ? "Multi" : "Simple"; }

// A stored text as the status panel shows it: the characters of 128 and above that the paper leaves
// out are shown, only the control characters become blanks.
std::string PanelText(std::string_view text);

class Presentation : public editor::Presentation {
 public:
  // "PM", "P" and "M" for a PMR Multi radio.
  std::vector<std::string> HelpSuffixes() const override;
  std::string PageHeader(std::string_view fileName) const override;

 protected:
  Presentation(const editor::Environment& environment, const Document& document)
      : environment_(environment), document_(document) {}

  const editor::TextFile& Texts() const { return environment_.texts; }
  const editor::Settings& Settings() const { return environment_.settings; }
  bool MakerMode() const { return environment_.makerMode; }
  Model CurrentModel() const { return document_.CurrentModel(); }

  // The first two rows of the status panel. The remark is the second one's last argument.
  std::string VersionLine() const;
  std::string ModelLine(std::string_view remark = {}) const;
  // The comment as the panel shows it.
  std::string CommentText() const;

 private:
  const editor::Environment& environment_;
  const Document& document_;
};

}  // namespace zarn::variant
