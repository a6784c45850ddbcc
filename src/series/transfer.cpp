/*
 * Moves data between the document and the radio through the clone transfer program. Reading and
 * writing first identify the radio, since its version goes into the request, and stop with a
 * report when it cannot be used. What is read goes to the document, and what is written is the
 * document's exchange text for that version.
 */
#include "series/transfer.h"

namespace zarn::series {
namespace {

using editor::Report;
using radio::CloneTransfer;
using radio::Notice;

constexpr int kPreamble = 20;

// An error of the transfer is passed on as it is. An answer whose header cannot be read becomes
// one of two reports, depending on whether it is foreign or faulty.
Identity IdentityOf(const CloneTransfer::Answer& answer) {
  if (!answer) return answer.Error();
  const auto info = ReadDataHeader(*answer, HeaderKind::kIdentity);
  if (!info) return Report{IsForeign(info.Error()) ? "Runmodel" : "Rfrerr"};
  return *info;
}

// A radio without its EEPROM can be neither read nor written.
Identity UsableIdentity(const CloneTransfer::Answer& answer) {
  Identity identity = IdentityOf(answer);
  if (identity && !identity->hasEeprom) return Report{"Rnoee"};
  return identity;
}

}  // namespace

Transfer::Transfer(editor::Editor& editor, Document& document)
    : environment_(editor.environment),
      document_(document),
      launcher_(editor, {.modelCode = kModelCode,
                         .portSetting = environment_.texts.Text("comset"),
                         .preamble = kPreamble,
                         .lowFailure = {.box = "Acerr82"}}) {}

// Identification and reading share one transfer object. The document is touched only after both
// have succeeded, so a failure before that leaves its data as it was.
editor::Failure Transfer::Read() {
  CloneTransfer transfer(launcher_, Notice::kReading);
  const Identity identity = UsableIdentity(transfer.Identify());
  if (!identity) return identity.Error();
  const auto file = transfer.Read(VersionText(identity->version, false));
  return file ? document_.Take(*file, DataSource::kRadio) : file.Error();
}

editor::Failure Transfer::Write() {
  CloneTransfer transfer(launcher_, Notice::kWriting);
  // The version settles the form of the exchange text, so it must be known before the text is
  // made.
  const auto version = VersionToWrite(transfer);
  if (!version) return version.Error();
  const bool maker = environment_.makerMode;
  return transfer.Write(VersionText(*version, maker), document_.ExchangeText(*version, maker));
}

support::Result<Version, Report> Transfer::VersionToWrite(CloneTransfer& transfer) const {
  const auto answer = transfer.IdentifyForWrite();
  // An empty answer is a success without a header to read. It has to be caught before
  // UsableIdentity, and it skips the checks for the EEPROM and the extension.
  if (answer && answer->empty()) return kCurrentVersion;
  const Identity identity = UsableIdentity(answer);
  if (!identity) return identity.Error();
  // Extended data needs a radio with the extension; data that is not extended goes to either kind.
  if (document_.CurrentModel().extended && !identity->hasExtension) return Report{"Reeovr"};
  return identity->version;
}

// Does not ask for an EEPROM, so a radio without one can still be identified.
Identity Transfer::Identify() {
  return IdentityOf(CloneTransfer(launcher_, Notice::kNone).Identify());
}

// A failed transfer and an unreadable header both end as nothing, without a report.
std::optional<std::string> Transfer::Customisation(Version version) {
  const auto answer = CloneTransfer(launcher_, Notice::kNone).IdentifyCustomisation(version.major);
  if (!answer) return std::nullopt;
  const auto info = ReadDataHeader(*answer, HeaderKind::kCustomisation);
  return info ? std::optional(info->comment) : std::nullopt;
}

}  // namespace zarn::series
