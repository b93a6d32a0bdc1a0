#pragma once
// The soundtrack as named playlists, one of them current. Only the current
// playlist is updated; the others wait where they were paused.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "soundEngine/core/IMusicEngine.h"
#include "soundEngine/core/PoolSound.h"
#include "soundEngine/core/Timer.h"
#include "soundEngine/playlist/Playlist.h"

namespace morvi::soundEngine {

class MusicEngine : public IMusicEngine {
public:
    explicit MusicEngine(Timer timer);
    ~MusicEngine() override;

    // Set it before adding playlists: each takes the database held when it is added.
    void _setDatabase(std::shared_ptr<const SoundDatabase> soundDatabase) override;
    // At least one item; replaces a playlist of the same id.
    void _addPlaylist(std::vector<PlaylistItemDef> playItems, const std::string& playlistID) override;
    // Neither pauses the old playlist nor starts the new one.
    void _setPlaylist(const std::string& playlistID) override;
    void _playlist(const std::string& playlistID) override;
    // A playlist must be current.
    void _playSongIndex(std::int32_t index) override;
    void _pauseCurrentPlaylist() override;
    void _continueOrPlay() override;
    void _stop() override;
    void _setVolume(double baseVolume) override { m_baseVolume = baseVolume; }
    void _setAmbient(double ambient) override { m_ambientCoef = ambient; }
    void _update() override;

    Playlist* _getCurrentPlaylist() const { return m_currentPlaylist; }
    Playlist* _getPlaylist(const std::string& playlistID) const;
    double _getVolume() const { return m_baseVolume * m_ambientCoef; }

private:
    Timer m_timer;
    std::shared_ptr<const SoundDatabase> m_soundDatabase;
    Playlist* m_currentPlaylist = nullptr;
    double m_baseVolume = 1;
    double m_ambientCoef = 1;
    PoolSound m_soundPool;
    std::unordered_map<std::string, std::unique_ptr<Playlist>> m_playlist;  // after the pool: they return into it
    // A current playlist replaced under its id: it stays current, and alive,
    // until another one is made current.
    std::unique_ptr<Playlist> m_replacedCurrent;

    void o_makeCurrent(Playlist* playlist);
};

}  // namespace morvi::soundEngine
