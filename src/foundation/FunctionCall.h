#pragma once
// One step of the frame-paced call queue.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "platform/data/Value.h"

namespace morvi::foundation {

class FunctionCall {
public:
    // Called with the argument, or with null when there is none.
    using Func = std::function<void(const platform::Value* argument)>;
    // None, a value, or a function that makes the value when the step runs.
    using Parameter = std::variant<std::monostate, platform::Value, std::function<platform::Value()>>;

    FunctionCall(Func func, std::int32_t delay, std::string msg, Parameter parameter = {})
        : _func(std::move(func)), _delay(delay), _msg(std::move(msg)), _parameter(std::move(parameter)) {}

    FunctionCall _clone() const { return *this; }

    Func _func;
    std::int32_t _delay;
    std::string _msg;
    Parameter _parameter;
};

}  // namespace morvi::foundation
