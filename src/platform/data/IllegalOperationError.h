#pragma once
// A programming error: raised with the game's own short text.

#include <stdexcept>
#include <string>

namespace morvi::platform {

class IllegalOperationError : public std::logic_error {
public:
    explicit IllegalOperationError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace morvi::platform
