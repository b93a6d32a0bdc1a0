#pragma once
// Reads one picture file and decodes it as soon as it is in, with the page
// the GPU is to hold made from it (premultiplied), beside the frames where
// the runtime allows (see Runtime::runInBackground).

#include <memory>
#include <optional>
#include <string>

#include "foundation/IDisposable.h"
#include "gstage/URLLoader2.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/TexturePage.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class BitmapDataLoader : public foundation::IDisposable {
public:
    // The picture itself, not a copy, and its page; both stay valid after the loader is gone.
    using Loaded =
        platform::Signal<const std::shared_ptr<platform::Picture>&, const std::shared_ptr<platform::TexturePage>&>;

    // The files and the decoder must outlive the loader.
    BitmapDataLoader(platform::AssetLoader& files, const platform::PictureDecoder& decoder);
    ~BitmapDataLoader() override;
    BitmapDataLoader(const BitmapDataLoader&) = delete;
    BitmapDataLoader& operator=(const BitmapDataLoader&) = delete;

    void _load(const std::string& path);
    Loaded& _loaded() { return m_loaded; }
    // Unreadable, or not a picture; the reason went to stderr.
    platform::Signal<>& _fault() { return m_fault; }
    void _dispose() override;

private:
    void o_decode(const std::vector<std::uint8_t>& bytes);
    void o_decoded(std::optional<platform::Picture>& picture, std::shared_ptr<platform::TexturePage> page,
                   const std::string& error);
    void o_cancelDecode();

    platform::AssetLoader& m_files;
    const platform::PictureDecoder& m_decoder;
    platform::TimerId m_decoding = 0;
    URLLoader2 m_loader;
    Loaded m_loaded;
    platform::Signal<> m_fault;
    platform::Connection m_faultRelay;
};

}  // namespace morvi::gstage
