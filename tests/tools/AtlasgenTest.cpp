// atlasgen, run as the build runs it: an art tree of SVGs in; out come the
// context files and, per atlas, two pages and two atlas files that hold each
// sprite's pixels and say where they stood on its untrimmed picture.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "support/ToolRun.h"
#include "platform/data/Zlib.h"

namespace fs = std::filesystem;

using morvi::testsupport::TemporaryFolder;

namespace {


struct Outcome {
    int exitCode = -1;
    std::string stderrText;
};

// Runs the tool with its output files placed in the given folder and passes on the exit code and
// stderr; stdout is dropped. There is no PATH search, so MORVI_ATLASGEN must be a path to the
// program. If it cannot be started, the exit code is 127, which none of the tests expect.
Outcome atlasgen(const std::vector<std::string>& args, const fs::path& folder) {
    const morvi::testsupport::ToolRun run = morvi::testsupport::runTool(MORVI_ATLASGEN, args, folder);
    return {run.exitCode, run.err};
}

// Creates the missing parent folders, so a test can name a file in an atlas folder that does not
// exist yet. An existing file is replaced.
void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// An SVG of the given size with rectangles: {x, y, w, h, colour}.
struct Box {
    int x, y, w, h;
    const char* colour;
};
// Boxes are painted in list order, so a later one covers an earlier one. Their coordinates are
// pixels of the full-quality picture; an empty list gives a valid but fully transparent picture.
std::string svg(int w, int h, const std::vector<Box>& boxes) {
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                       std::to_string(h) + "\">";
    for (const Box& b : boxes)
        text += "<rect x=\"" + std::to_string(b.x) + "\" y=\"" + std::to_string(b.y) + "\" width=\"" +
                std::to_string(b.w) + "\" height=\"" + std::to_string(b.h) + "\" fill=\"" + b.colour + "\"/>";
    return text + "</svg>";
}

// Just enough PNG reading for atlasgen's own pages: 8-bit RGBA, not interlaced.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // Rows are stored top to bottom without gaps, four bytes per pixel. There is no range check,
    // so the caller must stay inside width and height.
    const std::uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

// Widening each byte before the shift matters: a byte of 0x80 or more, promoted to a signed int
// and moved up 24 bits, would not fit. The bytes 0, 0, 1, 0 give 256.
std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Walks the chunks to collect the size and the compressed data, inflates it, then undoes the row
// filters from top to bottom. Truncated data, another pixel format, a wrong inflated size or an
// unknown filter gives nullopt. Chunk checksums are not compared.
std::optional<Picture> readPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The shortest useful input is the 8-byte signature plus the header chunk: 13 bytes of data
    // and 12 bytes around them.
    if (bytes.size() < 8 + 25) return std::nullopt;
    Picture picture;
    std::vector<std::uint8_t> compressed;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so it takes 12
    // bytes more than its data. The walk ends when fewer than 12 bytes remain.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = bigEndian(&bytes[at]);
        const std::string type(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8);
        const std::uint8_t* data = &bytes[at + 8];
        // The length comes from the file, so it is checked before the data is read or copied.
        if (at + 12 + length > bytes.size()) return std::nullopt;
        if (type == "IHDR") {
            picture.width = static_cast<int>(bigEndian(data));
            picture.height = static_cast<int>(bigEndian(data + 4));
            if (data[8] != 8 || data[9] != 6 || data[12] != 0) return std::nullopt;
        } else if (type == "IDAT") {
            // The data chunks together form one zlib stream and may be cut anywhere, so they are
            // joined before inflating.
            compressed.insert(compressed.end(), data, data + length);
        }
        at += 12 + length;
    }
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
    // Each row carries one filter byte before its pixels. A 64 x 32 page has a stride of 256 and
    // must inflate to 257 * 32 = 8224 bytes.
    const std::optional<std::vector<std::uint8_t>> raw =
        morvi::platform::Zlib::inflate(compressed, (stride + 1) * static_cast<std::size_t>(picture.height));
    if (!raw || raw->size() != (stride + 1) * static_cast<std::size_t>(picture.height)) return std::nullopt;
    picture.rgba.assign(stride * static_cast<std::size_t>(picture.height), 0);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t filter = (*raw)[y * (stride + 1)];
        const std::uint8_t* line = raw->data() + y * (stride + 1) + 1;
        std::uint8_t* out = picture.rgba.data() + y * stride;
        const std::uint8_t* above = y > 0 ? out - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // a, b and c are the bytes to the left, above and above left, taken from the same
            // channel, hence the step of four. They are read from the finished output and not from
            // the filtered line, so rows and bytes must be decoded in order. Neighbours outside
            // the picture count as 0.
            const int a = i >= 4 ? out[i - 4] : 0;
            const int b = above ? above[i] : 0;
            const int c = (above && i >= 4) ? above[i - 4] : 0;
            int predicted = 0;
            switch (filter) {
                case 0: predicted = 0; break;
                case 1: predicted = a; break;
                case 2: predicted = b; break;
                case 3: predicted = (a + b) / 2; break;
                case 4: {
                    // Picks the neighbour closest to a + b - c, with ties going to a, then b. For
                    // a=10, b=20, c=12 the estimate is 18 and the distances are 8, 2 and 6, so b
                    // is the prediction.
                    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
                    break;
                }
                default: return std::nullopt;
            }
            // The sum wraps at 256, as the filter requires: 250 + 10 is stored as 4.
            out[i] = static_cast<std::uint8_t>(line[i] + predicted);
        }
    }
    return picture;
}

struct Sprite {
    int x = 0, y = 0, w = 0, h = 0;
    // -1 stands for an absent attribute, which is how an untrimmed sprite is recognised.
    int oX = -1, oY = -1, oW = -1, oH = -1;
};

struct AtlasFile {
    std::string imagePath;
    // Kept beside the map because the map sorts by name and would hide the order in which the file
    // lists its sprites.
    std::vector<std::string> order;
    std::map<std::string, Sprite> sprites;
};

// A file that does not load marks the test as failed but still returns an empty atlas, so a later
// sprites.at() throws instead of reading a made-up sprite.
AtlasFile readAtlas(const fs::path& file) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(file.c_str())) << file;
    AtlasFile atlas;
    const pugi::xml_node root = document.document_element();
    atlas.imagePath = root.attribute("imagePath").value();
    for (const pugi::xml_node node : root.children("sprite")) {
        Sprite s;
        s.x = node.attribute("x").as_int();
        s.y = node.attribute("y").as_int();
        s.w = node.attribute("w").as_int();
        s.h = node.attribute("h").as_int();
        s.oX = node.attribute("oX").as_int(-1);
        s.oY = node.attribute("oY").as_int(-1);
        s.oW = node.attribute("oW").as_int(-1);
        s.oH = node.attribute("oH").as_int(-1);
        atlas.order.push_back(node.attribute("n").value());
        atlas.sprites[node.attribute("n").value()] = s;
    }
    return atlas;
}

// Returns the names in file order and checks the scale factor of each atlas on the way. A file
// that cannot be loaded fails the test, so it cannot pass for an empty context.
std::vector<std::string> contextAtlases(const fs::path& file, const std::string& scaleFactor) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(file.c_str())) << file;
    std::vector<std::string> names;
    for (const pugi::xml_node atlas : document.child("context").children("atlas")) {
        EXPECT_EQ(atlas.attribute("scaleFactor").value(), scaleFactor);
        names.push_back(atlas.attribute("name").value());
    }
    return names;
}

// n & (n - 1) clears the lowest set bit: 64 & 63 is 0, while 96 & 95 leaves 64. Zero would pass
// that check too, so it is excluded first.
bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// Gives each test its own temporary folder, holding the art tree, the output tree and the tool's
// captured output. The folder goes away with the fixture object.
class AtlasgenRun : public ::testing::Test {
protected:
    fs::path art() const { return m_folder.path() / "art"; }
    fs::path out() const { return m_folder.path() / "out"; }
    fs::path context() const { return out() / "kontext"; }
    // Options go before the two folders, art first and output second. The vector is taken by value
    // because the folders are appended to it.
    Outcome run(std::vector<std::string> extra = {}) {
        extra.push_back(art().string());
        extra.push_back(out().string());
        return atlasgen(extra, m_folder.path());
    }

    TemporaryFolder m_folder;
};

}  // namespace

TEST_F(AtlasgenRun, WritesBothQualitiesThatGiveBackEverySprite) {
    // A red 10 x 17 block on a 40 x 30 canvas, trimmed; a panel with a
    // transparent margin, kept whole by name; one kept whole by the manifest;
    // an empty picture; frames of an animation.
    writeFile(art() / "Graphics" / "block.svg", svg(40, 30, {{5, 3, 10, 17, "#ff0000"}}));
    writeFile(art() / "Graphics" / "clickArea.svg", svg(20, 12, {}));
    // Written before frame 000, so the listing order checked below cannot come from the order of
    // creation.
    writeFile(art() / "Graphics" / "boom_001.svg", svg(16, 16, {{4, 4, 8, 8, "#00ff00"}}));
    writeFile(art() / "Graphics" / "boom_000.svg", svg(16, 16, {{6, 6, 4, 4, "#00ff00"}}));
    writeFile(art() / "GuiLinear" / "blackBg.svg", svg(60, 40, {{4, 4, 52, 32, "#000000"}}));
    writeFile(art() / "GuiLinear" / "lineA.svg", svg(24, 8, {{0, 2, 24, 4, "#0000ff"}}));
    writeFile(art() / "GuiLinear" / "atlas.xml", "<atlas><sprite n=\"lineA\" trim=\"false\"/></atlas>");
    // A file that is neither an SVG nor the manifest must not make the run fail.
    writeFile(art() / "GuiLinear" / "notes.txt", "not art");
    writeFile(art() / "Extra" / "dot.svg", svg(4, 4, {{1, 1, 2, 2, "#ffffff"}}));
    fs::create_directories(art() / "BGSkin");  // no SVG: no atlas

    const Outcome outcome = run();
    ASSERT_EQ(outcome.exitCode, 0) << outcome.stderrText;

    EXPECT_EQ(contextAtlases(context() / "kontext.xml", "1.0"),
              (std::vector<std::string>{"Graphics", "GuiLinear", "Extra"}));
    EXPECT_EQ(contextAtlases(context() / "kontext@0.5.xml", "0.5"),
              (std::vector<std::string>{"Graphics@0.5", "GuiLinear@0.5", "Extra@0.5"}));
    EXPECT_TRUE(fs::is_regular_file(context() / "contact_sheet.png"));
    // Extra is not one of the known atlas names; the run succeeds, but the tool still mentions the
    // atlas in its messages.
    EXPECT_NE(outcome.stderrText.find("\"Extra\""), std::string::npos) << outcome.stderrText;

    for (const std::string quality : {"", "@0.5"}) {
        SCOPED_TRACE(quality);
        const bool half = !quality.empty();
        for (const std::string atlasName : {"Graphics", "GuiLinear", "Extra"}) {
            const AtlasFile atlas = readAtlas(context() / atlasName / (atlasName + quality + ".xml"));
            EXPECT_EQ(atlas.imagePath, atlasName + quality + ".png");
            const std::optional<Picture> page = readPng(context() / atlasName / atlas.imagePath);
            ASSERT_TRUE(page);
            EXPECT_TRUE(isPowerOfTwo(page->width) && isPowerOfTwo(page->height));
            for (const auto& [name, s] : atlas.sprites) {
                // One pixel must remain free on all four sides of a sprite, even at the page's
                // border, so that the ring of repeated edge pixels fits there.
                EXPECT_GE(s.x, 1) << name;
                EXPECT_GE(s.y, 1) << name;
                EXPECT_LE(s.x + s.w + 1, page->width) << name;
                EXPECT_LE(s.y + s.h + 1, page->height) << name;
            }
        }

        const AtlasFile graphics = readAtlas(context() / "Graphics" / ("Graphics" + quality + ".xml"));
        // Frames listed in number order, whatever order the files were made in.
        EXPECT_EQ(graphics.order, (std::vector<std::string>{"block", "boom_000", "boom_001", "clickArea"}));
        const std::optional<Picture> page = readPng(context() / "Graphics" / graphics.imagePath);
        ASSERT_TRUE(page);

        // The full-quality numbers are the rectangle as drawn. At half size its span is widened to
        // whole pixels: x 2 to 8 and y 1 to 10, hence 6 x 9 at (2, 1) on a 20 x 15 canvas.
        const Sprite block = graphics.sprites.at("block");
        if (!half) {
            EXPECT_EQ(block.w, 10);
            EXPECT_EQ(block.h, 17);
            EXPECT_EQ(block.oX, 5);
            EXPECT_EQ(block.oY, 3);
            EXPECT_EQ(block.oW, 40);
            EXPECT_EQ(block.oH, 30);
        } else {
            // 2.5 to 7.5 across, 1.5 to 10 down: the partly covered pixels stay.
            EXPECT_EQ(block.w, 6);
            EXPECT_EQ(block.h, 9);
            EXPECT_EQ(block.oX, 2);
            EXPECT_EQ(block.oY, 1);
            EXPECT_EQ(block.oW, 20);
            EXPECT_EQ(block.oH, 15);
        }
        // Straight alpha: the block's inside is pure opaque red, and the ring
        // around it repeats its edge.
        const std::uint8_t* inside = page->at(block.x + block.w / 2, block.y + block.h / 2);
        EXPECT_EQ(std::vector<int>(inside, inside + 4), (std::vector<int>{255, 0, 0, 255}));
        if (!half) {
            // Starts one row above the block and ends one row below it, so the ring's corners are
            // included. The clamp maps these rows to the nearest real one: -1 to 0 and 17 to 16.
            for (int y = -1; y <= block.h; ++y) {
                const int sy = std::clamp(y, 0, block.h - 1);
                EXPECT_EQ(page->at(block.x - 1, block.y + y)[3], page->at(block.x, block.y + sy)[3]);
                EXPECT_EQ(page->at(block.x + block.w, block.y + y)[0], page->at(block.x + block.w - 1, block.y + sy)[0]);
            }
        }

        // A picture without visible pixels still gets an entry: one transparent pixel on the page,
        // with the real canvas size kept in oW and oH.
        const Sprite empty = graphics.sprites.at("clickArea");
        EXPECT_EQ(empty.w, 1);
        EXPECT_EQ(empty.h, 1);
        EXPECT_EQ(empty.oW, half ? 10 : 20);
        EXPECT_EQ(empty.oH, half ? 6 : 12);
        EXPECT_EQ(page->at(empty.x, empty.y)[3], 0);

        const AtlasFile gui = readAtlas(context() / "GuiLinear" / ("GuiLinear" + quality + ".xml"));
        // blackBg is kept whole by its name alone and lineA through the manifest. Both must lack
        // offset attributes, and blackBg must have its full canvas size despite the margin.
        for (const char* whole : {"blackBg", "lineA"}) {
            const Sprite s = gui.sprites.at(whole);
            EXPECT_EQ(s.oX, -1) << whole;
            EXPECT_EQ(s.oW, -1) << whole;
        }
        EXPECT_EQ(gui.sprites.at("blackBg").w, half ? 30 : 60);
        EXPECT_EQ(gui.sprites.at("blackBg").h, half ? 20 : 40);
        const std::optional<Picture> guiPage = readPng(context() / "GuiLinear" / gui.imagePath);
        ASSERT_TRUE(guiPage);
        const Sprite panel = gui.sprites.at("blackBg");
        EXPECT_EQ(guiPage->at(panel.x, panel.y)[3], 0);  // its transparent margin is kept
        EXPECT_EQ(guiPage->at(panel.x + panel.w / 2, panel.y + panel.h / 2)[3], 255);
    }
}

// The first pass has no art folder at all, the second an atlas folder without pictures. Both count
// as success: the two contexts are written, but list nothing.
TEST_F(AtlasgenRun, WithoutArtTheContextsListNoAtlas) {
    for (const bool folderExists : {false, true}) {
        SCOPED_TRACE(folderExists);
        if (folderExists) fs::create_directories(art() / "Graphics");
        const Outcome outcome = run();
        ASSERT_EQ(outcome.exitCode, 0) << outcome.stderrText;
        EXPECT_TRUE(contextAtlases(context() / "kontext.xml", "1.0").empty());
        EXPECT_TRUE(contextAtlases(context() / "kontext@0.5.xml", "0.5").empty());
        EXPECT_FALSE(fs::exists(context() / "Graphics"));
    }
}

TEST_F(AtlasgenRun, FailuresNameTheCulpritAndLeaveNoContext) {
    struct Case {
        const char* what;
        std::string file;
        std::string text;
        std::vector<std::string> options;
        // Text that must appear on stderr, so that the message points to the file or atlas at
        // fault.
        std::string named;
    };
    // With a 64-pixel page limit, the 60 x 60 and 30 x 30 pictures would fit one by one, but
    // together they cover 4500 of 4096 pixels, so the atlas is named. The 80-pixel-wide picture
    // exceeds the page by itself, so its own file is named.
    const std::vector<Case> cases = {
        {"an SVG that does not parse", "Graphics/broken.svg", "<svg", {}, "broken.svg"},
        {"an SVG without a size", "Graphics/sizeless.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", {},
         "sizeless.svg"},
        {"a bad manifest", "Graphics/atlas.xml", "<atlas><sprite n=\"a\" trim=\"maybe\"/></atlas>", {}, "atlas.xml"},
        {"an atlas too large for its page", "Graphics/big.svg", svg(60, 60, {{0, 0, 60, 60, "#ff0000"}}),
         {"--max-page", "64"}, "atlas \"Graphics\" does not fit"},
        {"a sprite larger than a page", "Graphics/huge.svg", svg(80, 10, {{0, 0, 80, 10, "#ff0000"}}),
         {"--max-page", "64"}, "huge.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's faulty file, which would otherwise make this case fail for
        // the wrong reason. The good picture written next leaves the case's own file as the cause.
        fs::remove_all(art());
        writeFile(art() / "Graphics" / "fine.svg", svg(30, 30, {{0, 0, 30, 30, "#00ff00"}}));
        writeFile(art() / c.file, c.text);
        // A context left by an earlier good run must not survive a failed one.
        writeFile(context() / "kontext.xml", "<context/>");
        const Outcome outcome = run(c.options);
        // Failures while working on the art end with 1; a wrong command line ends with 2, as the
        // last test checks.
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_NE(outcome.stderrText.find(c.named), std::string::npos) << outcome.stderrText;
        EXPECT_FALSE(fs::exists(context() / "kontext.xml"));
        EXPECT_FALSE(fs::exists(context() / "kontext@0.5.xml"));
    }
}

// Covers too few and too many folders, a page limit of 100, an option without its value and an
// unknown option.
TEST_F(AtlasgenRun, BadCommandLines) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"only-one"}, {"a", "b", "c"}, {"--max-page", "100", "a", "b"}, {"--max-page"}, {"--what", "a", "b"}}) {
        EXPECT_EQ(atlasgen(args, m_folder.path()).exitCode, 2);
    }
}
