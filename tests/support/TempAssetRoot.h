#pragma once
// A fresh asset root in a temporary folder, set as MORVI_ASSET_ROOT while it lives.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ToolRun.h"

namespace morvi::testsupport {

class TempAssetRoot {
public:
    explicit TempAssetRoot(const std::string& prefix = "morvi-assets") : m_folder(prefix) {
        setenv("MORVI_ASSET_ROOT", m_folder.path().c_str(), 1);
    }
    ~TempAssetRoot() { unsetenv("MORVI_ASSET_ROOT"); }

    const std::filesystem::path& path() const { return m_folder.path(); }
    // Writes a file at its game path ("asset/...") under the root.
    void write(const std::string& gamePath, const std::string& content) const {
        const std::filesystem::path file = path() / gamePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

private:
    TemporaryFolder m_folder;
};

}  // namespace morvi::testsupport
