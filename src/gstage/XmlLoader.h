#pragma once
// Reads one file as UTF-8 text and parses it as an XML document.

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "foundation/IDisposable.h"
#include "gstage/URLLoader2.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class XmlLoader : public foundation::IDisposable {
public:
    using Document = std::shared_ptr<pugi::xml_document>;
    using Loaded = platform::Signal<const Document&>;

    // The files must outlive the loader.
    explicit XmlLoader(platform::AssetLoader& files);
    XmlLoader(const XmlLoader&) = delete;
    XmlLoader& operator=(const XmlLoader&) = delete;

    void _loadXml(const std::string& path);
    Loaded& _loaded() { return m_loaded; }
    // Unreadable, or not well-formed XML; the reason went to stderr.
    platform::Signal<>& _fault() { return m_fault; }
    void _dispose() override;

private:
    void o_parse(const std::vector<std::uint8_t>& bytes);

    URLLoader2 m_loader;
    Loaded m_loaded;
    platform::Signal<> m_fault;
    platform::Connection m_faultRelay;
};

}  // namespace morvi::gstage
