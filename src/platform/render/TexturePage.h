#pragma once
// One picture as the GPU holds it: premultiplied RGBA pixels and their size.
// The renderer uploads a page the first time it draws from it and again
// after its pixels change; a page whose CPU copy is no longer needed drops
// it once uploaded. A page may be made off the game's thread (its picture
// drawn and premultiplied on the worker pool): it waits for that work the
// first time its pixels, opacity or coverage are asked for, so that what
// it holds never depends on how fast the work ran.

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "platform/render/PageCoverage.h"
#include "platform/render/Picture.h"

namespace morvi::platform {

class TexturePage {
public:
    // Premultiplies the picture's straight alpha. Raises IllegalOperationError
    // for a picture without pixels.
    explicit TexturePage(const Picture& picture);
    // The picture made by `make` on the worker pool; it must be of this size
    // (one that is not leaves the page transparent, said on stderr).
    TexturePage(std::int32_t width, std::int32_t height, std::function<Picture()> make);
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    std::int32_t width() const { return m_width; }
    std::int32_t height() const { return m_height; }
    // Premultiplied RGBA, top row first; empty once released.
    const std::vector<std::uint8_t>& pixels() const {
        o_settle();
        return m_pixels;
    }

    // New content of the same size (a video frame); uploaded again at the next draw.
    void setPixels(const Picture& picture);
    // The CPU copy goes as soon as the GPU has the pixels (at once if it has).
    void releasePixels();
    bool pixelsReleased() const { return m_released; }
    // The CPU copy is to go, and waits only for an upload.
    bool releaseWaiting() const { return m_releaseWanted && !m_released && !pixels().empty(); }
    // Counts content changes, so a renderer knows when to upload again.
    std::uint64_t version() const { return m_version; }
    // Every pixel of the current content is fully opaque.
    bool opaque() const {
        o_settle();
        return m_opaque;
    }
    // Where the pixels the page was made with are empty, solid or mixed;
    // null once its content changed (a video's frames).
    const PageCoverage* coverage() const {
        o_settle();
        return m_coverage.known() ? &m_coverage : nullptr;
    }

    // Renderer side: whatever the renderer keeps for the GPU copy, dropped
    // with the page; and the report that the current version is uploaded.
    const std::shared_ptr<void>& gpuData() const { return m_gpu; }
    void gpuData(std::shared_ptr<void> data) { m_gpu = std::move(data); }
    void markUploaded();

private:
    // What a picture becomes on the page.
    struct Content {
        std::vector<std::uint8_t> pixels;
        bool opaque = false;
        PageCoverage coverage;
    };
    static Content o_premultiplied(const Picture& picture, bool withCoverage);
    // The pool's job; whoever comes first runs it: a page asked for before
    // a worker took it up is made at once instead of waiting in the queue.
    struct Making {
        std::atomic<bool> taken{false};
        std::function<Content()> make;  // dropped once run, with all it holds
        std::promise<Content> result;
        void run();
    };
    void o_settle() const {
        if (m_pending.valid()) o_adopt();
    }
    void o_adopt() const;
    void o_take(Content content) const;
    void o_dropPixels();

    std::int32_t m_width;
    std::int32_t m_height;
    // Filled in by o_settle once the pool's work is in.
    mutable std::vector<std::uint8_t> m_pixels;
    mutable bool m_opaque = false;
    mutable PageCoverage m_coverage;
    mutable std::shared_ptr<Making> m_making;
    mutable std::future<Content> m_pending;
    std::uint64_t m_version = 1;
    bool m_released = false;
    bool m_releaseWanted = false;
    bool m_uploaded = false;
    std::shared_ptr<void> m_gpu;
};

}  // namespace morvi::platform
