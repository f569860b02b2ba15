/*
 * Captures a widget, the active window or the screen as an image and prints it on one page, to a
 * printer or a PDF file. DoPrntScreen checks the area code, calls Capture and only then sets up
 * the printer.
 */
#include "ChartWidgets/PrntScreen.h"

#include "ScreenGrab.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>

CPrntScreen::CPrntScreen(const wchar_t* errorText, const wchar_t* documentName)
    : m_strError(errorText ? QString::fromWCharArray(errorText) : QStringLiteral("Unable to print screen!")),
      m_strDocument(documentName ? QString::fromWCharArray(documentName) : QStringLiteral("CPrntScreen"))
{
}

CPrntScreen::CPrntScreen(const CPrntScreen& other) = default;
CPrntScreen& CPrntScreen::operator=(const CPrntScreen& other) = default;
CPrntScreen::~CPrntScreen() = default;

// Margins are 3% a side, each value truncated: a page 1010 wide gives left 30 and width 949, so
// right is 979.
CRect CPrntScreen::PictureRect(int pageWidth, int pageHeight)
{
    const int left = int(pageWidth * 0.03);
    const int top = int(pageHeight * 0.03);
    return CRect(left, top, left + int(pageWidth * 0.94), top + int(pageHeight * 0.94));
}

void CPrntScreen::showError() const
{
    MessageBox(static_cast<QWidget*>(nullptr), m_strError, m_strDocument, MB_ICONHAND);
}


QImage CPrntScreen::Capture(QWidget* wnd, int area) const
{
    // Areas 0 and 2 read the screen itself; 1 and 4 have the widget render itself and need no
    // permission.
    if ((area == 0 || area == 2) && !ScreenGrabsAllowed())
        return QImage();
    switch (area) {
    case 0:
        return GrabScreen(QRect());
    case 2: {
        QWidget* active = QApplication::activeWindow();
        QScreen* screen = active ? active->screen() : nullptr;
        if (!screen)
            return QImage();
        // The part hanging off the screen is cut: a window at x 1800, 300 wide, on a 1920-wide
        // screen at 0 keeps 120 columns.
        const QRect client = QRect(active->mapToGlobal(QPoint(0, 0)), active->size()) & screen->geometry();
        return client.isEmpty() ? QImage() : GrabScreen(client, screen);
    }
    case 1:
        return wnd ? wnd->grab().toImage() : QImage();
    case 4:
        return wnd ? wnd->grab(QRect(0, 0, m_nCaptureWidth, m_nCaptureHeight)).toImage() : QImage();
    default:
        return QImage();
    }
}

// FALSE means a bad area code or no picture. A cancelled dialog or a failed printer still returns
// TRUE, with showError telling the user of the failure.
BOOL CPrntScreen::DoPrntScreen(QWidget* wnd, int area, int orientation, bool dialog)
{
    if (area == 4 && (m_nCaptureWidth < 1 || m_nCaptureHeight < 1))
        area = 1;
    if (area == 3 || area < 0 || area > 4)
        return FALSE;
    // Taken before the print dialog opens, so the dialog cannot appear in the picture.
    const QImage picture = Capture(wnd, area);
    // An empty grab (a display that forbids reading the screen) is a failure, not a page.
    if (picture.isNull() || picture.size().isEmpty())
        return FALSE;

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_strDocument);
    printer.setCopyCount(1);
    printer.setFromTo(1, 1);
    printer.setFullPage(true);
    if (!m_strOutput.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_strOutput);
    } else if (dialog) {
        QPrintDialog chooser(&printer, wnd);
        if (chooser.exec() != QDialog::Accepted)
            return TRUE;
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        showError();
        return TRUE;
    }
    // Set after the dialog, so printing with one is landscape whatever was chosen there; without
    // one, 2 is landscape and anything else portrait.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!dialog)
        printer.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter page;
    if (!page.begin(&printer)) {
        showError();
        return TRUE;
    }
    const int width = printer.width();
    const int height = printer.height();
    page.fillRect(0, 0, width, height, Qt::white);
    page.drawImage(PictureRect(width, height).ToQRect(), picture);
    page.end();
    return TRUE;
}
