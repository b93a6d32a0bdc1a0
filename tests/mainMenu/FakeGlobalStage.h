/*
 * Keeps stage listeners in a map by event type and calls them when a test asks, so input code runs
 * without a real stage. A test places the pointer with at(), then press() or release() fires the
 * matching event at that spot. Code that polls the mouse getters sees the same two fields the
 * event carries. Size and frame rate are fixed at 1280 by 720 and 40, and their setter and the
 * other stage calls do nothing.
 */
#pragma once
// A stage hub whose pointer a test sets by hand and whose stage callbacks it
// fires itself.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "foundation/IGlobalStage.h"
#include "platform/runtime/StageEvent.h"

namespace morvi::mainMenu::test {

class FakeGlobalStage : public foundation::IGlobalStage {
public:
    void _addEventListener(const std::string& type, const foundation::EventCallback& callback) override {
        listeners[type].push_back(callback);
    }
    void _removeEventListener(const std::string& type, const foundation::EventCallback& callback) override {
        auto& list = listeners[type];
        const auto it = std::find(list.begin(), list.end(), callback);
        // Takes out one entry only, so a callback added twice still fires once. An unknown
        // callback is ignored.
        if (it != list.end()) list.erase(it);
    }
    foundation::EnterFrameSignal& _onEnterFrame() override { return enterFrame; }
    std::uint32_t _frameRate() const override { return 40; }
    void _frameRate(std::uint32_t) override {}
    std::int32_t _width() const override { return 1280; }
    std::int32_t _height() const override { return 720; }
    std::int32_t _mouseX() const override { return mouseX; }
    std::int32_t _mouseY() const override { return mouseY; }
    platform::InteractiveObject* _stageFocus() const override { return nullptr; }
    void _stageFocus(platform::InteractiveObject*) override {}
    platform::Stage* _getStage() const override { return nullptr; }
    void _disableCallbacks(bool) override {}
    void _dispose() override {}

    void at(std::int32_t x, std::int32_t y) {
        mouseX = x;
        mouseY = y;
    }
    void fire(const std::string& type) {
        platform::StageEvent event;
        event.type = type;
        event.stageX = mouseX;
        event.stageY = mouseY;
        // Callbacks run from a copy, so one may add or remove listeners without upsetting the
        // loop; one removed during the round is still called in it.
        const auto list = listeners[type];
        for (const auto& callback : list) callback(event);
    }
    void press(std::int32_t x, std::int32_t y) {
        at(x, y);
        fire(platform::StageEvent::MOUSE_DOWN);
    }
    void release(std::int32_t x, std::int32_t y) {
        at(x, y);
        fire(platform::StageEvent::MOUSE_UP);
    }
    std::size_t count(const std::string& type) { return listeners[type].size(); }

    std::int32_t mouseX = 0;
    std::int32_t mouseY = 0;
    foundation::EnterFrameSignal enterFrame;
    std::map<std::string, std::vector<foundation::EventCallback>> listeners;
};

}  // namespace morvi::mainMenu::test
