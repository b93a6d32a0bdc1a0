/*
 * Decides whether a timed gate opens, from the time since its last opening and a random draw. Only
 * an opening moves the stored time; a refusal leaves it, so waiting time keeps adding up.
 */
#include "foundation/Randomizer.h"

#include "platform/runtime/Runtime.h"

namespace morvi::foundation {

std::map<std::string, Randomizer::LastOpening, std::less<>>& Randomizer::records() {
    static std::map<std::string, LastOpening, std::less<>> byId;
    return byId;
}

bool Randomizer::_sanceInTime(platform::Runtime& runtime, std::string_view id, double chance, double interval) {
    const double now = static_cast<double>(runtime.getTimer());
    auto& byId = records();
    auto it = byId.find(id);
    // Back-dating by one interval lets chance decide the first query at once, while the sure
    // opening is still one interval away.
    if (it == byId.end()) it = byId.emplace(std::string(id), LastOpening{now - interval}).first;
    LastOpening& record = it->second;

    if (now >= record.time + 2 * interval) {
        record.time = now;
        return true;
    }
    const double r = runtime.random();
    // The comparison is strict, so a chance of 0 opens only through the sure branch above.
    if (now >= record.time + interval && chance > r) {
        record.time = now;
        return true;
    }
    return false;
}

void Randomizer::_sanceInTimeRemove(std::string_view id) {
    auto& byId = records();
    if (auto it = byId.find(id); it != byId.end()) byId.erase(it);
}

std::string Randomizer::randomString(const std::vector<std::string>& texts, const std::function<double()>& random) {
    return randomObjectFromVector(texts, random);
}

}  // namespace morvi::foundation
