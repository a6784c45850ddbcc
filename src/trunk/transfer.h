// Reading and writing the board through its transfer program.
#pragma once

#include <string>

#include "editor/editor.h"
#include "support/result.h"
#include "trunk/document.h"
#include "trunk/model/exchange.h"

namespace zarn::trunk {

class Transfer : public editor::Transfer {
 public:
  Transfer(editor::Editor& editor, Document& document, const std::string& accessCode)
      : editor_(editor), document_(document), accessCode_(accessCode) {}

  editor::Failure Read() override;
  editor::Failure Write() override;
  void Announce(bool success) override;

 private:
  // Gives what the program has left in the exchange file.
  support::Result<std::string, editor::Report> RunCloneTransfer(Direction direction);

  editor::Editor& editor_;
  Document& document_;
  const std::string& accessCode_;
};

}  // namespace zarn::trunk
