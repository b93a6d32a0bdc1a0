#pragma once
// One glyph slot of a number field: a scene node showing one picture of the
// field's glyph atlas, centred on the node.

#include <memory>
#include <string>

#include "platform/render/Node.h"
#include "platform/render/TextureAtlas.h"

namespace morvi::fonts {

class MNumber : public platform::Node {
public:
    // Shows nothing yet.
    explicit MNumber(std::shared_ptr<platform::TextureAtlas> atlas);

    // Shows the first character of n; one the atlas lacks (or none) raises.
    void _change(const std::string& n);

private:
    std::shared_ptr<platform::TextureAtlas> m_atlas;
};

}  // namespace morvi::fonts
