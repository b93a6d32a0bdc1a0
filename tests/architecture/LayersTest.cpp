// The folders of src/ include only their own layer and those below it, in
// the order the architecture gives them (platform; foundation and the stage;
// data; the game core; presentation; menus and dialogs; the application;
// the controller on top); the libraries the tools link hold only what the
// tools can link; only the platform includes SDL, GL, curl or FFmpeg. A
// failure names the file and the include.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom up. The sound and video players, the utilities and the shared
// interfaces sit with the stage: the GUI's buttons play their click sound.
const std::map<std::string, int> kLayer = {
    {"platform", 0},
    {"foundation", 1}, {"gstage", 1}, {"gui", 1}, {"fonts", 1}, {"localisation", 1}, {"config", 1},
    {"soundEngine", 1}, {"videoPlayer", 1}, {"utils", 1}, {"interfaces", 1},
    {"loaders", 2}, {"playerProfile", 2},
    {"engine", 3},
    {"graphics", 4}, {"ingame", 4},
    {"mainMenu", 5}, {"popUp", 5}, {"leaderBoard", 5}, {"achievements", 5}, {"economy", 5},
    {"app", 6},
    {"controller", 7},
};

// The one include against the layers: the settings' direction code reads
// the two pieces' cells off the rules' own record.
const std::set<std::pair<std::string, std::string>> kAllowed = {
    {"foundation/Constants.cpp", "engine/core/SettingsVO.h"},
};

// The libraries the tools link, by the sources they hold and what those may
// include: the rules engine and the level play (levelgen, morvi-sim) and the
// level database's files (levelc).
struct ToolLibrary {
    const char* name;
    std::vector<std::string> sources;
    std::vector<std::string> mayInclude;
};
const std::vector<ToolLibrary> kToolLibraries = {
    {"morvi_rules",
     {"engine/core/", "engine/gameLogic/", "engine/simulation/", "engine/boss/"},
     {"engine/core/", "engine/gameLogic/", "engine/simulation/", "engine/boss/", "engine/Achievements.h", "foundation/",
      "platform/signals/", "platform/data/", "platform/debug/"}},
    {"morvi_leveldata",
     {"loaders/ILevelLoader", "loaders/LevelLoader", "loaders/LevelSourceParser", "loaders/vo/"},
     {"loaders/ILevelLoader", "loaders/LevelLoader", "loaders/LevelSourceParser", "loaders/vo/", "foundation/",
      "platform/"}},
};

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

fs::path sourceRoot() {
    const char* fixtures = std::getenv("MORVI_TEST_FIXTURES");
    return fs::path(fixtures ? fixtures : "tests").parent_path() / "src";
}

struct Include {
    std::string file;  // under src/
    std::string header;
};

std::vector<Include> projectIncludes() {
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> found;
    const fs::path root = sourceRoot();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line))
            if (std::regex_search(line, match, quoted))
                found.push_back({fs::relative(entry.path(), root).generic_string(), match[1]});
    }
    return found;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.find('/')); }

TEST(Layers, EveryFolderOfTheSourcesHasItsLayer) {
    for (const auto& entry : fs::directory_iterator(sourceRoot())) {
        if (!entry.is_directory()) continue;
        EXPECT_TRUE(kLayer.count(entry.path().filename().string())) << entry.path().filename() << " has no layer in the table";
    }
}

TEST(Layers, AFolderIncludesOnlyItsOwnLayerAndThoseBelow) {
    const auto includes = projectIncludes();
    ASSERT_FALSE(includes.empty()) << "no sources under " << sourceRoot();
    for (const auto& [file, header] : includes) {
        const auto from = kLayer.find(folderOf(file));
        const auto to = kLayer.find(folderOf(header));
        if (from == kLayer.end() || to == kLayer.end() || kAllowed.count({file, header})) continue;
        EXPECT_LE(to->second, from->second) << file << " includes \"" << header << "\" from a layer above its own";
    }
}

TEST(Layers, TheToolsLibrariesIncludeOnlyWhatTheToolsLink) {
    const auto includes = projectIncludes();
    auto any = [](const std::vector<std::string>& prefixes, const std::string& path) {
        return std::any_of(prefixes.begin(), prefixes.end(), [&](const auto& p) { return startsWith(path, p); });
    };
    for (const ToolLibrary& library : kToolLibraries) {
        for (const auto& [file, header] : includes) {
            if (!any(library.sources, file)) continue;
            EXPECT_TRUE(any(library.mayInclude, header))
                << file << " includes \"" << header << "\", which " << library.name << " does not link";
        }
    }
}

TEST(Layers, OnlyThePlatformIncludesSdlGlCurlOrFfmpeg) {
    static const std::regex system(R"(^\s*#\s*include\s*<(SDL2?|GL|GLES2|EGL|curl|libav\w*|libsw\w*)[/._])");
    const fs::path root = sourceRoot();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string file = fs::relative(entry.path(), root).generic_string();
        if (!entry.is_regular_file() || startsWith(file, "platform/")) continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line))
            EXPECT_FALSE(std::regex_search(line, system)) << file << ": " << line;
    }
}

}  // namespace
