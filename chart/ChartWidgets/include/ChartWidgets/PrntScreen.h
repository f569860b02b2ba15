#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QString>

class QImage;
class QWidget;

// Prints a picture of the screen, of a window or of a part of it on one page: 3 % margins,
// stretched over the rest. Areas: 0 the whole screen, 1 the window, 2 the client area of
// the active window, 4 the window's top-left capture width by height (area 1 when either
// is below 1); 3 and others print nothing and answer FALSE. A display that forbids screen
// grabs (Wayland, offscreen) makes areas 0 and 2 answer FALSE.
class KAVRA_EXPORT CPrntScreen {
public:
    explicit CPrntScreen(const wchar_t* errorText = nullptr, const wchar_t* documentName = nullptr);
    CPrntScreen(const CPrntScreen& other);
    CPrntScreen& operator=(const CPrntScreen& other);
    virtual ~CPrntScreen();

    // orientation 2 is landscape, any other portrait (when no dialog is shown). Failures
    // to print show the error box and still answer TRUE, a cancelled dialog is silent.
    BOOL DoPrntScreen(QWidget* wnd, int area, int orientation, bool dialog);
    // Prints to a PDF file instead of a printer (empty: the printer).
    void SetOutputFileName(const QString& path) { m_strOutput = path; }

    // Where the picture goes on a page of that size.
    static CRect PictureRect(int pageWidth, int pageHeight);
    // The picture of the area, null when it cannot be taken.
    QImage Capture(QWidget* wnd, int area) const;

    int m_nCaptureWidth = -1;
    int m_nCaptureHeight = -1;

private:
    void showError() const;

    QString m_strError;
    QString m_strDocument;
    QString m_strOutput;
};
