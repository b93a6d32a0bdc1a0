#pragma once
// Builds a renderer atlas from an atlas document and its picture: one
// sub-texture per `sprite`, with the trim read from oX, oY, oW and oH, so
// that a trimmed sprite lands where its untrimmed picture would stand.

#include <cstdint>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/render/Picture.h"
#include "platform/render/Rect.h"
#include "platform/render/TextureAtlas.h"
#include "platform/render/TextureFrame.h"
#include "platform/render/TextureRegistry.h"

namespace morvi::gstage {

class AtlasCreator {
public:
    // One `sprite` element as read: numbers cut toward zero, the optional
    // trim -1 where absent (or written as -1), x, y, w and h 0 where absent.
    struct Sprite {
        std::string name;
        platform::IntRect region;
        platform::TextureTrim trim;
    };

    // The registry must outlive the creator.
    explicit AtlasCreator(platform::TextureRegistry& textures);

    // The atlas under the id atlasName, its sub-textures "<atlasName>_<n>".
    // Raises IllegalOperationError when a side of the picture is not a
    // power of two, when checkSprites finds a fault, or when the id is taken.
    // A page already made from the picture is used as it is.
    std::shared_ptr<platform::TextureAtlas> _createAtlas(const std::string& atlasName, const pugi::xml_document& xml,
                                                         const platform::Picture& bitmap, double scaleFactor,
                                                         std::shared_ptr<platform::TexturePage> page = nullptr);

    // Doubling from 1 reaches it exactly; 0 is not.
    static bool isPowerOfTwo(std::int32_t size);
    static Sprite readSprite(const pugi::xml_node& sprite);
    // Empty when every sprite of the document lies on a picture of that size
    // and no name comes twice; else what is wrong.
    static std::string checkSprites(const pugi::xml_document& xml, std::int32_t width, std::int32_t height);

private:
    platform::TextureRegistry& m_textures;
};

}  // namespace morvi::gstage
