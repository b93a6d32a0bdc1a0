#pragma once
// The texture database behind config::GraphicsDatabase: a table of plain
// sprites by texture id, a table of frame lists by animation id, plain
// sprites by name, and the renderer atlases that hold them all. Its creator
// fills it in atlas order before handing it out; after that nothing is added.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/IGraphicsDatabase.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureRegistry.h"

namespace morvi::gstage {

class GraphicsDatabase : public config::IGraphicsDatabase {
public:
    // The registry holds the atlases; it must outlive the database.
    explicit GraphicsDatabase(platform::TextureRegistry& registry);
    ~GraphicsDatabase() override;

    // Filling. A plain sprite takes the next texture id and its name (a
    // later one of the same name replaces the entry); a frame list takes the
    // next animation id; an atlas is released by _dispose. Each raises
    // IllegalOperationError once the tables are fixed.
    std::int32_t _addTexture(const std::string& name, std::shared_ptr<platform::Texture> texture);
    std::int32_t _addAnimation(FrameList frames);
    void _addAtlas(const std::string& atlasId);
    // Before the database is handed out: from then on nothing is added.
    void fixTables();
    bool tablesFixed() const { return m_fixed; }

    std::shared_ptr<platform::Texture> _getTexture(std::int32_t id) const override;
    const FrameList& _getAnimation(std::int32_t id) const override;
    std::shared_ptr<platform::Texture> _getTextureByString(const std::string& name) const override;
    // Every atlas leaves the registry and the tables are dropped.
    void _dispose() override;

    std::int32_t numTextures() const { return static_cast<std::int32_t>(m_textures.size()); }
    std::int32_t numAnimations() const { return static_cast<std::int32_t>(m_animations.size()); }

private:
    platform::TextureRegistry& m_registry;
    std::vector<std::shared_ptr<platform::Texture>> m_textures;
    std::vector<FrameList> m_animations;
    std::map<std::string, std::shared_ptr<platform::Texture>, std::less<>> m_byName;
    std::vector<std::string> m_atlases;
    bool m_fixed = false;
};

}  // namespace morvi::gstage
