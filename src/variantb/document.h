// The image that is being edited, and the initial image of its model.
#pragma once

#include <optional>
#include <string>

#include "editor/environment.h"
#include "variant/document.h"
#include "variantb/model/data_file.h"

namespace zarn::variantb {

class Document : public variant::Document {
 public:
  explicit Document(const editor::Environment& environment);

  Memory Image() override { return image_; }
  editor::Failure Load(std::string_view contents) override;
  std::optional<std::string> FileText() override;
  std::string Preview(std::optional<std::string_view> beginning) const override;
  bool HasInitialImage() const override { return hasInitial_; }
  Model CurrentModel() const override;
  std::string Comment() const override;

  // All zero while there is none. It stays in one place for the whole run.
  ConstMemory Initial() const { return initial_; }
  // Normalises the data and gives a copy of them.
  MemoryImage NormalisedImage();
  [[nodiscard]] editor::Failure ChangeModel(Model model);

 private:
  void SetInitial(const InitialImage& initial);

  MemoryImage initial_{};
  bool hasInitial_ = false;
  MemoryImage image_{};
};

}  // namespace zarn::variantb
