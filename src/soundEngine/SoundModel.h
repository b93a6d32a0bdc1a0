#pragma once
// The one entry through which the game makes sound. A play by numeric id
// passes a gate per id: a request less than 120 ms (by the runtime's
// millisecond timer) after the last one passed on for that id is dropped, and
// a dropped request does not restart the gate.
//
// The effect engine is not wired in yet: a play passed on is only recorded.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace morvi::soundEngine {

class SoundModel {
public:
    using Timer = std::function<std::int64_t()>;

    static inline const std::string MODE_MUTE = "mute";
    static inline const std::string MODE_SOUND = "sound";
    static inline const std::string MODE_SOUND_MUSIC = "soundAndMusic";

    // timer: the runtime's milliseconds since start.
    explicit SoundModel(Timer timer);
    // The instance goes with it, and the gate times of its timer.
    ~SoundModel();
    SoundModel(const SoundModel&) = delete;
    SoundModel& operator=(const SoundModel&) = delete;

    // Makes this model the one the plays by id go through.
    void _init();
    // Null before _init.
    static SoundModel* _getInstance() { return m_instance; }

    // Without an instance there is nothing to play through and nothing is
    // recorded.
    static void _playSoundFromFactoryID(std::int32_t id);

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
    std::optional<std::int32_t> m_lastPlayedID;
    std::int32_t m_playedCount = 0;
};

}  // namespace morvi::soundEngine
