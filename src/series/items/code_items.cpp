// What the radio sends: DTMF memories, TX codes and the two-tone call.
#include "editor/text_file.h"
#include "radio/items/setting_editors.h"
#include "radio/items/tones.h"
#include "radio/items/value_editors.h"
#include "series/ids.h"
#include "series/items/items.h"
#include "series/model/signalling_records.h"

namespace zarn::series {
namespace {

using radio::CallTone;
using radio::RealValue;

// Two digits go into each element of dtmfDigits, so 8 elements would take 16 digits. Digits and
// count are stored in one change, because the count tells how many of the digits are valid.
std::string EditDtmfDigits(const RecordCell& cell) {
  const std::string digits = radio::DtmfText(cell.record.dtmfDigits, cell.record.dtmfCount);
  if (const auto typed =
          radio::TypeDtmf(cell, digits, 2 * support::Count(cell.record.dtmfDigits))) {
    cell.ChangeWith([&](WorkRecord& changed) {
      changed.dtmfCount = radio::StoreDtmfText(changed.dtmfDigits, *typed);
    });
  }
  return digits;
}

// The flags behind the code's last digit stand out.
std::string EditTxCodeFlags(const RecordCell& cell) {
  // The code's length is where the markup goes in: after a code of 5 digits it stands before the
  // sixth flag. This relies on the row having one character per flag, and on the code being no
  // longer than the row.
  const std::string code = radio::ToneCodeText(cell.record.code.digits, 0, 0);
  return radio::EditBitRow(cell, cell.Field(&WorkRecord::bitRow), radio::kLongestCode)
      .insert(code.size(), "`g");
}

// The kind of call is not a field of its own but is derived from the record by IsSingleTone and
// changed by SetSingleTone. The getter unpacks the record anew, so that it does not depend on the
// copy that came with the cell.
std::string EditKindOfCall(const RecordCell& cell) {
  const auto isSingle = [cell] {
    return IsSingleTone(UnpackRecord(cell.radio, cell.recordId)) ? 1 : 0;
  };
  const auto setSingle = [cell](int single) {
    cell.ChangeWith([single](WorkRecord& changed) { SetSingleTone(changed, single != 0); });
  };
  return EditChoice(cell, "m_t2encT", {isSingle, setSingle});
}

// Wraps an editor so that it runs for a two-tone call alone. For a single tone the cell reports
// that it is not available, and the wrapped editor sees no key. The test uses the record that came
// with the cell.
auto OfSecondTone(std::function<std::string(const editor::Cell&)> action) {
  return [action = std::move(action)](const RecordCell& cell) {
    if (!IsSingleTone(cell.record)) return action(cell);
    return radio::ItemNotAvailable(cell, cell.tools.texts.Text("R2te"));
  };
}

}  // namespace

// Both cells of the second tone are wrapped by OfSecondTone, while those of the first work for
// either kind of call. The lengths lie at fixed addresses of the image and not in a record.
RecordItems CodeItems() {
  using namespace item;
  return {
      {kDtmfDigits, 17, EditDtmfDigits},

      {kTxCode, 7, EditCode},
      {kTxCodeFlags, 7, EditTxCodeFlags},
      {kTxCodeName, 8, EditRecordName},
      {kTxOptionA, 3, FieldChoice{&WorkRecord::onOffItem67, "m_onof2"}},
      {kTxOptionB, 3, FieldChoice{&WorkRecord::onOffItem68, "m_onof2"}},
      {kTxOptionC, 3, FieldChoice{&WorkRecord::onOffItem69, "m_onof2"}},
      {kTxOptionD, 3, FieldChoice{&WorkRecord::onOffItem70, "m_onof2"}},

      {kKindOfCall, 10, EditKindOfCall},
      {kFirstTone, 10, CallTone{kToneWords[0]}},
      {kFirstToneLength, 10, RealValue{{0x05D}, 10}},
      {kSecondTone, 10, OfSecondTone(CallTone{kToneWords[1]})},
      {kSecondToneLength, 10, OfSecondTone(RealValue{{0x11A}, 10})},
  };
}

}  // namespace zarn::series
