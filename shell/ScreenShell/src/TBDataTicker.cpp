// The ticker bar's data container: builds the shown lines of content tickers from the
// configuration, lays them out sharing border pixels, frames them and forwards the bar's
// calls to them.
#include "ScreenShell/TickerCells.h"

#include "ScreenShell/TickerBar.h"

#include "CommonKit/RealRect.h"
#include "Memory/MemoryImpl.h"
#include "SkinPainter/DrawHelpers.h"
#include "platform/GdiColor.h"

#include <QPainter>

#include <utility>

namespace {

constexpr int kBorderColor = 293;
constexpr int kSeparatorColor = 295;
constexpr int kButtonHotColor = 299;
constexpr int kTriangleColor = 298;
// Line pitch (×s): 23 pixels of cells and one of border.
constexpr int kLinePitch = 24;
constexpr int kLineCellHeight = 23;

TickerMaker& CurrentMaker()
{
    static TickerMaker maker = &CreateContentTicker;
    return maker;
}

void DrawLine(QPainter* dc, COLORREF color, int x1, int y1, int x2, int y2)
{
    dc->setPen(QPen(ColorFromRef(color), 1));
    // A GDI line leaves out its last pixel.
    if (x1 == x2)
        dc->drawLine(x1, y1, x2, y2 > y1 ? y2 - 1 : y2);
    else
        dc->drawLine(x1, y1, x2 > x1 ? x2 - 1 : x2, y2);
}

} // namespace

CTBDataTicker::CTBDataTicker()
{
    m_nKind = KindData;
}

CTBDataTicker::~CTBDataTicker()
{
    ClearLines();
}

QString CTBDataTicker::TypeWord(QChar digit)
{
    switch (digit.unicode()) {
    case u'0':
        return QStringLiteral("INDEX");
    case u'1':
        return QStringLiteral("WATCH");
    case u'2':
        return QStringLiteral("NEWS");
    case u'3':
        return QStringLiteral("ORDER");
    case u'4':
        return QStringLiteral("NOTICE");
    default:
        return {};
    }
}

QString CTBDataTicker::TickerKey(int line, int pos, QChar digit)
{
    return QChar(u'A' + line) + QString::number(pos) + TypeWord(digit);
}

void CTBDataTicker::SetTickerMaker(TickerMaker maker)
{
    CurrentMaker() = maker ? std::move(maker) : TickerMaker(&CreateContentTicker);
}

void CTBDataTicker::ApplyThemeColors()
{
    if (TickerConfig(QStringLiteral("UseThemeColor")) == u"1")
        m_clrBorder.FromID(kBorderColor);
    m_clrSeparator.FromID(kSeparatorColor);
    CTickerBase::ApplyThemeColors();
    m_clrButtonHot.FromID(kButtonHotColor);
    m_clrTriangle.FromID(kTriangleColor);
    for (const auto& line : m_lines)
        for (CTickerBase* ticker : line)
            ticker->ApplyThemeColors();
}

int CTBDataTicker::BuildLines(int count)
{
    if (count == m_nLineCount || count < 1 || count > 3)
        return 0;
    if (TickerConfig(QStringLiteral("UseThemeColor")) == u"0")
        m_clrBorder.FromPropertyString(TickerConfig(QStringLiteral("BorderColor")));
    else
        m_clrBorder.FromID(kBorderColor);
    m_clrSeparator.FromID(kSeparatorColor);
    for (int i = 0; i < 3; ++i) {
        const QStringList fields = TickerConfig(QStringLiteral("Line%1").arg(i + 1)).split(QLatin1Char(','));
        // A line switched off, or not configured at all, is not stored.
        if (fields.value(0).trimmed() == u"0" || fields.value(0).trimmed().isEmpty())
            continue;
        QList<CTickerBase*> line;
        const int n = fields.value(1).trimmed().toInt();
        for (int j = 2; j <= n + 1 && j < fields.size(); ++j) {
            const QString field = fields.at(j).trimmed();
            const QChar digit = field.isEmpty() ? QChar() : field.at(0);
            if (digit < u'0' || digit > u'4')
                continue;
            CTickerBase* ticker = CurrentMaker()(digit, this);
            if (!ticker)
                continue;
            ticker->SetBar(m_pBar);
            ticker->SetPlace(i, j);
            ticker->LoadConfig(TickerConfig(TickerKey(i, j - 1, digit)));
            line.append(ticker);
        }
        m_lines.append(line);
    }
    m_nLineCount = count;
    return 1;
}

void CTBDataTicker::ClearLines()
{
    // The tickers leave the lines before the first is deleted. Deleting one ends its
    // real-time registrations with a send to the LinkManager, and the messages that reach
    // the frame meanwhile are handled (a lost connection's relogin form runs the event loop
    // for a while): the bar may be painted, hit or notified then, and must find no ticker
    // that is gone or going.
    const QList<QList<CTickerBase*>> lines = std::exchange(m_lines, {});
    m_nLineCount = 0;
    for (const QList<CTickerBase*>& line : lines) {
        for (CTickerBase* ticker : line) {
            if (m_pBar && m_pBar->GetHotTicker() == ticker)
                m_pBar->SetHotTicker(nullptr);
        }
    }
    for (const QList<CTickerBase*>& line : lines)
        qDeleteAll(line);
}

void CTBDataTicker::Layout(const QSize& size)
{
    m_rcCell = CRect(0, 0, size.width(), size.height());
    const double dpi = CMemoryImpl::m_fdpi;
    const int cx = size.width();
    for (int i = 0; i < m_lines.size(); ++i) {
        const QList<CTickerBase*>& line = m_lines.at(i);
        // A line without tickers has nothing to lay out.
        if (line.isEmpty())
            continue;
        const int top = int(kLinePitch * dpi * i);
        const int bottom = top + int(kLineCellHeight * dpi);
        const int c = int(line.size());
        const int q = cx / c;
        int left = m_nOriginX - 1;
        for (int k = 0; k < c; ++k) {
            const int right = k == c - 1 ? m_nOriginX - 1 + cx : left + q + 1;
            line.at(k)->SetCellRect(CRect(left, top, right, bottom));
            line.at(k)->SetScrollOrigin(m_nOriginX);
            left = right;
        }
    }
}

void CTBDataTicker::SetTickerHot(CTickerBase* ticker, int hot)
{
    if (ticker->IsHot() == hot)
        return;
    ticker->SetHot(hot);
    ticker->SetDirty(1);
    if (m_pBar) {
        CRect button = ticker->GetCellRect();
        button.left = button.right - Scaled(kButtonWidth);
        m_pBar->update(button.ToQRect());
    }
}

int CTBDataTicker::HitTest(const QPoint& point)
{
    if (m_pBar)
        m_pBar->SetHotTicker(nullptr);
    int kind = 0;
    for (const auto& line : m_lines) {
        for (CTickerBase* ticker : line) {
            const CRect cell = ticker->GetCellRect();
            if (kind == 0 && cell.PtInRect(CPoint(point.x(), point.y()))) {
                if (m_pBar)
                    m_pBar->SetHotTicker(ticker);
                CRect button = cell;
                button.left = button.right - Scaled(kButtonWidth);
                SetTickerHot(ticker, button.PtInRect(CPoint(point.x(), point.y())) ? 1 : 0);
                kind = ticker->GetKind();
            } else {
                SetTickerHot(ticker, 0);
            }
        }
    }
    return kind;
}

void CTBDataTicker::StartStep()
{
    for (const auto& line : m_lines)
        for (CTickerBase* ticker : line)
            if (ticker->GetKind() == KindIndex || ticker->GetKind() == KindWatch)
                ticker->StartStep();
}

void CTBDataTicker::LoadConfig(const QString& text)
{
    CTickerBase::LoadConfig(text);
    for (const auto& line : m_lines) {
        for (CTickerBase* ticker : line) {
            const QStringList fields =
                TickerConfig(QStringLiteral("Line%1").arg(ticker->GetLine() + 1)).split(QLatin1Char(','));
            const QString field = fields.value(ticker->GetPos()).trimmed();
            if (!field.isEmpty())
                ticker->LoadConfig(TickerConfig(TickerKey(ticker->GetLine(), ticker->GetPos() - 1, field.at(0))));
        }
    }
}

void CTBDataTicker::SetAllDirty(int flag)
{
    for (const auto& line : m_lines) {
        for (CTickerBase* ticker : line) {
            ticker->SetDirty(flag);
            ticker->Invalidate();
        }
    }
}

void CTBDataTicker::DrawFrame(QPainter* dc)
{
    const double dpi = CMemoryImpl::m_fdpi;
    const int button = int(kButtonWidth * dpi);
    CZoomRate zoom(1.0);
    dc->save();
    for (int i = 0; i < m_lines.size(); ++i) {
        const QList<CTickerBase*>& line = m_lines.at(i);
        const bool nextDiffers = i + 1 < m_lines.size() && m_lines.at(i + 1).size() != line.size();
        for (int k = 0; k < line.size(); ++k) {
            const CRect cell = line.at(k)->GetCellRect();
            DrawLine(dc, m_clrBorder, cell.left, cell.top, cell.left, cell.bottom + 1);
            const int separator = cell.left + int(kButtonWidth * dpi) + int(kLabelWidth * dpi);
            DrawLine(dc, m_clrSeparator, separator, cell.top + 6, separator, cell.bottom - 6);
            if (i < 2) {
                int from = cell.left + button;
                int to = cell.right - button;
                if (nextDiffers) {
                    from = k == 0 ? cell.left + button : cell.left;
                    to = k == line.size() - 1 ? cell.right - button : cell.right;
                }
                DrawLine(dc, m_clrBorder, from, cell.bottom, to, cell.bottom);
            }
            CRect box(cell.right - button, cell.top + 1, cell.right - 1, cell.bottom);
            dc->fillRect(box.ToQRect(), ColorFromRef(GetBackColor()));
            CDrawHelpers::Triangle(dc, box, m_clrTriangle, zoom, 0, 0);
        }
    }
    dc->restore();
}

void CTBDataTicker::DrawFrames(QPainter* dc)
{
    for (const auto& line : m_lines)
        for (CTickerBase* ticker : line)
            ticker->DrawFrame(dc);
}

void CTBDataTicker::DrawTickers(QPainter* dc)
{
    for (const auto& line : m_lines)
        for (CTickerBase* ticker : line)
            ticker->Draw(dc);
}

QList<CTickerBase*> CTBDataTicker::TickersOfKind(int kind) const
{
    QList<CTickerBase*> found;
    for (const auto& line : m_lines)
        for (CTickerBase* ticker : line)
            if (ticker->GetKind() == kind)
                found.append(ticker);
    return found;
}
