/*
 * Walks the sprites of each built atlas and enters them into one database: a plain sprite gets its
 * texture id at once, while frames collect in m_frameLists until _createDb turns each list into an
 * animation. Atlases can be added only before _createDb, which gives the database away. Each id
 * also goes into the matching names class, and m_named remembers what was named so that
 * _missingNames can report the rest.
 */
#include "gstage/GraphicsDatabaseCreator.h"

#include <algorithm>
#include <cstdio>

#include "platform/data/IllegalOperationError.h"
#include "platform/debug/debugLog.h"

namespace morvi::gstage {

namespace {

// The digits after the last "_" of a frame name.
std::string_view frameNumber(std::string_view frameName) { return frameName.substr(frameName.rfind('_') + 1); }

}  // namespace

GraphicsDatabaseCreator::GraphicsDatabaseCreator(platform::TextureRegistry& textures,
                                                 const std::string& namesPackageName, const std::string& contextName)
    : m_database(std::make_shared<GraphicsDatabase>(textures)),
      m_bitmapNames(namesPackageName, "Bitmap", contextName),
      m_animationNames(namesPackageName, "Animation", contextName) {}

bool GraphicsDatabaseCreator::isFrameName(std::string_view name) {
    // For "hero_012" the last "_" is at 4 and the digits are "012"; "hero_7" fails on its single
    // digit, "_012" on having nothing before the "_".
    const std::size_t underscore = name.rfind('_');
    if (underscore == std::string_view::npos || underscore == 0) return false;
    const std::string_view digits = name.substr(underscore + 1);
    if (digits.size() < 2 || digits.size() > 3) return false;
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects a name that isFrameName accepts. The width of the number is lost, so "hero_05" and
// "hero_005" both belong to "hero_000".
std::string GraphicsDatabaseCreator::animationName(std::string_view frameName) {
    return std::string(frameName.substr(0, frameName.rfind('_'))) + "_000";
}

void GraphicsDatabaseCreator::_addAtlasSources(const Sources& sources) {
    if (!m_database) throw platform::IllegalOperationError("texture database already created");
    for (const auto& [name, source] : sources) {
        // Atlases before the failing one stay entered, since each is added as the loop reaches it.
        if (!source || !source->_atlas || !source->_atlasDefinition)
            throw platform::IllegalOperationError("atlas " + name + " is not built");
        o_addAtlas(name, *source);
    }
}

void GraphicsDatabaseCreator::o_addAtlas(const std::string& atlasName, const AtlasSource& source) {
    m_database->_addAtlas(atlasName);
    for (const std::string& name : source._atlasDefinition->_texturesList) {
        std::shared_ptr<platform::Texture> texture = source._atlas->getSubTexture(name);
        if (!texture) throw platform::IllegalOperationError("atlas " + atlasName + " has no sprite " + name);
        // A frame skips the texture table and the bitmap names; only its whole list gets an id, in
        // _createDb.
        if (isFrameName(name)) {
            o_addFrame(name, std::move(texture));
            continue;
        }
        const std::int32_t id = m_database->_addTexture(name, std::move(texture));
        m_bitmapNames._setIndex(name, id);
        m_named.insert(name);
    }
}

void GraphicsDatabaseCreator::o_addFrame(const std::string& name, std::shared_ptr<platform::Texture> texture) {
    const std::string animation = animationName(name);
    const std::string_view number = frameNumber(name);
    auto named = [&](const FrameList& list) { return list.name == animation; };
    // Nothing but zeros, "00" or "000", marks a first frame; a repeated one drops the frames
    // gathered so far.
    if (number.find_first_not_of('0') == std::string_view::npos) {
        // A first frame starts its animation afresh, in a later place.
        std::erase_if(m_frameLists, named);
        m_frameLists.push_back(FrameList{animation, {}});
    }
    auto it = std::find_if(m_frameLists.begin(), m_frameLists.end(), named);
    if (it == m_frameLists.end()) {
        platform::debugLog("textures", "frame %s comes before its first frame %s: left out", name.c_str(),
                           animation.c_str());
        return;
    }
    // Frames keep their order of arrival; their numbers are not used to sort them.
    it->frames.push_back(std::move(texture));
}

std::shared_ptr<GraphicsDatabase> GraphicsDatabaseCreator::_createDb() {
    if (!m_database) throw platform::IllegalOperationError("texture database already created");
    for (FrameList& list : m_frameLists) {
        const std::int32_t id = m_database->_addAnimation(std::move(list.frames));
        m_animationNames._setIndex(list.name, id);
        m_named.insert(list.name);
    }
    m_frameLists.clear();
    m_database->fixTables();
    // The move leaves the member null, which is what the guards here and in _addAtlasSources test.
    return std::move(m_database);
}

// Animation names enter m_named only in _createDb; before that, every field of the animation class
// that no plain sprite shares would be listed.
std::vector<std::string> GraphicsDatabaseCreator::_missingNames() const {
    std::vector<std::string> missing;
    for (const config::NamesClassWrapper* names : {&m_bitmapNames, &m_animationNames}) {
        if (!names->fields()) continue;
        for (const auto& [name, field] : *names->fields())
            if (!m_named.count(name)) missing.emplace_back(name);
    }
    std::sort(missing.begin(), missing.end());
    return missing;
}

}  // namespace morvi::gstage
