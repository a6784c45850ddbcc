// The variant-model editor, edition A: XK5530A.
#pragma once

#include "editor/editor.h"
#include "platform/pc.h"
#include "varianta/channel_list.h"
#include "varianta/document.h"
#include "varianta/presentation.h"
#include "varianta/transfer.h"

namespace zarn::varianta {

struct Program {
  Program(const platform::FullScreenPc& pc, platform::Arguments arguments);

  // The members are constructed in this order, whatever order the initialisers have. Keep each one
  // below those its constructor takes, such as editor below presentation.
  editor::Environment environment;
  Document document;
  Presentation presentation;
  editor::Editor editor;
  ChannelList channels;
  Transfer transfer;
};

}  // namespace zarn::varianta
