/*
 * Creates textures and atlases under ids that must be free in both of the table's maps, and finds
 * or drops them by id. Each creation claims its id first, then builds the page, notes it weakly in
 * the page list and stores the result. Atlases reach the same table later to register their
 * sub-textures. The page list owns nothing, so a page lives only as long as its textures, atlases
 * or other holders do.
 */
#include "platform/render/TextureRegistry.h"

#include "platform/data/IllegalOperationError.h"
#include "platform/render/TextureAtlas.h"

namespace morvi::platform {

void TextureRegistry::Table::claim(const std::string& id) const {
    if (taken(id)) throw IllegalOperationError("texture id already in use: " + id);
}

// Held by shared pointer so that atlases can watch it weakly: once the registry is gone their lock
// fails, and they go on without registering.
TextureRegistry::TextureRegistry() : m_table(std::make_shared<Table>()) {}

TextureRegistry::~TextureRegistry() = default;

std::shared_ptr<Texture> TextureRegistry::createTexture(const std::string& id, const Picture& picture,
                                                        double scaleFactor) {
    // Claimed before the page is built, so a taken id costs no pixel work. o_register depends on
    // this check, because its emplace would quietly keep an older entry.
    m_table->claim(id);
    return o_register(id, std::make_shared<TexturePage>(picture), scaleFactor);
}

std::shared_ptr<Texture> TextureRegistry::createTexture(const std::string& id, std::int32_t width, std::int32_t height,
                                                        std::function<Picture()> make, double scaleFactor) {
    // Comes before the page as well, since building the page already posts make to the worker
    // pool.
    m_table->claim(id);
    return o_register(id, std::make_shared<TexturePage>(width, height, std::move(make)), scaleFactor);
}

std::shared_ptr<Texture> TextureRegistry::o_register(const std::string& id, std::shared_ptr<TexturePage> page,
                                                     double scaleFactor) {
    m_table->pages.push_back(page);
    auto texture = std::make_shared<Texture>(id, page, IntRect{0, 0, page->width(), page->height()}, TextureTrim{},
                                             scaleFactor);
    m_table->textures.emplace(id, texture);
    return texture;
}

std::shared_ptr<TextureAtlas> TextureRegistry::createAtlas(const std::string& id, const Picture& picture,
                                                           double scaleFactor) {
    m_table->claim(id);
    // The page overload claims the id a second time, which is harmless because nothing has been
    // stored in between.
    return createAtlas(id, std::make_shared<TexturePage>(picture), scaleFactor);
}

std::shared_ptr<TextureAtlas> TextureRegistry::createAtlas(const std::string& id, std::shared_ptr<TexturePage> page,
                                                           double scaleFactor) {
    if (!page) throw IllegalOperationError("an atlas needs a page: " + id);
    m_table->claim(id);
    m_table->pages.push_back(page);
    auto atlas = std::make_shared<TextureAtlas>(id, page, scaleFactor);
    // Set here and not in the constructor, so an atlas built directly has no registry.
    atlas->m_registry = m_table;
    m_table->atlases.emplace(id, atlas);
    return atlas;
}

std::vector<std::shared_ptr<TexturePage>> TextureRegistry::livePages() const {
    std::vector<std::shared_ptr<TexturePage>> live;
    std::vector<std::weak_ptr<TexturePage>> kept;
    for (const auto& weak : m_table->pages) {
        // The lock takes a strong reference in one step, so a page found alive cannot vanish
        // before it is returned.
        if (auto page = weak.lock()) {
            live.push_back(std::move(page));
            kept.push_back(weak);
        }
    }
    // Dead entries are swept out on this occasion, which keeps the list from growing with each
    // page ever made; the list is mutable to allow it in a const method.
    m_table->pages = std::move(kept);
    return live;
}

std::size_t TextureRegistry::pixelBytesHeld() const {
    std::size_t bytes = 0;
    // Capacity counts the memory really reserved, and is 0 after a release. Asking for the pixels
    // waits for pages still being made.
    for (const auto& page : livePages()) bytes += page->pixels().capacity();
    return bytes;
}

std::shared_ptr<Texture> TextureRegistry::getTexture(const std::string& id) const {
    auto it = m_table->textures.find(id);
    return it == m_table->textures.end() ? nullptr : it->second;
}

std::shared_ptr<TextureAtlas> TextureRegistry::getAtlas(const std::string& id) const {
    auto it = m_table->atlases.find(id);
    return it == m_table->atlases.end() ? nullptr : it->second;
}

bool TextureRegistry::dispose(const std::string& id) {
    if (auto it = m_table->atlases.find(id); it != m_table->atlases.end()) {
        for (const auto& [name, texture] : it->second->m_subTextures) m_table->textures.erase(texture->id());
        // Somebody may still hold the atlas; cut off from the table, it can take new sub-textures
        // without registering them under a disposed id.
        it->second->m_registry.reset();
        m_table->atlases.erase(it);
        return true;
    }
    auto it = m_table->textures.find(id);
    if (it == m_table->textures.end()) return false;
    m_table->textures.erase(it);
    return true;
}

std::size_t TextureRegistry::numTextures() const { return m_table->textures.size(); }

}  // namespace morvi::platform
