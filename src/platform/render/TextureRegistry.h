#pragma once
// The one registry of textures by id. Ids are unique among live textures and
// atlases together: a second one under a live id is a programming error, so
// callers that may come twice look the id up first. Disposing drops the
// registry's hold; nodes that still show a texture keep it alive.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Picture.h"
#include "platform/render/Texture.h"

namespace morvi::platform {

class TextureAtlas;

class TextureRegistry {
public:
    TextureRegistry();
    ~TextureRegistry();
    TextureRegistry(const TextureRegistry&) = delete;
    TextureRegistry& operator=(const TextureRegistry&) = delete;

    // A texture over the whole picture on a page of its own: untrimmed, pivot 0.
    std::shared_ptr<Texture> createTexture(const std::string& id, const Picture& picture, double scaleFactor = 1);
    // The same over a picture of width x height that `make` draws on the
    // worker pool (see TexturePage): the texture is there at once.
    std::shared_ptr<Texture> createTexture(const std::string& id, std::int32_t width, std::int32_t height,
                                           std::function<Picture()> make, double scaleFactor = 1);
    // An atlas page; its sub-textures register as "<id>_<name>".
    std::shared_ptr<TextureAtlas> createAtlas(const std::string& id, const Picture& picture, double scaleFactor = 1);
    // The same over a page already made (off the game's thread, say).
    std::shared_ptr<TextureAtlas> createAtlas(const std::string& id, std::shared_ptr<TexturePage> page,
                                              double scaleFactor = 1);

    // Null when there is none.
    std::shared_ptr<Texture> getTexture(const std::string& id) const;
    std::shared_ptr<TextureAtlas> getAtlas(const std::string& id) const;
    // A texture, or an atlas with all its sub-textures. false when the id is not live.
    bool dispose(const std::string& id);
    std::size_t numTextures() const;

    // Pages made here that still live.
    std::vector<std::shared_ptr<TexturePage>> livePages() const;
    // The bytes of pixel copies the live pages still hold on the CPU side.
    std::size_t pixelBytesHeld() const;

private:
    friend class TextureAtlas;
    struct Table {
        std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
        std::map<std::string, std::shared_ptr<TextureAtlas>, std::less<>> atlases;
        mutable std::vector<std::weak_ptr<TexturePage>> pages;
        bool taken(const std::string& id) const { return textures.count(id) || atlases.count(id); }
        void claim(const std::string& id) const;  // raises when taken
    };
    std::shared_ptr<Texture> o_register(const std::string& id, std::shared_ptr<TexturePage> page, double scaleFactor);

    std::shared_ptr<Table> m_table;
};

}  // namespace morvi::platform
