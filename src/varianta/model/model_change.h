// Starting an image from a model's initial image, and carrying one over to another model.
#pragma once

#include "varianta/model/image_record.h"
#include "varianta/model/texts.h"

namespace zarn::varianta {

// With no channel in use.
ImageRecord NewImage(const ImageRecord& initial, variant::Model model);

// `initial` belongs to the new model. Between LMR and PMR only the maker area, the comment and
// the extended area survive; between Simple and Multi, all that a Simple radio has.
void ChangeModel(ImageRecord& record, const ImageRecord& initial, variant::Model model,
                 const PredefinedTexts& predefined);

}  // namespace zarn::varianta
