/*
 * Reads the level database as one file and turns it into category definitions; it also converts
 * such lists to and from the binary content and XML. _load queues the file, o_allLoaded decodes
 * its bytes, and o_finish sets a timer that sends either the definitions or the failure.
 * m_signalTimer links these steps: it is 0 when no signal is waiting, and a reload or the
 * destructor cancels a waiting one.
 */
#include "loaders/LevelLoaderBin.h"

#include <variant>

#include "loaders/vo/levelDef/LevelDefRegistry.h"
#include "platform/data/Amf3Reader.h"
#include "platform/data/Amf3Writer.h"
#include "platform/data/Zlib.h"
#include "platform/debug/debugLog.h"

namespace morvi::loaders {

namespace {
constexpr double SIGNAL_DELAY_MS = 10;
}  // namespace

LevelLoaderBin::LevelLoaderBin(std::string mainUrl, platform::Runtime& runtime)
    : LevelLoader(std::move(mainUrl)), m_runtime(runtime), m_batchLoader(runtime) {}

LevelLoaderBin::LevelLoaderBin(std::string mainUrl, platform::Runtime& runtime,
                               std::unique_ptr<platform::AssetLoader> files)
    : LevelLoader(std::move(mainUrl)), m_runtime(runtime), m_batchLoader(std::move(files)) {}

LevelLoaderBin::~LevelLoaderBin() {
    // The timer's callback captures this, so it must not fire once the loader is gone.
    if (m_signalTimer) m_runtime.clearTimeout(m_signalTimer);
}

void LevelLoaderBin::_load(std::int32_t) {
    m_batchLoader._clear();
    // Starting over: a result still waiting for its signal is dropped.
    if (m_signalTimer) m_runtime.clearTimeout(m_signalTimer);
    m_signalTimer = 0;
    m_batchLoader._signalAllLoaded().add(
        [this](const std::vector<foundation::LoadedData>& results) { o_allLoaded(results); });
    m_batchLoader._addElement(m_mainUrl, foundation::BatchLoader::_BYTEARRAY);
    m_batchLoader._load();
}

void LevelLoaderBin::o_allLoaded(const std::vector<foundation::LoadedData>& results) {
    // One file was queued, so the first result is the database; an empty list and a result of
    // another type both count as unreadable.
    const auto* bytes = results.empty() ? nullptr : std::get_if<foundation::LoadedData::Bytes>(&results[0]._loadData);
    if (!bytes) {
        o_finish(std::nullopt, "cannot be read");
        return;
    }
    std::string error;
    std::optional<CategoryList> categories = decodeDatabaseFile(*bytes, &error);
    o_finish(std::move(categories), error);
}

void LevelLoaderBin::o_finish(std::optional<CategoryList> categories, const std::string& error) {
    if (!categories) platform::debugLog("levels", "level database %s: %s", m_mainUrl.c_str(), error.c_str());
    // The callback owns the list and a copy of the error, because the caller's own are gone when
    // it runs.
    m_signalTimer = m_runtime.setTimeout(SIGNAL_DELAY_MS, [this, categories = std::move(categories), error] {
        // Reset before dispatching, so a listener that calls _load or destroys the loader does not
        // cancel a timer that has already fired.
        m_signalTimer = 0;
        // Last: a listener may destroy the loader.
        if (categories) {
            SIGNAL_CATEGORY_DEFINISION_LOADED.dispatch(*categories);
        } else {
            SIGNAL_LOAD_FAILED.dispatch(error);
        }
    });
}

std::optional<CategoryList> LevelLoaderBin::_readExternalObject(std::span<const std::uint8_t> bytes,
                                                                std::string* error) {
    platform::Amf3Reader reader(bytes, LevelDefRegistry::instance());
    // A negative count reads as no categories.
    const std::int32_t count = reader.readInt();
    CategoryList categories;
    // Stops at the first failed read, whatever the count still promises.
    for (std::int32_t i = 0; i < count && reader.ok(); ++i) {
        if (auto category = reader.readObjectOf<CategoryDef>("a category")) categories.push_back(std::move(category));
    }
    // A count of 0 alone gives an empty list; a count of 0 followed by one more byte is an error.
    // Testing ok first keeps an earlier error from being replaced.
    if (reader.ok() && reader.bytesAvailable() != 0) reader.fail("bytes after the last category");
    if (!reader.ok()) {
        if (error) *error = "does not decode: " + reader.error();
        return std::nullopt;
    }
    return categories;
}

platform::ByteArray LevelLoaderBin::_writeExternalObject(const CategoryList& categories) {
    platform::Amf3Writer writer;
    writer.writeInt(static_cast<std::int32_t>(categories.size()));
    // Each category a value of its own, with fresh tables.
    for (const auto& category : categories) writer.writeObject(category);
    return writer.take();
}

std::shared_ptr<pugi::xml_document> LevelLoaderBin::_writeExternalXML(const CategoryList& categories) {
    auto document = std::make_shared<pugi::xml_document>();
    pugi::xml_node root = document->append_child("LevelBinLoader");
    for (const auto& category : categories) CategoryDef::_writeExternalXML(*category, root);
    return document;
}

CategoryList LevelLoaderBin::_readExternalXML(const pugi::xml_node& xml) {
    // A node that is not a document is taken as the root itself. A document without the element
    // gives a null node, which has no children, so the list comes back empty.
    const pugi::xml_node root = xml.type() == pugi::node_document ? xml.child("LevelBinLoader") : xml;
    CategoryList categories;
    for (pugi::xml_node category : root.children("CategoryDef"))
        categories.push_back(CategoryDef::_readExternalXML(category));
    return categories;
}

std::optional<CategoryList> LevelLoaderBin::decodeDatabaseFile(std::span<const std::uint8_t> file,
                                                               std::string* error) {
    // The limit, 67108864 bytes, bounds the memory a small compressed file can claim.
    const std::optional<platform::ByteArray> content = platform::Zlib::inflate(file, MAX_DATABASE_BYTES);
    if (!content) {
        if (error) *error = "does not inflate";
        return std::nullopt;
    }
    return _readExternalObject(*content, error);
}

}  // namespace morvi::loaders
