// One row of one of the radio's tables in decoded form. A kind of record uses only its own fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "radio/model/digits.h"
#include "series/model/model.h"
#include "series/model/tone_code_pair.h"
#include "series/model/two_tone.h"

namespace zarn::series {

enum class RecordKind {
  kChannelL,
  kChannelP,
  kFiveToneCode,
  kDecodeEntry5,
  kDecodeEntry2,
  kScanList,
  kDtmfMemory,
  kToneChannel,
};

struct RecordId {
  RecordKind kind;
  int index;
};

constexpr RecordId ChannelId(Model model, int channel) {
  return {model.pmr ? RecordKind::kChannelP : RecordKind::kChannelL, channel};
}

// The decode entry that has no code or tones of its own.
constexpr int kGroupEntry = 0;
// With the group entry.
constexpr int kTwoToneEntries = kTwoTones.count + 1;

// A reference to a code entry is its number from 1, or 0 for none, plus this for the mark "L".
constexpr int kSelectRefFlag = 100;

// The answer-back of a decode entry: one of three choices, or this plus a code entry from 0.
constexpr int kAbcChoices = 3;
constexpr int kAbcFirstCode = 100;

using FrequencyDigits = std::array<std::uint8_t, 3>;

// A choice is the place in the list that the user sees; 0 is off in an on/off item.
struct WorkRecord {
  bool inUse = true;  // only a channel can be out of use
  int nameFlag = 0;   // whether the name is shown; a scan list always shows its name
  std::string name;

  // Channels; a tone channel has only the tones.
  FrequencyDigits rxFrequency{};
  FrequencyDigits txFrequency{};
  ToneCodePairSeries tones;
  int rxFlag = 0;
  int txInhibit = 0;
  int nMark = 0;
  int onOffItem6 = 0;
  int rfpChoice = 0;
  int loutChoice = 0;
  int scanBits = 0;  // ten bits, of which list 1 has the highest
  int scanFlag = 0;
  int aresChoice = 0;
  int loginChoice = 0;
  int moniChoice = 0;
  int audChoiceA = 0;
  int audChoiceB = 0;
  int updnChoice = 0;
  int chmutChoice = 0;
  int t5formChoice = 0;
  int selectRef17 = 0;
  int selectRef18 = 0;
  int selectRef19 = 0;
  int selectRef25 = 0;
  int posChoice = 0;
  int bitRow = 0;  // eight bits; a code entry has seven
  int scrmChoice = 0;
  int scramblerCode = 0;

  // Code entries; a five-tone decode entry has the code too, and a mask with it.
  radio::ToneCode code;
  int onOffItem67 = 0;
  int onOffItem68 = 0;
  int onOffItem69 = 0;
  int onOffItem70 = 0;

  // Decode entries.
  TwoTones twoTones;
  int t2gcallChoice = 0;
  int idDecFlag = 0;
  int bellChoice = 0;
  int onOffItem85 = 0;
  int abcRef = 0;
  int onOffItem87 = 0;
  int beepChoice = 0;
  int onOffItem89 = 0;
  int audmodChoice = 0;
  int stunChoice = 0;
  int scansChoice = 0;

  // Scan lists.
  int scanmChoice = 0;

  // DTMF memories.
  std::array<std::uint8_t, 8> dtmfDigits{};
  int dtmfCount = 0;
};

}  // namespace zarn::series
