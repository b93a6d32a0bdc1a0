#pragma once
// Reads a texture context file: the root's `atlas` children name the
// atlases, in order. An atlas name is one path component (it names a folder
// and a file), and no atlas is listed twice.

#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "foundation/IDisposable.h"
#include "gstage/ContextDefinition.h"
#include "gstage/XmlLoader.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class ContextDefinitionLoader : public foundation::IDisposable {
public:
    using Loaded = platform::Signal<const std::shared_ptr<ContextDefinition>&>;

    // The files must outlive the loader.
    explicit ContextDefinitionLoader(platform::AssetLoader& files);
    ContextDefinitionLoader(const ContextDefinitionLoader&) = delete;
    ContextDefinitionLoader& operator=(const ContextDefinitionLoader&) = delete;

    void _load(const std::string& path);
    Loaded& _loaded() { return m_loaded; }
    // The file could not be loaded or read as a context; the reason went to stderr.
    platform::Signal<>& _fault() { return m_fault; }
    void _dispose() override;

    // Null, with the reason in error, when the document is not a context.
    static std::optional<ContextDefinition> parse(const pugi::xml_document& document, std::string& error);

private:
    void o_read(const XmlLoader::Document& document);

    XmlLoader m_loader;
    std::string m_path;
    Loaded m_loaded;
    platform::Signal<> m_fault;
    platform::Connection m_faultRelay;
};

}  // namespace morvi::gstage
