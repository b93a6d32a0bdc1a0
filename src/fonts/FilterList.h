#pragma once
// The filters a text or digit picture is drawn through, in the order they are
// applied. Lists are built once by the font presets and shared by every field
// of a preset; no field changes or owns one. None and an empty list both draw
// without filters, but a preset reads none as "its own list".

#include <memory>
#include <vector>

#include "platform/text/BitmapFilters.h"

namespace morvi::fonts {

using FilterList = std::shared_ptr<const std::vector<platform::BitmapFilter>>;

}  // namespace morvi::fonts
