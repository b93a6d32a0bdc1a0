#pragma once
// One entry of a sound list, with the list's compiling-in mark.

#include <string>
#include <utility>

namespace morvi::loaders {

class SoundPair {
public:
    SoundPair(std::string id, std::string url, bool addToEmbed)
        : _id(std::move(id)), _url(std::move(url)), _addToEmbed(addToEmbed) {}

    std::string _id;
    std::string _url;
    bool _addToEmbed;
};

}  // namespace morvi::loaders
