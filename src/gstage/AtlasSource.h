#pragma once
// One loaded atlas: its definition, its decoded picture (until freed) and,
// once built, the renderer atlas.

#include <memory>

#include "gstage/AtlasDefinition.h"
#include "platform/render/Picture.h"
#include "platform/render/TextureAtlas.h"

namespace morvi::gstage {

class AtlasSource {
public:
    AtlasSource(std::shared_ptr<AtlasDefinition> atlasDefinition, std::shared_ptr<platform::Picture> atlasBitmapData)
        : _atlasDefinition(std::move(atlasDefinition)), _atlasBitmapData(std::move(atlasBitmapData)) {}

    std::shared_ptr<AtlasDefinition> _atlasDefinition;
    std::shared_ptr<platform::Picture> _atlasBitmapData;  // null once freed
    std::shared_ptr<platform::TextureAtlas> _atlas;       // null until built
};

}  // namespace morvi::gstage
