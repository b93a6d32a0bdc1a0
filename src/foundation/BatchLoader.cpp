/*
 * Works through a queue of files in rounds: starting a load moves its element from m_waiting to
 * m_loading, and a sound goes on to m_decoding when an audio device is set. Callbacks carry a key
 * instead of a pointer, so one that arrives after its entry was erased finds nothing and returns.
 * Success and failure both lower m_loadsInProgress and end in o_continue, which starts the next
 * round or, with the queue empty, reports m_results. Elements have to be queued before _load,
 * which throws on an empty queue.
 */
#include "foundation/BatchLoader.h"


#include "platform/data/IllegalOperationError.h"
#include "platform/debug/debugLog.h"

namespace morvi::foundation {

BatchLoader::BatchLoader(platform::Runtime& runtime) : BatchLoader(std::make_unique<platform::AssetLoader>(runtime)) {}

BatchLoader::BatchLoader(std::unique_ptr<platform::AssetLoader> files)
    : m_results(std::make_shared<std::vector<LoadedData>>()), m_assets(std::move(files)) {
    if (!m_assets) throw platform::IllegalOperationError("BatchLoader needs an asset source");
}

// Decode callbacks capture this, so pending ones are cancelled before the members go.
BatchLoader::~BatchLoader() { o_cancelDecodes(); }

void BatchLoader::_addElement(const std::string& url, const std::string& type, platform::Value userData) {
    if (url.empty()) throw platform::IllegalOperationError("prazdna URL");
    m_waiting.emplace_back(url, type, std::move(userData));
}

void BatchLoader::_load(std::int32_t batchSize) {
    if (m_waiting.empty())
        throw platform::IllegalOperationError("neni definovane nic nacitat: ziaden element na nacitanie");
    m_batchSize = batchSize;
    o_loadBatch();
}

void BatchLoader::o_cancelDecodes() {
    // work is still 0 while runInBackground has not returned an id, and then there is nothing to
    // cancel.
    for (const auto& entry : m_decoding)
        if (entry.second.work) m_assets->runtime().cancelBackground(entry.second.work);
    m_decoding.clear();
}

void BatchLoader::_clear() {
    for (const auto& entry : m_loading) m_assets->cancel(entry.second._loader);
    o_cancelDecodes();
    m_loadsInProgress = 0;
    m_loading.clear();
    // A new vector instead of clear(): a report under way holds the old one, so the list its
    // listener is reading stays intact.
    m_results = std::make_shared<std::vector<LoadedData>>();
    m_waiting.clear();
    m_signalAllLoaded.removeAll();
}

void BatchLoader::_dispose() {
    if (m_disposed) return;
    m_disposed = true;
    _clear();
    m_batchSize = 0;
}

void BatchLoader::o_loadBatch() {
    std::size_t count = m_batchSize > 0 ? static_cast<std::size_t>(m_batchSize) : 0;
    if (count > m_waiting.size()) count = m_waiting.size();
    // The round leaves m_waiting before its loads start; 5 elements at batch size 2 go out as 2, 2
    // and 1.
    std::vector<LoadElement> batch(std::make_move_iterator(m_waiting.begin()),
                                   std::make_move_iterator(m_waiting.begin() + static_cast<std::ptrdiff_t>(count)));
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<std::ptrdiff_t>(count));
    for (LoadElement& element : batch) {
        ++m_loadsInProgress;
        const std::uint64_t key = m_nextKey++;
        element._loader = m_assets->load(
            element._url, [this, key](std::vector<std::uint8_t> bytes) { o_completed(key, std::move(bytes)); },
            [this, key](const std::string& reason) { o_failed(key, reason); });
        m_loading.emplace(key, std::move(element));
    }
}

void BatchLoader::o_completed(std::uint64_t key, std::vector<std::uint8_t> bytes) {
    auto it = m_loading.find(key);
    if (it == m_loading.end()) return;
    // Taken out of the map first, because o_finish may reach a listener that clears or destroys
    // the loader.
    LoadElement element = std::move(it->second);
    m_loading.erase(it);
    if (element._type == _SOUND && m_audio) {
        o_decodeSound(key, std::move(element), std::move(bytes));
        return;
    }
    std::string reason;
    std::optional<LoadedData::Payload> payload = o_makeResult(element._type, std::move(bytes), reason);
    o_finish(element, std::move(payload), reason);
}

void BatchLoader::o_decodeSound(std::uint64_t key, LoadElement element, std::vector<std::uint8_t> bytes) {
    struct Job {
        std::vector<std::uint8_t> bytes;
        std::filesystem::path file;
        LoadedData::Sound sound;
    };
    auto job = std::make_shared<Job>();
    job->bytes = std::move(bytes);
    job->file = m_assets->fileOf(element._url);
    // Entered before the work starts, since work run at once calls back inside runInBackground and
    // looks the key up here.
    m_decoding.emplace(key, Decoding{std::move(element), 0});
    platform::AudioDevice* audio = m_audio;
    const platform::TimerId work = m_assets->runtime().runInBackground(
        [job, audio] {
            // The work uses only the shared job and the device, not this loader, so it does not
            // depend on the maps.
            job->sound = audio->decodeFromFile(job->bytes, job->file);
            // clear() would keep the capacity; the swap frees the encoded bytes as soon as they
            // are decoded.
            std::vector<std::uint8_t>().swap(job->bytes);
        },
        [this, key, job] {
            auto it = m_decoding.find(key);
            if (it == m_decoding.end()) return;
            LoadElement decoded = std::move(it->second.element);
            m_decoding.erase(it);
            std::optional<LoadedData::Payload> payload;
            if (job->sound) payload.emplace(std::in_place_index<2>, std::move(job->sound));
            o_finish(decoded, std::move(payload), "not a sound the audio device decodes");
        });
    // Work run at once has reported already, and a listener may have released this loader.
    if (work) m_decoding.at(key).work = work;
}

// element is the caller's local, not a map entry, so it stays valid even if a listener destroys
// the loader during o_continue.
void BatchLoader::o_finish(LoadElement& element, std::optional<LoadedData::Payload> payload,
                           const std::string& reason) {
    --m_loadsInProgress;
    if (payload) {
        m_results->emplace_back(std::move(*payload), std::move(element._userData));
    } else {
        platform::debugLog("loading", "load failed: %s (%s)", element._url.c_str(), reason.c_str());
    }
    o_continue();
}

void BatchLoader::o_failed(std::uint64_t key, const std::string& reason) {
    auto it = m_loading.find(key);
    if (it == m_loading.end()) return;
    // Logged before the erase, which destroys the element holding the URL.
    platform::debugLog("loading", "load failed: %s (%s)", it->second._url.c_str(), reason.c_str());
    m_loading.erase(it);
    --m_loadsInProgress;
    o_continue();
}

void BatchLoader::o_continue() {
    // Decodes count as well as loads: with one of two files still decoding, the next round waits.
    if (m_loadsInProgress > 0) return;
    if (!m_waiting.empty()) {
        o_loadBatch();
        return;
    }
    // Last: a listener may clear, reuse or destroy the loader.
    std::shared_ptr<std::vector<LoadedData>> results = m_results;
    // If every file failed, the list is empty but still reported; results of an earlier run stay
    // in it until _clear.
    m_signalAllLoaded.dispatch(*results);
}

std::optional<LoadedData::Payload> BatchLoader::o_makeResult(const std::string& type, std::vector<std::uint8_t> bytes,
                                                             std::string& reason) const {
    if (type == _XML) {
        auto document = std::make_shared<pugi::xml_document>();
        // load_buffer parses its own copy, so the document stays valid once bytes is gone.
        const pugi::xml_parse_result parsed =
            document->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed) {
            reason = std::string("XML does not parse: ") + parsed.description() + " at byte " +
                     std::to_string(parsed.offset);
            return std::nullopt;
        }
        return std::optional<LoadedData::Payload>(std::in_place, std::in_place_index<1>, std::move(document));
    }
    // A picture gives its bytes until the picture decoder takes it over here, and a
    // sound without an audio device its bytes; every other type is raw bytes.
    return std::optional<LoadedData::Payload>(std::in_place, std::in_place_index<0>, std::move(bytes));
}

}  // namespace morvi::foundation
