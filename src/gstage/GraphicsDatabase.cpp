/*
 * Numbers textures and animations by their position in a vector, so the order of the adds decides
 * the ids, starting at 0. The name map shares ownership of the same textures. A bad id throws on
 * lookup, while an unknown name gives null.
 */
#include "gstage/GraphicsDatabase.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::gstage {

using platform::IllegalOperationError;

GraphicsDatabase::GraphicsDatabase(platform::TextureRegistry& registry) : m_registry(registry) {}

GraphicsDatabase::~GraphicsDatabase() = default;

namespace {

void refuseWhenFixed(bool fixed) {
    if (fixed) throw IllegalOperationError("texture database tables are fixed");
}

}  // namespace

// Adding one name twice gives two ids, say 0 and 1: the name then finds texture 1, while texture 0
// stays reachable by its id.
std::int32_t GraphicsDatabase::_addTexture(const std::string& name, std::shared_ptr<platform::Texture> texture) {
    refuseWhenFixed(m_fixed);
    if (!texture) throw IllegalOperationError("texture database entry without a texture: " + name);
    // Copies the pointer, because the next line moves it away.
    m_byName.insert_or_assign(name, texture);
    m_textures.push_back(std::move(texture));
    return numTextures() - 1;
}

std::int32_t GraphicsDatabase::_addAnimation(FrameList frames) {
    refuseWhenFixed(m_fixed);
    m_animations.push_back(std::move(frames));
    return numAnimations() - 1;
}

void GraphicsDatabase::_addAtlas(const std::string& atlasId) {
    refuseWhenFixed(m_fixed);
    m_atlases.push_back(atlasId);
}

void GraphicsDatabase::fixTables() {
    m_fixed = true;
    m_textures.shrink_to_fit();
    m_animations.shrink_to_fit();
}

std::shared_ptr<platform::Texture> GraphicsDatabase::_getTexture(std::int32_t id) const {
    // Negative ids are refused before the cast below, which would turn -1 into a huge index.
    if (id < 0 || id >= numTextures()) throw IllegalOperationError("texture id out of range: " + std::to_string(id));
    return m_textures[static_cast<std::size_t>(id)];
}

// The reference points into the table, so it ends with _dispose; while the tables are being
// filled, a further _addAnimation may also move the lists.
const GraphicsDatabase::FrameList& GraphicsDatabase::_getAnimation(std::int32_t id) const {
    if (id < 0 || id >= numAnimations())
        throw IllegalOperationError("animation id out of range: " + std::to_string(id));
    return m_animations[static_cast<std::size_t>(id)];
}

std::shared_ptr<platform::Texture> GraphicsDatabase::_getTextureByString(const std::string& name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

// The fixed flag stays set, so tables that were fixed cannot be filled again, and every id is out
// of range from here on.
void GraphicsDatabase::_dispose() {
    for (const std::string& atlas : m_atlases) m_registry.dispose(atlas);
    m_atlases.clear();
    m_textures.clear();
    m_animations.clear();
    m_byName.clear();
}

}  // namespace morvi::gstage
