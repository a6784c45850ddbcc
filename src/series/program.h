// The series editor, RPT4350.
#pragma once

#include "editor/editor.h"
#include "platform/pc.h"
#include "series/channel_list.h"
#include "series/document.h"
#include "series/presentation.h"
#include "series/transfer.h"

namespace zarn::series {

struct Program {
  Program(const platform::FullScreenPc& pc, platform::Arguments arguments);

  // The members are built in this order, and the later ones are given objects that stand above
  // them. Moving one up would hand it something not yet built.
  editor::Environment environment;
  Document document;
  Presentation presentation;
  editor::Editor editor;
  ChannelList channels;
  Transfer transfer;
};

}  // namespace zarn::series
