/*
 * Writes the index, the category file and the single level files as XML on disk. The index and
 * category are put together as strings from the world sizes in LevelPlan, while a level goes
 * through a pugixml document filled by LevelGenerator. All of them end in one helper that replaces
 * a file only once its new text is written.
 */
#include "levelgen/LevelTreeWriter.h"

#include <fstream>
#include <system_error>

#include "levelgen/LevelPlan.h"

namespace morvi::levelgen {

namespace fs = std::filesystem;

namespace {

// Goes only into the urls inside the XML. Where files land on disk depends on the folder passed
// in.
constexpr const char* SOURCES = "asset/sources/levels/";

// Writes a neighbouring ".tmp" file and renames it over the target, so a failed write leaves the
// old file as it was. A failure can leave the temporary file behind.
bool writeText(const fs::path& path, const std::string& text) {
    std::error_code error;
    // The error is not looked at here, since a missing folder makes the open below fail.
    fs::create_directories(path.parent_path(), error);
    const fs::path temporary = path.string() + ".tmp";
    {
        // Binary mode keeps line ends as "\n" on every platform. The enclosing block closes the
        // stream before the rename, which Windows may refuse for an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        if (!out.flush()) return false;
    }
    fs::rename(temporary, path, error);
    return !error;
}

}  // namespace

// Must follow the same naming as the urls in _writeCategories, or the category would name files
// that are not there.
fs::path LevelTreeWriter::_levelPath(const fs::path& folder, std::int32_t world, std::int32_t index) {
    return folder / "classic" / ("world_" + std::to_string(world)) / ("level_" + std::to_string(index) + ".xml");
}

bool LevelTreeWriter::_writeCategories(const fs::path& folder) {
    const std::string index = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") +
                              "<!-- The level sources' index: one file per category. Paths are the game's. -->\n"
                              "<categories>\n  <category url=\"" + SOURCES +
                              "classic.xml\" categoryID=\"classic\"/>\n</categories>\n";
    std::string category = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                           "<!-- The classic category: its worlds in order, each naming its level files in order. "
                           "Written by levelgen. -->\n<category>\n";
    for (std::int32_t world = 0; world < LevelPlan::WORLDS; ++world) {
        // Icons count from 1, so world 0 gets "world1Icon" and the closing entry, after six
        // worlds, "world7Icon".
        category += "  <world type=\"playAble\" iconID=\"world" + std::to_string(world + 1) + "Icon\">\n";
        for (std::int32_t level = 0; level < LevelPlan::LEVELS_PER_WORLD[static_cast<std::size_t>(world)]; ++level)
            category += std::string("    <level url=\"") + SOURCES + "classic/world_" + std::to_string(world) +
                        "/level_" + std::to_string(level) + ".xml\"/>\n";
        category += "  </world>\n";
    }
    category += "  <world type=\"comingSoon\" iconID=\"world" + std::to_string(LevelPlan::WORLDS + 1) + "Icon\"/>\n";
    category += "</category>\n";
    // The category file is not attempted when the index fails.
    return writeText(folder / "categoryMain.xml", index) && writeText(folder / "classic.xml", category);
}

bool LevelTreeWriter::_writeLevel(const fs::path& folder, const LevelGenerator::Level& level) {
    return writeText(_levelPath(folder, level.plan.world, level.plan.index), _levelText(level));
}

std::string LevelTreeWriter::_levelText(const LevelGenerator::Level& level) {
    pugi::xml_document document;
    LevelGenerator::_writeXml(level, document);
    // pugixml may hand the text over in several chunks, so each call appends.
    struct Text : pugi::xml_writer {
        std::string text;
        void write(const void* data, std::size_t size) override {
            text.append(static_cast<const char*>(data), size);
        }
    } out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.text;
}

}  // namespace morvi::levelgen
