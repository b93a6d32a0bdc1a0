#pragma once
// Atlas pictures by sprite name for the views and effects. A missing atlas
// or name gives no picture (the node then draws nothing) instead of
// stopping the level.

#include <memory>
#include <string>

#include "config/IGraphicsDatabase.h"
#include "platform/render/Texture.h"

namespace morvi::graphics {

class Textures {
public:
    Textures() = delete;

    static std::shared_ptr<platform::Texture> _byName(const std::string& name);
    // The numbered pictures of a sheet such as "boomClassic_000"; empty when missing.
    static const config::IGraphicsDatabase::FrameList& _frames(const std::string& animationName);
};

}  // namespace morvi::graphics
