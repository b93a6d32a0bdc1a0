/*
 * Chains a file load to an XML parse: the inner loader's bytes go to o_parse, which dispatches
 * either the document or a fault. Read failures are relayed to the same fault signal, so
 * subscribers have one place to listen for both.
 */
#include "gstage/XmlLoader.h"

#include "platform/debug/debugLog.h"


namespace morvi::gstage {

XmlLoader::XmlLoader(platform::AssetLoader& files) : m_loader(files) {
    m_loader._loaded().add([this](const std::vector<std::uint8_t>& bytes) { o_parse(bytes); });
    m_faultRelay = relay(m_loader._fault(), m_fault);
}

void XmlLoader::_loadXml(const std::string& path) { m_loader._load(path); }

void XmlLoader::_dispose() {
    m_loaded.removeAll();
    m_fault.removeAll();
    // This also drops the parse subscription made in the constructor, and nothing adds it again,
    // so a disposed loader delivers no more documents.
    m_loader._dispose();
}

void XmlLoader::o_parse(const std::vector<std::uint8_t>& bytes) {
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result parsed =
        document->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        platform::debugLog("loading", "%s is not well-formed XML: %s at byte %lld", m_loader.path().c_str(),
                           parsed.description(), static_cast<long long>(parsed.offset));
        m_fault.dispatch();
        return;
    }
    // The document is shared: a listener that copies the pointer keeps the tree alive after this
    // call.
    m_loaded.dispatch(document);
}

}  // namespace morvi::gstage
