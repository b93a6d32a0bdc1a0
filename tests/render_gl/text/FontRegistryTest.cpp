// Font families from files, the device font, and what happens without them.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "TextTestFonts.h"

using namespace morvi::platform;
using namespace morvi::platform::test;
namespace fs = std::filesystem;

namespace {

// Scratch folder for font files made up by a test, removed with everything in it when the object
// goes. The process id in the name keeps test programs that run at once apart; within one process
// the name is fixed, so only one of these should be alive at a time.
class TempDir {
public:
    TempDir() : m_path(fs::temp_directory_path() / ("morvi-fonts-" + std::to_string(::getpid()))) {
        fs::create_directories(m_path);
    }
    ~TempDir() {
        // The overload with an error code reports a failed removal there instead of throwing,
        // which in a destructor would end the program.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }
    fs::path write(const std::string& name, const std::string& bytes) const {
        // The unnamed stream is closed at the end of this statement, so the bytes have left its
        // buffer before the path is handed to a reader.
        std::ofstream(m_path / name, std::ios::binary) << bytes;
        return m_path / name;
    }

private:
    fs::path m_path;
};

int lineCount(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

TEST(FontRegistry, ShippedFontsAreFoundUnderTheAssetRoot) {
    const char* before = std::getenv("MORVI_ASSET_ROOT");
    // Copied, because the setenv below may make the pointer from getenv invalid.
    const std::string saved = before ? before : "";
    ::setenv("MORVI_ASSET_ROOT", buildRoot().c_str(), 1);
    FontRegistry fonts;
    const bool device = fonts.registerDeviceFont();
    bool families = true;
    // The call stands left of && so that each family is still registered after one has failed.
    for (const char* family : GAME_FAMILIES) families = fonts.registerEmbeddedFont(family) && families;
    // The variable is put back before the first ASSERT: a failed ASSERT leaves the test at once
    // and would pass the changed root on to later tests.
    if (before) ::setenv("MORVI_ASSET_ROOT", saved.c_str(), 1);
    else ::unsetenv("MORVI_ASSET_ROOT");

    ASSERT_TRUE(device);
    ASSERT_TRUE(families);
    EXPECT_EQ(fonts.deviceFont()->regular.path.filename(), "device.ttf");
    EXPECT_TRUE(fonts.deviceFont()->bold.bytes);
    for (const char* family : GAME_FAMILIES) {
        SCOPED_TRACE(family);
        const FontFamily* f = fonts.find(family);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->regular.path.stem(), family);
        EXPECT_EQ(f->bold.path.stem(), std::string(family) + "-bold");
        EXPECT_GT(f->regular.bytes->size(), 1000u);
    }
}

TEST(FontRegistry, MissingFileFallsBackWithOneLine) {
    TempDir dir;
    FontRegistry fonts;
    ASSERT_TRUE(fonts.registerDeviceFont(shippedFonts()));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(fonts.registerEmbeddedFont("walibi-holland", dir.path()));
    EXPECT_FALSE(fonts.registerEmbeddedFont("walibi-holland", dir.path()));  // a manager made again
    const std::string err = testing::internal::GetCapturedStderr();
    // Two failed attempts for the same family give one line, so the second one stays silent.
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_NE(err.find("walibi-holland"), std::string::npos);
    EXPECT_FALSE(fonts.isRegistered("walibi-holland"));
    EXPECT_EQ(fonts.resolve("walibi-holland", false), fonts.deviceFont());

    testing::internal::CaptureStderr();
    // An empty file is refused at registration, unlike the 4000 bytes of junk further down, which
    // are accepted there.
    EXPECT_FALSE(fonts.registerFont("empty", dir.write("empty.ttf", "")));
    EXPECT_EQ(lineCount(testing::internal::GetCapturedStderr()), 1);
}

TEST(FontRegistry, ResolvesToTheFamilyOrTheDeviceFont) {
    FontRegistry fonts;
    ASSERT_TRUE(fonts.registerEmbeddedFont("troika", shippedFonts()));
    ASSERT_NE(fonts.find("troika"), nullptr);
    EXPECT_EQ(fonts.resolve("troika", false), fonts.find("troika"));
    EXPECT_EQ(fonts.resolve("unknown", false), nullptr);  // no device font yet
    // With true the device font is asked for by itself: a registered family does not stand in for
    // it, so the answer is null until one is registered.
    EXPECT_EQ(fonts.resolve("troika", true), nullptr);
    ASSERT_TRUE(fonts.registerDeviceFont(shippedFonts()));
    EXPECT_EQ(fonts.resolve("troika", false), fonts.find("troika"));
    EXPECT_EQ(fonts.resolve("troika", true), fonts.deviceFont());
    EXPECT_EQ(fonts.resolve("unknown", false), fonts.deviceFont());
    EXPECT_EQ(fonts.resolve("", false), fonts.deviceFont());
}

TEST(FontRegistry, FileThatIsNoFontDrawsWithTheDeviceFont) {
    TempDir dir;
    FontRegistry fonts;
    ASSERT_TRUE(fonts.registerDeviceFont(shippedFonts()));
    // Registration succeeds although the bytes are no font; the failure shows only when the engine
    // lays out text with the family.
    ASSERT_TRUE(fonts.registerFont("junk", dir.write("junk.ttf", std::string(4000, 'j'))));
    TtfTextEngine engine(std::move(fonts));

    testing::internal::CaptureStderr();
    const TextLayout junk = engine.layoutPlain("Hello", style("junk", 20), {});
    // A second size of the same broken file must not bring a second line.
    engine.layoutPlain("Hello again", style("junk", 30), {});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_NE(err.find("junk.ttf"), std::string::npos);

    const TextLayout device = engine.layoutPlain("Hello", style("", 20), {});
    EXPECT_GT(junk.width, 0);
    // Equal sizes show that the text was measured with the device font, which the empty family
    // name resolves to.
    EXPECT_EQ(junk.width, device.width);
    EXPECT_EQ(junk.height, device.height);
}

TEST(FontRegistry, WithoutAnyFontTextHasNoSizeAndDrawsNothing) {
    TtfTextEngine engine{FontRegistry()};
    const TextLayout layout = engine.layoutMarkup("Hello<br>there", style("troika", 20), {});
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.width, 0);
    EXPECT_EQ(layout.height, 0);
    TextBitmap bitmap(20, 20);
    engine.draw(layout, bitmap, 0, 0);
    EXPECT_EQ(std::count(bitmap.pixels.begin(), bitmap.pixels.end(), 0), 20 * 20 * 4);
    // A missing character is listed once, in order of first appearance and with blanks included:
    // "ab a" gives a, b and the blank.
    EXPECT_EQ(engine.missingGlyphs(style("troika", 20), "ab a"), U"ab ");
}
