/*
 * Registration finds a family's files, reads each whole into memory, and stores the family only
 * when its regular face has loaded. A bold face that fails is left without bytes and does not stop
 * the registration. Lookup tries the named families first unless the device font is asked for,
 * then falls back to the device font. Failures go through one reporting routine that remembers the
 * paths it has named.
 */
#include "platform/text/FontRegistry.h"

#include <fstream>
#include <system_error>

#include "platform/debug/debugLog.h"
#include "platform/runtime/AssetLoader.h"

namespace morvi::platform {

namespace fs = std::filesystem;

namespace {
constexpr const char* FALLBACK_FAMILY = "its family is drawn with the device font";
constexpr const char* FALLBACK_BOLD = "bold is drawn by emboldening the regular face";
constexpr const char* FALLBACK_DEVICE = "there is no device font to fall back on";
}  // namespace

fs::path FontRegistry::shippedFontsDir() { return AssetLoader::assetRoot() / "asset" / "fonts"; }

fs::path FontRegistry::o_shippedFile(const fs::path& dir, const std::string& stem) {
    std::error_code ec;
    for (const char* ext : {".ttf", ".otf"}) {
        fs::path p = dir / (stem + ext);
        if (fs::is_regular_file(p, ec)) return p;
    }
    return dir / (stem + ".ttf");  // reported under the name it was looked for by
}

void FontRegistry::reportUnusable(const fs::path& path, const std::string& reason) const {
    // Keyed by path alone, so a second, different reason for the same file is not logged.
    if (!m_reported.insert(path.string()).second) return;
    debugLog("text", "font %s: %s", path.string().c_str(), reason.c_str());
}

bool FontRegistry::o_load(const fs::path& path, FontFile& out, const char* fallback) const {
    std::error_code ec;
    // The error code form does not throw; a missing file ends up here too.
    const auto size = fs::file_size(path, ec);
    if (ec) {
        reportUnusable(path, std::string("cannot be read; ") + fallback);
        return false;
    }
    if (size == 0 || size > MAX_FILE_BYTES) {
        reportUnusable(path, std::string(size == 0 ? "is empty; " : "is too large; ") + fallback);
        return false;
    }
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    // The read must deliver the full size measured above; a file that has become shorter since
    // then counts as unreadable.
    if (!in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(size))) {
        reportUnusable(path, std::string("cannot be read; ") + fallback);
        return false;
    }
    // Filled in only after a complete read, so a failed load leaves the face with null bytes,
    // which for bold means emboldening the regular face.
    out.path = path;
    out.bytes = std::move(bytes);
    return true;
}

bool FontRegistry::registerFont(const std::string& family, const fs::path& regular, const fs::path& bold) {
    FontFamily f;
    f.name = family;
    // The family is built aside, so a failed regular face leaves an earlier registration of the
    // same name in place.
    if (!o_load(regular, f.regular, FALLBACK_FAMILY)) return false;
    if (!bold.empty()) o_load(bold, f.bold, FALLBACK_BOLD);
    m_families[family] = std::move(f);
    return true;
}

bool FontRegistry::registerEmbeddedFont(const std::string& family) {
    return registerEmbeddedFont(family, shippedFontsDir());
}

bool FontRegistry::registerEmbeddedFont(const std::string& family, const fs::path& dir) {
    const fs::path bold = o_shippedFile(dir, family + "-bold");
    std::error_code ec;
    // Bold is optional, so a missing one is passed as an empty path and goes unreported, while a
    // missing regular file is passed on and reported.
    return registerFont(family, o_shippedFile(dir, family), fs::is_regular_file(bold, ec) ? bold : fs::path());
}

bool FontRegistry::registerDeviceFont() { return registerDeviceFont(shippedFontsDir()); }

bool FontRegistry::registerDeviceFont(const fs::path& dir) {
    const fs::path bold = o_shippedFile(dir, std::string(DEVICE_FAMILY) + "-bold");
    std::error_code ec;
    return registerDeviceFont(o_shippedFile(dir, DEVICE_FAMILY), fs::is_regular_file(bold, ec) ? bold : fs::path());
}

bool FontRegistry::registerDeviceFont(const fs::path& regular, const fs::path& bold) {
    auto f = std::make_unique<FontFamily>();
    f->name = DEVICE_FAMILY;
    if (!o_load(regular, f->regular, FALLBACK_DEVICE)) return false;
    if (!bold.empty()) o_load(bold, f->bold, FALLBACK_BOLD);
    // This destroys the previous device font, so pointers obtained earlier from deviceFont or
    // resolve must not be kept across it.
    m_device = std::move(f);
    return true;
}

const FontFamily* FontRegistry::find(const std::string& family) const {
    const auto it = m_families.find(family);
    return it == m_families.end() ? nullptr : &it->second;
}

const FontFamily* FontRegistry::resolve(const std::string& family, bool deviceFonts) const {
    if (!deviceFonts)
        if (const FontFamily* f = find(family)) return f;
    return deviceFont();
}

}  // namespace morvi::platform
