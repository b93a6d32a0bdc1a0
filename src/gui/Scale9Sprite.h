#pragma once
// The nine-slice panel behind the dialogs: corners kept, edges stretched
// along, the centre both ways, drawn as one list of 18 textured triangles.
// Its size is fixed when it is made; the lists are built by _setTexture.

#include <memory>

#include "platform/render/Node.h"
#include "platform/render/Texture.h"

namespace morvi::gui {

class Scale9Sprite : public platform::Node {
public:
    Scale9Sprite(double widthCenter, double heightCenter, double offsetTop, double offsetBottom, double offsetLeft,
                 double offsetRight);

    // Call before the panel is first drawn.
    void _setTexture(std::shared_ptr<platform::Texture> texture);
    double _getWidth() const { return m_width; }
    double _getHeight() const { return m_height; }

private:
    double m_widthCenter, m_heightCenter;
    double m_offsetTop, m_offsetBottom, m_offsetLeft, m_offsetRight;
    double m_width, m_height;
};

}  // namespace morvi::gui
