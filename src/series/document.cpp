/*
 * Keeps the edited image and its model in step while data are loaded, converted and written out.
 * The image starts as a copy of an initial one and is normalised there, before it is written to a
 * file and after a change of model. Radio views are built on demand from the current members, so
 * the model must be set before a view is taken.
 */
#include "series/document.h"

#include "screen/markup.h"
#include "series/model/conversion.h"
#include "series/model/data_header.h"
#include "series/model/normalise.h"
#include "series/profile.h"

namespace zarn::series {
namespace {

// The line of "Bfini" that names the file is 1 for PMR and 0 for LMR. A file that is missing and
// one that does not parse end alike in FatalError, which must not return, as no record could be
// given back.
ImageRecord ReadInitialFile(const editor::Environment& environment, bool pmr) {
  const std::string& name = environment.texts.TextLine("Bfini", pmr ? 1 : 0);
  const auto file =
      environment.pc.drives.ReadFile(environment.ProgramFile(name), platform::FileMode::kBinary);
  if (file) {
    if (const auto record = ParseInitialFile(*file)) return *record;
  }
  platform::FatalError(environment.pc.console, "Cannot read initialize file.");
}

}  // namespace

// The members are initialised in the order of their declaration, and that order counts: the image
// is copied from the initial image that the stored model selects, so both must exist before it.
Document::Document(const editor::Environment& environment)
    : texts_(environment.texts),
      initial_{.lmr = ReadInitialFile(environment, false),
               .pmr = ReadInitialFile(environment, true)},
      model_{.pmr = environment.settings.Get(kPmrSetting) != 0,
             .extended = environment.settings.Get(kExtendedSetting) != 0},
      image_(initial_.Of(model_).memory) {
  NormaliseImage(AsRadio(), KeyFunctionLines());
}

editor::Failure Document::Load(std::string_view contents) {
  return Take(contents, DataSource::kFile);
}

// Image and model are replaced together, and not before the whole text has been read, so a failure
// leaves the document as it was.
editor::Failure Document::Take(std::string_view contents, DataSource source) {
  const auto record = ReadDataFile(contents, source, initial_, KeyFunctionLines());
  if (!record) return ReportFileError(record.Error());
  image_ = record->memory;
  model_ = record->StatedModel();
  return std::nullopt;
}

// Normalises the edited image itself and not a copy, so writing a file can change what the editor
// holds.
std::optional<std::string> Document::FileText() {
  NormaliseImage(AsRadio(), KeyFunctionLines());
  return WriteDataFile(image_, model_);
}

std::string Document::ExchangeText(Version version, bool makerMode) {
  return WriteExchangeFile(AsRadio(), version, makerMode, KeyFunctionLines());
}

// Without a beginning the file could not be read at all. Otherwise the header alone decides, so
// damage further on does not show here. The comment is escaped, as its characters could pass for
// markup.
std::string Document::Preview(std::optional<std::string_view> beginning) const {
  if (!beginning) return "`c? Cannot read`Z";
  const auto header = ReadDataHeader(*beginning, HeaderKind::kDataFile);
  if (header) return "# " + screen::EscapeMarkup(header->comment);
  return IsForeign(header.Error()) ? "`c? Another Model`Z" : "`c--------`Z";
}

void Document::RememberModel(editor::Settings& settings) const {
  settings.Set(kPmrSetting, model_.pmr ? 1 : 0);
  settings.Set(kExtendedSetting, model_.extended ? 1 : 0);
  settings.Bytes().Set(kPrintCounter, 0);
}

void Document::ChangeModel(Model model) {
  // The new model goes in first, because AsRadio picks the model and its initial memory from
  // model_. The conversions thus see the target model, and the old one serves just to tell which
  // of them are due.
  const Model old = std::exchange(model_, model);
  if (model.pmr != old.pmr) ConvertForPmrChange(AsRadio());
  if (model.extended != old.extended) ConvertFor160Change(AsRadio());
  NormaliseImage(AsRadio(), KeyFunctionLines());
}

}  // namespace zarn::series
