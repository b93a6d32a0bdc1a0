#pragma once
// One page holding many named sub-textures, each a region with its trim
// frame; every sub-texture shares the page's GPU copy and the atlas's
// scale factor.

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/render/TextureRegistry.h"

namespace morvi::platform {

class TextureAtlas {
public:
    // An atlas of its own; one made by a registry also registers its sub-textures there.
    TextureAtlas(std::string id, std::shared_ptr<TexturePage> page, double scaleFactor = 1);
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    const std::string& id() const { return m_id; }
    const std::shared_ptr<TexturePage>& page() const { return m_page; }
    double scaleFactor() const { return m_scaleFactor; }

    // Id "<atlas id>_<name>", pivot from the trim. Raises IllegalOperationError
    // when the region leaves the page or the name or id is taken.
    std::shared_ptr<Texture> addSubTexture(const std::string& name, IntRect region, const TextureTrim& trim = {});
    // Null when there is none.
    std::shared_ptr<Texture> getSubTexture(const std::string& name) const;
    std::size_t numSubTextures() const { return m_subTextures.size(); }

private:
    friend class TextureRegistry;

    std::string m_id;
    std::shared_ptr<TexturePage> m_page;
    double m_scaleFactor;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_subTextures;
    std::weak_ptr<TextureRegistry::Table> m_registry;
};

}  // namespace morvi::platform
