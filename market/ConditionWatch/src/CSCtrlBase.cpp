/*
 * Common base of the list windows: it owns the window handle, the sign colours and the zoomed
 * font, and turns window messages into calls on the list. Condition events arrive as a name with a
 * pointer and end in AddRow, UpdateRow, RemoveRows or Refresh; quote messages end in UpdateQuote.
 * The grid is made separately by SetupGrid, so the methods here that use it check it first. Events
 * for scripts go out through the wrapper.
 */
#include "ConditionWatch/CSCtrlBase.h"

#include "CommonKit/ITypeImpl.h"
#include "ConditionWatch/CSGrid.h"
#include "ConditionWatch/ConditionTypes.h"
#include "ConditionWatch/ConditionWatchManager.h"
#include "ConditionWatch/DataBase.h"
#include "ConditionWatch/Sise.h"
#include "Memory/MemoryImpl.h"

#include <QResizeEvent>

namespace {
constexpr UINT_PTR kListTimerId = 30004;
} // namespace

CCSCtrlBase::CCSCtrlBase(const CCSCreateInfo& info)
    : m_nControlType(info.controlType)
    , m_nSubType(info.subType)
    , m_hWrapper(info.wrapper)
    , m_pWrapperType(info.wrapperType)
    , m_pForm(info.form)
    , m_pManager(info.manager)
{
    m_font.FromID(0);
    LoadSignColors();
}

ConditionWatchManager* CCSCtrlBase::GetManager() const
{
    return m_pManager.data();
}

CCSCtrlBase::~CCSCtrlBase()
{
    m_windowHandle.Reset();
}

// Returns false without a wrapper or a window handle. It makes no grid, so SetupGrid has to
// follow.
bool CCSCtrlBase::CreateCtrl(QWidget* wrapper, int id, const QRect& rect)
{
    if (!wrapper)
        return false;
    setParent(wrapper);
    setGeometry(rect);
    setObjectName(QStringLiteral("CSCtrl%1").arg(id));
    m_hWnd = m_windowHandle.Create(this, this, {}, QStringLiteral("CSCtrl"));
    show();
    return m_hWnd != 0;
}

// The three ids have to match those SignColorId returns, since SignColor picks the loaded colour
// by them.
void CCSCtrlBase::LoadSignColors()
{
    m_clrUp.FromID(190);
    m_clrSame.FromID(292);
    m_clrDown.FromID(189);
}

// An empty mark gives an invalid colour, which the grid's WriteCell replaces with its normal text
// colour.
QColor CCSCtrlBase::SignColor(const QString& mark) const
{
    switch (ConditionWatch::SignColorId(mark)) {
    case 0:
        return QColor();
    case 190:
        return m_clrUp.GetQColor();
    case 189:
        return m_clrDown.GetQColor();
    default:
        return m_clrSame.GetQColor();
    }
}

// The sign colours are loaded first because Refresh writes cells with them. ApplyTheme resets
// every cell to the normal text colour, so the refresh has to come after it.
void CCSCtrlBase::ApplyColorsAndRefresh()
{
    LoadSignColors();
    if (m_pGrid)
        m_pGrid->ApplyTheme();
    Refresh();
}

void CCSCtrlBase::FireWrapperEvent(const QString& name, int row, bool withRow)
{
    if (!m_pWrapperType)
        return;
    if (withRow)
        m_pWrapperType->EventCall(name, nullptr, QStringLiteral("i"), row);
    else
        m_pWrapperType->EventCall(name, nullptr, QString());
}

void CCSCtrlBase::ClearHeaderCheck()
{
    if (m_pGrid)
        m_pGrid->SetHeaderCheck(false);
}

// The size is worked out from the unzoomed m_font each time, so repeated zooming does not add up:
// 1.5 followed by 1.0 ends at the starting size.
void CCSCtrlBase::SetZoomRate(const CZoomRate& zoom)
{
    if (!m_pGrid)
        return;
    CFontRes zoomed;
    m_font.GetZoomFont(zoomed, zoom.GetFontZoom() * CMemoryImpl::m_fdpi);
    m_pGrid->SetDefFont(zoomed.GetFont());
}

void CCSCtrlBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pGrid)
        m_pGrid->setGeometry(QRect(QPoint(0, 0), event->size()));
}

LRESULT CCSCtrlBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        m_mapRows.clear();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_TIMER:
        if (wParam == kListTimerId)
            KillTimer(m_hWnd, kListTimerId);
        return 0;
    case WM_CONDITION_EVENT: {
        const auto* name = reinterpret_cast<const char16_t*>(wParam);
        // Only REFRESH may come without a pointer; the other events read theirs, so a null one is
        // dropped here.
        if (!name || (!lParam && QStringView(name) != u"REFRESH"))
            return 0;
        const QString event = QString::fromUtf16(name);
        if (event == QLatin1String("ADDROW"))
            AddRow(reinterpret_cast<CDataBase*>(lParam), true);
        else if (event == QLatin1String("UPDATEROW"))
            UpdateRow(reinterpret_cast<CDataBase*>(lParam));
        else if (event == QLatin1String("REMOVEROWS")) {
            // The pointer is used during the message only, so the sender has to keep the list of
            // ids alive until the call returns.
            RemoveRows(*reinterpret_cast<const QStringList*>(lParam));
            Refresh();
        } else if (event == QLatin1String("REFRESH"))
            Refresh();
        return 0;
    }
    case WM_CONDITION_QUOTE:
        // Row -1 asks for every row that shows the snapshot's code.
        if (lParam)
            UpdateQuote(reinterpret_cast<CSise*>(lParam), -1);
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}
