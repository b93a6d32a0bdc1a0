/*
 * Loads sounds in two stages: first the XML lists, then the sound files they name, each through
 * its own batch loader. The entries of all lists are flattened into one vector, and each file's
 * result is matched back to its entry by an index sent along as user data. Lists and files that
 * yield nothing usable are left out instead of stopping the load, so the database may be partial
 * or empty. Addresses must be added before _load, which queues those known at that moment.
 */
#include "loaders/sound/SoundLoader.h"

#include <utility>

namespace morvi::loaders {

namespace {

// The source is called once per batch loader, so the list and sound loaders each get a reader from
// their own call.
std::unique_ptr<foundation::BatchLoader> makeBatchLoader(platform::Runtime& runtime,
                                                         const SoundLoader::FileSource& files) {
    if (files) return std::make_unique<foundation::BatchLoader>(files());
    return std::make_unique<foundation::BatchLoader>(runtime);
}

}  // namespace

SoundLoader::SoundLoader(platform::Runtime& runtime, platform::AudioDevice& audio, FileSource files)
    : m_runtime(runtime),
      m_audio(audio),
      m_listLoader(makeBatchLoader(runtime, files)),
      m_soundLoader(makeBatchLoader(runtime, files)) {
    // Only the second loader gets the audio device, as the first reads nothing but XML.
    m_soundLoader->_setAudioDevice(&m_audio);
}

SoundLoader::~SoundLoader() {
    // The pending callback captures this object and must not run after it is gone.
    if (m_reportTimer != 0) m_runtime.clearTimeout(m_reportTimer);
}

// The timer captures the runtime and not this loader, so sound elements may outlive the loader but
// not the runtime.
soundEngine::Timer SoundLoader::o_timer() const {
    platform::Runtime* runtime = &m_runtime;
    return [runtime] { return runtime->getTimer(); };
}

// An address added twice is queued twice, and both loads use the flag given last.
void SoundLoader::_addUrl(const std::string& url, bool addToEmbed) {
    m_urls.push_back(url);
    m_addToEmbed[url] = addToEmbed;
}

void SoundLoader::_load(std::int32_t loadCanals) {
    m_listLoader->_clear();
    m_soundLoader->_clear();
    if (m_reportTimer != 0) m_runtime.clearTimeout(m_reportTimer);
    m_reportTimer = 0;
    o_clear();
    // Below one file at a time nothing would ever be read, and the report must come.
    m_loadCanals = loadCanals < 1 ? 1 : loadCanals;
    if (m_urls.empty()) {
        // Never inside the call that starts the load.
        m_reportTimer = m_runtime.setTimeout(0, [this] {
            // The timer has fired, so its id is dropped before anything could try to clear it
            // again.
            m_reportTimer = 0;
            o_loadSounds({});
        });
        return;
    }
    for (const std::string& url : m_urls) m_listLoader->_addElement(url, foundation::BatchLoader::_XML, m_addToEmbed[url]);
    m_listLoader->_signalAllLoaded().add(
        [this](const std::vector<foundation::LoadedData>& results) { o_listsLoaded(results); });
    m_listLoader->_load(LIST_LOADS_AT_A_TIME);
}

void SoundLoader::o_listsLoaded(const std::vector<foundation::LoadedData>& results) {
    std::vector<SoundPair> entries;
    for (const foundation::LoadedData& result : results) {
        // The first test refuses a result of another kind, the second an empty document pointer.
        const auto* xml = std::get_if<foundation::LoadedData::Xml>(&result._loadData);
        if (!xml || !*xml) continue;
        const bool addToEmbed = result._userData.asBool();
        for (const pugi::xml_node sound : (*xml)->document_element().children("sound"))
            entries.emplace_back(sound.attribute("soundID").as_string(), sound.attribute("url").as_string(), addToEmbed);
    }
    o_loadSounds(std::move(entries));
}

void SoundLoader::o_loadSounds(std::vector<SoundPair> entries) {
    o_loadFiles(entries, [this](std::shared_ptr<soundEngine::SoundDatabase> sounds) {
        SIGNAL_CATEGORY_DEFINISION_LOADED.dispatch(std::move(sounds));
    });
}

void SoundLoader::o_loadFiles(const std::vector<SoundPair>& entries,
                              std::function<void(std::shared_ptr<soundEngine::SoundDatabase>)> done) {
    m_soundLoader->_clear();
    m_fileEntries.clear();
    for (const SoundPair& entry : entries) {
        if (entry._url.empty()) continue;
        // The tag is the index the entry is about to take, so it must be read before the
        // push_back: the first file gets 0. Entries without a url are skipped and use up no index.
        m_soundLoader->_addElement(entry._url, foundation::BatchLoader::_SOUND,
                                   static_cast<double>(m_fileEntries.size()));
        m_fileEntries.push_back(entry);
    }
    // With no file to wait for, done runs at once, inside this call.
    if (m_fileEntries.empty()) {
        done(std::make_shared<soundEngine::SoundDatabase>());
        return;
    }
    m_soundLoader->_signalAllLoaded().add([this, done = std::move(done)](const std::vector<foundation::LoadedData>& results) {
        auto sounds = std::make_shared<soundEngine::SoundDatabase>();
        for (const foundation::LoadedData& result : results) {
            const auto* sound = std::get_if<foundation::LoadedData::Sound>(&result._loadData);
            const double tag = result._userData.asNumber(-1);
            // A missing tag reads as -1 and fails the range test. The test is made on the double,
            // before the cast, because converting a negative or too large value to an index is
            // undefined; written as a negated range, it also refuses NaN.
            if (!sound || !*sound || !(tag >= 0 && tag < static_cast<double>(m_fileEntries.size()))) continue;
            const auto index = static_cast<std::size_t>(tag);
            auto element = std::make_unique<soundEngine::SoundElement>(o_timer());
            element->_soundID = m_fileEntries[index]._id;
            element->_sound = *sound;
            // A name loaded twice keeps the sound that ended last.
            (*sounds)[element->_soundID] = std::move(element);
        }
        done(std::move(sounds));
    });
    m_soundLoader->_load(m_loadCanals);
}

}  // namespace morvi::loaders
