#pragma once
// Drives the engine on tiny levels: a level from XML text, a fixed random
// source, a log of every signal as short text, and frame stepping.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameEngine.h"
#include "engine/core/level/LevelFile.h"
#include "engine/core/managers/EntityManager.h"
#include "engine/core/vo/FishShotVO.h"
#include "foundation/Constants.h"
#include "support/Joined.h"

namespace morvi::engine::test {

// A level element of that size holding the given settings elements.
inline std::string levelXml(int width, int height, std::string_view pieces, std::string_view extra = "") {
    return "<level gridX=\"" + std::to_string(width) + "\" gridY=\"" + std::to_string(height) + "\" lifes=\"5\" " +
           std::string(extra) + ">" + std::string(pieces) + "</level>";
}

// "kind@x,y", and for a shot its direction after '>'.
inline std::string name(const SettingsVO& record) {
    std::string text = std::to_string(record._id) + "@" + std::to_string(record._xGrid) + "," +
                       std::to_string(record._yGrid);
    if (const auto* shot = dynamic_cast<const FishShotVO*>(&record)) text += testsupport::joined(">", shot->_move);
    return text;
}

// Replays the values given, round and round.
class SequenceRandom {
public:
    explicit SequenceRandom(std::vector<double> values) : m_values(std::move(values)) {}
    double operator()() {
        const double value = m_values[m_next];
        m_next = (m_next + 1) % m_values.size();
        return value;
    }

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

// Sets the shot speed (frames per straight cell) from here on; the test
// environment puts the old one back after the test.
struct ShotSpeed {
    explicit ShotSpeed(std::int32_t speed) { foundation::Constants::_FISH_SHOT_SPEED = speed; }
};

// Every signal of the engine and its kind managers, in dispatch order.
class EventLog {
public:
    explicit EventLog(GameEngine& engine) {
        engine.SIGNAL_CHANGE_CALCULATING_STATUS.add([this](bool on) { add(on ? "calc:1" : "calc:0"); });
        engine.SIGNAL_CLICK_ON_ENTITY_BEFORE_REMOVE.add([this](const SettingsPtr& r) { add("before:" + name(*r)); });
        engine.SIGNAL_CLICK_ON_ENTITY_AFTER_REMOVE.add([this](const SettingsPtr& r) { add("after:" + name(*r)); });
        engine.SIGNAL_REMOVED_ENTITY.add([this](const SettingsPtr& r) { add("gone:" + name(*r)); });
        for (std::int32_t id = 0; id <= 11; ++id) {
            EntityManager& m = *engine._getManagerEntity(id);
            m.SIGNAL_ENTITY_CREATED.add([this](const SettingsPtr& r) { add("create:" + name(*r)); });
            m.SIGNAL_ENTITY_REMOVED.add([this](const SettingsPtr& r) { add("remove:" + name(*r)); });
            m.SIGNAL_ENTITY_CHANGED_POSITION.add([this](const SettingsPtr& r) { add("pos:" + name(*r)); });
            m.SIGNAL_ENTITY_CHANGED_STATUS.add([this](const SettingsPtr& r) { add("status:" + name(*r)); });
            m.SIGNAL_CLICK_ON_ENTITY.add([this](const SettingsPtr& r) { add("click:" + name(*r)); });
            m.SIGNAL_ENTITY_DESTROY_IN_ENGINE.add([this](const SettingsPtr& r, bool combo, bool graphics) {
                add("destroy:" + name(*r) + (combo ? ":combo" : "") + (graphics ? ":burst" : ""));
            });
        }
    }

    // The events since the last call whose text starts with one of the prefixes (all when none).
    std::vector<std::string> take(std::vector<std::string_view> prefixes = {}) {
        std::vector<std::string> picked;
        for (const std::string& event : m_events) {
            bool keep = prefixes.empty();
            for (std::string_view prefix : prefixes) keep = keep || event.starts_with(prefix);
            if (keep) picked.push_back(event);
        }
        m_events.clear();
        return picked;
    }

private:
    void add(std::string event) { m_events.push_back(std::move(event)); }
    std::vector<std::string> m_events;
};

// A level played in a fresh engine. The random source defaults to 0.5.
class Play {
public:
    explicit Play(const std::string& xml, GameEngine::Random random = [] { return 0.5; })
        : engine(std::move(random)), level(LevelFile::_readText(xml, "test.xml")) {
        EXPECT_TRUE(level._valid) << level._error;
        if (level._valid) level._createIn(engine);
    }

    // The first record of that kind on the cell.
    SettingsPtr at(std::int32_t x, std::int32_t y, std::int32_t kind) const {
        const auto found = engine._getEntitiesOnGridByType(x, y, kind);
        return found.empty() ? nullptr : found.front();
    }
    void tap(std::int32_t x, std::int32_t y, std::int32_t kind) {
        const SettingsPtr record = at(x, y, kind);
        ASSERT_TRUE(record) << "nothing of kind " << kind << " at " << x << "," << y;
        engine._clickOnEntity(record);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine._update();
    }
    // Steps until the move is over; the frames it took (-1 if it never ends).
    int runUntilIdle(int limit = 5000) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine._update();
            if (!engine._isCalculating()) return frame;
        }
        return -1;
    }
    std::size_t count(std::int32_t kind) const { return engine._getDataStructure()->_getEntitiesByType(kind).size(); }
    std::size_t total() const {
        std::size_t sum = 0;
        for (const auto& list : engine._getDataStructure()->_getAllEntities()) sum += list.size();
        return sum;
    }

    GameEngine engine;
    LevelFile level;
};

}  // namespace morvi::engine::test
