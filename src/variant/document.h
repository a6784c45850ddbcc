// What the documents of both editions share: a model, remembered from one run to the next, whose
// initial file supplies the defaults.
#pragma once

#include <string>
#include <string_view>

#include "editor/document.h"
#include "editor/environment.h"
#include "variant/model/file_header.h"
#include "variant/model/image_file.h"
#include "variant/model/model.h"

namespace zarn::variant {

class Document : public editor::Document {
 public:
  virtual Model CurrentModel() const = 0;
  // As it is stored.
  virtual std::string Comment() const = 0;

  editor::Report DamagedFile() const override;
  void RememberModel(editor::Settings& settings) const override;

 protected:
  explicit Document(const editor::Environment& environment) : environment_(environment) {}

  const editor::TextFile& Texts() const { return environment_.texts; }
  // The model that the editor starts with, and the one whose initial file it starts from. They
  // differ only when the settings are out of range.
  Model StartModel() const;
  Model StartFileModel() const;
  // Empty when it cannot be read.
  std::string InitialFile(Model model) const;

 private:
  const editor::Environment& environment_;
};

// The browser's line for a file whose header is good, and for one whose header was refused.
std::string PreviewOfComment(std::string_view comment);
std::string PreviewOfRefusal(std::string_view file, HeaderFailure failure);

editor::Report ReportOf(LoadFailure failure);
// For an identify answer. Not every fault has a message of its own.
editor::Report ReportOf(HeaderFailure failure);

}  // namespace zarn::variant
