/*
 * Keeps playlists by id and passes playback calls on to the current one; all playlists take their
 * elements from one pool. With no current playlist those calls do nothing, except _playSongIndex,
 * which throws. _update hands the current playlist the product of base volume and ambient factor.
 */
#include "soundEngine/core/MusicEngine.h"

#include <utility>

#include "platform/data/IllegalOperationError.h"

namespace morvi::soundEngine {

// m_timer is declared before m_soundPool, so it is already set when the pool copies it.
MusicEngine::MusicEngine(Timer timer) : m_timer(std::move(timer)), m_soundPool(5, 5, m_timer) {}

MusicEngine::~MusicEngine() {
    m_currentPlaylist = nullptr;
    m_replacedCurrent.reset();
    m_playlist.clear();
}

void MusicEngine::_setDatabase(std::shared_ptr<const SoundDatabase> soundDatabase) {
    m_soundDatabase = std::move(soundDatabase);
}

void MusicEngine::_addPlaylist(std::vector<PlaylistItemDef> playItems, const std::string& playlistID) {
    auto playlist = std::make_unique<Playlist>(m_soundPool, std::move(playItems), m_soundDatabase, m_timer);
    // For a new id this creates an empty slot; for a known one it holds the playlist about to be
    // replaced.
    std::unique_ptr<Playlist>& slot = m_playlist[playlistID];
    // Only _setPlaylist and _playlist change the current playlist.
    if (slot && m_currentPlaylist == slot.get()) m_replacedCurrent = std::move(slot);
    // A replaced playlist that is not current is destroyed here.
    slot = std::move(playlist);
}

void MusicEngine::o_makeCurrent(Playlist* playlist) {
    // An unknown id arrives as null and leaves nothing current. The pointer moves before the
    // replaced playlist is freed, so it never points at a dead one.
    m_currentPlaylist = playlist;
    if (m_replacedCurrent.get() != playlist) m_replacedCurrent.reset();
}

Playlist* MusicEngine::_getPlaylist(const std::string& playlistID) const {
    const auto it = m_playlist.find(playlistID);
    return it == m_playlist.end() ? nullptr : it->second.get();
}

void MusicEngine::_setPlaylist(const std::string& playlistID) { o_makeCurrent(_getPlaylist(playlistID)); }

void MusicEngine::_playlist(const std::string& playlistID) {
    o_makeCurrent(_getPlaylist(playlistID));
    if (m_currentPlaylist) m_currentPlaylist->_playOnIndex(0);
}

void MusicEngine::_playSongIndex(std::int32_t index) {
    if (!m_currentPlaylist) throw platform::IllegalOperationError("MusicEngine: no current playlist");
    m_currentPlaylist->_playOnIndex(index);
}

void MusicEngine::_pauseCurrentPlaylist() {
    if (m_currentPlaylist) m_currentPlaylist->_pause();
}

void MusicEngine::_continueOrPlay() {
    if (m_currentPlaylist) m_currentPlaylist->_continue();
}

void MusicEngine::_stop() {
    if (m_currentPlaylist) m_currentPlaylist->_stop();
}

void MusicEngine::_update() {
    if (m_currentPlaylist) m_currentPlaylist->_update(m_baseVolume * m_ambientCoef);
}

}  // namespace morvi::soundEngine
