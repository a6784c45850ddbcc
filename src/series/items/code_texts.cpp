/*
 * Makes the lists from which a code is picked. The functions returned keep the radio and unpack
 * the records when they are called, not when they are made, so a list is put together anew on each
 * call.
 */
#include "series/items/code_texts.h"

#include "editor/items/line_editor.h"
#include "series/model/records.h"
#include "support/format.h"

namespace zarn::series {

using editor::FormatNameForDisplay;
using support::Format;

// Takes tenths: 10483 gives "1048.3", and 885 gives "  88.5", padded to the same six characters.
std::string TwoToneText(int tenths) { return Format("%4d.%d", tenths / 10, tenths % 10); }

radio::CodeTexts TwoToneCodeTexts(const Radio& radio) {
  return [radio] {
    std::vector<std::string> texts;
    // Entry 0 is left out, so the first text belongs to entry 1. The TX codes below start at 0.
    for (int index = 1; index < kTwoToneEntries; ++index) {
      const WorkRecord entry = UnpackRecord(radio, {RecordKind::kDecodeEntry2, index});
      texts.push_back(Format("%s %s %s", TwoToneText(entry.twoTones.a),
                             TwoToneText(entry.twoTones.b), FormatNameForDisplay(entry.name)));
    }
    return texts;
  };
}

radio::CodeTexts TxCodeTexts(const Radio& radio) {
  return [radio] {
    // Read once per call, as it goes into the text of each code.
    const int groupDigit = radio.image.Get(radio::kGroupDigit);
    std::vector<std::string> texts;
    for (int index = 0; index < kCodeEntries.count; ++index) {
      const WorkRecord entry = UnpackRecord(radio, {RecordKind::kFiveToneCode, index});
      texts.push_back(Format("%-7s %s", radio::ToneCodeText(entry.code.digits, 0, groupDigit),
                             FormatNameForDisplay(entry.name)));
    }
    return texts;
  };
}

}  // namespace zarn::series
