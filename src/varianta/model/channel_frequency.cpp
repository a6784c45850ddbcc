/*
 * Converts channel frequencies between text and stored digits, and keeps the transmit side in step
 * with the receive side.
 */
#include "varianta/model/channel_frequency.h"

#include <algorithm>
#include <array>

#include "radio/model/frequency.h"
#include "support/text.h"

namespace zarn::varianta {
namespace {

// In units of 10 Hz, so 500 is 5 kHz.
constexpr std::array<int, 2> kSteps{500, 625};

}  // namespace

std::string FrequencyText(ConstMemory field) { return radio::FormatFrequency(field, kSteps); }

std::optional<int> ParseChannelFrequency(std::string_view text) {
  const std::optional<int> frequency = radio::LeadingFrequency(text);
  // Reads the optional unchecked, so it may only run once a number has been found. 14500625 passes
  // by the second step, 14500100 by neither.
  const auto fits = [&](int step) { return *frequency % step == 0; };
  return frequency && std::ranges::any_of(kSteps, fits) ? frequency : std::nullopt;
}

bool TxFollowsRx(ConstMemory record) {
  return record.Get(channel::kTxFrequency) == record.Get(channel::kRxFrequency);
}

void StoreRxFrequency(Memory record, int frequency) {
  // Must come before the new receive frequency is stored, or the comparison would no longer show
  // that the two were equal.
  if (record.Get(channel::kEmpty) || TxFollowsRx(record)) StoreTxFrequency(record, frequency);
  radio::StoreFrequencyDigits(record.Sub(channel::kRxFrequency), frequency);
  record.Set(channel::kEmpty, false);
}

void StoreTxFrequency(Memory record, int frequency) {
  radio::StoreFrequencyDigits(record.Sub(channel::kTxFrequency), frequency);
  record.Set(channel::kTxInhibit, false);
}

}  // namespace zarn::varianta
