// The board that is being edited, and the initial board that it is repaired from.
#pragma once

#include "editor/document.h"
#include "editor/environment.h"
#include "trunk/model/board_text.h"

namespace zarn::trunk {

class Document : public editor::Document {
 public:
  explicit Document(const editor::Environment& environment);

  support::Memory Image() override { return board_; }
  editor::Failure Load(std::string_view contents) override;
  editor::Report DamagedFile() const override { return {ReportFileError(LoadFault::kBadLine)}; }
  void LoadRefused() override { ReadInitialFileAgain(); }
  std::optional<std::string> FileText() override;
  bool HasInitialImage() const override { return !initial_.failure; }

  const BoardText& Initial() const { return initial_; }
  // After a load that failed. The data stay as they were, but from now on they are repaired from
  // the initial file as it is on disk; while it cannot be read, from the one that was read last.
  void ReadInitialFileAgain();
  // The text that goes to the board. The data stay as they are.
  std::string ExchangeText() const;

 private:
  const editor::Environment& environment_;
  BoardText initial_;
  BoardMemory board_;
};

}  // namespace zarn::trunk
