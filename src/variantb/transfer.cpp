#include "variantb/transfer.h"

#include "variantb/information_box.h"

namespace zarn::variantb {

using editor::Failure;
using editor::Report;
using radio::CloneTransfer;
using radio::Notice;
using variant::FileUse;

Transfer::Transfer(editor::Editor& editor, Document& document)
    : editor_(editor),
      document_(document),
      launcher_(editor, {.modelCode = variant::kModelCode, .lowFailure = {"Rcerr"}}) {}

Failure Transfer::Read() {
  CloneTransfer transfer(launcher_, Notice::kReading);
  const Radio radio = AcceptRadio(transfer.Identify(), false);
  if (!radio) return radio.Error();
  const auto file = transfer.Read(VersionText(radio->type));
  if (!file) return file.Error();
  if (const Failure failure = document_.Load(*file)) return failure;
  ConvertTonesFromRadio(document_.Image(), *radio);
  return std::nullopt;
}

Failure Transfer::Write() {
  if (!document_.HasInitialImage()) return Report{"Rcwini", "Einierr"};
  CloneTransfer transfer(launcher_, Notice::kWriting);
  const Radio radio = AcceptRadio(transfer.IdentifyForWrite(), true);
  if (!radio) return radio.Error();

  MemoryImage image = document_.NormalisedImage();
  ConvertTonesForRadio(image, *radio);
  if (editor_.environment.makerMode) {
    return transfer.Write(radio::kAnyVersion,
                          WriteDataFile(image, FileUse::kWriteRadioAsMaker, radio->type));
  }
  return transfer.Write(VersionText(radio->type),
                        WriteDataFile(image, FileUse::kWriteRadio, radio->type));
}

Failure Transfer::ShowInformation() {
  const auto lines = AskForInformation();
  // Whatever box a failure brings, the message line says that the transfer failed.
  if (!lines) return lines.Error().Or("Rcerr");
  editor_.messages.ErrorBox(*lines);
  return std::nullopt;
}

support::Result<FileHeaderInfo, variant::HeaderFailure> Transfer::Identity(
    std::string_view answer) const {
  const bool laterToneUnit = !editor_.tools.texts.Text("fx803hs").starts_with('0');
  return ReadDataHeader(answer, HeaderKind::kIdentity, laterToneUnit);
}

Transfer::Radio Transfer::AcceptRadio(const CloneTransfer::Answer& answer, bool forWrite) const {
  if (!answer) return answer.Error();
  // The maker may write a radio that cannot say what it is, in order to repair it.
  const bool takesAny = forWrite && editor_.environment.makerMode;
  const auto radio = Identity(*answer);
  if (!radio) return takesAny ? Radio(FileHeaderInfo{}) : ReportOf(radio.Error()).Or("Rcerr");
  if (radio->type == kEditionAType) return takesAny ? Radio(*radio) : Report{"Runmodel"};

  if (!radio->baseMemory) return Report{"Rnoee"};
  if (forWrite && document_.CurrentModel().multi && !radio->multiMemory) return Report{"Reeovr"};
  return *radio;
}

support::Result<std::vector<std::string>, Report> Transfer::AskForInformation() {
  CloneTransfer transfer(launcher_, Notice::kNone);
  const auto answer = transfer.Identify();
  if (!answer) return answer.Error();
  const auto radio = Identity(*answer);
  if (!radio) {
    return radio.Error().Foreign() ? Report{"Runmodel"}
                                   : launcher_.ReportCloneCode(radio::kRefusedAnswer);
  }

  std::optional<std::string> customisation;
  if (radio->customised && radio->type != kEditionAType) {
    if (const auto second = transfer.IdentifyCustomisation(radio->type)) {
      if (const auto header = ReadDataHeader(*second, HeaderKind::kCustomisation)) {
        customisation = header->comment;
      }
    }
  }
  return InformationBox(editor_.tools.texts, *radio, customisation);
}

}  // namespace zarn::variantb
