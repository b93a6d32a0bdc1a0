/*
 * Holds one database pointer for the whole program and forwards each lookup to it. The lookups go
 * through o_installed, which raises instead of following a null pointer, so _setDatabase has to
 * run before the first of them.
 */
#include "config/GraphicsDatabase.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::config {

namespace {

// Local to the function, so the pointer is constructed on first use, whatever the order of static
// initialisation.
std::shared_ptr<IGraphicsDatabase>& installed() {
    static std::shared_ptr<IGraphicsDatabase> database;
    return database;
}

}  // namespace

void GraphicsDatabase::_setDatabase(std::shared_ptr<IGraphicsDatabase> database) { installed() = std::move(database); }

const std::shared_ptr<IGraphicsDatabase>& GraphicsDatabase::_getDatabase() { return installed(); }

IGraphicsDatabase& GraphicsDatabase::o_installed() {
    if (!installed()) throw platform::IllegalOperationError("no texture database installed yet");
    return *installed();
}

std::shared_ptr<platform::Texture> GraphicsDatabase::_getTexture(std::int32_t id) {
    return o_installed()._getTexture(id);
}

std::shared_ptr<platform::Texture> GraphicsDatabase::_getTextureByString(const std::string& name) {
    return o_installed()._getTextureByString(name);
}

const IGraphicsDatabase::FrameList& GraphicsDatabase::_getAnimation(std::int32_t id) {
    return o_installed()._getAnimation(id);
}

}  // namespace morvi::config
