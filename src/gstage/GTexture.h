#pragma once
// The game's view of a renderer texture: the untrimmed size, the size in
// design pixels, the trim offset and the registration point, under the names
// the game's code uses. Everything lives in the shared platform::Texture, so
// a registration point written through one node holds for every node that
// shows the texture.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Picture.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureRegistry.h"

namespace morvi::gstage {

class GTexture {
public:
    GTexture() = delete;

    // Texture pixels, before the transparent border was trimmed in the atlas.
    static std::int32_t m_widthNoTrimed(const platform::Texture& texture) { return texture.frame().untrimmedWidth; }
    static std::int32_t m_heightNoTrimed(const platform::Texture& texture) { return texture.frame().untrimmedHeight; }
    // Design pixels: the untrimmed size times the scale factor, fraction cut.
    static std::int32_t _originalWidth(const platform::Texture& texture) { return texture.frame().originalWidth; }
    static std::int32_t _originalHeight(const platform::Texture& texture) { return texture.frame().originalHeight; }
    // Texture pixels: the pivot that centres the untrimmed picture on the node.
    static std::int32_t _offsetPivotX(const platform::Texture& texture) { return texture.frame().offsetPivotX; }
    static std::int32_t _offsetPivotY(const platform::Texture& texture) { return texture.frame().offsetPivotY; }
    // The pivot in design pixels (pivot times scale factor), as the renderer
    // uses it to draw and hit-test.
    static double _pivotXV(const platform::Texture& texture) { return texture.pivotX() * texture.scaleFactor(); }
    static double _pivotYV(const platform::Texture& texture) { return texture.pivotY() * texture.scaleFactor(); }

    // Puts the point (regX, regY) of the untrimmed picture, in fractions of
    // its size from the top-left corner, on the position of every node that
    // shows the texture: pivot = int(untrimmed × (r − 0.5) + trim offset).
    static void _setRegistrationPoint(platform::Texture& texture, double regX, double regY);

    // A texture over the whole bitmap: untrimmed, trim offset 0, pivot 0.
    // Raises IllegalOperationError when the id is live: a caller that may
    // come twice looks it up first.
    static std::shared_ptr<platform::Texture> _createFromBitmap(platform::TextureRegistry& registry,
                                                                const std::string& id,
                                                                const platform::Picture& bitmap,
                                                                double scaleFactor = 1);
    // Null when no texture of that id is live.
    static std::shared_ptr<platform::Texture> _getTextureById(const platform::TextureRegistry& registry,
                                                              const std::string& id);
};

}  // namespace morvi::gstage
