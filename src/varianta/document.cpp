/*
 * Holds the image being edited beside the initial image of its model, and replaces both on loading
 * or a change of model. Text leaves the document by way of Text, which first normalises the edited
 * image against the initial one.
 */
#include "varianta/document.h"

#include "varianta/items/names.h"
#include "varianta/model/model_change.h"
#include "varianta/model/normalise.h"
#include "varianta/model/radio_info.h"
#include "varianta/model/records.h"

namespace zarn::varianta {

using variant::Model;

Document::Document(const editor::Environment& environment) : variant::Document(environment) {
  // Without a readable initial file, initial_ stays zero and the new image is built from that.
  if (const auto initial = ReadInitialFile(InitialFile(StartModel()))) SetInitial(*initial);
  record_ = NewImage(initial_, StartModel());
}

editor::Failure Document::Load(std::string_view contents) {
  const auto loaded =
      ReadDataFile(contents, [this](Model model) { return ReadInitialFile(InitialFile(model)); });
  // Nothing has been assigned yet, so a refused file leaves the document as it was.
  if (!loaded) return variant::ReportOf(loaded.Error());
  SetInitial(loaded->initial);
  record_ = loaded->record;
  return std::nullopt;
}

std::optional<std::string> Document::FileText() {
  if (!hasInitial_) return std::nullopt;
  return Text(FileUse::kSave);
}

std::string Document::Preview(std::optional<std::string_view> beginning) const {
  // A missing beginning is read like an empty file and goes through the same refusal.
  const std::string_view file = beginning.value_or("");
  const auto header = ReadDataHeader(file, Version());
  return header ? variant::PreviewOfComment(header->comment)
                : variant::PreviewOfRefusal(file, header.Error());
}

Model Document::CurrentModel() const { return ModelOf(record_.memory); }

std::string Document::Comment() const { return Image().Get(kComment); }

std::string Document::Text(FileUse use) {
  NormaliseImage(record_.memory, initial_.memory);
  return WriteDataFile(record_, use);
}

editor::Failure Document::ChangeModel(Model model) {
  const auto initial = ReadInitialFile(InitialFile(model));
  if (!initial) return editor::Report{.box = "Einierr"};

  // Data that began without an initial image have none of its fixed parts.
  if (!hasInitial_) Image().Restore(initial->record.memory, kMakerValues, kMakerName);
  // This must follow the test of hasInitial_, which it sets, and precede ChangeModel, which works
  // from the new initial image.
  SetInitial(*initial);
  varianta::ChangeModel(record_, initial_, model, PredefinedTextsOf(Texts()));
  return std::nullopt;
}

void Document::SetInitial(const InitialImage& initial) {
  initial_ = initial.record;
  hasInitial_ = true;
}

}  // namespace zarn::varianta
