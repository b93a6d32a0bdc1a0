#pragma once
// Loads a list of files in batches of a chosen size and reports every result
// at once, in the order the loads completed. A file that fails is left out of
// the results; the rest of the list still completes. The next batch starts
// only once every load of the current one has ended. Sounds are decoded
// beside the frames where the runtime allows (Runtime::runInBackground).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/LoadElement.h"
#include "foundation/LoadedData.h"
#include "platform/audio/AudioDevice.h"
#include "platform/data/Value.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::foundation {

class BatchLoader {
public:
    static inline const std::string _XML = "XML";
    static inline const std::string _BYTEARRAY = "BYTEARRAY";
    static inline const std::string _PICTURE = "PICTURE";
    static inline const std::string _SOUND = "SOUND";

    using AllLoaded = platform::Signal<const std::vector<LoadedData>&>;

    // Reads the game's files; the runtime must outlive the loader.
    explicit BatchLoader(platform::Runtime& runtime);
    // Reads through the given source.
    explicit BatchLoader(std::unique_ptr<platform::AssetLoader> files);
    ~BatchLoader();
    BatchLoader(const BatchLoader&) = delete;
    BatchLoader& operator=(const BatchLoader&) = delete;

    void _addElement(const std::string& url, const std::string& type, platform::Value userData = {});
    // Sound loads decode through the device (null: they give their bytes);
    // one it cannot decode fails. The device must outlive the loader.
    void _setAudioDevice(platform::AudioDevice* audio) { m_audio = audio; }
    // A batch size below 1 starts nothing and never reports.
    void _load(std::int32_t batchSize = 1);
    AllLoaded& _signalAllLoaded() { return m_signalAllLoaded; }
    // Stops every load in progress, forgets the list and the results, drops the subscribers.
    void _clear();
    void _dispose();

private:
    void o_loadBatch();
    void o_completed(std::uint64_t key, std::vector<std::uint8_t> bytes);
    void o_failed(std::uint64_t key, const std::string& reason);
    void o_continue();
    void o_decodeSound(std::uint64_t key, LoadElement element, std::vector<std::uint8_t> bytes);
    void o_finish(LoadElement& element, std::optional<LoadedData::Payload> payload, const std::string& reason);
    void o_cancelDecodes();
    // Null when the content is not what its type needs.
    std::optional<LoadedData::Payload> o_makeResult(const std::string& type, std::vector<std::uint8_t> bytes,
                                                    std::string& reason) const;

    std::int32_t m_batchSize = 1;
    std::int32_t m_loadsInProgress = 0;
    std::vector<LoadElement> m_waiting;
    // Loads in progress by a key of our own; each element holds its platform load in _loader.
    std::map<std::uint64_t, LoadElement> m_loading;
    // Sounds being decoded, still counted in progress, with their background work.
    struct Decoding {
        LoadElement element;
        platform::TimerId work = 0;
    };
    std::map<std::uint64_t, Decoding> m_decoding;
    std::uint64_t m_nextKey = 1;
    // Shared so that a listener may clear or destroy the loader while the list is being reported.
    std::shared_ptr<std::vector<LoadedData>> m_results;
    AllLoaded m_signalAllLoaded;
    bool m_disposed = false;
    platform::AudioDevice* m_audio = nullptr;
    std::unique_ptr<platform::AssetLoader> m_assets;  // last: destroyed first, it cancels into us
};

}  // namespace morvi::foundation
