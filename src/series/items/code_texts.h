// Codes as the lists show them from which a channel or an answer-back picks one.
#pragma once

#include <string>

#include "radio/items/channel_editors.h"
#include "series/model/model.h"

namespace zarn::series {

// Six characters: "1048.3".
std::string TwoToneText(int tenths);

radio::CodeTexts TwoToneCodeTexts(const Radio& radio);
radio::CodeTexts TxCodeTexts(const Radio& radio);

}  // namespace zarn::series
