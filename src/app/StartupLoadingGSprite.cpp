/*
 * Builds a loading screen from compiled-in pictures and two text fields, hangs it on the
 * renderer's root and redraws it on the stage's frame event. Callers set the tip and the target
 * through static methods, and later frames ease the bar towards that target. The text fields are
 * borrowed from the current font presets, so the tip setter and disposal first check that those
 * presets are still in place. Disposal stops the frames before it takes anything apart.
 */
#include "app/StartupLoadingGSprite.h"

#include <cmath>

#include "app/EmbededTextures.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "localisation/Localization.h"

namespace morvi::app {

namespace {

using foundation::Constants;

// Ids in the texture registry. One added here must also join the list in _dispose, or its texture
// outlives the screen.
constexpr const char* kFront = "_loading_fron";
constexpr const char* kFill = "_loading_progres";
constexpr const char* kBackground = "_loading_bg";
constexpr const char* kTitle = "_loading_title";
constexpr const char* kBadge = "_badge_improve_memory";

std::unique_ptr<gstage::GSpriteElementary> sprite(platform::TextureRegistry& textures, const char* id,
                                                  const std::string& picture) {
    auto s = std::make_unique<gstage::GSpriteElementary>();
    s->_setTexture(textures.createTexture(id, *EmbededTextures::_getBitmap(picture)));
    return s;
}

}  // namespace

// The address of the presets serves as their identity. While it matches, the fields, target and
// speed all stay as they are; otherwise new fields are taken and the progress settings start over.
void StartupLoadingGSprite::o_makeClassFields() {
    // The fields belong to the font presets; a new set of presets (a fresh
    // start-up) needs fields of its own.
    if (m_tipField && m_fieldsOwner == fonts::GFont::m_managerText.get()) return;
    m_tipField = fonts::GFont::_getFontMorviSolid();
    m_captionField = fonts::GFont::_getFontMorviYellow(16);
    m_fieldsOwner = fonts::GFont::m_managerText.get();
    m_target = 0.001;
    m_speed = 5;
}

StartupLoadingGSprite::StartupLoadingGSprite(platform::Runtime& runtime, platform::Renderer& renderer)
    : m_runtime(runtime), m_renderer(renderer) {
    o_makeClassFields();
    const double zoom = foundation::ScreenMetrics::_cameraZoom();
    const double W = Constants::_STAGE_WIDTH * zoom;
    const double H = Constants::_STAGE_HEIGHT * zoom;
    const double fullH = Constants::_STAGE_HEIGHT_REAL * zoom;
    auto& textures = renderer.textures();

    m_barContainer = std::make_unique<gstage::GSpriteElementary>();
    m_barFront = sprite(textures, kFront, EmbededTextures::loadingFront);
    m_fill = sprite(textures, kFill, EmbededTextures::loadingProgress);
    // With the pivot on the left edge, the bar's left end stays at x -126 and a growing scaleX
    // extends it to the right only.
    m_fill->_setPivotOnTextureByPercent(0, 0.5);
    m_barContainer->addChild(*m_fill);
    m_barContainer->addChild(*m_barFront);
    m_fill->scaleY(0.8);
    m_fill->x(-126);

    m_tipField->_width(static_cast<std::int32_t>(W));
    m_tipField->_alignC();
    m_tipField->x(0);
    m_tipField->y(H / 2 - 30);

    m_background = sprite(textures, kBackground, EmbededTextures::LoadinScreen);
    m_background->_setPivotOnTextureByPercent(0, 0);
    const auto& backgroundPicture = *EmbededTextures::_getBitmap(EmbededTextures::LoadinScreen);
    // Each axis has its own factor, so the picture fills the full real height whatever its
    // proportions, at the cost of some stretching.
    m_background->_setScale(W / backgroundPicture.width, fullH / backgroundPicture.height);
    m_background->x(0);
    m_background->y(0);

    m_title = sprite(textures, kTitle, EmbededTextures::tarskBlastTitle);
    m_title->_setPivotOnTextureByPercent(0.5, 0.5);
    m_title->x(W / 2);
    m_title->y(H / 2 - 100);

    m_captionField->_alignL();
    m_captionField->_width(300);
    m_captionField->x(150);
    m_captionField->y(H - 140);
    localisation::Localization::_mapAndUpdateBasic(m_captionField, "#LOADING_IMPROVE_MEMORY");

    m_badge = sprite(textures, kBadge, EmbededTextures::badgeImproveMemory);
    m_badge->_setOffsetScale(100.0 / 166.0);
    m_badge->x(80);
    m_badge->y(H - 100);

    m_barContainer->x(W / 2);
    m_barContainer->y(H / 2 + 30);

    _setLoadingText(localisation::Localization::_getLocalization("#LOADING_TIP_0"));

    platform::Node& root = renderer.root();
    // Later children draw over earlier ones, so the background goes in first.
    root.addChild(*m_background);
    root.addChild(*m_title);
    root.addChild(*m_barContainer);
    root.addChild(*m_tipField);
    root.addChild(*m_badge);
    root.addChild(*m_captionField);

    // Connected last, because o_update uses the sprites built above. The callback holds this, so
    // the slot must be cut before the screen goes.
    m_frameSlot = runtime.stage().enterFrame().connect([this] { o_update(); });
}

StartupLoadingGSprite::~StartupLoadingGSprite() { _dispose(); }

void StartupLoadingGSprite::_setLoadingText(const std::string& text) {
    // A field of presets since replaced is gone with them.
    if (!m_tipField || m_fieldsOwner != fonts::GFont::m_managerText.get()) return;
    m_tipField->_disposeTexture();
    m_tipField->_setText(text);
}

void StartupLoadingGSprite::_setProgress(double progress, double speed) {
    m_target = progress;
    m_speed = speed;
}

void StartupLoadingGSprite::o_update() {
    // The remainder keeps the angle between 0 and 3.14, where the sine is not negative. The tint
    // therefore swings from 1 to 1.5 and back, about once every 40 frames at 0.08 a frame.
    const double pulse = std::sin(std::fmod(m_phase, 3.14)) * 0.5;
    m_title->red(1 + pulse);
    m_title->green(1 + pulse);
    m_title->blue(1 + pulse);
    // Covers 1/m_speed of the remaining distance each frame: at speed 5, going from 0 to 1 gives
    // 0.2, then 0.36. A larger speed is therefore slower, and zero is not allowed.
    m_current += (m_target - m_current) / m_speed;
    const auto& fillTexture = m_fill->_getGTexture();
    // A missing or zero-width texture counts as 1 wide, which keeps the division below valid.
    const double fillWidth = fillTexture && fillTexture->displayWidth() > 0 ? fillTexture->displayWidth() : 1;
    // Full progress is BAR_WIDTH wide whatever the texture's size: a fill 128 wide at progress 0.5
    // gets scale 1.
    m_fill->scaleX(BAR_WIDTH / fillWidth * m_current);
    m_phase += 0.08;
    m_lastUpdate = m_runtime.getTimer();
    m_renderer.update();
    m_renderer.render();
}

void StartupLoadingGSprite::_dispose() {
    // The destructor calls this again after an explicit disposal, and the flag makes that second
    // call harmless.
    if (m_disposed) return;
    m_disposed = true;
    m_frameSlot.disconnect();
    auto& textures = m_renderer.textures();
    for (const char* id : {kBackground, kTitle, kFill, kFront, kBadge}) textures.dispose(id);
    if (m_tipField && m_fieldsOwner == fonts::GFont::m_managerText.get()) {
        m_tipField->_disposeTexture();
        m_captionField->_disposeTexture();
        m_renderer.root().removeChild(*m_tipField);
        m_renderer.root().removeChild(*m_captionField);
    }
    // The fields stay the presets' own; new presets may come at the old ones'
    // address, so a later screen must not take these for theirs.
    m_tipField = m_captionField = nullptr;
    m_fieldsOwner = nullptr;
    platform::Node& root = m_renderer.root();
    // Only detached here: the sprites live until the object ends, so _getFill and _getTitle still
    // return valid references after disposal.
    root.removeChild(*m_background);
    root.removeChild(*m_title);
    root.removeChild(*m_barContainer);
    root.removeChild(*m_badge);
    EmbededTextures::_disposeAll();
}

}  // namespace morvi::app
