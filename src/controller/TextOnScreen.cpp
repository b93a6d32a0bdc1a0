#include "controller/TextOnScreen.h"

#include <vector>

#include "fonts/MTextField.h"
#include "localisation/Localization.h"

namespace morvi::controller {

namespace {

void collect(const platform::Node& node, const std::string& wanted, std::vector<const fonts::MTextField*>& found) {
    if (!node.visible() || !node.active() || node.alpha() <= 0) return;
    if (const auto* field = dynamic_cast<const fonts::MTextField*>(&node)) {
        if (field->texture() && field->_getText() && *field->_getText() == wanted) found.push_back(field);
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
    std::vector<const fonts::MTextField*> found;
    collect(renderer.root(), wanted, found);
    const platform::Affine view = renderer.viewTransform();
    const double vx = renderer.config().viewport.x, vy = renderer.config().viewport.y;
    // Drawn last is in front.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        const fonts::MTextField& field = **it;
        const platform::Texture& t = *field.texture();
        const double lx = -t.pivotX() * t.scaleFactor(), ly = -t.pivotY() * t.scaleFactor();
        const platform::Affine m = view * field.worldTransform();
        const Point at{m.applyX(lx, ly) + vx, m.applyY(lx, ly) + vy};
        if (sameWidget(renderer.hitTest(at.first, at.second), field)) return at;
    }
    return std::nullopt;
}

}  // namespace morvi::controller
