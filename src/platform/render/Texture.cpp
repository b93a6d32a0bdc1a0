#include "platform/render/Texture.h"

#include "platform/data/IllegalOperationError.h"
#include "platform/data/IntCast.h"

namespace morvi::platform {

Texture::Texture(std::string id, std::shared_ptr<TexturePage> page, IntRect region, const TextureTrim& trim,
                 double scaleFactor)
    : m_id(std::move(id)), m_page(std::move(page)), m_region(region) {
    if (!m_page) throw IllegalOperationError("texture needs a page");
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 ||
        region.width > m_page->width() - region.x || region.height > m_page->height() - region.y)
        throw IllegalOperationError("texture region outside its page: " + m_id);
    m_frame = TextureFrame::compute(region.width, region.height, trim, scaleFactor);
    m_displayWidth = IntCast::toInt32(region.width * scaleFactor);
    m_displayHeight = IntCast::toInt32(region.height * scaleFactor);
    m_pivotX = m_frame.pivotX;
    m_pivotY = m_frame.pivotY;
}

void Texture::setRegistrationPoint(double regX, double regY) {
    m_pivotX = m_frame.registrationPivotX(regX);
    m_pivotY = m_frame.registrationPivotY(regY);
}

}  // namespace morvi::platform
