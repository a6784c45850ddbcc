// Identifying, reading and writing the radio through the clone transfer program.
#pragma once

#include <optional>
#include <string>

#include "radio/clone_launcher.h"
#include "series/document.h"
#include "series/model/data_header.h"

namespace zarn::series {

using Identity = support::Result<FileHeaderInfo, editor::Report>;

class Transfer : public editor::Transfer {
 public:
  Transfer(editor::Editor& editor, Document& document);

  editor::Failure Read() override;
  editor::Failure Write() override;
  editor::Failure PrepareRead() override { return launcher_.MeasureTimingBase(); }

  Identity Identify();
  // The text of a radio that says it is customised; nothing when that cannot be had.
  std::optional<std::string> Customisation(Version version);

 private:
  support::Result<Version, editor::Report> VersionToWrite(radio::CloneTransfer& transfer) const;

  const editor::Environment& environment_;
  Document& document_;
  radio::CloneLauncher launcher_;
};

}  // namespace zarn::series
