/*
 * Looks up HUD pictures by id and works out a flare's scale factor, with nullptr as the answer for
 * a picture that cannot be had, so callers must accept null.
 */
#include "ingame/HudTexture.h"


#include "config/GraphicsDatabase.h"
#include "gstage/GTexture.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/debug/debugLog.h"

namespace morvi::ingame {

std::shared_ptr<platform::Texture> HudTexture::_get(std::int32_t textureId) {
    const auto& database = config::GraphicsDatabase::_getDatabase();
    if (database && textureId >= 0) {
        try {
            return database->_getTexture(textureId);
        } catch (const platform::IllegalOperationError&) {
        }
    }
    // One flag serves all ids, so just the first miss is reported.
    static bool reported = false;
    if (!reported) {
        reported = true;
        platform::debugLog("textures", "a HUD picture is missing from the atlases (id %d)", textureId);
    }
    return nullptr;
}

// A flare 96 units wide gives 24 / 96 = 0.25; the width test keeps a zero from dividing.
double HudTexture::_flareFactor(const std::shared_ptr<platform::Texture>& flare) {
    if (!flare) return 1;
    const double width = gstage::GTexture::_originalWidth(*flare);
    return width > 0 ? FLARE_SIDE / width : 1;
}

}  // namespace morvi::ingame
