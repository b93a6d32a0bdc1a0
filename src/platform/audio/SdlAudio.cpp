#include "platform/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <mpg123.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/data/IllegalOperationError.h"
#include "platform/debug/debugLog.h"
#include "platform/runtime/QuietStderr.h"

namespace morvi::platform {

namespace {

class SdlChannel;

}  // namespace

// The open mixer. Sounds and channels keep it alive, so no chunk outlives it.
struct SdlAudio::Mixer {
    bool open = false;
    bool sdlAudio = false;
    bool mixInit = false;
    int frequency = 0;
    int bytesPerFrame = 0;
    // 16-bit samples, two speakers: what a mono sound is spread to.
    bool stereo16 = false;
    std::vector<std::shared_ptr<SdlChannel>> playing;
    // Every play has a chunk of its own, so an end names its play by the
    // chunk. Chunks are freed only after the ends queued before are handed out,
    // so no queued end can name a newer chunk at the same address.
    std::mutex endedLock;
    std::vector<std::pair<int, const Mix_Chunk*>> ended;
    std::vector<Mix_Chunk*> released;
    // A quarter of a second of silence that streamed sounds loop over.
    std::vector<std::uint8_t> silence;

    void freeReleased() {
        for (Mix_Chunk* chunk : released) Mix_FreeChunk(chunk);
        released.clear();
    }

    ~Mixer();
};

namespace {

// The mixer that the audio thread reports ends to.
std::atomic<SdlAudio::Mixer*> g_mixer{nullptr};

// SDL_mixer calls this on its audio thread (or inside a halt): only queue.
void channelFinished(int channel) {
    SdlAudio::Mixer* mixer = g_mixer.load();
    if (!mixer) return;
    const Mix_Chunk* chunk = Mix_GetChunk(channel);
    const std::lock_guard<std::mutex> lock(mixer->endedLock);
    mixer->ended.emplace_back(channel, chunk);
}

int mixVolume(double volume) {
    if (!std::isfinite(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// Longer than this, a sound keeps its file bytes until it first plays: a
// soundtrack decoded takes some 20 MB and a tenth of a second.
constexpr double LONG_SOUND_MS = 10000;

std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

// Whether the MP3 opens with a Xing/Info frame that counts its frames and
// bytes and is not cut short: only then is the length the decoder reports
// without decoding that of the decoded sound, else it guesses from the size.
bool mp3LengthIsExact(std::span<const std::uint8_t> bytes) {
    std::size_t at = 0;
    if (bytes.size() >= 10 && bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3') {
        at = 10 + (static_cast<std::size_t>(bytes[6] & 0x7f) << 21 | static_cast<std::size_t>(bytes[7] & 0x7f) << 14 |
                   static_cast<std::size_t>(bytes[8] & 0x7f) << 7 | static_cast<std::size_t>(bytes[9] & 0x7f));
        if (bytes[5] & 0x10) at += 10;
    }
    if (at + 4 > bytes.size() || bytes[at] != 0xff || (bytes[at + 1] & 0xe0) != 0xe0) return false;
    const int version = (bytes[at + 1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int layer = (bytes[at + 1] >> 1) & 3;    // 1: layer III
    if (version == 1 || layer != 1) return false;
    const bool mono = (bytes[at + 3] >> 6) == 3;
    const std::size_t sideInfo = version == 3 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const bool crc = (bytes[at + 1] & 1) == 0;
    const std::size_t tag = at + 4 + sideInfo + (crc ? 2 : 0);
    if (tag + 16 > bytes.size()) return false;
    const bool xing = std::memcmp(&bytes[tag], "Xing", 4) == 0 || std::memcmp(&bytes[tag], "Info", 4) == 0;
    if (!xing || (bigEndian32(bytes, tag + 4) & 3) != 3) return false;
    std::size_t available = bytes.size() - at;
    if (bytes.size() - at >= 128 && std::memcmp(&bytes[bytes.size() - 128], "TAG", 3) == 0) available -= 128;
    return bigEndian32(bytes, tag + 12) <= available;
}

// The length of a long sound that the mixer can give without decoding it;
// 0 when the sound is short, undecodable, or its length not exact that way.
double longSoundLength(std::span<const std::uint8_t> bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return 0;
    double length = 0;
    if (Mix_Music* music = Mix_LoadMUS_RW(source, 0)) {
        if (Mix_GetMusicType(music) == MUS_MP3 && mp3LengthIsExact(bytes)) length = Mix_MusicDuration(music) * 1000.0;
        Mix_FreeMusic(music);
    }
    SDL_RWclose(source);
    return std::isfinite(length) && length > LONG_SOUND_MS ? length : 0;
}

Mix_Chunk* decodeChunk(std::span<const std::uint8_t> bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    // Closed here: the mixer leaves the source open when it knows no decoder for it.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    return chunk;
}

// A long MP3 decoded as it plays, a mixer buffer at a time on the audio
// thread, from its file or from the bytes the sound keeps: a soundtrack
// playing holds a decoder, not its whole length in samples.
class Mp3Stream {
public:
    Mp3Stream(std::shared_ptr<const std::vector<std::uint8_t>> bytes, int frequency)
        : m_bytes(std::move(bytes)) {
        if (o_new(frequency) && (mpg123_replace_reader_handle(m_handle, &Mp3Stream::o_read, &Mp3Stream::o_seek,
                                                              nullptr) != MPG123_OK ||
                                 mpg123_open_handle(m_handle, this) != MPG123_OK)) {
            o_close();
        }
    }
    Mp3Stream(const std::filesystem::path& file, int frequency) {
        if (o_new(frequency) && mpg123_open(m_handle, file.c_str()) != MPG123_OK) {
            debugLog("audio", "%s does not open to play", file.c_str());
            o_close();
        }
    }
    ~Mp3Stream() { o_close(); }
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    // From frame (a sample of every speaker) on; false when the bytes do not decode.
    bool start(double frame) {
        if (!m_handle) return false;
        if (frame > 0 && mpg123_seek(m_handle, static_cast<off_t>(frame), SEEK_SET) < 0) return false;
        // The format is settled here, not on the audio thread.
        std::uint8_t first[4096];
        std::size_t done = 0;
        int rc = MPG123_NEW_FORMAT;
        while (rc == MPG123_NEW_FORMAT) rc = mpg123_read(m_handle, first, sizeof first, &done);
        if (rc != MPG123_OK && rc != MPG123_DONE) return false;
        m_pending.assign(first, first + done);
        return true;
    }

    // Audio thread: fills the mixer's buffer, with silence past the end.
    void fill(std::uint8_t* out, std::size_t size) {
        std::size_t filled = std::min(size, m_pending.size() - m_pendingAt);
        std::memcpy(out, m_pending.data() + m_pendingAt, filled);
        m_pendingAt += filled;
        while (filled < size && m_handle && !m_ended) {
            std::size_t done = 0;
            const int rc = mpg123_read(m_handle, out + filled, size - filled, &done);
            filled += done;
            if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT) m_ended = true;
        }
        std::memset(out + filled, 0, size - filled);
    }

    static void effect(int, void* stream, int length, void* self) {
        if (length > 0) static_cast<Mp3Stream*>(self)->fill(static_cast<std::uint8_t*>(stream), static_cast<std::size_t>(length));
    }

private:
    bool o_new(int frequency) {
        int error = MPG123_OK;
        m_handle = mpg123_new(nullptr, &error);
        if (!m_handle) return false;
        mpg123_param(m_handle, MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO, 0);
        mpg123_param(m_handle, MPG123_FORCE_RATE, frequency, 0);
        mpg123_format_none(m_handle);
        mpg123_format(m_handle, frequency, MPG123_STEREO, MPG123_ENC_SIGNED_16);
        return true;
    }
    static ssize_t o_read(void* self, void* out, std::size_t size) {
        auto* s = static_cast<Mp3Stream*>(self);
        const std::size_t n = std::min(size, s->m_bytes->size() - s->m_at);
        std::memcpy(out, s->m_bytes->data() + s->m_at, n);
        s->m_at += n;
        return static_cast<ssize_t>(n);
    }
    static off_t o_seek(void* self, off_t offset, int whence) {
        auto* s = static_cast<Mp3Stream*>(self);
        const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off_t>(s->m_at)
                                                                       : static_cast<off_t>(s->m_bytes->size());
        const off_t to = base + offset;
        if (to < 0 || to > static_cast<off_t>(s->m_bytes->size())) return -1;
        s->m_at = static_cast<std::size_t>(to);
        return to;
    }
    void o_close() {
        if (!m_handle) return;
        mpg123_close(m_handle);
        mpg123_delete(m_handle);
        m_handle = nullptr;
    }

    std::shared_ptr<const std::vector<std::uint8_t>> m_bytes;
    std::size_t m_at = 0;
    mpg123_handle* m_handle = nullptr;
    std::vector<std::uint8_t> m_pending;
    std::size_t m_pendingAt = 0;
    bool m_ended = false;
};

// One speaker's samples when both carry the same (a mono effect the mixer
// spread); empty otherwise.
std::vector<Sint16> monoOf(const Mix_Chunk& chunk) {
    const std::size_t frames = chunk.alen / (2 * sizeof(Sint16));
    std::vector<Sint16> mono(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        Sint16 frame[2];
        std::memcpy(frame, chunk.abuf + i * sizeof frame, sizeof frame);
        if (frame[0] != frame[1]) return {};
        mono[i] = frame[0];
    }
    return mono;
}

class SdlSound : public AudioSound, public std::enable_shared_from_this<SdlSound> {
public:
    SdlSound(std::shared_ptr<SdlAudio::Mixer> mixer, Mix_Chunk* chunk) : m_mixer(std::move(mixer)), m_chunk(chunk) {
        const double frames = static_cast<double>(chunk->alen) / m_mixer->bytesPerFrame;
        m_length = frames * 1000.0 / m_mixer->frequency;
        // Half the memory, the same samples: each play spreads them again.
        if (m_mixer->stereo16 && chunk->alen % (2 * sizeof(Sint16)) == 0) {
            m_mono = monoOf(*chunk);
            if (!m_mono.empty()) {
                Mix_FreeChunk(m_chunk);
                m_chunk = nullptr;
            }
        }
    }
    // Streamed from its bytes as it plays.
    SdlSound(std::shared_ptr<SdlAudio::Mixer> mixer, std::span<const std::uint8_t> bytes, double length)
        : m_mixer(std::move(mixer)),
          m_chunk(nullptr),
          m_bytes(std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end())),
          m_length(length) {}
    // Streamed from its file as it plays.
    SdlSound(std::shared_ptr<SdlAudio::Mixer> mixer, std::filesystem::path file, double length)
        : m_mixer(std::move(mixer)), m_chunk(nullptr), m_file(std::move(file)), m_length(length) {}
    ~SdlSound() override {
        if (m_chunk) Mix_FreeChunk(m_chunk);
    }

    double length() const override { return m_length; }
    std::shared_ptr<AudioChannel> play(double startMs, double volume) override;

    const std::shared_ptr<SdlAudio::Mixer>& mixer() const { return m_mixer; }

private:
    std::shared_ptr<AudioChannel> o_start(Mix_Chunk* part, double start, double volume, int loops, int ticks,
                                          std::shared_ptr<Mp3Stream> stream,
                                          std::shared_ptr<const std::vector<Sint16>> samples = nullptr);

    std::shared_ptr<SdlAudio::Mixer> m_mixer;
    Mix_Chunk* m_chunk;
    std::vector<Sint16> m_mono;
    std::shared_ptr<const std::vector<std::uint8_t>> m_bytes;
    std::filesystem::path m_file;
    double m_length = 0;
};

class SdlChannel : public AudioChannel {
public:
    SdlChannel(std::shared_ptr<SdlSound> sound, Mix_Chunk* part, int channel, double start,
               std::shared_ptr<Mp3Stream> stream, std::shared_ptr<const std::vector<Sint16>> samples)
        : m_sound(std::move(sound)),
          m_stream(std::move(stream)),
          m_samples(std::move(samples)),
          m_part(part),
          m_channel(channel),
          m_start(start),
          m_startedAt(SDL_GetTicks64()) {}
    ~SdlChannel() override {
        stop();
        m_sound->mixer()->released.push_back(m_part);
    }

    double position() const override {
        if (!m_active) return m_finalPosition;
        const double played = static_cast<double>(SDL_GetTicks64() - m_startedAt);
        return std::min(m_sound->length(), m_start + played);
    }
    void setVolume(double volume) override {
        if (m_active) Mix_Volume(m_channel, mixVolume(volume));
    }
    void stop() override {
        if (!m_active) return;
        m_finalPosition = position();
        m_active = false;
        auto& playing = m_sound->mixer()->playing;
        if (playing[static_cast<std::size_t>(m_channel)].get() == this) {
            // Keeps this channel alive past the slot's release.
            std::shared_ptr<SdlChannel> keep = std::move(playing[static_cast<std::size_t>(m_channel)]);
            playing[static_cast<std::size_t>(m_channel)].reset();
            Mix_HaltChannel(m_channel);
        }
    }

    bool endedWith(const Mix_Chunk* chunk) const { return m_active && chunk == m_part; }
    void end() {
        m_finalPosition = m_sound->length();
        m_active = false;
    }
    void complete() { m_soundComplete.dispatch(); }

private:
    std::shared_ptr<SdlSound> m_sound;
    // The mixer lets go of its effect, and of the samples it reads, when the
    // channel ends or is halted.
    std::shared_ptr<Mp3Stream> m_stream;
    std::shared_ptr<const std::vector<Sint16>> m_samples;
    Mix_Chunk* m_part;
    int m_channel;
    double m_start;
    Uint64 m_startedAt;
    double m_finalPosition = 0;
    bool m_active = true;
};

std::shared_ptr<AudioChannel> SdlSound::play(double startMs, double volume) {
    if (!m_mixer->open) return nullptr;
    const double start = std::isfinite(startMs) ? std::clamp(startMs, 0.0, m_length) : 0.0;
    if (m_bytes || !m_file.empty()) {
        if (start >= m_length || m_mixer->silence.empty()) return nullptr;
        auto stream = m_bytes ? std::make_shared<Mp3Stream>(m_bytes, m_mixer->frequency)
                              : std::make_shared<Mp3Stream>(m_file, m_mixer->frequency);
        if (!stream->start(std::floor(start * m_mixer->frequency / 1000.0))) return nullptr;
        // Silence on a loop, which the stream writes over, until the sound's end.
        Mix_Chunk* part = Mix_QuickLoad_RAW(m_mixer->silence.data(), static_cast<Uint32>(m_mixer->silence.size()));
        if (!part) return nullptr;
        const int ticks = std::max(1, static_cast<int>(std::ceil(m_length - start)));
        return o_start(part, start, volume, -1, ticks, std::move(stream));
    }
    const double frames = std::floor(start * m_mixer->frequency / 1000.0);
    if (!m_mono.empty()) {
        const std::size_t from = std::min(static_cast<std::size_t>(frames), m_mono.size());
        if (from >= m_mono.size()) return nullptr;
        auto spread = std::make_shared<std::vector<Sint16>>(2 * (m_mono.size() - from));
        for (std::size_t i = from, at = 0; i < m_mono.size(); ++i, at += 2)
            (*spread)[at] = (*spread)[at + 1] = m_mono[i];
        Mix_Chunk* part = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(spread->data()),
                                            static_cast<Uint32>(spread->size() * sizeof(Sint16)));
        if (!part) return nullptr;
        return o_start(part, start, volume, 0, -1, nullptr, std::move(spread));
    }
    if (!m_chunk) return nullptr;
    const Uint32 offset =
        std::min(static_cast<Uint32>(frames) * static_cast<Uint32>(m_mixer->bytesPerFrame), m_chunk->alen);
    if (offset >= m_chunk->alen) return nullptr;
    // A view of the sound's buffer: freeing it leaves the buffer alone.
    Mix_Chunk* part = Mix_QuickLoad_RAW(m_chunk->abuf + offset, m_chunk->alen - offset);
    if (!part) return nullptr;
    return o_start(part, start, volume, 0, -1, nullptr);
}

std::shared_ptr<AudioChannel> SdlSound::o_start(Mix_Chunk* part, double start, double volume, int loops, int ticks,
                                                std::shared_ptr<Mp3Stream> stream,
                                                std::shared_ptr<const std::vector<Sint16>> samples) {
    // The volume goes on a free channel before the play, so no sample plays at
    // the channel's earlier volume. Only this thread starts channels.
    int channel = -1;
    for (int i = 0; i < static_cast<int>(m_mixer->playing.size()); ++i)
        if (!m_mixer->playing[static_cast<std::size_t>(i)] && Mix_Playing(i) == 0) {
            channel = i;
            break;
        }
    if (channel >= 0) {
        Mix_Volume(channel, mixVolume(volume));
        // Set on the idle channel, the stream's effect is there from the first sample.
        if (stream && Mix_RegisterEffect(channel, &Mp3Stream::effect, nullptr, stream.get()) == 0) channel = -1;
    }
    if (channel >= 0) {
        const int played = Mix_PlayChannelTimed(channel, part, loops, ticks);
        if (played < 0 && stream) Mix_UnregisterEffect(channel, &Mp3Stream::effect);
        channel = played;
    }
    if (channel < 0) {
        Mix_FreeChunk(part);
        return nullptr;
    }
    auto playing =
        std::make_shared<SdlChannel>(shared_from_this(), part, channel, start, std::move(stream), std::move(samples));
    m_mixer->playing[static_cast<std::size_t>(channel)] = playing;
    return playing;
}

bool openMixer() {
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
    return false;
}


}  // namespace

SdlAudio::Mixer::~Mixer() {
    if (g_mixer.load() == this) {
        Mix_ChannelFinished(nullptr);
        g_mixer.store(nullptr);
    }
    freeReleased();
    if (open) Mix_CloseAudio();
    if (mixInit) Mix_Quit();
    if (sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::SdlAudio(Runtime& runtime) : m_mixer(std::make_shared<Mixer>()) {
    if (g_mixer.load() != nullptr) throw IllegalOperationError("SdlAudio: the sound device is already open");
    Mixer& mixer = *m_mixer;
    std::string problem;
    mixer.mixInit = (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0;
    {
        const QuietStderr quiet;
        mixer.sdlAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (mixer.sdlAudio) {
            mixer.open = openMixer();
            if (!mixer.open) problem = Mix_GetError();
        } else {
            problem = SDL_GetError();
        }
    }
    if (!mixer.open) {
        // Silent, but every sound still decodes and keeps its length and timing.
        if (mixer.sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        mixer.sdlAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        mixer.open = mixer.sdlAudio && openMixer();
        debugLog("audio", "no audio device (%s): the game runs silent", problem.c_str());
    }
    if (mixer.open) {
        int frequency = 0;
        Uint16 format = 0;
        int speakers = 0;
        Mix_QuerySpec(&frequency, &format, &speakers);
        mixer.frequency = frequency > 0 ? frequency : 44100;
        mixer.bytesPerFrame = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * std::max(1, speakers));
        mixer.stereo16 = format == AUDIO_S16SYS && speakers == 2;
        mixer.playing.resize(static_cast<std::size_t>(Mix_AllocateChannels(CHANNELS)));
        mixer.silence.assign(static_cast<std::size_t>(mixer.frequency / 4 * mixer.bytesPerFrame), 0);
        g_mixer.store(m_mixer.get());
        Mix_ChannelFinished(channelFinished);
    } else {
        debugLog("audio", "the silent audio driver failed too (%s): no sound is decoded", SDL_GetError());
    }
    o_pumpEveryFrame(runtime);
}

SdlAudio::~SdlAudio() {
    if (!m_mixer->open) return;
    // Ends nobody hears any more; sounds still held elsewhere keep the mixer open.
    Mix_HaltChannel(-1);
    std::vector<std::shared_ptr<SdlChannel>> playing;
    playing.swap(m_mixer->playing);
    m_mixer->playing.resize(playing.size());
    for (auto& channel : playing)
        if (channel) channel->end();
}

std::shared_ptr<AudioSound> SdlAudio::decode(std::span<const std::uint8_t> bytes) { return decodeFromFile(bytes, {}); }

std::shared_ptr<AudioSound> SdlAudio::decodeFromFile(std::span<const std::uint8_t> bytes,
                                                    const std::filesystem::path& file) {
    if (!m_mixer->open || bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    // One decode at a time: the mixer starts its decoders on first use.
    static std::mutex decoding;
    const std::lock_guard<std::mutex> lock(decoding);
    // Opening it checks the bytes as far as the decoder's first frame.
    if (const double length = longSoundLength(bytes); length > 0) {
        // The file, while it still holds these bytes, saves keeping them.
        std::error_code error;
        if (!file.empty() && std::filesystem::file_size(file, error) == bytes.size() && !error)
            return std::make_shared<SdlSound>(m_mixer, file, length);
        return std::make_shared<SdlSound>(m_mixer, bytes, length);
    }
    Mix_Chunk* chunk = decodeChunk(bytes);
    if (!chunk) return nullptr;
    return std::make_shared<SdlSound>(m_mixer, chunk);
}

void SdlAudio::pump() {
    std::vector<std::pair<int, const Mix_Chunk*>> ended;
    {
        const std::lock_guard<std::mutex> lock(m_mixer->endedLock);
        ended.swap(m_mixer->ended);
    }
    // Every end that names one of these chunks has been taken above.
    m_mixer->freeReleased();
    std::vector<std::shared_ptr<SdlChannel>> finished;
    for (const auto& [channel, chunk] : ended) {
        if (channel < 0 || channel >= static_cast<int>(m_mixer->playing.size())) continue;
        auto& slot = m_mixer->playing[static_cast<std::size_t>(channel)];
        if (!slot || !slot->endedWith(chunk)) continue;
        finished.push_back(std::move(slot));
        slot.reset();
        finished.back()->end();
    }
    for (const auto& channel : finished) channel->complete();
}

std::int32_t SdlAudio::channelCount() const { return static_cast<std::int32_t>(m_mixer->playing.size()); }

bool SdlAudio::unavailable() const { return !m_mixer->open; }

}  // namespace morvi::platform
