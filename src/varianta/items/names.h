// The cells that show a name, which is typed or picked from the list of all texts.
#pragma once

#include <functional>
#include <string>

#include "editor/items/item.h"
#include "editor/text_file.h"
#include "varianta/model/texts.h"

namespace zarn::varianta {

const PredefinedTexts& PredefinedTextsOf(const editor::TextFile& texts);

// `onNamed` runs when the record has been given a name, which for a pick is after this call.
std::string EditChannelText(
    const editor::Cell& cell, TextReference reference,
    const std::function<void()>& onNamed = [] {});

}  // namespace zarn::varianta
