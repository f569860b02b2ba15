#pragma once

#include "ChartKernel/DibTypes.h"

#include <QByteArray>
#include <QString>

// The bytes of BMP files.
namespace dib {

// "BM", the file size, 0 and the offset of the pixels: the 14 bytes that open a BMP file.
QByteArray FileHeader(quint32 fileSize, quint32 pixelOffset);
// The header's 40 bytes, little-endian.
QByteArray HeaderBytes(const BITMAPINFOHEADER& header);
// Writes the bytes through a temporary file that replaces path only when complete; false
// (and no file at path changed) when it cannot.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace dib
