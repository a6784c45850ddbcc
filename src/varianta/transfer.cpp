/*
 * Runs the radio operations through the clone launcher. Each one identifies the radio first and
 * turns the answer into a radio or a report. A report ends the operation, except that a write in
 * maker mode goes on without a known radio. Read and Write give up before any of this when the
 * document has no initial image.
 */
#include "varianta/transfer.h"

#include "varianta/information_box.h"

namespace zarn::varianta {
namespace {

using editor::Failure;
using editor::Report;
using radio::CloneTransfer;
using radio::Notice;

constexpr int kPreamble = 10;

}  // namespace

Transfer::Transfer(editor::Editor& editor, Document& document)
    : editor_(editor),
      document_(document),
      launcher_(editor,
                {.modelCode = variant::kModelCode, .preamble = kPreamble, .otherFailure = {}}) {}

Failure Transfer::Read() {
  if (!document_.HasInitialImage()) return Report{.box = "Einierr"};
  CloneTransfer transfer(launcher_, Notice::kReading);
  const Radio radio = RadioOf(transfer.Identify());
  if (!radio) return radio.Error();
  const auto file = transfer.Read(radio->version);
  if (!file) return file.Error();
  return document_.Load(*file);
}

Failure Transfer::Write() {
  if (!document_.HasInitialImage()) return Report{"Rcwini", "Einierr"};
  CloneTransfer transfer(launcher_, Notice::kWriting);
  const CloneTransfer::Answer answer = transfer.IdentifyForWrite();
  if (!answer) return answer.Error();
  const Radio radio = RadioOf(answer);

  // The maker may write a radio that cannot say what it is, in order to repair it.
  if (editor_.environment.makerMode) {
    // The document takes over the version only if the radio could be identified; the write itself
    // uses kAnyVersion in either case.
    if (radio) document_.SetVersion(radio->version);
    return transfer.Write(radio::kAnyVersion, document_.Text(FileUse::kWriteRadioAsMaker));
  }
  if (!radio) return radio.Error();
  if (const auto refusal = WriteRefusal(document_.Image(), *radio)) return Report{*refusal};
  // Set before Text is called, so that the text is made from a document that already has the
  // radio's version.
  document_.SetVersion(radio->version);
  return transfer.Write(radio->version, document_.Text(FileUse::kWriteRadio));
}

Failure Transfer::ShowInformation() {
  const Radio radio = AskForInformation();
  if (!radio) return radio.Error();
  editor_.messages.ErrorBox(InformationBox(editor_.tools.texts, *radio));
  return std::nullopt;
}

// A failed exchange keeps its own report; an unreadable header gets one from variant::ReportOf.
Transfer::Radio Transfer::RadioOf(const CloneTransfer::Answer& answer) const {
  if (!answer) return answer.Error();
  const auto radio = ReadDataHeader(*answer, document_.Version());
  if (!radio) return variant::ReportOf(radio.Error());
  return *radio;
}

// Differs from RadioOf in its reports for an unreadable header: a foreign one gives "Runmodel",
// anything else the launcher's report for a refused answer.
Transfer::Radio Transfer::AskForInformation() {
  CloneTransfer transfer(launcher_, Notice::kNone);
  const auto answer = transfer.Identify();
  if (!answer) return answer.Error();
  const auto radio = ReadDataHeader(*answer, document_.Version());
  if (!radio) {
    return radio.Error().Foreign() ? Report{"Runmodel"}
                                   : launcher_.ReportCloneCode(radio::kRefusedAnswer);
  }
  return *radio;
}

}  // namespace zarn::varianta
