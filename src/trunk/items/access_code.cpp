#include "editor/items/line_editor.h"
#include "editor/sheets/control.h"
#include "support/arithmetic.h"
#include "support/text.h"
#include "trunk/ids.h"
#include "trunk/items/items.h"
#include "trunk/model/exchange.h"

namespace zarn::trunk {
namespace {

std::string EditAccessCode(const editor::Cell& cell, std::string& accessCode) {
  const editor::Field field{.width = kAccessCodeLength, .text = accessCode, .masked = true};
  if (field.OpensOn(cell.key) || cell.key == platform::key::kSpace) {
    const auto typed = cell.tools.lineEditor.EditField(cell.sheet, field, cell.key);
    if (typed && IsAccessCode(*typed)) {
      accessCode = *typed;
      cell.tools.control.PostBack();
    }
  }
  return support::Repeat('*', support::Count(accessCode));
}

}  // namespace

editor::Items<> AccessCodeItems(std::string& accessCode) {
  return {{item::kAccessCode, 24,
           [&accessCode](const editor::Cell& cell) { return EditAccessCode(cell, accessCode); }}};
}

}  // namespace zarn::trunk
