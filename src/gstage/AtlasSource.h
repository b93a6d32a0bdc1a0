#pragma once
// One loaded atlas: its definition, its decoded picture (until freed), the
// page made from it when the loader made one, and, once built, the renderer atlas.

#include <memory>

#include "gstage/AtlasDefinition.h"
#include "platform/render/Picture.h"
#include "platform/render/TextureAtlas.h"
#include "platform/render/TexturePage.h"

namespace morvi::gstage {

class AtlasSource {
public:
    AtlasSource(std::shared_ptr<AtlasDefinition> atlasDefinition, std::shared_ptr<platform::Picture> atlasBitmapData)
        : _atlasDefinition(std::move(atlasDefinition)), _atlasBitmapData(std::move(atlasBitmapData)) {}

    std::shared_ptr<AtlasDefinition> _atlasDefinition;
    std::shared_ptr<platform::Picture> _atlasBitmapData;  // null once freed
    std::shared_ptr<platform::TexturePage> _page;         // of that picture; null: made when built
    std::shared_ptr<platform::TextureAtlas> _atlas;       // null until built
};

}  // namespace morvi::gstage
