#pragma once
// Turns the built atlases of a context into the texture database and fills
// the names classes. Plain sprites take texture ids in the order of the
// atlases and of each atlas's sprites; frames ("<base>_<two or three
// digits>") gather into one frame list per base, named by its first frame
// "<base>_000" and started by it, and the lists take animation ids in the
// order they were started.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/NamesClassWrapper.h"
#include "gstage/AtlasSource.h"
#include "gstage/GraphicsDatabase.h"
#include "platform/render/TextureRegistry.h"

namespace morvi::gstage {

class GraphicsDatabaseCreator {
public:
    // Built atlases by name, in the order of the context file.
    using Sources = std::vector<std::pair<std::string, std::shared_ptr<AtlasSource>>>;

    // Finds the names classes "<package>::Bitmap<context>Names" and
    // "<package>::Animation<context>Names" at once. The registry holds the
    // atlases and must outlive the database.
    GraphicsDatabaseCreator(platform::TextureRegistry& textures, const std::string& namesPackageName,
                            const std::string& contextName);

    void _addAtlasSources(const Sources& sources);
    // Enters the animations, fixes both tables and hands the database out; once.
    std::shared_ptr<GraphicsDatabase> _createDb();
    // The names of the names classes that these atlases did not give a
    // sprite or an animation, in name order (once the database is created).
    std::vector<std::string> _missingNames() const;

    // Ends in "_" and two or three digits, with something before the "_".
    static bool isFrameName(std::string_view name);
    // The animation a frame belongs to: its base and "_000".
    static std::string animationName(std::string_view frameName);

private:
    struct FrameList {
        std::string name;
        config::IGraphicsDatabase::FrameList frames;
    };
    void o_addAtlas(const std::string& atlasName, const AtlasSource& source);
    void o_addFrame(const std::string& name, std::shared_ptr<platform::Texture> texture);

    std::shared_ptr<GraphicsDatabase> m_database;
    config::NamesClassWrapper m_bitmapNames;
    config::NamesClassWrapper m_animationNames;
    std::vector<FrameList> m_frameLists;  // in the order they were started
    std::set<std::string, std::less<>> m_named;  // names given an id by this creator
};

}  // namespace morvi::gstage
