#include "variant/document.h"

#include "screen/markup.h"

namespace zarn::variant {
namespace {

constexpr editor::SettingsWord kPmrSetting{0};
constexpr editor::SettingsWord kMultiSetting{2};
constexpr Model kLastModel{.pmr = true, .multi = true};
constexpr std::string_view kSeriesModelCode = "1705";

}  // namespace

editor::Report Document::DamagedFile() const { return ReportOf(LoadFailure{LoadFault::kBadLine}); }

void Document::RememberModel(editor::Settings& settings) const {
  settings.Set(kPmrSetting, CurrentModel().pmr ? 1 : 0);
  settings.Set(kMultiSetting, CurrentModel().multi ? 1 : 0);
}

Model Document::StartModel() const {
  const editor::Settings& settings = environment_.settings;
  return {.pmr = settings.Get(kPmrSetting) > 0, .multi = settings.Get(kMultiSetting) > 0};
}

Model Document::StartFileModel() const {
  const editor::Settings& settings = environment_.settings;
  const int index = 2 * settings.Get(kPmrSetting) + settings.Get(kMultiSetting);
  return Model::FromIndex(support::Limit(index, 0, kLastModel.Index()));
}

std::string Document::InitialFile(Model model) const {
  const std::string path = environment_.ProgramFile(Texts().TextLine("Bfini", model.Index()));
  const auto file = environment_.pc.drives.ReadFile(path, platform::FileMode::kBinary);
  return file ? *file : "";
}

std::string PreviewOfComment(std::string_view comment) {
  return "# " + screen::EscapeMarkup(comment);
}

std::string PreviewOfRefusal(std::string_view file, HeaderFailure failure) {
  if (!failure.Foreign()) return "`c--------`Z";
  return file.starts_with(kSeriesModelCode) ? "`c? ZR-T4350`Z" : "`c? Another Model`Z";
}

editor::Report ReportOf(LoadFailure failure) {
  switch (failure.fault) {
    case LoadFault::kMissingLines: return {"Rsmap"};
    case LoadFault::kNoInitialFile: return {"Rfrini", "Einierr"};
    default: return {"Rdpaterr"};
  }
}

editor::Report ReportOf(HeaderFailure failure) {
  if (failure.Foreign()) return {"Runmodel"};
  if (failure.fault == HeaderFault::kDamaged) return {"Rcierr", "Acierr"};
  return {};
}

}  // namespace zarn::variant
