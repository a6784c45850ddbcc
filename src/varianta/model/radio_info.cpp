/*
 * Reads the version and comment from a file's header and compares the flags found there with an
 * image. The version is split in two: its first two digits must match the editor's, and the last
 * two become the flags that WriteRefusal later holds against the image.
 */
#include "varianta/model/radio_info.h"

#include <algorithm>

#include "support/decimal.h"
#include "support/hex.h"
#include "support/text.h"
#include "varianta/model/data_file.h"
#include "varianta/model/records.h"

namespace zarn::varianta {
namespace {

using variant::HeaderFailure;
using variant::HeaderFault;

// The version's four digits as two bytes, of which the second repeats the image's model flags.
constexpr Bit kUnknownFlag{.byte = 1, .bit = 7};
// The bits sit where they do in the image's byte 3. In "0260" the second byte is 0x60, which means
// PMR and Multi without extended text.
constexpr Bit kPmrFlag{.byte = 1, .bit = kPmr.bit};
constexpr Bit kMultiFlag{.byte = 1, .bit = kMulti.bit};
constexpr Bit kExtendedTextFlag{.byte = 1, .bit = kExtendedText.bit};

}  // namespace

support::Result<FileHeaderInfo, variant::HeaderFailure> ReadDataHeader(
    std::string_view file, std::string_view editorVersion) {
  const auto header = variant::ParseVariantHeader(file);
  if (!header) return header.Error();
  if (!SameRadioVersion(header->version, editorVersion))
    return HeaderFailure{HeaderFault::kOtherVersion};

  const std::string comment = header->rest.substr(0, kComment.size);
  // A line that is too short gives a shorter comment, which this count catches.
  if (support::Count(comment) < kComment.size ||
      !std::ranges::all_of(comment, support::IsPrintable)) {
    return HeaderFailure{HeaderFault::kDamaged};
  }
  // Relies on ParseVariantHeader having accepted only a version of hexadecimal digits.
  const auto bytes = *support::HexToBytes(header->version);
  const ConstMemory flags(bytes);
  if (flags.Get(kUnknownFlag)) return HeaderFailure{HeaderFault::kBadFlags};
  return FileHeaderInfo{.version = header->version,
                        .radioVersion = support::LeadingInteger(header->version.substr(0, 2)),
                        .model = {.pmr = flags.Get(kPmrFlag), .multi = flags.Get(kMultiFlag)},
                        .extendedText = flags.Get(kExtendedTextFlag),
                        .comment = comment};
}

std::optional<std::string_view> WriteRefusal(ConstMemory image, const FileHeaderInfo& radio) {
  // Tested first, so it decides the message when the model differs too.
  if (image.Get(kExtendedText) != radio.extendedText) return "Recust";
  if (ModelOf(image) != radio.model) return "Rdifm";
  return std::nullopt;
}

}  // namespace zarn::varianta
