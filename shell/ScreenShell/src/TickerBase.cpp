// The ticker cell's common behaviour: its reactions to data-source events, colours, fonts,
// configuration and invalidation in the bar window.
#include "ScreenShell/TickerBase.h"

#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TickerBar.h"

#include "Memory/MemoryImpl.h"

namespace {

constexpr int kTickerBackColor = 288;
constexpr int kTickerTextColor = 289;

} // namespace

// ---- IDataSourcelEvent

void CTickerBase::OnSourceNotify(IDataSource*) {}
void CTickerBase::OnSourceNotifyEx(IDataSource*) {}

// Changed data marks the content for redrawing and queues a repaint of this cell's part of the
// bar. The empty handlers around it leave their events without effect at this level.
void CTickerBase::OnSourceChanged(IDataSource*)
{
    m_bDirty = 1;
    Invalidate();
}

void CTickerBase::OnSourceReceived(IDataSource*) {}
void CTickerBase::OnSourceMessage(IDataSource*, int, QString) {}
void CTickerBase::OnBeforeRealtimeUpdate(ITypeImpl*, QString, QString) {}

// Reacts after the record is applied; the matching "before" handler does nothing, so one record
// causes one repaint request here.
void CTickerBase::OnAfterRealtimeUpdate(ITypeImpl*, QString, QString)
{
    m_bDirty = 1;
    Invalidate();
}

void CTickerBase::OnBeforeRealtimeOrder(ITypeImpl*, QString, QString) {}
void CTickerBase::OnAfterRealtimeOrder(ITypeImpl*, QString, QString) {}

// ---- cell operations

void CTickerBase::DrawFrame(QPainter*) {}

void CTickerBase::ApplyThemeColors()
{
    m_clrBack.FromID(kTickerBackColor);
    m_clrText.FromID(kTickerTextColor);
    m_bDirty = 1;
}

void CTickerBase::Layout(const QSize&) {}

QSize CTickerBase::GetCellSize()
{
    return QSize(m_rcCell.Width(), m_rcCell.Height());
}

COLORREF CTickerBase::GetBackColor()
{
    return m_clrBack.GetColor();
}

COLORREF CTickerBase::GetTextColor()
{
    return m_clrText.GetColor();
}

// The origin is the x position in the bar where the cell begins; Invalidate uses it in place of
// the cell rectangle's own left edge.
void CTickerBase::SetScrollOrigin(int x)
{
    m_nOriginX = x;
}

int CTickerBase::HitTest(const QPoint&)
{
    return 0;
}

void CTickerBase::OnDropDown(int, int) {}

// Only raises the flag: Draw does the moving and clears the flag when the step is complete.
void CTickerBase::StartStep()
{
    m_bStepping = 1;
}

// Keeps the text and reads the shared toolbar settings again. Colours change only if UseThemeColor
// is exactly "0"; otherwise those already set, such as the theme's, stay.
void CTickerBase::LoadConfig(const QString& text)
{
    m_strConfig = text;
    if (TickerConfig(QStringLiteral("UseThemeColor")) == u"0") {
        m_clrBack.FromPropertyString(TickerConfig(QStringLiteral("BackColor")));
        m_clrText.FromPropertyString(TickerConfig(QStringLiteral("TextColor")));
    }
    int contentId = 0;
    int labelId = 0;
    FontIdsFor(TickerConfig(QStringLiteral("TextSize")), &contentId, &labelId);
    // The zoom is a percentage: a factor of 1.25 gives 125.
    const double zoom = CMemoryImpl::m_fdpi * 100.0;
    m_fontContent.FromID(contentId, zoom);
    m_fontLabel.FromID(labelId, zoom);
}

void CTickerBase::Invalidate()
{
    if (!m_pBar)
        return;
    CRect rect = m_rcCell;
    // Moves the rectangle so that its left edge lands on the origin. With left = 10, right = 110
    // and origin 880 the shift is 870, and the bar repaints 880 to 980.
    rect.OffsetRect(m_nOriginX - rect.left, 0);
    m_pBar->update(rect.ToQRect());
}

void CTickerBase::SetCellRect(const CRect& rect)
{
    m_rcCell = rect;
    m_bResized = 1;
}

// The bar's own application comes first; the global one serves a ticker without a bar or a bar
// without an application.
IApplication* CTickerBase::GetApplication() const
{
    return m_pBar && m_pBar->m_pApp ? m_pBar->m_pApp : g_pApplication;
}

int CTickerBase::GetDirection() const
{
    return m_pBar ? m_pBar->GetDirection() : 0;
}

// ---- helpers

QString CTickerBase::TickerConfig(const QString& key, const QString& defaultValue)
{
    return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ToolbarConfig"), key, defaultValue);
}

// Truncates instead of rounding: 15 at a factor of 1.25 is 18.75 and gives 18.
int CTickerBase::Scaled(double length)
{
    return int(length * CMemoryImpl::m_fdpi);
}

// Chooses by the first character alone. "0" and "2" have their own pairs of font ids; any other
// text, the empty one included, gets the pair 0 and 1.
void CTickerBase::FontIdsFor(const QString& textSize, int* contentId, int* labelId)
{
    const QChar size = textSize.isEmpty() ? QChar() : textSize.at(0);
    if (size == u'0') {
        *contentId = 2;
        *labelId = 9;
    } else if (size == u'2') {
        *contentId = 3;
        *labelId = 10;
    } else {
        *contentId = 0;
        *labelId = 1;
    }
}
