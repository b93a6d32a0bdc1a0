#pragma once
// A test's names and log lines built from pieces ("e" and 7 give "e7"), each
// appended in turn: GCC 12's Release build warns falsely (-Wrestrict) on the
// plain form "e" + std::to_string(7).

#include <string>
#include <string_view>
#include <type_traits>

namespace morvi::testsupport {

template <typename... Pieces>
std::string joined(const Pieces&... pieces) {
    std::string text;
    auto append = [&text](const auto& piece) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(piece)>>) text += std::to_string(piece);
        else text += std::string_view(piece);
    };
    (append(pieces), ...);
    return text;
}

}  // namespace morvi::testsupport
