// The variant-model editor's edition B, XK5530B.
#pragma once

#include "editor/editor.h"
#include "platform/pc.h"
#include "variantb/channel_list.h"
#include "variantb/document.h"
#include "variantb/presentation.h"
#include "variantb/transfer.h"

namespace zarn::variantb {

// The members are built in the order they are declared, and later ones take earlier ones as
// arguments, so moving one up could hand over an unbuilt object.
struct Program {
  Program(const platform::FullScreenPc& pc, platform::Arguments arguments);

  editor::Environment environment;
  Document document;
  ChannelList channels;
  Presentation presentation;
  editor::Editor editor;
  Transfer transfer;
};

}  // namespace zarn::variantb
