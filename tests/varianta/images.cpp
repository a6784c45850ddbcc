/*
 * Builds the images the tests start from: an initial file is read through a temporary directory,
 * and a blank or extended image is made from its record. The extended form is normalised as its
 * last step, so a test that pokes bytes afterwards sees them stay as written until it normalises
 * again.
 */
#include "varianta/images.h"

#include "harness/temp_directory.h"
#include "support/format.h"
#include "support/hex.h"
#include "varianta/model/channel_frequency.h"
#include "varianta/model/model_change.h"
#include "varianta/model/normalise.h"
#include "varianta/model/records.h"

namespace zarn::varianta {

InitialImage InitialOf(variant::Model model) {
  const std::string name = support::Format("XK5530A%d.INI", model.Index());
  const harness::TempDirectory directory;
  directory.Install({name});
  return ReadInitialFile(directory.Read(name)).value();
}

ImageRecord BlankImage(variant::Model model) { return NewImage(InitialOf(model).record, model); }

ImageRecord ExtendedImage(variant::Model model, std::string_view signature) {
  ImageRecord record = BlankImage(model);
  const Memory image(record.memory);
  // The third version digit is twice the model index, plus one with an extended area: index 3 goes
  // from 0160 to 0170.
  ++record.version[2];
  image.Set(kExtendedText, true);
  image.Set(kExtendedTextSignature, signature);
  image.Set(kExtendedLabel, "Text 1.0");
  for (const int address : {0x11FE, 0x13FE, 0x15FE, 0x17FE}) Poke(image, address, "01");
  NormaliseImage(image, InitialOf(model).record.memory);
  return record;
}

void UseChannel(Memory image, int channel) {
  // The unit is 10 Hz: channel 20 gives 15050000, which is 150.500 MHz.
  StoreRxFrequency(image.Sub(ChannelRecordAt(image, channel)), 15000000 + 2500 * channel);
}

std::string Hex(ConstMemory image, int address, int size) {
  return support::BytesToHex(image.Sub({address, size}).Bytes());
}

void Poke(Memory image, int address, std::string_view hex) {
  const auto bytes = support::HexToBytes(hex).value();
  image.Sub({address, support::Count(bytes)}).CopyFrom(bytes);
}

}  // namespace zarn::varianta
