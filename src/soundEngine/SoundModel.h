#pragma once
// The one entry through which the game makes sound: effects by numeric id
// through the current skin's sound table, or by sound name, and the music
// engine with its playlists. A play by id passes a gate per id: a request less
// than 120 ms (by the runtime's millisecond timer) after the last one passed on
// for that id is dropped, and a dropped request does not restart the gate.
//
// Wiring: build it with the runtime's timer; once the sounds and levels are in,
// _init(database), then add the two playlists to _getMusicEngine(); give it the
// skin's table with _setFactory at every skin change; _update() once per frame.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "soundEngine/core/MusicEngine.h"
#include "soundEngine/core/SoundDatabase.h"
#include "soundEngine/core/SoundEngine.h"
#include "soundEngine/core/Timer.h"
#include "soundEngine/defs/SoundFactory.h"

namespace morvi::soundEngine {

class SoundModel {
public:
    using Timer = soundEngine::Timer;

    static inline const std::string MODE_MUTE = "mute";
    static inline const std::string MODE_SOUND = "sound";
    static inline const std::string MODE_SOUND_MUSIC = "soundAndMusic";

    // timer: the runtime's milliseconds since start.
    explicit SoundModel(Timer timer);
    // The instance goes with it, and the gate times of its timer.
    ~SoundModel();
    SoundModel(const SoundModel&) = delete;
    SoundModel& operator=(const SoundModel&) = delete;

    // Keeps the database (null: an empty one), hands it to both engines, lets
    // the effects' duck reach the music, and makes this the instance (a new
    // one starts with an open gate).
    void _init(std::shared_ptr<SoundDatabase> soundDatabase = nullptr);
    // Null before _init.
    static SoundModel* _getInstance() { return m_instance; }

    // Without an instance there is nothing to play through and nothing is
    // recorded.
    static void _playSoundFromFactoryID(std::int32_t id);
    // By sound name, past the effect engine's own gate per name.
    static void _playSound(const std::string& id);

    // "mute", "sound" or "soundAndMusic"; any other text changes nothing.
    void _setMode(const std::string& mode);
    void _update();

    SoundEngine& _getSoundEngine() { return m_soundEngine; }
    MusicEngine& _getMusicEngine() { return m_musicEngine; }
    // The table is the skin manager's; it outlives its use here.
    void _setFactory(const SoundFactory* soundFactory) { m_soundFactory = soundFactory; }
    const SoundFactory* _getFactory() const { return m_soundFactory; }
    const std::shared_ptr<SoundDatabase>& _getDatabase() const { return m_soundDatabase; }

    // What reached the model past the gate.
    std::optional<std::int32_t> _getLastPlayedID() const { return m_lastPlayedID; }
    std::int32_t _getPlayedCount() const { return m_playedCount; }

private:
    static constexpr std::int64_t MINIMUM_SOUND_ID_DELAY = 120;

    // The play of a numeric id once it has passed the gate.
    void o_playSoundFromFactoryID(std::int32_t id);

    static inline SoundModel* m_instance = nullptr;
    // Id to the timer value at which a play of it was last passed on.
    static inline std::unordered_map<std::int32_t, std::int64_t> m_soundsLastPlayTime;

    Timer m_timer;
    std::shared_ptr<SoundDatabase> m_soundDatabase;
    const SoundFactory* m_soundFactory = nullptr;
    SoundEngine m_soundEngine;
    MusicEngine m_musicEngine;
    platform::Connection m_ambientSlot;
    std::optional<std::int32_t> m_lastPlayedID;
    std::int32_t m_playedCount = 0;
};

}  // namespace morvi::soundEngine
