// The image that is being edited, and the initial image of its model.
#pragma once

#include <optional>
#include <string>

#include "editor/environment.h"
#include "variant/document.h"
#include "varianta/model/data_file.h"

namespace zarn::varianta {

class Document : public variant::Document {
 public:
  explicit Document(const editor::Environment& environment);

  Memory Image() override { return record_.memory; }
  editor::Failure Load(std::string_view contents) override;
  std::optional<std::string> FileText() override;
  std::string Preview(std::optional<std::string_view> beginning) const override;
  bool HasInitialImage() const override { return hasInitial_; }
  variant::Model CurrentModel() const override;
  std::string Comment() const override;

  ConstMemory Image() const { return record_.memory; }
  // All zero while there is none. It stays in one place for the whole run.
  ConstMemory Initial() const { return initial_.memory; }

  const std::string& Version() const { return record_.version; }
  void SetVersion(std::string version) { record_.version = std::move(version); }

  // Normalises the data first.
  std::string Text(FileUse use);
  [[nodiscard]] editor::Failure ChangeModel(variant::Model model);

 private:
  void SetInitial(const InitialImage& initial);

  ImageRecord initial_;
  bool hasInitial_ = false;
  ImageRecord record_;
};

}  // namespace zarn::varianta
