/*
 * Builds the level tree from separate XML files in three stages: the index names the category
 * files, those name the level files, and the levels complete the tree. Each stage has its own
 * batch loader, and its callback queues the next one. m_categoryPairs and m_levelPairs remember
 * what was asked for, and the position in them travels as user data so that results can be
 * matched. A run ends in o_finish or o_fail, which send their signal straight away.
 */
#include "loaders/LevelLoaderXML.h"

#include <algorithm>
#include <variant>

#include "loaders/LevelSourceParser.h"
#include "platform/debug/debugLog.h"

namespace morvi::loaders {

namespace {

using Document = std::shared_ptr<pugi::xml_document>;

// Each result back at the place its user data names, whatever order the loads
// finished in; a file that did not load leaves its place empty.
std::vector<Document> byPlace(const std::vector<foundation::LoadedData>& results, std::size_t count) {
    std::vector<Document> documents(count);
    for (const foundation::LoadedData& result : results) {
        const double place = result._userData.asNumber(-1);
        const auto* xml = std::get_if<foundation::LoadedData::Xml>(&result._loadData);
        // The range is checked before the cast, because a negative double has no valid size_t
        // value. With count 3, place 2 fills the last slot, while 3 and the fallback -1 are
        // ignored.
        if (xml && place >= 0 && place < static_cast<double>(count))
            documents[static_cast<std::size_t>(place)] = *xml;
    }
    return documents;
}

// "" when every place is filled, else which files are missing.
template <class Pair, class Url>
std::string missing(const std::vector<Document>& documents, const std::vector<Pair>& pairs, Url url) {
    std::size_t count = 0;
    std::string first;
    for (std::size_t i = 0; i < documents.size(); ++i) {
        if (documents[i]) continue;
        if (count++ == 0) first = url(pairs[i]);
    }
    if (count == 0) return {};
    std::string reason = first + " did not load";
    // The first is already named, so three missing files give "(and 2 more)".
    if (count > 1) reason += " (and " + std::to_string(count - 1) + " more)";
    return reason;
}

}  // namespace

LevelLoaderXML::LevelLoaderXML(std::string mainUrl, platform::Runtime& runtime)
    : LevelLoader(std::move(mainUrl)), m_indexLoader(runtime), m_categoryLoader(runtime), m_levelLoader(runtime) {}

// The source is called once for each stage, as every batch loader takes its own files object.
LevelLoaderXML::LevelLoaderXML(std::string mainUrl, const FileSource& files)
    : LevelLoader(std::move(mainUrl)), m_indexLoader(files()), m_categoryLoader(files()), m_levelLoader(files()) {}

void LevelLoaderXML::_load(std::int32_t loadCanals) {
    m_indexLoader._clear();
    m_categoryLoader._clear();
    m_levelLoader._clear();
    m_categoryPairs.clear();
    m_levelPairs.clear();
    // A run broken off midway may have left a partial tree.
    m_tree.clear();
    // Fewer than one at a time would never finish.
    m_loadCanals = std::max<std::int32_t>(loadCanals, 1);
    m_indexLoader._signalAllLoaded().add(
        [this](const std::vector<foundation::LoadedData>& results) { o_indexLoaded(results); });
    m_indexLoader._addElement(m_mainUrl, foundation::BatchLoader::_XML);
    m_indexLoader._load();
}

void LevelLoaderXML::o_indexLoaded(const std::vector<foundation::LoadedData>& results) {
    const auto* index = results.empty() ? nullptr : std::get_if<foundation::LoadedData::Xml>(&results[0]._loadData);
    if (!index) {
        o_fail("the index did not load");
        return;
    }
    std::string reason;
    std::optional<std::vector<LoadedDataCategoryPair>> pairs = LevelSourceParser::_categoryPairs(**index, reason);
    if (!pairs) {
        o_fail(reason);
        return;
    }
    m_categoryPairs = std::move(*pairs);
    // An index without categories is a success with an empty list, not a failure.
    if (m_categoryPairs.empty()) {
        o_finish();
        return;
    }
    m_categoryLoader._signalAllLoaded().add(
        [this](const std::vector<foundation::LoadedData>& loaded) { o_categoriesLoaded(loaded); });
    for (std::size_t i = 0; i < m_categoryPairs.size(); ++i)
        m_categoryLoader._addElement(m_categoryPairs[i]._url, foundation::BatchLoader::_XML, platform::Value(i));
    // Category files come one at a time; the caller's loadCanals applies to the level files.
    m_categoryLoader._load(1);
}

void LevelLoaderXML::o_categoriesLoaded(const std::vector<foundation::LoadedData>& results) {
    const std::vector<Document> files = byPlace(results, m_categoryPairs.size());
    // One missing file fails the whole load, so no partial tree is sent.
    if (std::string reason = missing(files, m_categoryPairs, [](const auto& pair) { return pair._url; });
        !reason.empty()) {
        o_fail(reason);
        return;
    }
    // Files are added in index order, so the tree does not depend on which load finished first.
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string reason;
        std::optional<std::vector<LoadedDataWorldGroupLevelsPair>> named =
            LevelSourceParser::_addCategory(m_tree, *files[i], m_categoryPairs[i]._categoryID, reason);
        if (!named) {
            o_fail(m_categoryPairs[i]._url + ": " + reason);
            return;
        }
        // One flat list for all categories: if the first names 2 levels and the second 3, they
        // take places 0 to 1 and 2 to 4.
        m_levelPairs.insert(m_levelPairs.end(), named->begin(), named->end());
    }
    if (m_levelPairs.empty()) {
        o_finish();
        return;
    }
    m_levelLoader._signalAllLoaded().add(
        [this](const std::vector<foundation::LoadedData>& loaded) { o_levelsLoaded(loaded); });
    for (std::size_t j = 0; j < m_levelPairs.size(); ++j)
        m_levelLoader._addElement(m_levelPairs[j]._loadedURL, foundation::BatchLoader::_XML, platform::Value(j));
    m_levelLoader._load(m_loadCanals);
}

void LevelLoaderXML::o_levelsLoaded(const std::vector<foundation::LoadedData>& results) {
    std::vector<Document> files = byPlace(results, m_levelPairs.size());
    if (std::string reason = missing(files, m_levelPairs, [](const auto& pair) { return pair._loadedURL; });
        !reason.empty()) {
        o_fail(reason);
        return;
    }
    for (std::size_t j = 0; j < files.size(); ++j) {
        std::string reason;
        if (!LevelSourceParser::_addLevel(m_tree, m_levelPairs[j], std::move(files[j]), reason)) {
            o_fail(reason);
            return;
        }
    }
    o_finish();
}

void LevelLoaderXML::o_finish() {
    // Held here: a listener may load again or destroy the loader.
    const CategoryList tree = std::move(m_tree);
    // A moved-from list has no promised content. Clear it before the dispatch, or a load begun by
    // a listener could lose its tree.
    m_tree.clear();
    SIGNAL_CATEGORY_DEFINISION_LOADED.dispatch(tree);
}

// Callers return straight after this, as a listener may already have destroyed the loader.
void LevelLoaderXML::o_fail(const std::string& reason) {
    platform::debugLog("levels", "level sources %s: %s", m_mainUrl.c_str(), reason.c_str());
    m_tree.clear();
    SIGNAL_LOAD_FAILED.dispatch(reason);
}

}  // namespace morvi::loaders
