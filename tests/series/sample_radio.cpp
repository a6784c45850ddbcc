/*
 * Builds the radios on which the tests of the model work. The two delivered files are parsed once,
 * on first use, and shared as constants; each SampleRadio takes its own copy of the image for its
 * model and normalises it. Poke then writes raw bytes, which stay as they are until the test calls
 * Normalise.
 */
#include "series/sample_radio.h"

#include "harness/temp_directory.h"
#include "series/model/channels.h"
#include "series/model/normalise.h"
#include "support/hex.h"

namespace zarn::series {

const InitialImages& DeliveredImages() {
  static const InitialImages images = [] {
    const harness::TempDirectory directory;
    directory.Install({"RPT4350L.INI", "RPT4350P.INI"});
    return InitialImages{ParseInitialFile(directory.Read("RPT4350L.INI")).value(),
                         ParseInitialFile(directory.Read("RPT4350P.INI")).value()};
  }();
  return images;
}

const std::vector<std::string>& SampleKeyLines() {
  static const std::vector<std::string> lines{
      "None@0@lLpPBF", "One@1@lLpPBF", "Two@2@lLpPBF", "Three@3@lLpPBF", "Four@4@lLpPBF",
      "Five@5@lLpPBF", "Six@6@lLpPBF", "Bank@7@LPB",   "Call@8@pPBF",    "Port@30@lLpPBF%2"};
  return lines;
}

// Members are initialised in the order of their declaration, so model must stay declared before
// image, whose initialiser reads it.
SampleRadio::SampleRadio(Model itsModel)
    : model(itsModel), image(DeliveredImages().Of(model).memory) {
  Normalise();
}

void SampleRadio::Normalise() { NormaliseImage(*this, SampleKeyLines()); }

std::string SampleRadio::Hex(Block block) const {
  return support::BytesToHex(ConstMemory(image).Sub(block).Bytes());
}

void SampleRadio::Poke(int address, std::string_view hex) {
  const auto bytes = support::HexToBytes(hex).value();
  Memory(image).Sub({address, support::Count(bytes)}).CopyFrom(bytes);
}

// Frequencies are in steps of 10 Hz: channel 16 gets 15040000, which is 150.400 MHz.
void SampleRadio::Use(int channel) { StoreRxFrequency(*this, channel, 15000000 + 2500 * channel); }

}  // namespace zarn::series
