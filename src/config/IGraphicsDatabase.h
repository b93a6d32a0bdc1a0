#pragma once
// The game's textures and animations by id: texture ids and animation ids
// run from 0 without gaps. A database owns its textures for the whole run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace morvi::config {

class IGraphicsDatabase {
public:
    using FrameList = std::vector<std::shared_ptr<platform::Texture>>;

    virtual ~IGraphicsDatabase() = default;

    // Raise IllegalOperationError for an id outside the table (-1, the id of
    // a sprite no atlas held, among them).
    virtual std::shared_ptr<platform::Texture> _getTexture(std::int32_t id) const = 0;
    virtual const FrameList& _getAnimation(std::int32_t id) const = 0;
    // A plain sprite by name; null for an unknown name or a frame's name.
    virtual std::shared_ptr<platform::Texture> _getTextureByString(const std::string& name) const = 0;
    // Releases every texture; the game never calls it.
    virtual void _dispose() = 0;
};

}  // namespace morvi::config
