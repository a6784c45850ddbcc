// Reading, writing and identifying the radio through the clone transfer program.
#pragma once

#include "editor/editor.h"
#include "radio/clone_launcher.h"
#include "support/result.h"
#include "varianta/document.h"
#include "varianta/model/radio_info.h"

namespace zarn::varianta {

class Transfer : public editor::Transfer {
 public:
  Transfer(editor::Editor& editor, Document& document);

  editor::Failure Read() override;
  editor::Failure Write() override;
  editor::Failure PrepareRead() override { return launcher_.MeasureTimingBase(); }
  [[nodiscard]] editor::Failure ShowInformation();

 private:
  using Radio = support::Result<FileHeaderInfo, editor::Report>;

  // Gives either the radio's header or the report to show, so callers test the result before they
  // use it.
  Radio RadioOf(const radio::CloneTransfer::Answer& answer) const;
  Radio AskForInformation();

  // Both are only referred to and must outlive this object; Program declares them ahead of it.
  editor::Editor& editor_;
  Document& document_;
  // One launcher serves all operations, while reading, writing and identifying each make a
  // CloneTransfer of their own.
  radio::CloneLauncher launcher_;
};

}  // namespace zarn::varianta
