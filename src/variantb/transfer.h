// Reading, writing and identifying the radio through the clone transfer program.
#pragma once

#include "editor/editor.h"
#include "radio/clone_launcher.h"
#include "support/result.h"
#include "variantb/document.h"
#include "variantb/model/radio_info.h"

namespace zarn::variantb {

class Transfer : public editor::Transfer {
 public:
  Transfer(editor::Editor& editor, Document& document);

  editor::Failure Read() override;
  editor::Failure Write() override;
  editor::Failure PrepareRead() override { return launcher_.MeasureTimingBase(); }
  [[nodiscard]] editor::Failure ShowInformation();

 private:
  using Radio = support::Result<FileHeaderInfo, editor::Report>;

  support::Result<FileHeaderInfo, variant::HeaderFailure> Identity(std::string_view answer) const;
  // The radio that gave the answer, unless the job must not go ahead with it.
  Radio AcceptRadio(const radio::CloneTransfer::Answer& answer, bool forWrite) const;
  support::Result<std::vector<std::string>, editor::Report> AskForInformation();

  editor::Editor& editor_;
  Document& document_;
  radio::CloneLauncher launcher_;
};

}  // namespace zarn::variantb
