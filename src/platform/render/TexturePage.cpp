/*
 * Turns straight-alpha pictures into premultiplied page content, either at once or as a job that a
 * worker and the first reader compete to run. The job's result travels through a promise and is
 * moved into the page on the reader's side, so the worker never touches the page's members. Two
 * flags, release wanted and uploaded, decide when the CPU copy goes, whichever of them is set
 * first.
 */
#include "platform/render/TexturePage.h"

#include <exception>

#include "platform/data/IllegalOperationError.h"
#include "platform/debug/debugLog.h"
#include "platform/runtime/WorkerPool.h"

namespace morvi::platform {

TexturePage::TexturePage(const Picture& picture) : m_width(picture.width), m_height(picture.height) {
    if (!picture.valid()) throw IllegalOperationError("texture page needs a picture with pixels");
    o_take(o_premultiplied(picture, true));
}

TexturePage::TexturePage(std::int32_t width, std::int32_t height, std::function<Picture()> make)
    : m_width(width), m_height(height) {
    if (width <= 0 || height <= 0) throw IllegalOperationError("texture page needs a picture with pixels");
    m_making = std::make_shared<Making>();
    m_making->make = [width, height, make = std::move(make)] {
        Picture picture = make();
        if (!picture.valid() || picture.width != width || picture.height != height) {
            debugLog("renderer", "a %d x %d texture page was given a picture of %d x %d", width, height,
                     picture.width, picture.height);
            picture = Picture(width, height);
        }
        return o_premultiplied(picture, true);
    };
    m_pending = m_making->result.get_future();
    // The job holds its own reference to the making, so it stays valid when the page is destroyed
    // or given new pixels first.
    WorkerPool::shared().post([making = m_making] { making->run(); });
}

void TexturePage::Making::run() {
    // The exchange lets just one caller through; the loser returns at once and must wait on the
    // future.
    if (taken.exchange(true)) return;
    try {
        result.set_value(make());
    } catch (...) {
        result.set_exception(std::current_exception());
    }
    make = nullptr;
}

void TexturePage::o_adopt() const {
    // Runs the job here if no worker has begun it; otherwise get() below blocks until the worker
    // is done. It also rethrows what make threw.
    m_making->run();
    m_making.reset();
    o_take(m_pending.get());
}

void TexturePage::o_take(Content content) const {
    m_pixels = std::move(content.pixels);
    m_opaque = content.opaque;
    m_coverage = std::move(content.coverage);
}

void TexturePage::setPixels(const Picture& picture) {
    if (!picture.valid() || picture.width != m_width || picture.height != m_height)
        throw IllegalOperationError("texture page pixels must keep the page size");
    m_making.reset();
    // Without this the next o_settle would put the old job's picture over the new pixels.
    m_pending = {};
    // Without coverage: a video's frames change what is solid.
    o_take(o_premultiplied(picture, false));
    m_released = false;
    // The release wish stays set, so a page once asked to release drops this copy too after its
    // upload.
    m_uploaded = false;
    ++m_version;
}

void TexturePage::releasePixels() {
    m_releaseWanted = true;
    if (m_uploaded) o_dropPixels();
}

void TexturePage::markUploaded() {
    m_uploaded = true;
    if (m_releaseWanted) o_dropPixels();
}

void TexturePage::o_dropPixels() {
    // Swapped out: `m_pixels = {}` would only empty it and keep its memory.
    std::vector<std::uint8_t>().swap(m_pixels);
    m_released = true;
}

TexturePage::Content TexturePage::o_premultiplied(const Picture& picture, bool withCoverage) {
    Content content;
    content.pixels.resize(picture.rgba.size());
    const std::uint8_t* in = picture.rgba.data();
    std::uint8_t* out = content.pixels.data();
    unsigned allAlpha = 255;
    for (std::size_t i = 0, n = picture.rgba.size(); i < n; i += 4) {
        const unsigned a = in[i + 3];
        // Adding 127 rounds to the nearest value: 3 at alpha 128 gives 511 / 255 = 2, where plain
        // division gives 1.
        out[i + 0] = static_cast<std::uint8_t>((in[i + 0] * a + 127) / 255);
        out[i + 1] = static_cast<std::uint8_t>((in[i + 1] * a + 127) / 255);
        out[i + 2] = static_cast<std::uint8_t>((in[i + 2] * a + 127) / 255);
        out[i + 3] = static_cast<std::uint8_t>(a);
        // The AND stays 255 only while every alpha is 255, since any lower value clears a bit.
        allAlpha &= a;
    }
    content.opaque = allAlpha == 255;
    if (withCoverage) content.coverage = PageCoverage(picture.width, picture.height, content.pixels.data());
    return content;
}

}  // namespace morvi::platform
