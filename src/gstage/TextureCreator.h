#pragma once
// Loads one texture context: reads the context file, loads its atlases a
// bounded number at a time with an optional pause between them, builds each
// into a renderer atlas, and once all are built creates the texture database,
// fills the names classes and dispatches it on _ready, within the completion
// of the last atlas. A file that cannot be loaded or read is named on stderr
// and dispatches _fault; that atlas then never completes, so _ready never
// comes, and the caller can give up instead of waiting.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/IDisposable.h"
#include "gstage/AtlasCreator.h"
#include "gstage/AtlasSource.h"
#include "gstage/AtlasSourceLoader.h"
#include "gstage/ContextDefinition.h"
#include "gstage/ContextDefinitionLoader.h"
#include "gstage/ITextureCreator.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/TextureRegistry.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class TextureCreator : public ITextureCreator, public foundation::IDisposable {
public:
    // With disposeBitmapDataSources each atlas's picture is freed once the
    // GPU has it. The runtime (timers), the files, the registry and the
    // decoder must outlive the creator, and the registry the database.
    TextureCreator(platform::Runtime& runtime, platform::AssetLoader& files, platform::TextureRegistry& textures,
                   const platform::PictureDecoder& decoder, bool disposeBitmapDataSources);
    ~TextureCreator() override;
    TextureCreator(const TextureCreator&) = delete;
    TextureCreator& operator=(const TextureCreator&) = delete;

    // Once per creator: a second call raises IllegalOperationError
    // "loading already in progress". An atlas picture whose sides are not
    // powers of two raises from the runtime pass that builds it.
    void _load(const std::string& namesPackageName, const std::string& externalDataPath,
               const std::string& contextName, std::int32_t maxParalerLoads = 1, std::int32_t timeOutDispose = 0,
               double scaleFactor = 1) override;
    Ready& _ready() override { return m_ready; }
    platform::Signal<>& _fault() { return m_fault; }
    // Drops the subscribers of both signals, the loaders still running and the pending pause.
    void _dispose() override;

    // Once ready: the names the game draws by that no atlas of the context
    // held (an install missing a sprite or an atlas line), in name order.
    const std::vector<std::string>& _missingNames() const { return m_missingNames; }
    const std::string& _contextPath() const { return m_contextPath; }

    std::size_t numAtlasLoaders() const { return m_atlasLoaders.size(); }
    std::int32_t atlasesInFlight() const { return m_inFlight; }
    std::int32_t atlasesPending() const { return m_pending; }

private:
    void o_onContext(const std::shared_ptr<ContextDefinition>& definition);
    void o_onContextFault();
    void o_startAtlases();
    void o_onAtlas(const std::string& atlasName, const std::shared_ptr<AtlasSource>& source);
    void o_onAtlasFault(const std::string& atlasName);
    void o_createDatabase();

    platform::Runtime& m_runtime;
    platform::AssetLoader& m_files;
    platform::TextureRegistry& m_textures;
    const platform::PictureDecoder& m_decoder;
    const bool m_disposeBitmapDataSources;
    AtlasCreator m_atlasCreator;

    bool m_loadCalled = false;
    std::int32_t m_maxParalerLoads = 1;
    std::int32_t m_timeOutDispose = 0;
    double m_scaleFactor = 1;
    std::string m_namesPackageName;
    std::string m_contextBaseName;
    std::string m_contextFolder;
    std::string m_contextPath;

    std::unique_ptr<ContextDefinitionLoader> m_contextLoader;
    std::vector<std::string> m_atlasOrder;
    std::deque<std::string> m_queue;
    std::int32_t m_inFlight = 0;
    std::int32_t m_pending = 0;
    std::map<std::string, std::unique_ptr<AtlasSourceLoader>> m_atlasLoaders;
    std::map<std::string, std::shared_ptr<AtlasSource>> m_sources;
    std::set<platform::TimerId> m_pauses;
    std::vector<std::string> m_missingNames;

    Ready m_ready;
    platform::Signal<> m_fault;
};

}  // namespace morvi::gstage
