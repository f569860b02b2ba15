#include "CommonKit/DIBSectionLite.h"

#include <QPainter>

CDIBSectionLite::~CDIBSectionLite() = default;

bool CDIBSectionLite::SetBitmap(const QImage& image)
{
    m_image = image;
    return !m_image.isNull();
}

bool CDIBSectionLite::Draw(QPainter* painter, const QPoint& at, bool /*forceBackground*/) const
{
    if (!painter || m_image.isNull())
        return false;
    painter->drawImage(at, m_image);
    return true;
}

bool CDIBSectionLite::Stretch(QPainter* painter, const QPoint& at, const QSize& size, bool /*forceBackground*/) const
{
    if (!painter || m_image.isNull() || size.isEmpty())
        return false;
    painter->drawImage(QRect(at, size), m_image);
    return true;
}
