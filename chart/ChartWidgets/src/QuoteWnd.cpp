/*
 * Shows one line of text, with the part before the first '$' in its own colour, and reports mouse
 * moves to the window above it. paintEvent works out font, split and layout anew on each repaint.
 */
#include "ChartWidgets/QuoteWnd.h"

#include "Notify.h"

#include "platform/GdiFont.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// COLORREF holds red in the low byte, so this is yellow.
constexpr COLORREF kQuoteHeadColour = 0x00FFFF;
}

CQuoteWnd::CQuoteWnd(QWidget* parent)
    : QWidget(parent), m_nFormat(DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS)
{
    // Without tracking, moves arrive only while a button is held.
    setMouseTracking(true);
}

CQuoteWnd::~CQuoteWnd() = default;

// "AB$1$2" gives head "AB" and tail "12": later '$' signs are removed. Without a '$' all the text
// is tail.
void CQuoteWnd::SplitQuote(const QString& text, QString* head, QString* tail, bool* hasHead)
{
    const qsizetype dollar = text.indexOf(QLatin1Char('$'));
    *hasHead = dollar >= 0;
    if (dollar < 0) {
        *head = QString();
        *tail = text;
        return;
    }
    *head = text.left(dollar);
    *tail = text.mid(dollar + 1);
    tail->remove(QLatin1Char('$'));
}

void CQuoteWnd::paintEvent(QPaintEvent*)
{
    if (!isVisible())
        return;
    QPainter dc(this);
    // A 9-point font, a fifth smaller on a large-font (120 dpi) screen.
    int tenths = 90;
    if (GetDeviceCaps(&dc, LOGPIXELSY) == 120)
        tenths -= tenths / 5;
    LOGFONT description{};
    // 96 dpi gives 90 * 96 / 720 = 12 pixels, and 120 dpi gives 72 * 120 / 720 = 12 as well.
    description.lfHeight = -MulDiv(tenths, GetDeviceCaps(&dc, LOGPIXELSY), 720);
    description.lfCharSet = HANGEUL_CHARSET;
    SetLogFontFaceName(description, QStringLiteral("굴림"));
    dc.setFont(CreateFontIndirect(description));
    CRect client(0, 0, width(), height());
    FillSolidRect(&dc, client, m_crBack);
    m_strText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString head;
    QString tail;
    bool hasHead = false;
    SplitQuote(m_strText, &head, &tail, &hasHead);
    SetBkMode(&dc, TRANSPARENT);
    if (hasHead) {
        SetTextColor(&dc, kQuoteHeadColour);
        CRect headRect = client;
        DrawText(&dc, head, &headRect, m_nFormat);
        client.left += GetTextExtent(&dc, head).cx + 3;
    }
    SetTextColor(&dc, m_crText);
    DrawText(&dc, tail, &client, m_nFormat);
}

void CQuoteWnd::mouseMoveEvent(QMouseEvent* event)
{
    SendToParent(this, WM_QUOTEWND_MOUSEMOVE, 0, 0);
    QWidget::mouseMoveEvent(event);
}
