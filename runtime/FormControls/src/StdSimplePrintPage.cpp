// The simple print control's pages: how many body rows a sheet holds, where each cell of
// a page goes, and drawing a page on the printer or in the control's window.
#include "FormControls/StdSimplePrint.h"

#include "CommonKit/MemDC.h"
#include "ControlText.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

using namespace formcontrols;

namespace {

// The screen's pixels per logical inch when nothing tells them.
constexpr int kDefaultScreenDpi = 96;

// The screen's pixels per logical inch (x, y): the window's screen, else the primary one.
QSize ScreenDpiOf(const QWidget* window)
{
    if (window)
        return QSize(window->logicalDpiX(), window->logicalDpiY());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return QSize(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()));
    return QSize(kDefaultScreenDpi, kDefaultScreenDpi);
}

// Device pixels per screen pixel of the painter's device on one axis ('x' or 'y'), in
// single precision.
float DeviceScale(QPainter* dc, const QWidget* window, char axis)
{
    const QSize screen = ScreenDpiOf(window);
    const QPaintDevice* device = dc->device();
    if (!device)
        return 1.0f;
    const int screenDpi = axis == 'x' ? screen.width() : screen.height();
    const int deviceDpi = axis == 'x' ? device->logicalDpiX() : device->logicalDpiY();
    return screenDpi > 0 ? float(deviceDpi) / float(screenDpi) : 1.0f;
}

int Scaled(int value, double scale)
{
    return int(value * scale + 0.001);
}

} // namespace

// ---- printing

void CStdSimplePrint::BeginPrinting(QPainter* dc, CPrintInfo* info)
{
    if (!dc || !info)
        return;
    // The script builds the cells now, for the sheet the job prints on.
    EventCall(QStringLiteral("OnBeginPrint"), nullptr, QString());
    const float s = DeviceScale(dc, m_pWindow, 'y');
    const int rowHeight = UsedRowHeight();
    const int header = HeaderRows();
    const int body = BodyRows();
    const int vertRes = dc->device() ? dc->device()->height() : 0;
    const float printable =
        float(vertRes) - s * float((header + 3) * rowHeight + kMarginBottom + kMarginTop);
    // A sheet too small for one row still prints one a page.
    m_nRowsPerPage = std::max(1, int(printable / (float(rowHeight) * s)));
    m_nPageCount = body / m_nRowsPerPage + 1;
    m_strPageCount = QString::asprintf("%d", m_nPageCount);
    info->SetMaxPage(UINT(m_nPageCount));
}

void CStdSimplePrint::Print(QPainter* dc, CPrintInfo* info)
{
    if (!dc || !info)
        return;
    m_dScale = DeviceScale(dc, m_pWindow, 'x');
    DrawPage(dc, int(info->m_nCurPage) - 1, m_nRowsPerPage, m_dScale);
    m_dScale = 1.0;
}

// ---- the page

void CStdSimplePrint::DrawPage(QPainter* dc, int page, int rowsPerPage, double scale)
{
    if (!dc)
        return;
    rowsPerPage = std::max(1, rowsPerPage);
    m_dScale = scale;
    const int rowHeight = UsedRowHeight();
    const int sectionOffset = (HeaderRows() + 1) * rowHeight;
    bool headerDrawn = false;
    if (page == 0 || m_bHeaderIteration) {
        for (const CPrintObj& cell : m_arrHeader)
            headerDrawn |= DrawCell(dc, cell, page, 0, rowsPerPage, 0);
    }
    const int bodyOffset = headerDrawn ? sectionOffset : 0;
    for (const CPrintObj& cell : m_arrBody)
        DrawCell(dc, cell, page, page, rowsPerPage, bodyOffset);
    // Only the first tail cell is drawn, once a page: the page number's place.
    if (!m_arrTail.isEmpty())
        DrawCell(dc, m_arrTail.first(), page, 0, rowsPerPage, sectionOffset);
}

bool CStdSimplePrint::DrawCell(QPainter* dc, const CPrintObj& cell, int page, int rowPage, int rowsPerPage,
                               int offset)
{
    const int rowHeight = UsedRowHeight();
    QString text = cell.strText;
    int top = 0;
    if (cell.nRow == kPageNumberRow) {
        text = text.toLower();
        text.replace(QStringLiteral("#page"), QString::number(page + 1));
        text.replace(QStringLiteral("#total"), m_strPageCount);
        // Below the last body row of a full page.
        top = rowHeight * (cell.nRowOrigin + rowsPerPage + 1);
    } else {
        const int first = cell.nRowOrigin + cell.nRow;
        if (first + cell.nRowSpan - 1 >= (rowPage + 1) * rowsPerPage || first < rowPage * rowsPerPage)
            return false;
        top = rowHeight * ((cell.nRow % rowsPerPage) + cell.nRowOrigin);
    }
    const int bottom = top + rowHeight * cell.nRowSpan + 1;
    const double s = m_dScale;
    CRect rect(Scaled(kMarginLeft + cell.nLeft, s), Scaled(top + kMarginTop + offset, s),
               Scaled(kMarginLeft + cell.nRight, s), Scaled(bottom + kMarginTop + offset, s));

    CFontRes font;
    font.FromPropertyString(cell.strFont);
    CDCStateGuard guard(dc);
    dc->setFont(ScaledPrintFont(font, s));
    const UINT format = UINT(cell.nHAlign | cell.nVAlign) | DT_SINGLELINE | DT_NOPREFIX;
    SetTextColor(dc, cell.clrText);
    if (cell.nType == 0) {
        SetBkMode(dc, TRANSPARENT);
        DrawText(dc, text, &rect, format);
        return true;
    }
    dc->setPen(MakePen(PS_SOLID, 1, RGB(0, 0, 0)));
    dc->setBrush(MakeBrush(cell.clrBack));
    Rectangle(dc, rect);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, cell.clrBack);
    rect.DeflateRect(int(3 * s), int(1 * s));
    DrawText(dc, text, &rect, format);
    return true;
}

void CStdSimplePrint::OnPaint(QPainter* target, const CRect& client)
{
    CMemDC dc(target, client.ToQRect());
    FillSolidRect(dc, client, GetSysColor(COLOR_BTNFACE));
    // The window shows as many rows a page as its height holds.
    const int rowsPerPage = std::max(1, int(m_rcReal.Height()) / UsedRowHeight());
    const double scale = m_dScale;
    DrawPage(dc, 0, rowsPerPage, 1.0);
    m_dScale = scale;
    // The window's one-pixel border.
    dc->setPen(MakePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME)));
    dc->setBrush(Qt::NoBrush);
    dc->drawRect(QRect(client.left, client.top, client.Width() - 1, client.Height() - 1));
}
