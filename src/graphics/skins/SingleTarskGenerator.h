#pragma once
// A column of rising bubbles: a bubble is born every interval until the
// column holds its count; each one starts over by itself. A new column
// starts in a random phase, bubbles already risen.

#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/skins/SingleTarsk.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class SingleTarskGenerator {
public:
    SingleTarskGenerator(double startPosX, double startPosY, double maxLength, std::int32_t totalTarsks,
                         std::int32_t tarskGeneratorInterval, bool randomPhase = true);
    SingleTarskGenerator(const SingleTarskGenerator&) = delete;
    SingleTarskGenerator& operator=(const SingleTarskGenerator&) = delete;

    void _update();
    gstage::GSpriteElementary* _getGraphics() const { return m_graphics; }
    void _dispose();

    std::vector<std::unique_ptr<SingleTarsk>> m_tarsks;

private:
    double m_startX;
    double m_startY;
    double m_length;
    std::int32_t m_totalTarsks;
    std::int32_t m_totalTarsksCurrent = 0;
    std::int32_t m_tarskGeneratorInterval;
    gstage::GSpriteElementary* m_graphics = nullptr;
    std::int32_t m_iterator = 0;
};

}  // namespace morvi::graphics
