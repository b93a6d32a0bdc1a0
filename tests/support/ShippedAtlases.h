#pragma once
// The atlases the build wrote beside the test binaries, loaded into a
// renderer's texture registry and set as the game's texture database, for
// tests that need the real pictures' sizes. Kept for as long as it lives.

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "config/GraphicsDatabase.h"
#include "gstage/TextureCreator.h"
#include "platform/render/SdlPictureDecoder.h"
#include "platform/render/TextureRegistry.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/HeadlessRuntime.h"

namespace morvi::testsupport {

class ShippedAtlases {
public:
    // The build's root: the test binaries lie one folder below it.
    static std::filesystem::path buildRoot() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    }

    ShippedAtlases(platform::HeadlessRuntime& runtime, platform::TextureRegistry& textures) {
        setenv("MORVI_ASSET_ROOT", buildRoot().c_str(), 1);
        m_files = std::make_unique<platform::AssetLoader>(runtime);
        m_creator = std::make_unique<gstage::TextureCreator>(runtime, *m_files, textures, m_decoder, true);
        m_creator->_ready().add([this](const std::shared_ptr<config::IGraphicsDatabase>& db) {
            m_database = db;
            config::GraphicsDatabase::_setDatabase(db);
        });
        m_creator->_load("config", "asset/output/atlases/", "kontext", 2, 0, 1);
        for (int i = 0; i < 600 && !m_database; ++i) runtime.step();
    }

    bool loaded() const { return m_database != nullptr; }
    const std::shared_ptr<config::IGraphicsDatabase>& database() const { return m_database; }

private:
    std::unique_ptr<platform::AssetLoader> m_files;
    platform::SdlPictureDecoder m_decoder;
    std::unique_ptr<gstage::TextureCreator> m_creator;
    std::shared_ptr<config::IGraphicsDatabase> m_database;
};

}  // namespace morvi::testsupport
