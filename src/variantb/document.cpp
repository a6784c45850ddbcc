/*
 * Keeps the edited image in step with the initial image of its model. Construction, loading and a
 * change of model each fetch an initial image, store it with SetInitial and then fill or convert
 * the edited one. Saving normalises the image first.
 */
#include "variantb/document.h"

#include "variant/items/keys.h"
#include "variantb/model/model_change.h"
#include "variantb/model/normalise.h"
#include "variantb/model/radio_info.h"
#include "variantb/model/records.h"

namespace zarn::variantb {

Document::Document(const editor::Environment& environment) : variant::Document(environment) {
  // Without an initial file initial_ stays all zero and hasInitial_ false, yet an image is still
  // built from it.
  if (const auto initial = ReadInitialFile(InitialFile(StartFileModel()))) SetInitial(*initial);
  image_ = NewImage(initial_, StartModel());
}

editor::Failure Document::Load(std::string_view contents) {
  const auto loaded =
      ReadDataFile(contents, [this](Model model) { return ReadInitialFile(InitialFile(model)); });
  // Nothing has been assigned up to here, so a refused file leaves the document as it was.
  if (!loaded) return variant::ReportOf(loaded.Error());
  SetInitial(loaded->initial);
  image_ = loaded->image;
  return std::nullopt;
}

std::optional<std::string> Document::FileText() {
  if (!hasInitial_) return std::nullopt;
  return WriteDataFile(NormalisedImage(), variant::FileUse::kSave);
}

std::string Document::Preview(std::optional<std::string_view> beginning) const {
  const std::string_view file = beginning.value_or("");
  const auto header = ReadDataHeader(file, HeaderKind::kDataFile);
  if (!header) return variant::PreviewOfRefusal(file, header.Error());
  if (header->type == kEditionAType) return "`c? ZR-P33/P43 Rev.1.x`Z";
  return variant::PreviewOfComment(header->comment);
}

Model Document::CurrentModel() const { return ModelOf(image_); }

std::string Document::Comment() const { return ConstMemory(image_).Get(kComment); }

MemoryImage Document::NormalisedImage() {
  // This changes the document itself and not just the copy, so saving can alter the data being
  // edited.
  NormaliseImage(image_, initial_);
  return image_;
}

editor::Failure Document::ChangeModel(Model model) {
  const auto initial = ReadInitialFile(InitialFile(model));
  if (!initial) return editor::Report{.box = "Einierr"};

  // Data that began without an initial image have none of its fixed parts.
  if (!hasInitial_) Image().Restore(initial->image, kMakerArea, kBaseMakerText, kMultiMakerText);
  // Must come after the Restore above, which depends on hasInitial_ still being false, and before
  // ChangeModel, which is given the new initial_.
  SetInitial(*initial);
  variantb::ChangeModel(image_, model, initial_, variant::KeyFunctionsOf(Texts(), model));
  return std::nullopt;
}

void Document::SetInitial(const InitialImage& initial) {
  initial_ = initial.image;
  hasInitial_ = true;
}

}  // namespace zarn::variantb
