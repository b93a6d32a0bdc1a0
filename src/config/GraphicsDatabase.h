#pragma once
// The static texture lookups of the whole game: every call forwards to the
// database installed at start-up, once the atlases are loaded.

#include <cstdint>
#include <memory>
#include <string>

#include "config/IGraphicsDatabase.h"
#include "platform/render/Texture.h"

namespace morvi::config {

class GraphicsDatabase {
public:
    GraphicsDatabase() = delete;

    // Null uninstalls (for a fresh start in tests).
    static void _setDatabase(std::shared_ptr<IGraphicsDatabase> database);
    static const std::shared_ptr<IGraphicsDatabase>& _getDatabase();

    // Each raises IllegalOperationError before a database is installed.
    static std::shared_ptr<platform::Texture> _getTexture(std::int32_t id);
    static std::shared_ptr<platform::Texture> _getTextureByString(const std::string& name);
    static const IGraphicsDatabase::FrameList& _getAnimation(std::int32_t id);

private:
    static IGraphicsDatabase& o_installed();
};

}  // namespace morvi::config
