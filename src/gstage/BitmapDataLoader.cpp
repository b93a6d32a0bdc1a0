/*
 * Turns a file path into a decoded picture and its texture page. The bytes arriving from m_loader
 * start a background job that decodes them and builds the page, and the job's completion reports
 * the result through the signals. At most one job is tracked, by m_decoding, where 0 means none.
 */
#include "gstage/BitmapDataLoader.h"

#include "platform/debug/debugLog.h"


namespace morvi::gstage {

BitmapDataLoader::BitmapDataLoader(platform::AssetLoader& files, const platform::PictureDecoder& decoder)
    : m_files(files), m_decoder(decoder), m_loader(files) {
    m_loader._loaded().add([this](const std::vector<std::uint8_t>& bytes) { o_decode(bytes); });
    m_faultRelay = relay(m_loader._fault(), m_fault);
}

// The completion callback holds a raw this, so a pending job must be cancelled before the members
// go.
BitmapDataLoader::~BitmapDataLoader() { o_cancelDecode(); }

void BitmapDataLoader::_load(const std::string& path) {
    o_cancelDecode();
    m_loader._load(path);
}

void BitmapDataLoader::_dispose() {
    m_loaded.removeAll();
    m_fault.removeAll();
    o_cancelDecode();
    m_loader._dispose();
}

void BitmapDataLoader::o_cancelDecode() {
    if (m_decoding) m_files.runtime().cancelBackground(m_decoding);
    m_decoding = 0;
}

void BitmapDataLoader::o_decode(const std::vector<std::uint8_t>& bytes) {
    // Shared by the work and its completion, with its own copy of the bytes, so the job does not
    // depend on the caller's buffer.
    struct Job {
        std::vector<std::uint8_t> bytes;
        std::optional<platform::Picture> picture;
        std::shared_ptr<platform::TexturePage> page;
        std::string error;
    };
    auto job = std::make_shared<Job>();
    job->bytes = bytes;
    // A local reference lets the work capture the decoder without capturing this.
    const platform::PictureDecoder& decoder = m_decoder;
    const platform::TimerId work = m_files.runtime().runInBackground(
        [job, &decoder] {
            job->picture = decoder.decode(job->bytes.data(), job->bytes.size(), job->error);
            // Frees the encoded bytes before the page is built, as they are no longer needed.
            job->bytes = {};
            if (job->picture && job->picture->valid()) job->page = std::make_shared<platform::TexturePage>(*job->picture);
        },
        [this, job] {
            // Cleared before reporting, because a listener may release this loader or start
            // another load.
            m_decoding = 0;
            o_decoded(job->picture, std::move(job->page), job->error);
        });
    // Work run at once has reported already, and a listener may have released this loader.
    if (work) m_decoding = work;
}

void BitmapDataLoader::o_decoded(std::optional<platform::Picture>& picture,
                                 std::shared_ptr<platform::TexturePage> page, const std::string& error) {
    if (!picture || !picture->valid()) {
        platform::debugLog("loading", "%s is not a picture: %s", m_loader.path().c_str(),
                           picture ? "no pixels" : error.c_str());
        m_fault.dispatch();
        return;
    }
    m_loaded.dispatch(std::make_shared<platform::Picture>(std::move(*picture)), page);
}

}  // namespace morvi::gstage
