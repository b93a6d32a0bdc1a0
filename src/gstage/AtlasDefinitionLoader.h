#pragma once
// Reads an atlas file: the root's `imagePath` and the names of its `sprite`
// children, in document order.

#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "foundation/IDisposable.h"
#include "gstage/AtlasDefinition.h"
#include "gstage/XmlLoader.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class AtlasDefinitionLoader : public foundation::IDisposable {
public:
    using Loaded = platform::Signal<const std::shared_ptr<AtlasDefinition>&>;

    // The files must outlive the loader.
    explicit AtlasDefinitionLoader(platform::AssetLoader& files);
    AtlasDefinitionLoader(const AtlasDefinitionLoader&) = delete;
    AtlasDefinitionLoader& operator=(const AtlasDefinitionLoader&) = delete;

    void _load(const std::string& path);
    Loaded& _loaded() { return m_loaded; }
    // The file could not be loaded or read as an atlas; the reason went to stderr.
    platform::Signal<>& _fault() { return m_fault; }
    void _dispose() override;

    // Null, with the reason in error, when the document is not an atlas.
    static std::optional<AtlasDefinition> parse(const std::shared_ptr<pugi::xml_document>& document,
                                                std::string& error);

private:
    void o_read(const XmlLoader::Document& document);

    XmlLoader m_loader;
    std::string m_path;
    Loaded m_loaded;
    platform::Signal<> m_fault;
    platform::Connection m_faultRelay;
};

}  // namespace morvi::gstage
