// levelc: compiles the level sources (the index, its category files and their
// level files) into the compressed level database the game ships.
//
//   levelc <categoryMain.xml> <categoryMain.bin>
//
// The paths inside the sources are the game's ("asset/sources/levels/..."),
// read here from the folder that holds the index. Exit 0 on success, 1 when
// the sources or the output are not usable, 2 on a bad command line; a
// failure is one line on stderr and leaves no output file behind.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <pugixml.hpp>

#include "loaders/LevelLoaderBin.h"
#include "loaders/LevelSourceParser.h"
#include "platform/data/Zlib.h"
#include "platform/runtime/AssetLoader.h"

namespace fs = std::filesystem;
using namespace morvi;

namespace {

// The game's folder of the level sources; the index lies at its top.
constexpr std::string_view SOURCES_FOLDER = "asset/sources/levels/";
constexpr std::uintmax_t MAX_FILE_BYTES = 16 * 1024 * 1024;

int fail(const std::string& reason) {
    std::fprintf(stderr, "levelc: %s\n", reason.c_str());
    return 1;
}

// Parsed as the game's batch loader parses a file; the reason without the path.
std::shared_ptr<pugi::xml_document> readXML(const fs::path& file, std::string& reason) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        reason = "not found";
        return nullptr;
    }
    if (fs::file_size(file, ec) > MAX_FILE_BYTES) {
        reason = "too large";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        reason = "cannot be read";
        return nullptr;
    }
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result parsed =
        document->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        reason = std::string("XML does not parse: ") + parsed.description() + " at byte " +
                 std::to_string(parsed.offset);
        return nullptr;
    }
    return document;
}

bool writeFile(const fs::path& file, const platform::ByteArray& bytes, std::string& reason) {
    // Whole or not at all: a half-written database must not look up to date.
    fs::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ec;
            fs::remove(temporary, ec);
            reason = "cannot write " + file.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        reason = "cannot write " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: levelc <categoryMain.xml> <categoryMain.bin>\n");
        return 2;
    }
    const fs::path indexFile = argv[1];
    const fs::path outFile = argv[2];
    const fs::path sourcesRoot = indexFile.parent_path();

    std::string reason;
    const std::shared_ptr<pugi::xml_document> index = readXML(indexFile, reason);
    if (!index) return fail(indexFile.string() + ": " + reason);

    const loaders::LevelSourceParser::FileReader read = [&sourcesRoot](const std::string& url, std::string& why) {
        const std::string_view path = url;
        if (!platform::AssetLoader::isGamePath(url) || !path.starts_with(SOURCES_FOLDER)) {
            why = "not a path under " + std::string(SOURCES_FOLDER);
            return std::shared_ptr<pugi::xml_document>();
        }
        return readXML(sourcesRoot / fs::path(std::string(path.substr(SOURCES_FOLDER.size()))), why);
    };

    try {
        const std::optional<loaders::CategoryList> tree = loaders::LevelSourceParser::_readTree(*index, read, reason);
        if (!tree) return fail(reason);
        const std::optional<platform::ByteArray> database =
            platform::Zlib::compress(loaders::LevelLoaderBin::_writeExternalObject(*tree));
        if (!database) return fail("the database does not compress");
        if (!writeFile(outFile, *database, reason)) return fail(reason);
    } catch (const std::exception& error) {
        // A text too long for the database's fields and the like.
        return fail(error.what());
    }
    return 0;
}
