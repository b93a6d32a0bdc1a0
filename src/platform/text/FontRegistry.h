#pragma once
// Font families by name, each a regular face and, where the family has one,
// a bold face, with the files' bytes held in memory. The device font
// (DejaVu Sans, shipped beside the game) draws what a caller asks to be
// drawn with the device's fonts, and every family that is not registered.
// A font file that cannot be read gives one line on stderr and no entry, so
// its family falls back to the device font; nothing here raises.
//
// Shipped files live in asset/fonts/ under the asset root: <family>.ttf or
// <family>.otf, and optionally <family>-bold.ttf or .otf; the device font is
// the family "device".

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace morvi::platform {

struct FontFile {
    std::filesystem::path path;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
};

struct FontFamily {
    std::string name;
    FontFile regular;
    FontFile bold;  // no bytes: bold is drawn by emboldening the regular face
};

class FontRegistry {
public:
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{32} * 1024 * 1024;
    static constexpr const char* DEVICE_FAMILY = "device";

    // The folder of the shipped fonts: <asset root>/asset/fonts.
    static std::filesystem::path shippedFontsDir();

    // Registers (or replaces) the family from its files; false, with one
    // stderr line, when the regular file cannot be read. An unreadable bold
    // file is reported and left out.
    bool registerFont(const std::string& family, const std::filesystem::path& regular,
                      const std::filesystem::path& bold = {});
    // The family's shipped files in dir (the shipped fonts folder by default).
    bool registerEmbeddedFont(const std::string& family);
    bool registerEmbeddedFont(const std::string& family, const std::filesystem::path& dir);
    // The device font: the shipped "device" family in dir.
    bool registerDeviceFont();
    bool registerDeviceFont(const std::filesystem::path& dir);
    bool registerDeviceFont(const std::filesystem::path& regular, const std::filesystem::path& bold);

    bool isRegistered(const std::string& family) const { return m_families.count(family) != 0; }
    const FontFamily* find(const std::string& family) const;
    const FontFamily* deviceFont() const { return m_device ? &*m_device : nullptr; }
    // What draws the family: the device font when asked for or when the
    // family is not registered; null when there is no device font either.
    const FontFamily* resolve(const std::string& family, bool deviceFonts) const;

    // One stderr line on a face that cannot be used, once per file.
    void reportUnusable(const std::filesystem::path& path, const std::string& reason) const;

private:
    bool o_load(const std::filesystem::path& path, FontFile& out, const char* fallback) const;
    static std::filesystem::path o_shippedFile(const std::filesystem::path& dir, const std::string& stem);

    std::map<std::string, FontFamily> m_families;
    std::unique_ptr<FontFamily> m_device;
    mutable std::set<std::string> m_reported;
};

}  // namespace morvi::platform
