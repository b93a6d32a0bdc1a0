#pragma once
// Reads one file through the platform's asset loader.

#include <string>

#include "gstage/IURLLoader2.h"
#include "platform/runtime/AssetLoader.h"

namespace morvi::gstage {

class URLLoader2 : public IURLLoader2 {
public:
    // The files must outlive the loader.
    explicit URLLoader2(platform::AssetLoader& files);
    ~URLLoader2() override;
    URLLoader2(const URLLoader2&) = delete;
    URLLoader2& operator=(const URLLoader2&) = delete;

    void _load(const std::string& path) override;
    Loaded& _loaded() override { return m_loaded; }
    platform::Signal<>& _fault() override { return m_fault; }
    // Drops the subscribers of both signals and the load still running.
    void _dispose() override;

    const std::string& path() const { return m_path; }

private:
    void o_cancel();

    platform::AssetLoader& m_files;
    platform::AssetLoader::LoadId m_load = 0;
    std::string m_path;
    Loaded m_loaded;
    platform::Signal<> m_fault;
};

}  // namespace morvi::gstage
