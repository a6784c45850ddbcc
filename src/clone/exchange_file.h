// The text file through which an editor hands over an image and learns how the job ended.
#pragma once

#include <string>

#include "clone/radio_data.h"
#include "clone/status_line.h"
#include "platform/drives.h"
#include "support/result.h"
#include "transfer/error.h"

namespace zarn::clone {

class ExchangeFile {
 public:
  ExchangeFile(platform::Drives& drives, StatusLine& status, std::string name);

  // A file for another model, or with any bad line, is refused whole.
  support::Result<BlockTable, transfer::Error> LoadWriteBlocks(const ModelCode& code);

  // Each of these replaces the file.
  [[nodiscard]] transfer::PendingError SaveReadBlocks(const ModelCode& code,
                                                      const BlockTable& blocks);
  [[nodiscard]] transfer::PendingError SaveIdentity(const Identity& identity);
  [[nodiscard]] transfer::PendingError SaveTimingValue();
  [[nodiscard]] transfer::PendingError SaveErrorReport(transfer::Error error);

 private:
  transfer::PendingError WriteExchangeText(const std::string& text);

  platform::Drives& drives_;
  StatusLine& status_;
  std::string name_;
};

}  // namespace zarn::clone
