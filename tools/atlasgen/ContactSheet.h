#pragma once
// A picture for people: every sprite at full size with its name under it,
// atlas by atlas, wrapped into rows.

#include <string>
#include <vector>

#include "RgbaImage.h"

namespace morvi::atlasgen {

class ContactSheet {
public:
    struct Sprite {
        std::string name;
        const RgbaImage* picture = nullptr;  // the untrimmed full-size canvas
    };
    struct Atlas {
        std::string name;
        std::vector<Sprite> sprites;
    };

    // False with the reason when the file cannot be written.
    static bool write(const std::string& file, const std::vector<Atlas>& atlases, std::string& reason);
};

}  // namespace morvi::atlasgen
