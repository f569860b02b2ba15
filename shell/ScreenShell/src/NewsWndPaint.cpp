// The drop-down list's rows: headlines and messages with their times, quotes in their
// columns, order notices in their side's colour.
#include "ScreenShell/NewsWnd.h"

#include "ScreenShell/TickerBase.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IField.h"
#include "platform/GdiColor.h"

#include <QPainter>
#include <QScrollBar>

namespace {

// Column weights in units of (width - 100) / 23, by column id.
constexpr int kColumnWeight[4] = {6, 5, 5, 7};
constexpr int kQuoteLeft = 100;

void DrawRowText(QPainter* dc, const QRect& rect, const QString& text, int flags)
{
    const QString shown = dc->fontMetrics().elidedText(text.left(255), Qt::ElideRight, rect.width());
    dc->drawText(rect, flags | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

// printf-like "%s" formats of the name and the first column ("%-11.11s", "%-4s" ...):
// the text is padded and cut; the format is never run as a C format.
QString FormatName(const QString& format, const QString& text)
{
    const qsizetype at = format.indexOf(QLatin1Char('%'));
    const qsizetype end = format.indexOf(QLatin1Char('s'), at);
    if (at < 0 || end < 0)
        return text;
    QString spec = format.mid(at + 1, end - at - 1);
    const bool left = spec.startsWith(QLatin1Char('-'));
    if (left)
        spec.remove(0, 1);
    const QStringList parts = spec.split(QLatin1Char('.'));
    const int width = parts.value(0).toInt();
    QString value = text;
    if (parts.size() > 1)
        value = value.left(parts.at(1).toInt());
    value = left ? value.leftJustified(width) : value.rightJustified(width);
    return format.left(at) + value + format.mid(end + 1);
}

} // namespace

QString CNewsWnd::FormatTime(const QString& time)
{
    QString text = time.trimmed();
    if (text.size() == 5)
        text.prepend(QLatin1Char('0'));
    return text.left(2) + QLatin1Char(':') + text.mid(2, 2) + QLatin1Char(':') + text.right(2);
}

void CNewsWnd::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const QRect client = rect();
    dc.fillRect(client, ColorFromRef(m_clrBack));
    dc.setPen(ColorFromRef(m_clrLine));
    dc.drawRect(client.adjusted(0, 0, -1, -1));
    if (m_nMode == ModeNone)
        return;
    dc.setFont(m_font);
    const int n = RowCount();
    const int rh = RowHeight();
    const int first = rh > 0 ? GetScrollPos() / rh : 0;
    const int scrollWidth = m_pScroll->isVisible() ? m_pScroll->width() : 0;
    for (int row = first; row < first + qMax(n, kMaxVisibleRows); ++row) {
        CRect rect = RowRect(row);
        if (rect.top >= client.height())
            break;
        rect.right -= scrollWidth;
        const bool hot = row == m_nHover;
        dc.fillRect(rect.ToQRect(), ColorFromRef(hot ? m_clrHotBack : m_clrBack));
        if (row < n)
            DrawRow(&dc, row, rect, hot);
        if (rect.bottom > 0) {
            dc.setPen(ColorFromRef(m_clrLine));
            dc.drawLine(client.left() + 10, rect.bottom + 1, client.right() - 10, rect.bottom + 1);
        }
    }
}

void CNewsWnd::DrawRow(QPainter* dc, int row, const CRect& rect, bool hot)
{
    const int width = rect.right;
    const QColor text = ColorFromRef(hot ? m_clrHotText : m_clrText);
    switch (m_nMode) {
    case ModeNews:
    case ModeMessages: {
        const int source = m_nMode == ModeNews ? NewsSourceRow(row) : row;
        if (source < 0 || !m_pTitleField)
            return;
        dc->setPen(text);
        DrawRowText(dc, QRect(10, rect.top, width * 2 / 3 - 10, rect.Height()),
                    m_pTitleField->GetAtStr(source).trimmed(), Qt::AlignLeft);
        if (m_pTimeField) {
            dc->setPen(ColorFromRef(hot ? m_clrHotText2 : m_clrText2));
            DrawRowText(dc, QRect(width * 2 / 3, rect.top, width / 6, rect.Height()),
                        FormatTime(m_pTimeField->GetAtStr(source)), Qt::AlignHCenter);
        }
        break;
    }
    case ModeIndex:
    case ModeWatch: {
        IField* rows = m_pRowsA;
        const QList<IField*>* fields = &m_pFieldsA;
        int at = row;
        const int countA = m_pRowsA ? int(m_pRowsA->GetCount()) : 0;
        if (row >= countA) {
            rows = m_pRowsB;
            fields = &m_pFieldsB;
            at = row - countA;
        }
        if (!rows || at >= int(rows->GetCount()))
            return;
        IField* change = fields->value(1);
        const float value = change ? change->GetAtFloat(at) : 0.0f;
        const COLORREF color = value < 0 ? m_quoteStyle.down : value > 0 ? m_quoteStyle.up : m_quoteStyle.flat;
        DrawQuoteRow(dc, *fields, at, rect, color);
        const QString code = rows->GetAtStr(at).trimmed();
        if (!code.isEmpty()) {
            IApplication* app = Application();
            const QString name = m_nMode == ModeIndex && app ? app->GetCodeName(code, 0) : code;
            dc->setPen(ColorFromRef(color));
            DrawRowText(dc, QRect(10, rect.top, kQuoteLeft - 10, rect.Height()),
                        FormatName(m_quoteStyle.nameFormat, name), Qt::AlignLeft);
        }
        break;
    }
    case ModeOrders: {
        if (!m_pOrders.notices || row >= m_pOrders.notices->size())
            return;
        const int side = m_pOrders.sides ? m_pOrders.sides->value(row) : 0;
        dc->setPen(ColorFromRef(side == 1 ? m_quoteStyle.up : m_quoteStyle.down));
        DrawRowText(dc, QRect(10, rect.top, width - 10, rect.Height()), m_pOrders.notices->at(row), Qt::AlignLeft);
        break;
    }
    default:
        break;
    }
}

void CNewsWnd::DrawQuoteRow(QPainter* dc, const QList<IField*>& fields, int row, const CRect& rect, COLORREF text)
{
    const int width = rect.right;
    const int unit = (width - kQuoteLeft) / 23;
    int x = kQuoteLeft;
    dc->setPen(ColorFromRef(text));
    for (int place = 0; place < 4; ++place) {
        const int column = m_quoteStyle.order[place];
        if (column < 0 || column > 3 || !m_quoteStyle.visible[column])
            continue;
        const int right = qMin(x + kColumnWeight[column] * unit, width - 3);
        IField* field = fields.value(column);
        if (field) {
            QString value = field->GetFmtAt(row);
            if (column == 0)
                value = FormatName(QStringLiteral("%-11.11s"), value);
            DrawRowText(dc, QRect(x, rect.top, right - x, rect.Height()), value, Qt::AlignRight);
        }
        x = right;
    }
}
