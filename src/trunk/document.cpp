#include "trunk/document.h"

#include "trunk/model/normalise.h"

namespace zarn::trunk {
namespace {

BoardText ReadInitialFile(const editor::Environment& environment) {
  const auto file = environment.pc.drives.ReadFile(
      environment.ProgramFile(environment.texts.Text("Bfini")), platform::FileMode::kBinary);
  return file ? ReadInitialBoardText(*file)
              : BoardText{.failure = LoadFailure{LoadFault::kUnreadable}};
}

}  // namespace

Document::Document(const editor::Environment& environment)
    : environment_(environment), initial_(ReadInitialFile(environment)), board_(initial_.memory) {
  NormaliseBoard(board_, initial_.memory);
}

editor::Failure Document::Load(std::string_view contents) {
  // Without the initial board no file can be checked or repaired; it may have been mended since.
  if (!HasInitialImage()) {
    ReadInitialFileAgain();
    if (!HasInitialImage()) return editor::Report{"Rfrini", "Einierr"};
  }
  const auto board = ReadBoardText(contents, initial_);
  if (!board) {
    ReadInitialFileAgain();
    return editor::Report{ReportFileError(board.Error().fault)};
  }
  board_ = *board;
  return std::nullopt;
}

void Document::ReadInitialFileAgain() {
  BoardText initial = ReadInitialFile(environment_);
  if (!initial.failure) initial_ = initial;
}

std::optional<std::string> Document::FileText() { return WriteBoardText(board_, initial_.memory); }

std::string Document::ExchangeText() const {
  BoardMemory copy = board_;
  return WriteBoardText(copy, initial_.memory);
}

}  // namespace zarn::trunk
