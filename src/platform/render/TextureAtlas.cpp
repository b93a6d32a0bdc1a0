/*
 * Cuts named regions out of one shared page and keeps each as a texture under its name. An atlas
 * tied to a registry also enters the texture in that registry's table, under the full id. The tie
 * is a weak pointer, because the table already owns the atlas and a strong one would close a
 * cycle.
 */
#include "platform/render/TextureAtlas.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::platform {

TextureAtlas::TextureAtlas(std::string id, std::shared_ptr<TexturePage> page, double scaleFactor)
    : m_id(std::move(id)), m_page(std::move(page)), m_scaleFactor(scaleFactor) {
    if (!m_page) throw IllegalOperationError("texture atlas needs a page");
}

std::shared_ptr<Texture> TextureAtlas::addSubTexture(const std::string& name, IntRect region,
                                                     const TextureTrim& trim) {
    if (m_subTextures.count(name)) throw IllegalOperationError("sub-texture already in atlas " + m_id + ": " + name);
    const std::string id = m_id + "_" + name;
    auto registry = m_registry.lock();
    // Claimed before anything is stored, so a taken id throws with both maps unchanged.
    if (registry) registry->claim(id);
    auto texture = std::make_shared<Texture>(id, m_page, region, trim, m_scaleFactor);
    m_subTextures.emplace(name, texture);
    if (registry) registry->textures.emplace(id, texture);
    return texture;
}

std::shared_ptr<Texture> TextureAtlas::getSubTexture(const std::string& name) const {
    auto it = m_subTextures.find(name);
    return it == m_subTextures.end() ? nullptr : it->second;
}

}  // namespace morvi::platform
