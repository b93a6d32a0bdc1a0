/*
 * Runs a chain of callbacks: _load starts the context loader, o_onContext queues the atlases it
 * names, and o_startAtlases keeps loaders running up to the limit. Each finished loader reaches
 * o_onAtlas, which builds the atlas, frees its place for the next and counts m_pending down. At
 * zero o_createDatabase joins the sources and dispatches the result. m_inFlight limits the
 * loading, while m_pending decides when all is done.
 */
#include "gstage/TextureCreator.h"


#include "gstage/GraphicsDatabaseCreator.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/debug/debugLog.h"

namespace morvi::gstage {

namespace {

// "kontext@0.5" -> "kontext".
std::string baseName(const std::string& name) { return name.substr(0, name.find('@')); }

}  // namespace

TextureCreator::TextureCreator(platform::Runtime& runtime, platform::AssetLoader& files,
                               platform::TextureRegistry& textures, const platform::PictureDecoder& decoder,
                               bool disposeBitmapDataSources)
    : m_runtime(runtime),
      m_files(files),
      m_textures(textures),
      m_decoder(decoder),
      m_disposeBitmapDataSources(disposeBitmapDataSources),
      m_atlasCreator(textures) {}

// The timer callbacks hold this, so none may fire after the creator is gone.
TextureCreator::~TextureCreator() {
    for (platform::TimerId timer : m_pauses) m_runtime.clearTimeout(timer);
}

void TextureCreator::_load(const std::string& namesPackageName, const std::string& externalDataPath,
                           const std::string& contextName, std::int32_t maxParalerLoads, std::int32_t timeOutDispose,
                           double scaleFactor) {
    // The flag is never cleared, not even by _dispose, so another context needs a new creator.
    if (m_loadCalled) throw platform::IllegalOperationError("loading already in progress");
    m_loadCalled = true;
    m_maxParalerLoads = maxParalerLoads;
    m_timeOutDispose = timeOutDispose;
    m_scaleFactor = scaleFactor;
    m_namesPackageName = namesPackageName;
    m_contextBaseName = baseName(contextName);
    m_contextFolder = externalDataPath + m_contextBaseName + "/";
    m_contextPath = m_contextFolder + contextName + ".xml";

    m_contextLoader = std::make_unique<ContextDefinitionLoader>(m_files);
    m_contextLoader->_loaded().add(
        [this](const std::shared_ptr<ContextDefinition>& definition) { o_onContext(definition); });
    m_contextLoader->_fault().add([this] { o_onContextFault(); });
    m_contextLoader->_load(m_contextPath);
}

// The signals are emptied first, so nobody hears of work that is being dropped.
void TextureCreator::_dispose() {
    m_ready.removeAll();
    m_fault.removeAll();
    m_contextLoader.reset();
    m_atlasLoaders.clear();
    for (platform::TimerId timer : m_pauses) m_runtime.clearTimeout(timer);
    m_pauses.clear();
}

void TextureCreator::o_onContext(const std::shared_ptr<ContextDefinition>& definition) {
    // Released inside its own report: it touches nothing after dispatching.
    m_contextLoader.reset();
    // Kept beside the queue, which is used up while loading, because the database needs the
    // atlases in this order.
    m_atlasOrder = definition->_atlases;
    m_queue.assign(m_atlasOrder.begin(), m_atlasOrder.end());
    m_pending = static_cast<std::int32_t>(m_atlasOrder.size());
    // A context of no atlases gives an empty database.
    if (m_pending == 0) {
        o_createDatabase();
        return;
    }
    o_startAtlases();
}

void TextureCreator::o_onContextFault() {
    m_contextLoader.reset();
    platform::debugLog("textures", "texture context %s could not be loaded", m_contextPath.c_str());
    m_fault.dispatch();
}

void TextureCreator::o_startAtlases() {
    // A limit below 1 would start no atlas at all.
    while (!m_queue.empty() && m_inFlight < m_maxParalerLoads) {
        const std::string atlasName = m_queue.front();
        m_queue.pop_front();
        ++m_inFlight;
        auto loader = std::make_unique<AtlasSourceLoader>(m_files, m_decoder);
        loader->_loaded().add([this](const std::string& name, const std::shared_ptr<AtlasSource>& source) {
            o_onAtlas(name, source);
        });
        loader->_fault().add([this](const std::string& name) { o_onAtlasFault(name); });
        AtlasSourceLoader& started = *loader;
        // The loader goes into the map before it starts, so its handlers find it there under the
        // atlas name. The reference is taken first because the move empties the pointer.
        m_atlasLoaders[atlasName] = std::move(loader);
        started._load(m_contextFolder + baseName(atlasName) + "/", atlasName);
    }
}

void TextureCreator::o_onAtlas(const std::string& atlasName, const std::shared_ptr<AtlasSource>& source) {
    // Kept to the end of this pass: its report is still on the stack.
    auto done = m_atlasLoaders.extract(atlasName);
    m_sources[atlasName] = source;
    source->_atlas = m_atlasCreator._createAtlas(atlasName, *source->_atlasDefinition->_xml,
                                                 *source->_atlasBitmapData, m_scaleFactor, std::move(source->_page));
    // Only after _createAtlas, which still reads the bitmap.
    if (m_disposeBitmapDataSources) {
        source->_atlasBitmapData.reset();
        source->_atlas->page()->releasePixels();
    }
    // Frees the place before o_startAtlases runs, or a limit of 1 would never let the next atlas
    // start.
    --m_inFlight;
    m_runtime.reclaimMemory();
    if (m_timeOutDispose <= 0) {
        o_startAtlases();
    } else {
        // The callback needs its own id to leave m_pauses, but the id is known only once
        // setTimeout returns, so both share it through the pointer. With parallel loads several
        // pauses can wait at once. The one after the last atlas finds the queue empty.
        auto timer = std::make_shared<platform::TimerId>(0);
        *timer = m_runtime.setTimeout(m_timeOutDispose, [this, timer] {
            m_pauses.erase(*timer);
            o_startAtlases();
        });
        m_pauses.insert(*timer);
    }
    if (--m_pending == 0) o_createDatabase();
}

// The signal carries no name, so only the log tells which atlas failed.
void TextureCreator::o_onAtlasFault(const std::string& atlasName) {
    // The atlas stays in flight and pending: the others go on, the database never comes.
    auto failed = m_atlasLoaders.extract(atlasName);
    platform::debugLog("textures", "texture atlas %s of %s could not be loaded", atlasName.c_str(),
                       m_contextPath.c_str());
    m_fault.dispatch();
}

void TextureCreator::o_createDatabase() {
    GraphicsDatabaseCreator creator(m_textures, m_namesPackageName, m_contextBaseName);
    GraphicsDatabaseCreator::Sources sources;
    // m_sources is sorted by name, so the order of the context is taken from m_atlasOrder.
    for (const std::string& name : m_atlasOrder) sources.emplace_back(name, m_sources.at(name));
    creator._addAtlasSources(sources);
    std::shared_ptr<config::IGraphicsDatabase> database = creator._createDb();
    // Copied before the dispatch, so that subscribers of _ready can already read the names.
    m_missingNames = creator._missingNames();
    // The database and the registry hold the atlases from here on.
    m_sources.clear();
    m_ready.dispatch(database);
}

}  // namespace morvi::gstage
