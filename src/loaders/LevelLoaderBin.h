#pragma once
// Loads the level tree from the compressed level database: one zlib stream
// holding a big-endian category count and that many AMF3 category values.
// The definitions signal comes 10 ms after the file is decoded, never from
// within _load. A file that cannot be read, inflated or decoded is reported
// in the debug output and on SIGNAL_LOAD_FAILED instead, so that start-up can
// fall back rather than wait for ever.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/BatchLoader.h"
#include "foundation/LoadedData.h"
#include "loaders/LevelLoader.h"
#include "platform/data/ByteArray.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::loaders {

class LevelLoaderBin : public LevelLoader {
public:
    // Inflated size a database may have.
    static constexpr std::size_t MAX_DATABASE_BYTES = std::size_t{64} * 1024 * 1024;

    // The runtime must outlive the loader.
    LevelLoaderBin(std::string mainUrl, platform::Runtime& runtime);
    // Reads through the given files instead of the game's (a test's stand-in).
    LevelLoaderBin(std::string mainUrl, platform::Runtime& runtime, std::unique_ptr<platform::AssetLoader> files);
    ~LevelLoaderBin() override;

    // loadCanals has no effect: there is one file. A second call starts over.
    void _load(std::int32_t loadCanals = 1) override;

    // The reason, one line.
    platform::Signal<const std::string&> SIGNAL_LOAD_FAILED;

    // The count and the categories, from uncompressed database content; nullopt
    // (and the reason in error) when it is damaged or anything follows the last category.
    static std::optional<CategoryList> _readExternalObject(std::span<const std::uint8_t> bytes,
                                                           std::string* error = nullptr);
    // Uncompressed; the database file is its zlib compression. Every level must hold its XML.
    static platform::ByteArray _writeExternalObject(const CategoryList& categories);
    // A document whose root element is "LevelBinLoader".
    static std::shared_ptr<pugi::xml_document> _writeExternalXML(const CategoryList& categories);
    // From the "LevelBinLoader" element (or a document holding it).
    static CategoryList _readExternalXML(const pugi::xml_node& xml);

    // A whole database file: inflate, then _readExternalObject.
    static std::optional<CategoryList> decodeDatabaseFile(std::span<const std::uint8_t> file,
                                                          std::string* error = nullptr);

private:
    void o_allLoaded(const std::vector<foundation::LoadedData>& results);
    void o_finish(std::optional<CategoryList> categories, const std::string& error);

    platform::Runtime& m_runtime;
    foundation::BatchLoader m_batchLoader;
    platform::TimerId m_signalTimer = 0;
};

}  // namespace morvi::loaders
