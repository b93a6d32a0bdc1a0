#include "gstage/BitmapDataLoader.h"

#include "platform/debug/debugLog.h"


namespace morvi::gstage {

BitmapDataLoader::BitmapDataLoader(platform::AssetLoader& files, const platform::PictureDecoder& decoder)
    : m_decoder(decoder), m_loader(files) {
    m_loader._loaded().add([this](const std::vector<std::uint8_t>& bytes) { o_decode(bytes); });
    m_loader._fault().add([this] { m_fault.dispatch(); });
}

void BitmapDataLoader::_load(const std::string& path) { m_loader._load(path); }

void BitmapDataLoader::_dispose() {
    m_loaded.removeAll();
    m_fault.removeAll();
    m_loader._dispose();
}

void BitmapDataLoader::o_decode(const std::vector<std::uint8_t>& bytes) {
    std::string error;
    std::optional<platform::Picture> picture = m_decoder.decode(bytes.data(), bytes.size(), error);
    if (!picture || !picture->valid()) {
        platform::debugLog("loading", "%s is not a picture: %s", m_loader.path().c_str(),
                           picture ? "no pixels" : error.c_str());
        m_fault.dispatch();
        return;
    }
    m_loaded.dispatch(std::make_shared<platform::Picture>(std::move(*picture)));
}

}  // namespace morvi::gstage
