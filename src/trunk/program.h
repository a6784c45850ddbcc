// The trunking-unit editor, XK7710.
#pragma once

#include <string>

#include "editor/editor.h"
#include "platform/pc.h"
#include "trunk/document.h"
#include "trunk/presentation.h"
#include "trunk/transfer.h"

namespace zarn::trunk {

struct Program {
  Program(const platform::FullScreenPc& pc, platform::Arguments arguments);

  editor::Environment environment;
  Document document;
  Presentation presentation;
  editor::Editor editor;
  std::string accessCode;
  Transfer transfer;
};

}  // namespace zarn::trunk
