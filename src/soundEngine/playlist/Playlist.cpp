/*
 * Schedules tracks by timestamps: _playOnIndex starts one and works out when it fades and when its
 * successor begins, and _update compares those times with the timer. Neighbouring tracks may
 * overlap, so elements live in a two-place layer whose completion signal returns them to the pool.
 * _pause saves the time left and _continue rebuilds the schedule from it.
 */
#include "soundEngine/playlist/Playlist.h"

#include <utility>

#include "platform/data/IllegalOperationError.h"

namespace morvi::soundEngine {

Playlist::Playlist(PoolSound& poolSound, std::vector<PlaylistItemDef> playItemDef,
                   std::shared_ptr<const SoundDatabase> soundDatabase, Timer timer)
    : m_timer(std::move(timer)),
      m_playItemDef(std::move(playItemDef)),
      m_poolSound(poolSound),
      m_soundDatabase(std::move(soundDatabase)) {
    if (m_playItemDef.empty()) throw platform::IllegalOperationError("Playlist: no tracks");
    m_soundLayer.SIGNAL_SOUND_COMPLETED.add([this](SoundElement* e) {
        // Cleared before the element goes back, so a later fade or pause can't touch a pooled
        // element.
        if (e == m_currentSoundElement) m_currentSoundElement = nullptr;
        m_poolSound._setObjectToPool(e);
    });
}

Playlist::~Playlist() {
    // The shared pool outlives us: hand every element back.
    while (m_soundLayer._getSoundsCount() > 0) m_soundLayer._removeLowest();
}

const PlaylistItemDef& Playlist::o_itemAfter(std::int32_t index) const {
    // The last item is followed by the first, and a single item by itself.
    const std::size_t next = static_cast<std::size_t>(index) + 1;
    return m_playItemDef[next < m_playItemDef.size() ? next : 0];
}

void Playlist::_playOnIndex(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_playItemDef.size())
        throw platform::IllegalOperationError("Playlist: track index out of range");
    _isPaused = false;
    const PlaylistItemDef& item = m_playItemDef[static_cast<std::size_t>(index)];
    const auto entry = m_soundDatabase ? m_soundDatabase->find(item._soundID) : SoundDatabase::const_iterator{};
    if (!m_soundDatabase || entry == m_soundDatabase->end() || !entry->second) {
        // A track without a database entry pauses the playlist at its index instead of throwing.
        _isPaused = true;
        m_currentIndex = index;
        return;
    }
    const double now = static_cast<double>(m_timer());
    const double length = entry->second->_sound ? entry->second->_sound->length() : 0;
    SoundElement* element = m_poolSound._getObject(entry->second->_soundID, entry->second->_sound);
    element->_fadeIn(item._fadeIn);
    // Set before _addSound, so that if the layer drops the element at once, the handler clears
    // this pointer too.
    m_currentSoundElement = element;
    m_soundLayer._addSound(element);
    // Started at 1000 with length 60000, fade-out 3000 and a next item that starts 2000 early, the
    // fade begins at 58000 and the next track at 59000.
    m_fadeOutTime = now + length - item._fadeOut;
    if (item._fadeOut > 0) m_setOutTime = true;
    m_nextStart = now + length - o_itemAfter(index)._startBefore;
    m_currentIndex = index;
}

void Playlist::_update(double baseVolume) {
    if (_isPaused) return;
    const double now = static_cast<double>(m_timer());
    // Checked before the track change, which overwrites both the current element and
    // m_fadeOutTime.
    if (m_setOutTime && now >= m_fadeOutTime) {
        if (m_currentSoundElement)
            m_currentSoundElement->_fadeOut(m_playItemDef[static_cast<std::size_t>(m_currentIndex)]._fadeOut, false);
        m_setOutTime = false;
    }
    if (now >= m_nextStart) {
        const std::size_t next = static_cast<std::size_t>(m_currentIndex) + 1;
        _playOnIndex(next < m_playItemDef.size() ? static_cast<std::int32_t>(next) : 0);
    }
    m_soundLayer._update(baseVolume);
}

void Playlist::_pause() {
    if (m_currentSoundElement && m_currentSoundElement->_hasChannel()) {
        const double length = m_currentSoundElement->_sound ? m_currentSoundElement->_sound->length() : 0;
        // At position 45000 of 60000, 15000 is left.
        m_timeLeft = length - m_currentSoundElement->_getChannel()->position();
    }
    _isPaused = true;
    m_soundLayer._pause();
}

void Playlist::_continue() {
    const double now = static_cast<double>(m_timer());
    // The timer ran on during the pause, so the old times are stale. Needs the m_timeLeft saved by
    // _pause: 15000 left and a 2000 early start put the next track 13000 from now.
    m_nextStart = now + m_timeLeft - o_itemAfter(m_currentIndex)._startBefore;
    m_fadeOutTime = now + m_timeLeft - m_playItemDef[static_cast<std::size_t>(m_currentIndex)]._fadeOut;
    _isPaused = false;
    m_soundLayer._continue();
}

void Playlist::_stop() { m_soundLayer._stop(); }

}  // namespace morvi::soundEngine
