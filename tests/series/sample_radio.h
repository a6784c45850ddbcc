// A radio with the delivered initial image, for the tests of the model.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "series/model/data_file.h"

namespace zarn::series {

constexpr Model kSmallLmr{.pmr = false, .extended = false};
constexpr Model kLargeLmr{.pmr = false, .extended = true};
constexpr Model kSmallPmr{.pmr = true, .extended = false};
constexpr Model kLargePmr{.pmr = true, .extended = true};

const InitialImages& DeliveredImages();
const std::vector<std::string>& SampleKeyLines();

struct SampleRadio {
  explicit SampleRadio(Model itsModel);

  operator Radio() { return {image, DeliveredImages().Of(model).memory, model}; }
  void Normalise();
  std::string Hex(Block block) const;
  void Poke(int address, std::string_view hex);
  // Brings the channel into use, on 150 MHz plus its number of 25 kHz steps.
  void Use(int channel);

  Model model;
  MemoryImage image;
};

}  // namespace zarn::series
