#pragma once
// In-place shuffle.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace morvi::foundation {

class ArrayOperation {
public:
    ArrayOperation() = delete;

    // For i from the last index down to 1, swaps element i with one drawn
    // over the whole list (not only 0..i). random gives values in [0, 1).
    template <class T>
    static void _shuffleInSame(std::vector<T>& array, const std::function<double()>& random) {
        const std::size_t n = array.size();
        for (std::size_t i = n; i-- > 1;) {
            const std::size_t j = drawIndex(n, random);
            if (j != i) std::swap(array[i], array[j]);
        }
    }

    // floor(r * count), kept inside 0..count - 1 even for a source that
    // strays outside [0, 1). count must be at least 1.
    static std::size_t drawIndex(std::size_t count, const std::function<double()>& random);
};

}  // namespace morvi::foundation
