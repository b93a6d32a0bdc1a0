#pragma once
// A playlist: its items one after another, round and round, each starting a
// set time before the end of the one before it, fading in and out on the
// millisecond timer. It keeps its place while paused, so another playlist can
// play meanwhile.

#include <cstdint>
#include <memory>
#include <vector>

#include "soundEngine/core/PoolSound.h"
#include "soundEngine/core/SoundDatabase.h"
#include "soundEngine/core/Timer.h"
#include "soundEngine/core/layers/LayerSoundClassic.h"
#include "soundEngine/playlist/PlaylistItemDef.h"

namespace morvi::soundEngine {

class Playlist {
public:
    // At least one item; the pool and the timer outlive the playlist.
    Playlist(PoolSound& poolSound, std::vector<PlaylistItemDef> playItemDef,
             std::shared_ptr<const SoundDatabase> soundDatabase, Timer timer);
    ~Playlist();
    Playlist(const Playlist&) = delete;
    Playlist& operator=(const Playlist&) = delete;

    void _playOnIndex(std::int32_t index);
    void _update(double baseVolume);
    void _pause();
    void _continue();
    // Silences the items; the schedule goes on.
    void _stop();

    bool _isPaused = false;

    std::int32_t _getCurrentIndex() const { return m_currentIndex; }
    SoundElement* _getCurrentSoundElement() const { return m_currentSoundElement; }
    const LayerSoundClassic& _getLayer() const { return m_soundLayer; }

private:
    const PlaylistItemDef& o_itemAfter(std::int32_t index) const;

    Timer m_timer;
    double m_fadeOutTime = 0;
    bool m_setOutTime = false;
    double m_nextStart = 0;
    std::vector<PlaylistItemDef> m_playItemDef;
    std::int32_t m_currentIndex = 0;
    SoundElement* m_currentSoundElement = nullptr;
    PoolSound& m_poolSound;
    std::shared_ptr<const SoundDatabase> m_soundDatabase;
    double m_timeLeft = 0;
    LayerSoundClassic m_soundLayer{2};
};

}  // namespace morvi::soundEngine
