#pragma once
// One local notification as it is scheduled, kept and delivered.

#include <cstdint>
#include <string>

#include "platform/data/Value.h"

namespace morvi::platform {

struct LocalNotification {
    std::int32_t id = 0;
    std::string title;
    std::string text;
    double fireTime = 0;  // wall-clock ms since 1970
    double repeatMs = 0;  // 0: once
    Value data;           // the caller's, handed back on delivery

    bool operator==(const LocalNotification&) const = default;
};

}  // namespace morvi::platform
