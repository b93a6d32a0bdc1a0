// atlasgen: turns the SVG art into the game's texture atlases.
//
//   atlasgen [--max-page N] <art folder> <output folder>
//
// Every folder <art folder>/<atlas>/ that holds SVG files is one atlas; each
// <sprite>.svg is one sprite, its size the SVG's own width and height (or its
// viewBox) in design pixels. An optional <atlas>/atlas.xml names sprites to
// store untrimmed (see ArtManifest.h). Written under <output folder>/kontext/:
//
//   kontext.xml, kontext@0.5.xml           the context files, atlases in the game's order
//   <atlas>/<atlas>.xml and .png           full size
//   <atlas>/<atlas>@0.5.xml and .png       half size
//   contact_sheet.png                      every sprite with its name, for people
//
// With no art folder, or no SVG in it, the contexts list no atlas. An atlas is
// one page with power-of-two sides of at most N pixels (4096 by default; a
// note says when a page passes 2048). Exit 0 on success, 1 when the art or
// the output is not usable (one line on stderr naming the file or atlas; the
// context files are then removed, so the build step runs again), 2 on a bad
// command line.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ArtManifest.h"
#include "AtlasXml.h"
#include "ContactSheet.h"
#include "MaxRectsPacker.h"
#include "PngFile.h"
#include "RgbaImage.h"
#include "SpriteFrame.h"
#include "SvgArt.h"

namespace fs = std::filesystem;
using namespace morvi::atlasgen;

// The sanitizer builds run this tool too: fontconfig, under cairo's text,
// keeps its configuration to the end of the process, which is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// Pixels between two sprites on a page; half of it rings each sprite with its
// own extruded edge.
constexpr int PADDING = 2;
constexpr int DEFAULT_MAX_PAGE = 4096;
constexpr int LARGE_PAGE = 2048;

struct Failure {
    std::string message;
};

struct Sprite {
    std::string name;
    bool keepWhole = false;
    SvgPicture picture;
};

struct Atlas {
    std::string name;
    fs::path folder;
    std::vector<Sprite> sprites;
};

void note(const std::string& text) { std::fprintf(stderr, "atlasgen: note: %s\n", text.c_str()); }

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure{"cannot read " + file.string()};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeText(const fs::path& file, const std::string& text) {
    const fs::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::error_code ec;
            fs::remove(temporary, ec);
            throw Failure{"cannot write " + file.string()};
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) throw Failure{"cannot write " + file.string() + ": " + ec.message()};
}

// The atlas folders that hold at least one SVG, with their SVG files in name order.
std::map<std::string, std::vector<fs::path>> findArt(const fs::path& artFolder) {
    std::map<std::string, std::vector<fs::path>> art;
    std::error_code ec;
    if (!fs::is_directory(artFolder, ec)) return art;
    for (const fs::directory_entry& folder : fs::directory_iterator(artFolder, ec)) {
        if (!folder.is_directory()) continue;
        std::vector<fs::path> svgs;
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path(), ec))
            if (file.is_regular_file() && file.path().extension() == ".svg") svgs.push_back(file.path());
        if (svgs.empty()) continue;
        const std::string name = folder.path().filename().string();
        if (name.find('@') != std::string::npos)
            throw Failure{"atlas folder \"" + name + "\": an atlas name holds no \"@\" (the game cuts it there)"};
        std::sort(svgs.begin(), svgs.end(),
                  [](const fs::path& a, const fs::path& b) { return a.stem().string() < b.stem().string(); });
        art[name] = std::move(svgs);
    }
    if (ec) throw Failure{"cannot list " + artFolder.string() + ": " + ec.message()};
    return art;
}

ArtManifest readManifest(const fs::path& folder) {
    const fs::path file = folder / MANIFEST_FILE;
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    std::string reason;
    std::optional<ArtManifest> manifest = parseManifest(readText(file), reason);
    if (!manifest) throw Failure{file.string() + ": " + reason};
    return *manifest;
}

Atlas loadAtlas(const std::string& name, const fs::path& folder, const std::vector<fs::path>& svgs, int maxPage) {
    const ArtManifest manifest = readManifest(folder);
    Atlas atlas{name, folder, {}};
    for (const fs::path& svg : svgs) {
        Sprite sprite;
        sprite.name = svg.stem().string();
        sprite.keepWhole = manifest.isKeptWhole(sprite.name);
        std::string reason;
        if (!SvgArt::render(svg.string(), maxPage, sprite.picture, reason))
            throw Failure{svg.string() + ": " + reason};
        const RgbaImage& full = sprite.picture.full;
        if (sprite.keepWhole && (full.width % 2 != 0 || full.height % 2 != 0))
            note(name + "/" + sprite.name + " is stored untrimmed at an odd size (" + std::to_string(full.width) +
                 " x " + std::to_string(full.height) + "): at half size its untrimmed size reads one pixel larger");
        atlas.sprites.push_back(std::move(sprite));
    }
    for (const std::string& listed : manifest.keepWhole) {
        const bool present = std::any_of(atlas.sprites.begin(), atlas.sprites.end(),
                                         [&](const Sprite& s) { return s.name == listed; });
        if (!present) note((folder / MANIFEST_FILE).string() + " lists \"" + listed + "\", which has no SVG here");
    }
    return atlas;
}

// One quality of an atlas: packs it, writes its picture and its atlas file.
PixelSize writeQuality(const Atlas& atlas, const fs::path& folder, bool half, int maxPage) {
    std::vector<AtlasEntry> entries;
    std::vector<PixelSize> sizes;
    for (const Sprite& sprite : atlas.sprites) {
        const RgbaImage& image = half ? sprite.picture.half : sprite.picture.full;
        const PixelRect opaque = opaqueBounds(image.pixels.data(), image.width, image.height);
        if (opaque.empty() && !half) note(atlas.name + "/" + sprite.name + " is fully transparent");
        AtlasEntry entry;
        entry.name = sprite.name;
        entry.frame = spriteFrame(image.width, image.height, opaque, sprite.keepWhole);
        sizes.push_back({entry.frame.region.w, entry.frame.region.h});
        entries.push_back(std::move(entry));
    }
    const std::string name = qualityName(atlas.name, half);
    const std::optional<PackedPage> packed = packPage(sizes, PADDING, maxPage);
    if (!packed)
        throw Failure{"atlas \"" + name + "\" does not fit on a page of " + std::to_string(maxPage) + " x " +
                      std::to_string(maxPage) + " pixels; split its art into another atlas folder"};
    if (packed->width > LARGE_PAGE || packed->height > LARGE_PAGE)
        note("atlas \"" + name + "\" needs a page of " + std::to_string(packed->width) + " x " +
             std::to_string(packed->height) + ", larger than " + std::to_string(LARGE_PAGE));

    RgbaImage page(packed->width, packed->height);
    for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
        const RgbaImage& image = half ? atlas.sprites[i].picture.half : atlas.sprites[i].picture.full;
        const PixelRect& place = packed->places[i];
        entries[i].x = place.x;
        entries[i].y = place.y;
        blitExtruded(page, image, entries[i].frame.region, place.x, place.y, PADDING / 2);
    }
    const std::string imagePath = name + ".png";
    std::string reason;
    if (!PngFile::write((folder / imagePath).string(), page, reason))
        throw Failure{(folder / imagePath).string() + ": " + reason};
    writeText(folder / (name + ".xml"), atlasDocument(imagePath, entries));
    return {packed->width, packed->height};
}

int usage() {
    std::fprintf(stderr, "usage: atlasgen [--max-page N] <art folder> <output folder>\n");
    return 2;
}

int run(const fs::path& artFolder, const fs::path& outputFolder, int maxPage) {
    const fs::path contextFolder = outputFolder / std::string(CONTEXT_NAME);
    const fs::path fullContext = contextFolder / (qualityName(CONTEXT_NAME, false) + ".xml");
    const fs::path halfContext = contextFolder / (qualityName(CONTEXT_NAME, true) + ".xml");
    try {
        std::error_code ec;
        fs::create_directories(contextFolder, ec);
        if (ec) throw Failure{"cannot create " + contextFolder.string() + ": " + ec.message()};

        const std::map<std::string, std::vector<fs::path>> art = findArt(artFolder);
        std::vector<std::string> names;
        for (const auto& [name, svgs] : art) names.push_back(name);
        names = contextOrder(names);
        if (names.empty()) note("no SVG art under " + artFolder.string() + ": the contexts list no atlas");

        std::vector<Atlas> atlases;
        std::map<std::string, std::string> atlasOfSprite;
        for (const std::string& name : names) {
            const bool shipped =
                std::find(SHIPPED_ATLASES.begin(), SHIPPED_ATLASES.end(), name) != SHIPPED_ATLASES.end();
            if (!shipped) note("atlas \"" + name + "\" is not one of the game's four; it is listed after them");
            atlases.push_back(loadAtlas(name, artFolder / name, art.at(name), maxPage));
            for (const Sprite& sprite : atlases.back().sprites) {
                const auto [it, fresh] = atlasOfSprite.emplace(sprite.name, name);
                if (!fresh)
                    note("sprite \"" + sprite.name + "\" is in both " + it->second + " and " + name +
                         "; the game keeps the one in " + name);
            }
        }

        std::vector<ContactSheet::Atlas> sheet;
        for (const Atlas& atlas : atlases) {
            const fs::path folder = contextFolder / atlas.name;
            fs::create_directories(folder, ec);
            if (ec) throw Failure{"cannot create " + folder.string() + ": " + ec.message()};
            const PixelSize full = writeQuality(atlas, folder, false, maxPage);
            const PixelSize half = writeQuality(atlas, folder, true, maxPage);
            std::printf("atlasgen: %s: %zu sprites, page %d x %d, half size %d x %d\n", atlas.name.c_str(),
                        atlas.sprites.size(), full.w, full.h, half.w, half.h);
            ContactSheet::Atlas entry{atlas.name, {}};
            for (const Sprite& sprite : atlas.sprites) entry.sprites.push_back({sprite.name, &sprite.picture.full});
            sheet.push_back(std::move(entry));
        }
        const fs::path sheetFile = contextFolder / "contact_sheet.png";
        std::string reason;
        if (!ContactSheet::write(sheetFile.string(), sheet, reason)) throw Failure{sheetFile.string() + ": " + reason};

        // The contexts last, so that they are the newest files of the step.
        std::vector<std::string> halfNames;
        for (const std::string& name : names) halfNames.push_back(qualityName(name, true));
        writeText(fullContext, contextDocument(names, "1.0"));
        writeText(halfContext, contextDocument(halfNames, "0.5"));
        return 0;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "atlasgen: %s\n", failure.message.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "atlasgen: %s\n", error.what());
    }
    std::error_code ec;
    fs::remove(fullContext, ec);
    fs::remove(halfContext, ec);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    int maxPage = DEFAULT_MAX_PAGE;
    std::vector<std::string_view> paths;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--max-page") {
            if (i + 1 >= args.size()) return usage();
            const std::string value(args[++i]);
            char* end = nullptr;
            const long parsed = std::strtol(value.c_str(), &end, 10);
            if (end == value.c_str() || *end != '\0' || parsed < 1 || parsed > 16384 ||
                !isPowerOfTwo(static_cast<int>(parsed)))
                return usage();
            maxPage = static_cast<int>(parsed);
        } else if (!args[i].empty() && args[i][0] == '-') {
            return usage();
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.size() != 2) return usage();
    return run(fs::path(paths[0]), fs::path(paths[1]), maxPage);
}
