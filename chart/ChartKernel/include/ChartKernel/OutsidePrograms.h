#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

class QImage;

// Exported files shown in the user's own programs, image files converted, log lines
// appended.

// The spreadsheet program's registration: there is no automation registry on this
// system, so these answer 0 (GetExcelAppVersion -1) after their buffer checks (a path
// buffer of fewer than 255 bytes, a version buffer of fewer than three characters).
KAVRA_EXPORT int GetAppPath(const QString& progId, WCHAR* path, DWORD pathBytes);
KAVRA_EXPORT int GetAppVersion(const QString& progId, WCHAR* version, DWORD versionBytes);
KAVRA_EXPORT int GetExcelAppVersion();

// Open the file with the desktop's default program for it (xdg-open, as found on PATH,
// with the file's absolute path as its one argument; never through a shell). 1 when the
// opener started, 0 when nothing started.
KAVRA_EXPORT int RunExcelFile(const QString& file);
// RunHtmlFile also opens a web page: an "http://" or "https://" address goes as it stands.
KAVRA_EXPORT int RunHtmlFile(const QString& file);
KAVRA_EXPORT int RunPDFFile(const QString& file);
KAVRA_EXPORT int RunTextFile(const QString& file);
KAVRA_EXPORT int RunImageFile(const QString& file);

// Converts an image file by the two files' extensions (compared without regard to case):
// bmp, tga, jpg, jpeg, gif, png, tif, tiff and ico are read, the same but ico written; any
// other extension (pcx, psd, xpm ...) is refused. 1 when read and written, else 0 (nothing
// written). A GIF is written with 256 colours at most.
KAVRA_EXPORT int SaveImageFileToNewFile(const QString& source, const QString& target);
// Writes the image by the target's extension, as above; a JPEG at the quality given (0-100,
// -1 the writer's own). 1 when written, else 0 (nothing written).
KAVRA_EXPORT int SaveImageToFile(const QImage& image, const QString& target, int jpegQuality);

// Appends the text to the file (made when missing) as a text file: every line feed is
// written as carriage return and line feed. Nothing is reported when it cannot be opened.
KAVRA_EXPORT void WriteLog(const QString& file, const QString& text);
