/*
 * Looks a picture up in a cache by name, decodes its compiled-in bytes on a miss and stores the
 * outcome, good or not.
 */
#include "app/EmbededTextures.h"


#include "app/EmbeddedPictureData.h"
#include "platform/debug/debugLog.h"

namespace morvi::app {

std::shared_ptr<const platform::Picture> EmbededTextures::_getBitmap(const std::string& picture) {
    auto found = m_cache.find(picture);
    if (found != m_cache.end()) return found->second;
    const auto bytes = EmbeddedPictureData::_bytes(picture);
    std::optional<platform::Picture> decoded;
    std::string error = "not compiled in";
    if (!bytes.empty()) {
        error = "no picture decoder";
        if (m_decoder) decoded = m_decoder->decode(bytes.data(), bytes.size(), error);
    }
    if (!decoded || !decoded->valid()) {
        platform::debugLog("textures", "the compiled-in picture '%s' cannot be used (%s)", picture.c_str(),
                           error.c_str());
        // The 1 x 1 picture is cached like a real one, so a failure is not tried again, even with
        // a decoder set later, until the picture is disposed of.
        decoded = platform::Picture(1, 1);
    }
    auto shared = std::make_shared<const platform::Picture>(std::move(*decoded));
    m_cache.emplace(picture, shared);
    return shared;
}

// Drops only the cache's share: pixels still held elsewhere live on, and the next _getBitmap
// decodes anew.
void EmbededTextures::_disposeClass(const std::string& picture) { m_cache.erase(picture); }

void EmbededTextures::_disposeAll() { m_cache.clear(); }

}  // namespace morvi::app
