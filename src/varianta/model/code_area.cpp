#include "varianta/model/code_area.h"

#include <vector>

#include "varianta/model/records.h"
#include "varianta/model/texts.h"

namespace zarn::varianta {
namespace {

// The last TX code that every image has. In an initial image it is empty.
constexpr Block kEmptyTxCode = kTxCodes[15];

std::vector<Byte> TxCodeReferences(ConstMemory image, int number) {
  std::vector<Byte> references;
  for (int channel = 0; channel < UsableChannelCount(image); ++channel) {
    if (!ChannelInUse(image, channel)) continue;
    for (int i = 0; i < channel::kTxCodes.size; ++i) {
      const Byte place = ChannelRecordAt(image, channel)[channel::kTxCodes[i].byte];
      if (image.Sub({place.byte, 1}).Get(variant::kCodeNumber) == number) {
        references.push_back(place);
      }
    }
  }
  for (int type = 0; type < RxCodeCount(image); ++type) {
    const Byte place = RxCodeEntryAt(image, type)[rx_code::kAnswerBack.byte];
    if (image.Get(place) == number) references.push_back(place);
  }
  return references;
}

void ForgetTxCode(Memory image, int number) {
  for (const Byte reference : TxCodeReferences(image, number)) image.Set(reference, 0);
}

// The code's bytes stay where they are until a DTMF memory or a new code takes their place; only
// its text goes, unless a code or record that remains shows it too.
void GiveUpTxCode(Memory image, int number) {
  ReleaseText(image, image.Get(TxCodeText(number - 1).number));
  ForgetTxCode(image, number);
}

}  // namespace

bool TxCodeInUse(ConstMemory image, int number) {
  return number <= TxCodeCount(image) && !TxCodeReferences(image, number).empty();
}

bool DtmfInUse(ConstMemory image, int number) {
  return number <= DtmfCount(image) &&
         image.Sub(DtmfEntryAt(number)).Get(variant::dtmf::kCount) != 0;
}

bool DtmfCountLosesData(ConstMemory image, int count) {
  for (int number = TxCodeCountBeside(count) + 1; number <= TxCodeCount(image); ++number) {
    if (TxCodeInUse(image, number)) return true;
  }
  for (int number = count + 1; number <= DtmfCount(image); ++number) {
    if (DtmfInUse(image, number)) return true;
  }
  return false;
}

void SetDtmfCount(Memory image, ConstMemory initial, int count) {
  const int oldTxCodes = TxCodeCount(image);
  const int oldCount = DtmfCount(image);
  // Set first, so that the codes given up no longer count as users of their texts.
  image.Set(kDtmfCount, count);
  const int txCodes = TxCodeCount(image);
  for (int number = oldTxCodes; number > txCodes; --number) GiveUpTxCode(image, number);
  for (int number = oldCount + 1; number <= count; ++number) {
    image.Sub(DtmfEntryAt(number)).Fill(0);
  }
  for (int index = oldTxCodes; index < txCodes; ++index) {
    image.Sub(kTxCodes[index]).CopyFrom(initial.Sub(kEmptyTxCode));
  }
}

}  // namespace zarn::varianta
