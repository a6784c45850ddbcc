// The columns of the channel sheet, and those of the tone channels.
#include "radio/items/channel_editors.h"
#include "radio/model/channel_shift.h"
#include "radio/model/frequency.h"
#include "series/ids.h"
#include "series/items/code_texts.h"
#include "series/items/items.h"
#include "series/model/channels.h"

namespace zarn::series {
namespace {

namespace key = platform::key;
using editor::Value;

// Width of the channel's row of RX code flags: one less than the number of decode entries.
constexpr int kRxCodeCount = kDecodeEntries.count - 1;
constexpr int kHighestScramblerCode = 255;
// The value of scrmChoice at which EditScramblerCode marks the code.
constexpr int kScramblerInhibited = 2;

// Any value other than 0 counts as set and becomes 0.
void Toggle(const Value& flag) { flag.set(flag.get() != 0 ? 0 : 1); }

// The action passed along switches a flag that belongs to a bank, so toggling it on one channel
// changes the whole bank. In an unbanked image it does nothing and reports false, and another
// choice text is used.
std::string EditMarks(const RecordCell& cell, radio::Channels& channels) {
  const auto toggleTrunking = [image = cell.image](int channel) {
    if (image.Get(kUnbanked)) return false;
    const int bank = channel / radio::kBankSize;
    SetBankFlag(image, bank, !BankFlag(image, bank));
    return true;
  };
  const std::string marks =
      radio::EditChannelMarks(cell, channels,
                              {{.a = kMarkA, .b = kMarkB, .e = kMarkE},
                               cell.image.Get(kUnbanked) ? "m_chatrF" : "m_chatrB",
                               toggleTrunking});
  // The trailing letter shows rxFlag, which the space key toggles in the RX frequency cell. An
  // unused channel does not show it.
  return marks + (cell.record.inUse && cell.record.rxFlag != 0 ? "i" : "");
}

// Puts the off-step mark in a colour of its own by inserting markup in front of it and closing it
// behind. A frequency without the mark passes through unchanged.
std::string FrequencyCell(const FrequencyDigits& digits) {
  std::string text = radio::FormatFrequency(digits);
  if (!text.ends_with(radio::kOffStepMark)) return text;
  return text.insert(text.size() - radio::kOffStepMark.size(), "`g") + "`Z";
}

// Space and backspace flip two flags, while other input may be a frequency. Typing starts from the
// present frequency, or from an empty text in an unused channel. Text that does not parse as a
// frequency is dropped and nothing is stored.
std::string EditRxFrequency(const RecordCell& cell) {
  const WorkRecord& record = cell.record;
  if (cell.key == key::kSpace) Toggle(cell.Field(&WorkRecord::rxFlag));
  if (cell.key == key::kBackspace) Toggle(cell.Field(&WorkRecord::nMark));
  const auto typed =
      radio::TypeFrequency(cell, record.inUse ? radio::FormatFrequency(record.rxFrequency) : "");
  if (const auto frequency = typed ? radio::ParseFrequency(*typed) : std::nullopt) {
    StoreRxFrequency(cell.radio, cell.row, *frequency);
  }
  return FrequencyCell(record.rxFrequency) + (record.nMark != 0 ? "`en" : "");
}

std::string EditTxFrequency(const RecordCell& cell) {
  const WorkRecord& record = cell.record;
  if (cell.key == key::kSpace) Toggle(cell.Field(&WorkRecord::txInhibit));
  const std::string receive = radio::FormatFrequency(record.rxFrequency);
  // With transmission inhibited the cell shows no frequency, so typing starts from the receive
  // frequency.
  const std::string start =
      record.txInhibit != 0 ? receive : radio::FormatFrequency(record.txFrequency);
  const auto typed = radio::TypeFrequency(cell, start, {}, receive);
  if (const auto frequency = typed ? radio::ParseFrequency(*typed) : std::nullopt) {
    StoreTxFrequency(cell.radio, cell.row, *frequency);
  }
  // Inhibit comes before the comparison, so an inhibited channel shows it even where both
  // frequencies are equal. The arrow stands for a transmit frequency that is the same as the
  // receive one.
  if (record.txInhibit != 0) return " Inhibit ";
  return record.txFrequency == record.rxFrequency ? "   <-    " : FrequencyCell(record.txFrequency);
}

// A code takes precedence over a tone, and with neither the text is empty. The user tone must be
// tested before the lookup, as its number is a marker and not a place in SquelchTones.
std::string SquelchText(const Squelch& squelch) {
  if (squelch.code) return radio::SquelchCodeText(*squelch.code);
  if (!squelch.tone) return {};
  return *squelch.tone == kUserTone ? "USER" : radio::ToneText(SquelchTones()[*squelch.tone]);
}

// Serves both halves of the pair. The store action copies the radio and the record's id and
// changes the record through ChangeRecord, so the other fields are kept. The receive half goes
// through SetRx, whereas the transmit half is assigned directly.
std::string EditSquelchHalf(const RecordCell& cell, bool transmit) {
  const ToneCodePairSeries& pair = cell.record.tones;
  const Squelch own = transmit ? pair.tx : pair.rx;
  const auto store = [radio = cell.radio, id = cell.recordId, transmit](const Squelch& squelch) {
    ChangeRecord(radio, id, [&](WorkRecord& changed) {
      if (transmit) {
        changed.tones.tx = squelch;
      } else {
        changed.tones.SetRx(squelch);
      }
    });
  };
  // The editor's numbers lie one above the stored ones, to leave 0 for no tone: an absent tone
  // gives -1 + 1 = 0, and stored tone 4 is number 5, which storeTone turns back into 4. A code has
  // no number at all. Typed text that does not parse changes nothing.
  radio::EditSquelch(
      cell,
      {.tones = SquelchTones(),
       .hasUserTone = true,
       .tone = own.code ? std::nullopt : std::optional(own.tone.value_or(-1) + 1),
       .step = [store, own](int step) { store(StepSquelch(own, step)); },
       .storeTone =
           [store](int number) { store(number == 0 ? Squelch{} : Squelch{.tone = number - 1}); },
       .storeText =
           [store](std::string_view typed) {
             if (const auto squelch = ParseSquelch(typed)) store(*squelch);
           }});
  // The arrow appears in the transmit cell alone, and not when both halves are off; such a cell
  // stays empty.
  return transmit && pair.tx == pair.rx && !own.IsOff() ? " <-" : SquelchText(own);
}

std::string EditRxSquelch(const RecordCell& cell) { return EditSquelchHalf(cell, false); }
std::string EditTxSquelch(const RecordCell& cell) { return EditSquelchHalf(cell, true); }

// The lists a model has occupy the upper bits of scanBits, so the value is shifted down for the
// editor and up again for storing. If a model had 5 of 10 lists, a stored 0x280 would reach the
// editor as 0x14, and 0x14 would be stored as 0x280. Storing clears the low bits of the lists that
// the model lacks.
std::string EditScanLists(const RecordCell& cell) {
  const int count = cell.radio.model.ScanListCount();
  const int lacking = kScanLists.count - count;
  const Value all = cell.Field(&WorkRecord::scanBits);
  const Value lists{[=] { return all.get() >> lacking; },
                    [=](int bits) { all.set(bits << lacking); }};
  return radio::EditScanMembership(cell, lists, count, cell.Field(&WorkRecord::scanFlag),
                                   "m_scainc");
}

// One field holds a code's number and a flag, as flag times kSelectRefFlag plus number. If that
// constant were 128, 133 would be number 5 with the flag set; choosing number 7 would give 135,
// and clearing the flag then 7. Each setter reads the field again to keep the other part. A number
// must stay below the constant, or it would spill into the flag.
struct TxCodeReference {
  std::string operator()(const RecordCell& cell) const {
    const Value both = cell.Field(field);
    const Value number{
        [both] { return both.get() % kSelectRefFlag; },
        [both](int value) { both.set(both.get() / kSelectRefFlag * kSelectRefFlag + value); }};
    const Value flag{
        [both] { return both.get() / kSelectRefFlag; },
        [both](int value) { both.set(value * kSelectRefFlag + both.get() % kSelectRefFlag); }};
    return radio::EditCodeReference(cell,
                                    {number, flag, kCodeEntries.count, TxCodeTexts(cell.radio)});
  }

  // Which of the channel's references this editor works on, so that one type serves all three TX
  // code columns.
  int WorkRecord::*field;
};

std::string EditTwoToneCode(const RecordCell& cell) {
  return radio::EditTwoToneReference(cell, cell.Field(&WorkRecord::selectRef25),
                                     TwoToneCodeTexts(cell.radio));
}

std::string EditRxCodeRow(const RecordCell& cell) {
  return radio::EditBitRow(cell, cell.Field(&WorkRecord::bitRow), kRxCodeCount);
}

// The code can still be edited while the scrambler is inhibited; it is just shown in other markup.
std::string EditScramblerCode(const RecordCell& cell) {
  const std::string text = radio::EditRangedNumber(cell, cell.Field(&WorkRecord::scramblerCode), 1,
                                                   kHighestScramblerCode, cell.width);
  return cell.record.scrmChoice == kScramblerInhibited ? "`f" + text : text;
}

}  // namespace

// The marks editor keeps a reference to the channels, so they must outlive the returned items. The
// text after some editors matches the number of another item in ids.h: "001" is kRxFrequency,
// "003" kRxTone and "150" kFiveScanLists. Renumbering the ids would break that match. The tone
// channels reuse the squelch editors under ids of their own.
RecordItems ChannelItems(radio::Channels& channels) {
  using namespace item;
  return {
      {kChannelMarks, 3, [&channels](const RecordCell& cell) { return EditMarks(cell, channels); }},
      {kRxFrequency, 9, EditRxFrequency},
      {kTxFrequency, 9, EditTxFrequency, "001"},
      {kRxTone, 5, EditRxSquelch},
      {kTxTone, 5, EditTxSquelch, "003"},
      {kChannelName, 8, EditRecordName},
      {kChannelOption, 2, FieldChoice{&WorkRecord::onOffItem6, "m_onof2"}},
      {kRfPower, 3, FieldChoice{&WorkRecord::rfpChoice, "m_rfp"}},
      {kLockout, 4, FieldChoice{&WorkRecord::loutChoice, "m_loutL", "m_loutP"}},
      {kFiveScanLists, 7, EditScanLists},
      {kTenScanLists, 12, EditScanLists, "150"},
      {kMonitorKey, 7, FieldChoice{&WorkRecord::moniChoice, "m_moni"}},
      {kUpDownKeys, 4, FieldChoice{&WorkRecord::updnChoice, "m_updn"}},
      {kAudio1, 4, FieldChoice{&WorkRecord::audChoiceA, "m_aud"}},
      {kAudio2, 4, FieldChoice{&WorkRecord::audChoiceB, "m_aud"}},
      {kLogin, 6, FieldChoice{&WorkRecord::loginChoice, "m_loginL", "m_loginP"}},
      {kAutoReset, 5, FieldChoice{&WorkRecord::aresChoice, "m_aresL", "m_aresP"}},
      {kChannelMute, 4, FieldChoice{&WorkRecord::chmutChoice, "m_chmut"}},
      {kToneFormat, 5, FieldChoice{&WorkRecord::t5formChoice, "m_t5form"}},
      {kTxCode1, 3, TxCodeReference{&WorkRecord::selectRef17}},
      {kTxCode2, 3, TxCodeReference{&WorkRecord::selectRef18}, "017"},
      {kTxCode3, 3, TxCodeReference{&WorkRecord::selectRef19}, "017"},
      {kIdPosition, 3, FieldChoice{&WorkRecord::posChoice, "m_pos"}},
      {kRxCodeRow, 8, EditRxCodeRow},
      {kTwoToneCode, 5, EditTwoToneCode},
      {kScrambler, 5, FieldChoice{&WorkRecord::scrmChoice, "m_scrm"}},
      {kScramblerCode, 3, EditScramblerCode},

      {kToneChannelRx, 5, EditRxSquelch},
      {kToneChannelTx, 5, EditTxSquelch, "147"},
  };
}

}  // namespace zarn::series
