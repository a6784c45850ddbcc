// Carrying an image over to another model or data version. It is normalised afterwards.
#pragma once

#include "series/model/model.h"

namespace zarn::series {

// For these two, the radio has its new model and that model's initial image already.

// A channel keeps its frequencies, tones, name, power, lockout and scan lists; most else starts
// afresh.
void ConvertForPmrChange(const Radio& radio);
// The channels and scan lists that only the extension memory has start afresh.
void ConvertFor160Change(const Radio& radio);

// Before version 2 a channel could not be inhibited: that flag meant that it was not in use.
void ConvertVersion(const Radio& radio, Version from, Version to);

}  // namespace zarn::series
