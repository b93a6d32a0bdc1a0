#pragma once
// One level file named by a category file, with the place it takes in the
// tree: its category, the position of its world and, in a grouped category,
// of its group.

#include <cstdint>
#include <string>

namespace morvi::loaders {

class LoadedDataWorldGroupLevelsPair {
public:
    std::int32_t _type = -1;   // the category's type, 0 or 1
    std::int32_t _group = -1;  // position of the group within its world (type 1)
    std::string _worldID;      // position of the world in the category file, in decimal
    std::string _worldType;
    std::string _worldIconID;
    std::int32_t _lifes = -1;  // the group's lives (type 1)
    std::string _categoryID;
    std::string _loadedURL;
};

}  // namespace morvi::loaders
