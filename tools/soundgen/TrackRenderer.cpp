/*
 * Renders a JSON recipe into one stereo Audio per requested mix, a mix being the set of part names
 * it mutes. The form is laid out as section runs with start times and chords, then a few threads
 * play each part over all runs into a mono buffer. Finished buffers are taken in part order under
 * one lock: parts that no mix mutes are summed at once, the others kept apart. After the threads
 * join, each mix adds its kept parts, gets the room and, for a loop, has its tail folded onto the
 * start.
 */
#include "TrackRenderer.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Dsp.h"
#include "Instruments.h"
#include "Reverb.h"

namespace morvi::soundgen {

namespace {

using nlohmann::json;

// A step is a sixteenth note, so a bar is four beats.
constexpr int kStepsPerBar = 16;
constexpr double kTail = 4.0;  // seconds rendered past the last bar for releases and the room
constexpr int kPlayers = 3;    // parts played at a time: each holds a buffer of the whole track

struct Chord {
    int root = 0;  // pitch class
    int bass = 0;  // pitch class of the lowest note (slash chords)
    std::vector<int> intervals;
};

// Reads a letter and any sharps or flats, and leaves `at` on the first character after them, where
// the chord quality begins.
int pitchClass(const std::string& text, std::size_t& at) {
    // Indexed from A to G, in semitones above C.
    static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};
    const char letter = text.at(at);
    if (letter < 'A' || letter > 'G') throw std::runtime_error("not a chord: " + text);
    int pc = kSteps[letter - 'A'];
    ++at;
    while (at < text.size() && (text[at] == '#' || text[at] == 'b')) pc += text[at++] == '#' ? 1 : -1;
    // Adding 12 first keeps the remainder from going negative: Cb is -1 and becomes 11.
    return (pc + 12) % 12;
}

// "Am7/G" gives root 9, bass 7 and the intervals of "m7". An unknown quality throws, so a typing
// error in a recipe does not pass as some other chord.
Chord parseChord(const std::string& text) {
    static const std::map<std::string, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},    {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},     {"sus4", {0, 5, 7}},
        {"sus2", {0, 2, 7}},      {"add9", {0, 4, 7, 14}},  {"dim", {0, 3, 6}},       {"9", {0, 4, 7, 10, 14}},
        {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}, {"7sus4", {0, 5, 7, 10}}};
    Chord chord;
    std::size_t at = 0;
    chord.root = pitchClass(text, at);
    // Without a slash the bass is the root.
    chord.bass = chord.root;
    std::string quality = text.substr(at);
    const std::size_t slash = quality.find('/');
    if (slash != std::string::npos) {
        std::size_t bassAt = 0;
        const std::string bass = quality.substr(slash + 1);
        chord.bass = pitchClass(bass, bassAt);
        quality = quality.substr(0, slash);
    }
    const auto found = kQualities.find(quality);
    if (found == kQualities.end()) throw std::runtime_error("unknown chord quality in " + text);
    chord.intervals = found->second;
    return chord;
}

// The chord's tones as MIDI notes from `low` upwards, over two octaves.
std::vector<int> chordTones(const Chord& chord, int low) {
    std::vector<int> tones;
    for (int octave = 0; octave < 3; ++octave)
        for (int interval : chord.intervals) {
            // The remainder of a negative number is negative in C++, hence the + 12 and second %
            // 12. For C major and low 55 the first octave gives 60, 64 and 55: each tone is moved
            // to its first place at or above low, so the sorted list may start with an inversion.
            // Intervals of 12 or more stay an octave higher.
            int note = low + ((chord.root + interval - low) % 12 + 12) % 12 + 12 * octave + (interval >= 12 ? 12 : 0);
            tones.push_back(note);
        }
    std::sort(tones.begin(), tones.end());
    tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
    return tones;
}

// The root's MIDI note in [low, low + 12).
int inRange(int pc, int low) { return low + ((pc - low) % 12 + 12) % 12; }

// One entry of the recipe's "parts". The style decides how the pattern text is read: melody,
// chords, drum, arp or bass. For a drum part, instrument is the name of the drum.
struct PartDef {
    std::string name, instrument, style;
    double gain = 0.5, pan = 0.0, send = 0.2;
    int octave = 0;
    bool wide = false;
};

// The end step is exclusive, so neighbouring chords meet without sharing a step.
struct ChordSpan {
    Chord chord;
    int startStep, endStep;  // from the start of the section
};

// One appearance of a section in the form; a section named twice gets two runs. The pointer refers
// into the recipe, which must outlive the run.
struct SectionRun {
    const json* section;
    double start;  // seconds
    int bars;
    std::vector<ChordSpan> chords;
};

// Spaces separate bars and commas share a bar equally: "C F,G" is two bars, with C on steps 0 to
// 15, F on 16 to 23 and G on 24 to 31.
std::vector<ChordSpan> parseChords(const std::string& text, int& bars) {
    std::vector<ChordSpan> spans;
    std::istringstream words(text);
    std::string bar;
    bars = 0;
    while (words >> bar) {
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (;;) {
            const std::size_t comma = bar.find(',', from);
            // At the last chord comma is npos, and substr cuts the oversized count to the rest of
            // the word.
            parts.push_back(bar.substr(from, comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        const int each = kStepsPerBar / static_cast<int>(parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const int start = bars * kStepsPerBar + static_cast<int>(i) * each;
            spans.push_back({parseChord(parts[i]), start, start + each});
        }
        ++bars;
    }
    if (bars == 0) throw std::runtime_error("a section with no chords");
    return spans;
}

// A step that no span covers gets the section's last chord. The list must not be empty, which
// parseChords ensures by throwing.
const Chord& chordAt(const std::vector<ChordSpan>& spans, int step) {
    for (const ChordSpan& span : spans)
        if (step >= span.startStep && step < span.endStep) return span.chord;
    return spans.back().chord;
}

// Adds to what is already there, so notes can overlap. Whatever passes the end of out is dropped;
// the buffer never grows.
void addAt(std::vector<float>& out, const std::vector<float>& sound, double at, double gain) {
    const std::size_t start = static_cast<std::size_t>(std::max(0.0, at) * kSampleRate);
    for (std::size_t i = 0; i < sound.size() && start + i < out.size(); ++i)
        out[start + i] += static_cast<float>(sound[i] * gain);
}

// FNV-1a: the same on every standard library, unlike std::hash.
unsigned hashOf(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// A part's mono buffer panned into the stereo mix and its room send.
void mixPart(const PartDef& part, const std::vector<float>& buffer, Audio& mix, std::vector<float>& send) {
    // Constant-power panning, scaled so that the centre leaves the level unchanged: pan 0 gives
    // 1.0 on both sides, pan -1 gives about 1.41 left and 0 right.
    const double angle = (part.pan + 1.0) * std::numbers::pi / 4.0;
    const float left = static_cast<float>(std::cos(angle) * std::sqrt(2.0));
    const float right = static_cast<float>(std::sin(angle) * std::sqrt(2.0));
    const float sendGain = static_cast<float>(part.send);
    // A wide part reaches the right ear 12 ms later: a broad, soft bed.
    const std::size_t delay = part.wide ? static_cast<std::size_t>(0.012 * kSampleRate) : 0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        mix.channels[0][i] += buffer[i] * left;
        if (i + delay < buffer.size()) mix.channels[1][i + delay] += buffer[i] * right;
        // The send is taken before panning and delay, so the room hears the part in mono.
        send[i] += buffer[i] * sendGain;
    }
}

}  // namespace

std::vector<Audio> TrackRenderer::render(const json& recipe, const std::vector<std::set<std::string>>& mixes) {
    const double tempo = recipe.at("tempo").get<double>();
    // The tempo counts quarter notes: at 120 a step lasts 0.125 s and a bar 2 s.
    const double step = 60.0 / tempo / 4.0;
    const double swing = recipe.value("swing", 0.0);
    const bool loop = recipe.value("loop", false);
    const json& sections = recipe.at("sections");
    // Patterns for sections that give a part none of their own.
    const json defaults = recipe.value("patterns", json::object());

    std::vector<PartDef> parts;
    for (const auto& [name, def] : recipe.at("parts").items()) {
        PartDef part;
        part.name = name;
        part.style = def.at("style").get<std::string>();
        part.instrument = def.value("instrument", std::string());
        part.gain = def.value("gain", 0.5);
        part.pan = def.value("pan", 0.0);
        part.send = def.value("send", 0.2);
        part.octave = def.value("octave", 0);
        part.wide = def.value("wide", false);
        parts.push_back(part);
    }

    std::vector<SectionRun> runs;
    double clock = 0.0;
    for (const json& entry : recipe.at("form")) {
        const std::string name = entry.get<std::string>();
        if (!sections.contains(name)) throw std::runtime_error("the form names no section " + name);
        // The run starts where the sections before it end; parseChords fills in the number of
        // bars, which then moves the clock on.
        SectionRun run{&sections.at(name), clock, 0, {}};
        run.chords = parseChords(sections.at(name).at("chords").get<std::string>(), run.bars);
        runs.push_back(run);
        clock += run.bars * kStepsPerBar * step;
    }
    const double length = clock;
    const std::size_t frames = static_cast<std::size_t>((length + kTail) * kSampleRate);

    // Swing delays each odd step by a fraction of a step: at tempo 120 a swing of 0.5 plays it
    // 62.5 ms late.
    auto stepTime = [&](const SectionRun& run, int s) {
        return run.start + s * step + ((s & 1) ? swing * step : 0.0);
    };

    // Parts that some mix leaves out keep their own buffer; the others are
    // summed into one common mix as soon as they are played, so that only a
    // few part buffers exist at a time.
    std::set<std::string> kept;
    for (const auto& muted : mixes) kept.insert(muted.begin(), muted.end());
    Audio common(2, frames);
    std::vector<float> commonSend(frames, 0.0f);
    std::map<std::string, std::vector<float>> keptBuffers;
    // A finished part waits here until all parts before it have been mixed. This list, nextToMix,
    // the common mix and the kept buffers are touched by the threads only under commonLock.
    std::vector<std::optional<std::vector<float>>> played(parts.size());
    std::size_t nextToMix = 0;
    std::mutex commonLock;

    // Plays one part over the whole form. It runs on several threads at once, so it may read the
    // shared recipe data but must write nothing shared before it takes the lock.
    auto playPart = [&](std::size_t index) {
        const PartDef& part = parts[index];
        std::vector<float> out(frames, 0.0f);
        // Small variations in velocity, seeded by the recipe and the part's name, so a part keeps
        // them when other parts are added.
        Rng human(recipe.value("seed", 7u) * 2654435761u + hashOf(part.name));
        // Each note takes the next seed. The wide spacing keeps the seeds of different parts
        // apart, but they depend on the part's index, so adding a part can shift those of later
        // ones.
        unsigned seed = static_cast<unsigned>(index) * 100003u + 1u;
        for (const SectionRun& run : runs) {
            const json& section = *run.section;
            const int steps = run.bars * kStepsPerBar;
            // Skipping a section leaves silence in the buffer, though notes from the section
            // before still ring into it. A "play" list works the other way round: parts it does
            // not name are skipped.
            if (section.contains("mute")) {
                const auto& mute = section.at("mute");
                if (std::find(mute.begin(), mute.end(), part.name) != mute.end()) continue;
            }
            if (section.contains("play")) {
                const auto& play = section.at("play");
                if (std::find(play.begin(), play.end(), part.name) == play.end()) continue;
            }
            // The section's own pattern wins over the default. A part without either is silent,
            // except in the chords style, where no pattern means held chords.
            std::string pattern;
            if (section.contains(part.name)) pattern = section.at(part.name).get<std::string>();
            else if (defaults.contains(part.name)) pattern = defaults.at(part.name).get<std::string>();
            if (pattern.empty() && part.style != "chords") continue;
            std::string fill;
            if (section.contains("fill") && section.at("fill").contains(part.name))
                fill = section.at("fill").at(part.name).get<std::string>();

            // A melody is read once from the section's start, not repeated like the step patterns,
            // and takes no fill. Lengths count eighths, 1 if not given: in "E4:3 r G4:2 ~:2" the
            // G4 starts at eighth 4, which is step 8, and the tie holds it for 4 eighths.
            if (part.style == "melody") {
                std::istringstream tokens(pattern);
                std::string token;
                double eighths = 0;
                struct Held { double start, eighths; double f; };
                std::vector<Held> notes;
                while (tokens >> token) {
                    const std::size_t colon = token.find(':');
                    const std::string pitch = token.substr(0, colon);
                    const double count = colon == std::string::npos ? 1.0 : std::atof(token.c_str() + colon + 1);
                    if (pitch == "~") {
                        if (!notes.empty()) notes.back().eighths += count;
                    } else if (pitch != "r") {
                        const double f = noteFrequency(pitch);
                        if (f <= 0) throw std::runtime_error("not a note: " + pitch);
                        notes.push_back({eighths, count, f * std::pow(2.0, part.octave)});
                    }
                    eighths += count;
                }
                for (const Held& note : notes) {
                    const int s = static_cast<int>(std::lround(note.start * 2));
                    // Notes are in order of start, so all later ones lie past the section too.
                    if (s >= steps) break;
                    // An eighth is two steps. The note is released a little early so that repeated
                    // notes stay distinct.
                    const double seconds = note.eighths * 2 * step * 0.92;
                    const double velocity = 0.85 + 0.1 * human.bipolar() + ((s % 8) == 0 ? 0.08 : 0.0);
                    addAt(out, Instruments::note(part.instrument, note.f, seconds, velocity, ++seed), stepTime(run, s),
                               part.gain);
                }
                continue;
            }

            for (int s = 0; s < steps; ++s) {
                // In the section's last bar the fill, if there is one, replaces the pattern.
                const bool lastBar = s >= steps - kStepsPerBar;
                const std::string& use = (lastBar && !fill.empty()) ? fill : pattern;
                if (part.style == "chords") {
                    // Held for each chord, or struck on the pattern's hits until the next one.
                    bool strike = false;
                    if (use.empty()) {
                        for (const ChordSpan& span : run.chords) strike = strike || span.startStep == s;
                    } else {
                        // The step counts from the section's start and wraps, so a pattern of 16
                        // characters repeats every bar.
                        strike = use[s % use.size()] != '.' && use[s % use.size()] != '-';
                    }
                    if (!strike) continue;
                    int end = s + 1;
                    const Chord& chord = chordAt(run.chords, s);
                    if (use.empty()) {
                        for (const ChordSpan& span : run.chords) if (span.startStep == s) end = span.endStep;
                    } else {
                        while (end < steps && use[end % use.size()] == '-') ++end;
                    }
                    // Includes every step the chord is held, less a short gap before the next.
                    const double seconds = (end - s) * step * 0.97;
                    const int low = 55 + 12 * part.octave;
                    std::vector<int> tones = chordTones(chord, low);
                    // Keeps as many of the lowest tones as the chord has intervals: C major from
                    // 55 plays 55, 60 and 64. Every chord thus stays near the same register
                    // instead of jumping with its root.
                    tones.resize(std::min<std::size_t>(tones.size(), chord.intervals.size()));
                    // Dividing by the root of the tone count keeps chords of three and four notes
                    // about equally loud.
                    for (int tone : tones)
                        addAt(out, Instruments::note(part.instrument, midiFrequency(tone), seconds, 0.6, ++seed),
                                   stepTime(run, s), part.gain / std::sqrt(tones.size()));
                    continue;
                }
                const char c = use[s % use.size()];
                if (c == '.' || c == '-') continue;
                if (part.style == "drum") {
                    // X is a full hit, o a soft one and any other sign a normal one, each varied
                    // slightly. Drums take no length, so a dash is just a silent step.
                    const double velocity = (c == 'X' ? 1.0 : c == 'o' ? 0.5 : 0.8) * (1.0 + 0.06 * human.bipolar());
                    addAt(out, Instruments::drum(part.instrument, velocity, ++seed), stepTime(run, s), part.gain);
                    continue;
                }
                // Dashes after a note hold it: "R---" lasts four steps, which at tempo 120 is 0.5
                // s, times 0.9.
                int end = s + 1;
                while (end < steps && use[end % use.size()] == '-') ++end;
                const double seconds = (end - s) * step * 0.9;
                const Chord& chord = chordAt(run.chords, s);
                int midi;
                if (part.style == "arp") {
                    if (c < '1' || c > '9') throw std::runtime_error("an arpeggio step is 1 to 9, not " + std::string(1, c));
                    const std::vector<int> tones = chordTones(chord, 60 + 12 * part.octave);
                    // Digit 1 is the lowest tone at or above the part's base note: over C major
                    // from 60 the digits 1 to 4 give 60, 64, 67 and 72.
                    midi = tones[std::min<std::size_t>(c - '1', tones.size() - 1)];
                } else if (part.style == "bass") {
                    // R and O follow the slash bass, while 3, 5 and 7 are counted from the chord's
                    // root.
                    const int root = inRange(chord.bass, 38 + 12 * part.octave);
                    // The second interval, so on a sus4 chord this step plays the fourth.
                    const int third = chord.intervals.size() > 1 ? chord.intervals[1] : 4;
                    // The fourth interval if it lies within the octave, such as 9 for a "6" chord;
                    // triads and add9 chords get a minor seventh, 10.
                    const int seventh = chord.intervals.size() > 3 && chord.intervals[3] < 12 ? chord.intervals[3] : 10;
                    switch (c) {
                    case 'R': midi = root; break;
                    case '3': midi = inRange(chord.root, root) + third; break;
                    case '5': midi = inRange(chord.root, root) + 7; break;
                    case '7': midi = inRange(chord.root, root) + seventh; break;
                    case 'O': midi = root + 12; break;
                    default: throw std::runtime_error("a bass step is R, 3, 5, 7, O, - or ., not " + std::string(1, c));
                    }
                    // Keeps the line within one octave above the bass note. For Am7/G the root is
                    // 43 and A lies at 45; step 7 gives 45 + 10 = 55, which drops to 43, while
                    // step 3 stays at 48.
                    if (midi >= root + 12 && c != 'O') midi -= 12;
                } else {
                    throw std::runtime_error("unknown style " + part.style);
                }
                const double velocity = 0.8 + 0.08 * human.bipolar() + ((s % 4) == 0 ? 0.1 : 0.0);
                addAt(out, Instruments::note(part.instrument, midiFrequency(midi), seconds, velocity, ++seed),
                           stepTime(run, s), part.gain);
            }
        }
        // Summed in the parts' order, whichever thread ends first, so that
        // the same recipe always gives the same bytes.
        std::lock_guard<std::mutex> lock(commonLock);
        // Storing this part may complete a row of waiting ones, so the loop mixes as many as are
        // now in order. Floating-point sums depend on their order, hence the wait.
        played[index] = std::move(out);
        for (; nextToMix < parts.size() && played[nextToMix]; ++nextToMix) {
            const PartDef& ready = parts[nextToMix];
            if (kept.count(ready.name)) keptBuffers[ready.name] = std::move(*played[nextToMix]);
            else mixPart(ready, *played[nextToMix], common, commonSend);
            // Frees the memory of the whole-track buffer at once.
            played[nextToMix].reset();
        }
    };
    // Each part plays on one of a few threads, into its own buffer, with its
    // own random numbers: the result does not depend on the threads' timing.
    std::vector<std::exception_ptr> failures(parts.size());
    // The atomic increment hands each index to exactly one thread, so every slot in failures has a
    // single writer.
    std::atomic<std::size_t> nextPart{0};
    auto player = [&] {
        for (std::size_t i; (i = nextPart++) < parts.size();) {
            try {
                playPart(i);
            } catch (...) {
                // An exception that left a thread would end the program. It is stored, and the
                // other parts still play.
                failures[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> players;
    for (int i = 0; i < kPlayers; ++i) players.emplace_back(player);
    for (std::thread& thread : players) thread.join();
    // With several failures the first in part order is thrown, whichever thread failed first.
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);

    const json room = recipe.value("room", json::object());
    // The length without the tail. Eight bars at tempo 120 are 16 s, or 705600 samples.
    const std::size_t body = static_cast<std::size_t>(std::llround(length * kSampleRate));
    std::vector<Audio> results;
    for (std::size_t m = 0; m < mixes.size(); ++m) {
        const std::set<std::string>& muted = mixes[m];
        // The last mix takes the common buffers over instead of copying them.
        const bool last = m + 1 == mixes.size();
        Audio mix = last ? std::move(common) : common;
        std::vector<float> sendBus = last ? std::move(commonSend) : commonSend;
        // The common mix already has the parts that no mix mutes; here the kept ones are added
        // unless this mix mutes them.
        for (const PartDef& part : parts) {
            const auto found = keptBuffers.find(part.name);
            if (found != keptBuffers.end() && !muted.count(part.name)) mixPart(part, found->second, mix, sendBus);
        }
        Audio send;
        send.channels.push_back(std::move(sendBus));
        // One shared room for every part.
        Reverb(room.value("size", 0.6), room.value("damping", 0.5)).apply(send, mix, room.value("wet", 1.0));
        if (loop) {
            // The tail is what the last bars leave ringing: it sounds over the
            // first bars when the track starts again.
            for (auto& channel : mix.channels) {
                // Sample body lands on sample 0, body + 1 on 1 and so on. The cut must come after
                // this sum, or the ringing would be lost.
                for (std::size_t i = body; i < frames; ++i) channel[i - body] += channel[i];
                channel.resize(body);
            }
        }
        results.push_back(std::move(mix));
    }
    return results;
}

}  // namespace morvi::soundgen
