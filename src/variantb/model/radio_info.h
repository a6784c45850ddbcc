// What a radio says of itself when it is identified, and what a data file's header says.
#pragma once

#include <string>
#include <string_view>

#include "support/result.h"
#include "variant/model/file_header.h"
#include "variantb/model/data_file.h"
#include "variantb/model/memory_map.h"

namespace zarn::variantb {

enum class HeaderKind { kIdentity, kDataFile, kCustomisation };

// The radios of edition A, which this edition can identify but neither read nor write.
constexpr int kEditionAType = 1;

enum class ToneUnit { kNone, kEarlier, kLater };

// Three bits; the values between these name no known unit.
enum class OptionUnit { kTrunking = 2, kManDown = 3, kTwoTone = 5, kNone = 7 };

// All but the type and the comment come only with an identify answer.
struct FileHeaderInfo {
  int type = kLastVersion;
  std::string comment;  // with "?" for what cannot be printed
  std::string version;  // "3.2"
  Model model;
  bool customised = false;
  ToneUnit toneUnit = ToneUnit::kNone;
  OptionUnit optionUnit = OptionUnit::kNone;
  bool ffskUnit = false;
  bool baseMemory = false;
  bool multiMemory = false;
  bool thirdMemory = false;
  bool overVoltage = false;
  bool lowReference = false;  // 12.6 MHz rather than 12.8
};

// Unless the text file allows for the later tone unit, it counts as the earlier one.
support::Result<FileHeaderInfo, variant::HeaderFailure> ReadDataHeader(std::string_view file,
                                                                       HeaderKind kind,
                                                                       bool laterToneUnit = true);

// The later tone unit has another clock, so that a PMR radio's user tones need other dividers.
// Blank records stay as they are, and so do scaled pairs, which play alike on both units.
void ConvertTonesForRadio(Memory image, const FileHeaderInfo& radio);
void ConvertTonesFromRadio(Memory image, const FileHeaderInfo& radio);

}  // namespace zarn::variantb
