/*
 * Draws house adverts as a node layer under the renderer's root and drives them from the stage's
 * frame event. Showing an advert sets an end time and opens the panel; each frame then refits the
 * layer to the screen, lays it out and refreshes the countdown, which reveals the close button at
 * zero. A tap on that button resets the state and fires the matching signal. Closing a video also
 * starts the timer that makes the next one ready.
 */
#include "platform/services/Ads.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Picture.h"
#include "platform/render/TexturePage.h"
#include "platform/text/TextBitmap.h"

namespace morvi::platform {

namespace {

constexpr double CLOSE_SIZE = 72;
constexpr double CLOSE_MARGIN = 24;
constexpr std::uint32_t PANEL_COLOR = 0x0E2A3A;
constexpr std::uint32_t BANNER_COLOR = 0x1F6F8B;
constexpr std::uint32_t CLOSE_COLOR = 0xF2F2F2;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;

// One white pixel serves as the texture of all the plain rectangles; their colour comes from the
// node's tint.
std::shared_ptr<Texture> plainTexture() {
    Picture white(1, 1);
    std::fill(white.rgba.begin(), white.rgba.end(), std::uint8_t{255});
    auto texture = std::make_shared<Texture>("adsPlain", std::make_shared<TexturePage>(white), IntRect{0, 0, 1, 1});
    // The top-left corner on the node, so a scale is a size.
    texture->pivot(-0.5, -0.5);
    return texture;
}

void fill(Node& node, const std::shared_ptr<Texture>& plain, double x, double y, double w, double h,
          std::uint32_t color) {
    node.texture(plain);
    node.x(x);
    node.y(y);
    // The texture is 1x1, so the scale is the size itself: w = 72 draws 72 units wide. Negative
    // sizes become 0.
    node.scaleX(std::max(0.0, w));
    node.scaleY(std::max(0.0, h));
    node.tint(color);
}

}  // namespace

Ads::Ads(Runtime& runtime, Renderer& renderer, TtfTextEngine& text)
    : m_runtime(runtime), m_renderer(renderer), m_text(text), m_plain(plainTexture()) {
    // Coloured rectangles are scaled leaves; texts sit beside them, unscaled.
    m_banner.addChild(m_bannerStrip);
    m_banner.addChild(m_bannerText);
    m_layer.addChild(m_banner);
    m_panel.addChild(m_backdrop);
    m_panel.addChild(m_title);
    m_panel.addChild(m_countdown);
    m_close.addChild(m_closeFace);
    m_close.addChild(m_closeMark);
    m_panel.addChild(m_close);
    m_layer.addChild(m_panel);
    m_banner.visible(false);
    m_panel.visible(false);
    m_close.visible(false);

    // The panel takes every tap, so nothing under it hears one.
    m_backdrop.mouseEnabled(true);
    m_close.mouseEnabled(true);
    // The button hears taps as a whole, through its own hit area, not through the face or the
    // mark.
    m_close.mouseChildren(false);
    m_close.hitArea(Rect{0, 0, CLOSE_SIZE, CLOSE_SIZE});
    m_close.mouseClick().add([this](const NodeMouseEvent&) {
        if (closeButtonShown()) o_close();
    });

    o_setText(m_bannerText, "MORVI  \xC2\xB7  puzzles by the sea", 24, TEXT_COLOR);
    o_setText(m_closeMark, "\xC3\x97", 48, 0x0E2A3A);
    // The fit runs from the draw hook as well as from the frame event, so it does not rest on the
    // camera staying put between the two.
    m_layer.drawHook([this] { o_fitToScreen(); });
    m_renderer.root().addChild(m_layer);
    m_frameSlot = m_runtime.stage().enterFrame().connect([this] { o_onFrame(); });
    o_loadVideo();
}

Ads::~Ads() {
    // The pending callback holds this object's pointer, so it must not outlive it. Id 0 means that
    // no load is pending.
    if (m_videoTimer) m_runtime.clearTimeout(m_videoTimer);
}

bool Ads::showInterstitial() {
    if (m_showing != Showing::None) return false;
    o_setText(m_title, "MORVI", 72, TEXT_COLOR);
    o_show(Showing::Interstitial, INTERSTITIAL_MS);
    return true;
}

bool Ads::showVideo() {
    if (m_showing != Showing::None || !m_videoReady) return false;
    // The showing uses up the ready video; the next load starts when this one is closed.
    m_videoReady = false;
    o_setText(m_title, "Watch to the end for your reward", 40, TEXT_COLOR);
    o_show(Showing::Video, VIDEO_MS);
    return true;
}

std::int32_t Ads::secondsLeft() const {
    if (m_showing == Showing::None) return 0;
    const std::int64_t left = m_endTime - m_runtime.getTimer();
    // Rounds up: 4001 ms left gives 5, 4000 gives 4, and 1 still gives 1, so 0 appears only when
    // the time is really over.
    return left <= 0 ? 0 : static_cast<std::int32_t>((left + 999) / 1000);
}

bool Ads::closeButtonShown() const { return m_showing != Showing::None && m_close.visible(); }

Rect Ads::closeButtonArea() const {
    const IntRect vp = o_viewport();
    return Rect{vp.x + vp.width - CLOSE_MARGIN - CLOSE_SIZE, vp.y + CLOSE_MARGIN, CLOSE_SIZE, CLOSE_SIZE};
}

void Ads::bannerHeight(std::int32_t height) {
    m_bannerHeight = std::max(0, height);
    o_layout();
}

void Ads::showBanner() {
    m_bannerShown = true;
    m_banner.visible(true);
    o_layout();
}

void Ads::hideBanner() {
    m_bannerShown = false;
    m_banner.visible(false);
}

void Ads::o_show(Showing what, std::int64_t durationMs) {
    // Besides setting the new state, this undoes what the last advert's end left behind: the close
    // button is hidden and the countdown, which an interstitial hides at zero, is shown again.
    m_showing = what;
    m_endTime = m_runtime.getTimer() + durationMs;
    // secondsLeft() is never negative, so -1 forces the first refresh to draw its text.
    m_shownSeconds = -1;
    m_close.visible(false);
    m_countdown.visible(true);
    m_panel.visible(true);
    m_layer.moveToFront();
    o_layout();
    o_refreshCountdown();
}

void Ads::o_onFrame() {
    // Repeated every frame, so nodes added to the root later do not cover the adverts; skipped
    // while the layer has no parent.
    if (m_layer.parent()) m_layer.moveToFront();
    o_fitToScreen();
    // Laid out again each frame, because the viewport or the stage size may have changed.
    if (m_panel.visible() || m_banner.visible()) o_layout();
    if (m_showing != Showing::None) o_refreshCountdown();
}

void Ads::o_refreshCountdown() {
    const std::int32_t seconds = secondsLeft();
    // The text is redrawn only when the whole second changes, since o_setText() builds a new
    // bitmap and texture each time.
    if (seconds == m_shownSeconds) return;
    m_shownSeconds = seconds;
    if (seconds > 0) {
        const std::string text =
            m_showing == Showing::Video ? "Reward in " + std::to_string(seconds) : std::to_string(seconds);
        o_setText(m_countdown, text, 48, TEXT_COLOR);
        return;
    }
    // At zero a video keeps a line of text, while an interstitial loses its countdown. Either way
    // the close button appears, and closeButtonShown() turns true.
    if (m_showing == Showing::Video) {
        o_setText(m_countdown, "Reward earned", 48, TEXT_COLOR);
    } else {
        m_countdown.visible(false);
    }
    m_close.visible(true);
}

void Ads::o_close() {
    // The state is cleared before the signals fire, so a listener may show another interstitial at
    // once. The old value is kept to choose the signal.
    const Showing was = m_showing;
    m_showing = Showing::None;
    m_panel.visible(false);
    m_close.visible(false);
    if (was == Showing::Video) {
        o_loadVideo();
        videoCompleted.dispatch();
    } else {
        interstitialClosed.dispatch();
    }
}

void Ads::o_loadVideo() {
    // At most one load is pending, and none starts while a ready video waits to be shown.
    if (m_videoTimer || m_videoReady) return;
    m_videoTimer = m_runtime.setTimeout(static_cast<double>(VIDEO_LOAD_MS), [this] {
        // Cleared first, as the timer has fired: the destructor then has nothing to cancel and a
        // later load can start.
        m_videoTimer = 0;
        m_videoReady = true;
        videoReady.dispatch();
    });
}

IntRect Ads::o_viewport() const {
    // A configured viewport wins; an empty one means the whole stage.
    const IntRect& configured = m_renderer.config().viewport;
    if (!configured.empty()) return configured;
    Stage& stage = m_runtime.stage();
    return IntRect{0, 0, stage.width(), stage.height()};
}

void Ads::o_fitToScreen() {
    // Undo the camera, so the layer's units are viewport pixels.
    Affine screen;
    // A view that cannot be inverted leaves the layer where it was.
    if (!m_renderer.viewTransform().invert(screen)) return;
    m_layer.x(screen.tx);
    m_layer.y(screen.ty);
    // Only shift and scale are taken over, so the camera is expected not to rotate or skew. With a
    // zoom of 2 and a shift of 100, the inverse has scale 0.5 and shift -50; layer x 100 lands on
    // 0 in the scene and on 100 on the screen.
    m_layer.scaleX(screen.a);
    m_layer.scaleY(screen.d);
}

void Ads::o_layout() {
    const IntRect vp = o_viewport();
    const double w = vp.width, h = vp.height;
    m_banner.y(h - m_bannerHeight);
    fill(m_bannerStrip, m_plain, 0, 0, w, m_bannerHeight, BANNER_COLOR);
    m_bannerText.x(w / 2);
    m_bannerText.y(m_bannerHeight / 2.0);
    m_bannerText.visible(m_bannerHeight > 0);

    fill(m_backdrop, m_plain, 0, 0, w, h, PANEL_COLOR);
    m_backdrop.alpha(0.94);
    m_title.x(w / 2);
    m_title.y(h * 0.38);
    m_countdown.x(w / 2);
    m_countdown.y(h * 0.6);
    const Rect close = closeButtonArea();
    // The button's area is in stage pixels but the layer starts at the viewport's corner. With
    // vp.x 100 and width 800, the area's x is 804 and the node's is 704.
    m_close.x(close.x - vp.x);
    m_close.y(close.y - vp.y);
    fill(m_closeFace, m_plain, 0, 0, CLOSE_SIZE, CLOSE_SIZE, CLOSE_COLOR);
    m_closeMark.x(CLOSE_SIZE / 2);
    m_closeMark.y(CLOSE_SIZE / 2);
}

void Ads::o_setText(Node& node, const std::string& text, double size, std::uint32_t color) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.bold = true;
    TextLayoutOptions options;
    options.deviceFonts = true;
    const TextLayout layout = m_text.layoutPlain(text, style, options);
    // One spare pixel on each side, matched by drawing at (1, 1): a layout 100.3 wide gets a
    // bitmap of 103.
    TextBitmap bitmap(std::max(1.0, std::ceil(layout.width) + 2), std::max(1.0, std::ceil(layout.height) + 2));
    m_text.draw(layout, bitmap, 1, 1);
    const Picture picture = bitmap.toPicture();
    // The serial gives every text texture a name of its own.
    node.texture(std::make_shared<Texture>("adsText" + std::to_string(++m_textSerial),
                                           std::make_shared<TexturePage>(picture),
                                           IntRect{0, 0, picture.width, picture.height}));
}

}  // namespace morvi::platform
