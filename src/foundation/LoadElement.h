#pragma once
// One file waiting in, or loading through, a BatchLoader.

#include <string>

#include "platform/data/Value.h"
#include "platform/runtime/AssetLoader.h"

namespace morvi::foundation {

class LoadElement {
public:
    LoadElement(std::string url, std::string type, platform::Value userData)
        : _url(std::move(url)), _type(std::move(type)), _userData(std::move(userData)) {}

    std::string _url;
    std::string _type;
    platform::Value _userData;                 // null: none
    platform::AssetLoader::LoadId _loader = 0;  // 0 while not loading
};

}  // namespace morvi::foundation
