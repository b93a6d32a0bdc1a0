#pragma once
// Our stand-in for the advert SDKs: house adverts drawn on the scene graph
// above everything. An interstitial or a rewarded video is a full-screen
// panel with a countdown that takes every tap; its close button appears when
// the countdown ends, so a video always runs to its end and is rewarded once
// closed. A new video is ready a while after the start and after each
// showing. The banner is a strip along the bottom edge of the screen.
// Timing runs on the runtime's clock, so it is deterministic headless.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Node.h"
#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"
#include "platform/text/TtfTextEngine.h"

namespace morvi::platform {

class Ads {
public:
    static constexpr std::int64_t INTERSTITIAL_MS = 5000;
    static constexpr std::int64_t VIDEO_MS = 15000;
    static constexpr std::int64_t VIDEO_LOAD_MS = 2000;

    enum class Showing { None, Interstitial, Video };

    // The runtime, renderer and text engine must outlive this object.
    Ads(Runtime& runtime, Renderer& renderer, TtfTextEngine& text);
    ~Ads();
    Ads(const Ads&) = delete;
    Ads& operator=(const Ads&) = delete;

    // false, and nothing happens, while another advert is on screen.
    bool showInterstitial();
    bool isVideoReady() const { return m_videoReady; }
    // false, and nothing happens, when no video is ready or another advert is on screen.
    bool showVideo();

    Showing showing() const { return m_showing; }
    // Whole seconds left, rounded up; 0 once the close button shows.
    std::int32_t secondsLeft() const;
    bool closeButtonShown() const;
    // The close button's rectangle in stage pixels.
    Rect closeButtonArea() const;

    // Screen pixels; 0 (the start) draws no strip.
    void bannerHeight(std::int32_t height);
    std::int32_t bannerHeight() const { return m_bannerHeight; }
    void showBanner();
    void hideBanner();
    bool bannerVisible() const { return m_bannerShown; }

    Signal<> interstitialClosed;
    Signal<> videoReady;
    // A video ran to its end and was closed.
    Signal<> videoCompleted;

    Node& layer() { return m_layer; }

private:
    void o_show(Showing what, std::int64_t durationMs);
    void o_onFrame();
    void o_fitToScreen();
    void o_layout();
    void o_refreshCountdown();
    void o_close();
    void o_loadVideo();
    IntRect o_viewport() const;
    void o_setText(Node& node, const std::string& text, double size, std::uint32_t color);

    Runtime& m_runtime;
    Renderer& m_renderer;
    TtfTextEngine& m_text;
    std::shared_ptr<Texture> m_plain;

    Node m_layer{"ads"};
    Node m_banner{"adsBanner"};
    Node m_bannerStrip{"adsBannerStrip"};
    Node m_bannerText{"adsBannerText"};
    Node m_panel{"adsPanel"};
    Node m_backdrop{"adsBackdrop"};
    Node m_title{"adsTitle"};
    Node m_countdown{"adsCountdown"};
    Node m_close{"adsClose"};
    Node m_closeFace{"adsCloseFace"};
    Node m_closeMark{"adsCloseMark"};

    Showing m_showing = Showing::None;
    std::int64_t m_endTime = 0;
    std::int32_t m_shownSeconds = -1;
    bool m_videoReady = false;
    TimerId m_videoTimer = 0;
    std::int32_t m_bannerHeight = 0;
    bool m_bannerShown = false;
    std::uint64_t m_textSerial = 0;
    Connection m_frameSlot;
};

}  // namespace morvi::platform
