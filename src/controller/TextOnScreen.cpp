#include "controller/TextOnScreen.h"

#include <algorithm>
#include <vector>

#include "fonts/MNumberField.h"
#include "fonts/MTextField.h"
#include "localisation/Localization.h"

namespace morvi::controller {

namespace {

// A text found: its field, and the point to tap in the frame of a node.
struct Found {
    const platform::Node* field;
    const platform::Node* frame;
    double x, y;
};

void collect(const platform::Node& node, const std::string& wanted, std::vector<Found>& found) {
    if (!node.visible() || !node.active() || node.alpha() <= 0) return;
    if (const auto* field = dynamic_cast<const fonts::MTextField*>(&node)) {
        if (field->texture() && field->_getText() && *field->_getText() == wanted) {
            const platform::Texture& t = *field->texture();
            found.push_back({field, field, -t.pivotX() * t.scaleFactor(), -t.pivotY() * t.scaleFactor()});
        }
    }
    // A number (the coin counter's): its middle glyph, which stands centred on its node.
    if (const auto* number = dynamic_cast<const fonts::MNumberField*>(&node);
        number && !wanted.empty() && number->_value() == wanted && !number->_getNumbers().empty()) {
        const auto& glyphs = number->_getNumbers();
        found.push_back({number, glyphs[(std::min(wanted.size(), glyphs.size()) - 1) / 2].get(), 0, 0});
    }
    for (std::size_t i = 0; i < node.numChildren(); ++i) collect(*node.getChildAt(i), wanted, found);
}

// The hit node belongs to the widget the text is part of (its parent).
bool sameWidget(const platform::Node* hit, const platform::Node& field) {
    return hit && field.parent() && field.parent()->contains(*hit);
}

}  // namespace

std::optional<TextOnScreen::Point> TextOnScreen::_find(platform::Renderer& renderer, const std::string& text) {
    const std::string wanted =
        !text.empty() && text.front() == '#' ? localisation::Localization::_getLocalization(text) : text;
    std::vector<Found> found;
    collect(renderer.root(), wanted, found);
    const platform::Affine view = renderer.viewTransform();
    const double vx = renderer.config().viewport.x, vy = renderer.config().viewport.y;
    // Drawn last is in front.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        const platform::Affine m = view * it->frame->worldTransform();
        const Point at{m.applyX(it->x, it->y) + vx, m.applyY(it->x, it->y) + vy};
        if (sameWidget(renderer.hitTest(at.first, at.second), *it->field)) return at;
    }
    return std::nullopt;
}

}  // namespace morvi::controller
