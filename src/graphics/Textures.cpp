/*
 * Looks up pictures and frame lists in the current graphics database, turning each missing step
 * into a null picture or an empty list.
 */
#include "graphics/Textures.h"

#include "config/AnimationkontextNames.h"
#include "config/GraphicsDatabase.h"

namespace morvi::graphics {

std::shared_ptr<platform::Texture> Textures::_byName(const std::string& name) {
    const auto& database = config::GraphicsDatabase::_getDatabase();
    if (!database) return nullptr;
    return database->_getTextureByString(name);
}

// The result is a reference, so the empty list is static and outlives the call.
const config::IGraphicsDatabase::FrameList& Textures::_frames(const std::string& animationName) {
    static const config::IGraphicsDatabase::FrameList none;
    const auto& database = config::GraphicsDatabase::_getDatabase();
    if (!database) return none;
    const auto& fields = config::AnimationkontextNames::_fields();
    const auto field = fields.find(animationName);
    // A negative index counts as missing, like an unknown name.
    if (field == fields.end() || *field->second < 0) return none;
    try {
        return database->_getAnimation(*field->second);
    } catch (const std::exception&) {
        // A lookup that throws also ends as an empty list, so callers need only check for
        // emptiness.
        return none;
    }
}

}  // namespace morvi::graphics
