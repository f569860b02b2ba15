#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace chart_host {

// The control's settings menu and the strip of its menus' check-mark images.
constexpr int kChartConfigMenuId = 23115;
constexpr int kMenuImagesId = 28039;
constexpr COLORREF kMenuImagesMask = 0xC0C0C0;

// Where the image strip is kept among the resources.
KAVRA_EXPORT QString MenuImagesResource();

// Cuts a strip into images of one cell size from the left, as an image list takes a
// bitmap: pixels of the mask colour become transparent; a part narrower than a cell at
// the right is dropped. A null strip gives no images.
KAVRA_EXPORT QList<QPixmap> SplitMaskedImages(const QImage& strip, QSize cell, COLORREF mask);
// The same of a strip among the library's resources, read and cut once for the process.
KAVRA_EXPORT QList<QPixmap> ResourceMaskedImages(const QString& resource, QSize cell, COLORREF mask);

} // namespace chart_host
