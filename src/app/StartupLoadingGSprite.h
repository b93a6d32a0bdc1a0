#pragma once
// The GPU loading screen: background, pulsing title, a progress bar easing
// towards its target, a loading tip and the memory badge with its caption.
// It runs on a frame event of its own and updates and renders the renderer
// itself, because the main update does not run yet. Sizes are design units.

#include <cstdint>
#include <memory>
#include <string>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Connection.h"

namespace morvi::app {

class StartupLoadingGSprite {
public:
    static constexpr double BAR_WIDTH = 256;

    // Builds the screen on the renderer's root and starts its frame updates;
    // the text presets must be up. Both outlive it.
    StartupLoadingGSprite(platform::Runtime& runtime, platform::Renderer& renderer);
    ~StartupLoadingGSprite();
    StartupLoadingGSprite(const StartupLoadingGSprite&) = delete;
    StartupLoadingGSprite& operator=(const StartupLoadingGSprite&) = delete;

    // Class-wide, so that start-up can call them without holding the screen.
    static void _setLoadingText(const std::string& text);
    static void _setProgress(double progress, double speed = 5);

    // Textures freed, nodes off the root, compiled-in pixels freed, frames stopped.
    void _dispose();

    static double _getTarget() { return m_target; }
    static double _getSpeed() { return m_speed; }
    static fonts::MTextField* _getTipField() { return m_tipField; }
    double _getCurrent() const { return m_current; }
    const gstage::GSpriteElementary& _getFill() const { return *m_fill; }
    const gstage::GSpriteElementary& _getTitle() const { return *m_title; }
    bool _isDisposed() const { return m_disposed; }

private:
    void o_update();
    static void o_makeClassFields();

    static inline fonts::MTextField* m_tipField = nullptr;
    static inline fonts::MTextField* m_captionField = nullptr;
    static inline const void* m_fieldsOwner = nullptr;  // the font presets the fields belong to
    static inline double m_target = 0.001;
    static inline double m_speed = 5;

    platform::Runtime& m_runtime;
    platform::Renderer& m_renderer;
    std::unique_ptr<gstage::GSpriteElementary> m_background;
    std::unique_ptr<gstage::GSpriteElementary> m_title;
    std::unique_ptr<gstage::GSpriteElementary> m_badge;
    std::unique_ptr<gstage::GSpriteElementary> m_barContainer;
    std::unique_ptr<gstage::GSpriteElementary> m_barFront;
    std::unique_ptr<gstage::GSpriteElementary> m_fill;
    double m_current = 0.001;
    double m_phase = 0;
    std::int64_t m_lastUpdate = 0;
    bool m_disposed = false;
    platform::Connection m_frameSlot;
};

}  // namespace morvi::app
