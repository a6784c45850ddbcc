// The image that is being edited, its model, and the initial images that it is repaired from.
#pragma once

#include "editor/document.h"
#include "editor/environment.h"
#include "series/model/data_file.h"

namespace zarn::series {

class Document : public editor::Document {
 public:
  // Both initial files are read at once, so that a missing one ends the program before there is
  // any work to lose.
  explicit Document(const editor::Environment& environment);

  support::Memory Image() override { return image_; }
  editor::Failure Load(std::string_view contents) override;
  editor::Report DamagedFile() const override { return ReportFileError(LoadFault::kBadFormat); }
  std::optional<std::string> FileText() override;
  std::string Preview(std::optional<std::string_view> beginning) const override;
  void RememberModel(editor::Settings& settings) const override;

  ConstMemory Image() const { return image_; }
  Model CurrentModel() const { return model_; }
  Radio AsRadio() { return {image_, initial_.Of(model_).memory, model_}; }

  // As Load, from either source.
  [[nodiscard]] editor::Failure Take(std::string_view contents, DataSource source);
  // The text that goes to a radio of this version. The data stay as they are.
  std::string ExchangeText(Version version, bool makerMode);
  void ChangeModel(Model model);

 private:
  const std::vector<std::string>& KeyFunctionLines() const { return texts_.Lines("m_kass"); }

  const editor::TextFile& texts_;
  InitialImages initial_;
  Model model_;
  MemoryImage image_;
};

}  // namespace zarn::series
