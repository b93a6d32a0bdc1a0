#pragma once
// The "at most once in a while, with some luck" gate for adverts, the rate-us
// prompt and the leaderboard message, and uniform random choices.
// The gate keeps, per id, the time of its last opening (the runtime's
// millisecond timer) for the rest of the run; nothing is saved.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ArrayOperation.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::platform {
class Runtime;
}

namespace morvi::foundation {

class Randomizer {
public:
    Randomizer() = delete;

    // Opens surely once 2 x interval have passed since the last opening, with
    // the given chance once one interval has. The first query of an id counts
    // as if the gate had opened one interval before it.
    static bool _sanceInTime(platform::Runtime& runtime, std::string_view id, double chance, double interval);
    // The next query of the id is a first query again.
    static void _sanceInTimeRemove(std::string_view id);

    // Each position equally likely; pass a text several times to weight it.
    // random gives values in [0, 1).
    static std::string randomString(const std::vector<std::string>& texts, const std::function<double()>& random);

    template <class T>
    static const T& randomObjectFromVector(const std::vector<T>& vector, const std::function<double()>& random) {
        if (vector.empty()) throw platform::IllegalOperationError("random pick from an empty list.");
        return vector[ArrayOperation::drawIndex(vector.size(), random)];
    }

private:
    struct LastOpening {
        double time;
    };
    static std::map<std::string, LastOpening, std::less<>>& records();
};

}  // namespace morvi::foundation
