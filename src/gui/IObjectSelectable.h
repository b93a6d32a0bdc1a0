#pragma once
// Marks what the player can select; it asks for nothing.

namespace morvi::gui {

class IObjectSelectable {
public:
    virtual ~IObjectSelectable() = default;
};

}  // namespace morvi::gui
