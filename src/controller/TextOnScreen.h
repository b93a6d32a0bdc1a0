#pragma once
// Finds where a text stands on screen, as a player reading it would: the
// front-most visible text field showing it whose centre a tap would reach
// (its own button or widget takes the tap there). A text beginning with "#"
// is a text key, read in the current language.

#include <optional>
#include <string>
#include <utility>

#include "platform/render/Renderer.h"

namespace morvi::controller {

class TextOnScreen {
public:
    using Point = std::pair<double, double>;

    TextOnScreen() = delete;

    // The stage point to tap, or none.
    static std::optional<Point> _find(platform::Renderer& renderer, const std::string& text);
};

}  // namespace morvi::controller
