/*
 * Keeps the state of a scroll bar that behaves like a Win32 control on top of a Qt widget. Qt
 * events and SBM_ messages both end in WindowProc, which hands them to the handlers. Setters
 * change range, page or position, bring the values back into their limits, then call RecalcLayout,
 * and hit testing, part states and painting read the resulting m_layout. The bar does not scroll
 * by itself on user input: it notifies the parent through SendScrollMsg, and the parent sets the
 * new position.
 */
#include "LadderGrid/XeScrollBarBase.h"

#include "Memory/MemoryImpl.h"
#include "platform/WinStyles.h"

#include <QPainter>

#include <algorithm>
#include <utility>

CXeScrollBarBase::CXeScrollBarBase() = default;

CXeScrollBarBase::~CXeScrollBarBase()
{
    // The timers are bound to the handle, so they have to stop while it still exists.
    if (m_hWnd.Get()) {
        KillTimer(m_hWnd, kTimerDelay);
        KillTimer(m_hWnd, kTimerRepeat);
        KillTimer(m_hWnd, kTimerBlink);
    }
}

int CXeScrollBarBase::Create(DWORD style, const CRect& rect, QWidget* parent, UINT id)
{
    m_pParent = parent;
    m_hWndParent = parent ? WindowFromObject(parent) : 0;
    m_nId = id;
    m_dwStyle = style;
    m_bHorizontal = (style & SBS_VERT) ? 0 : 1;
    m_bEnabled = (style & WS_DISABLED) ? 0 : 1;
    // The shortest thumb is given in design pixels: 24 becomes 36 at a scale of 1.5.
    m_nThumbLenMin = int(24 * CMemoryImpl::m_fdpi);

    setParent(parent);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
    setGeometry(rect.ToQRect());
    // A second call keeps the existing handle and only applies the new style, parent and geometry.
    if (!m_hWnd.Get())
        m_hWnd.Create(this, this, QString(), QStringLiteral("XeScrollBarWndClass"));
    // The layout reads width() and height(), so it has to follow setGeometry. Visibility comes
    // last because setParent hides a widget.
    RecalcLayout();
    setVisible((style & WS_VISIBLE) != 0);
    return m_hWnd.Get() != 0;
}

void CXeScrollBarBase::DrawScrollBar(QPainter*) {}

void CXeScrollBarBase::SendScrollMsg(int code, int position)
{
    if (!m_hWndParent || !IsWindow(m_hWndParent))
        return;
    // The high word of wParam holds only the low 16 bits of the position, while lParam carries it
    // whole: 70000 arrives as 4464 in wParam and as 70000 in lParam. Bit 15 of the low word is set
    // in each message, so a receiver has to mask it off before comparing with the SB_ codes.
    const WPARAM wParam = (WPARAM(DWORD(position) << 16)) | WPARAM(code & 0xFFFF) | 0x8000;
    SendMessage(m_hWndParent, m_bHorizontal ? WM_HSCROLL : WM_VSCROLL, wParam, LPARAM(position));
}

// Has to run after a change of size, range, page, position, drag or enabled state; otherwise
// clicks and painting would still use the old rectangles.
void CXeScrollBarBase::RecalcLayout()
{
    m_rectClient = CRect(0, 0, width(), height());
    // A dragged thumb follows the cursor until the owner sets the new position.
    m_layout = ComputeXeScrollLayout(m_rectClient, m_bHorizontal != 0, m_bEnabled && !m_bDisabledByRange, m_nMinPos,
                                     m_nMaxPos, m_nPage, m_bDragging ? m_nTrackPos : m_nPos, m_nThumbLenMin);
}

int CXeScrollBarBase::HitTest(CPoint point) const
{
    const std::pair<const CRect*, int> parts[] = {
        {&m_layout.arrow1, PartArrow1},     {&m_layout.arrow2, PartArrow2}, {&m_layout.thumb, PartThumb},
        {&m_layout.channel1, PartChannel1}, {&m_layout.channel2, PartChannel2},
    };
    for (const auto& [rect, part] : parts)
        if (!rect->IsRectEmpty() && rect->PtInRect(point))
            return part;
    return PartNone;
}

int CXeScrollBarBase::PartState(int part) const
{
    // Indexed by part number, so the order has to match the Part constants. The entry for PartNone
    // is null, which is why the range test below comes before the rectangle is used.
    const CRect* rects[] = {nullptr, &m_layout.arrow1, &m_layout.arrow2, &m_layout.channel1, &m_layout.channel2,
                            &m_layout.thumb};
    if (part <= PartNone || part > PartThumb || rects[part]->IsRectEmpty())
        return 0;
    if (!m_bEnabled || m_bDisabledByRange)
        return 1;
    if (m_nPressedPart == part)
        return 3;
    // While a part is pressed no other part lights up, even if the cursor passes over it.
    if (m_nHotPart == part && m_nPressedPart == PartNone)
        return 4;
    return 2;
}

// Puts the limits in order, then the page, then the largest reachable position, then the position,
// since each step uses the one before. For 0 to 99 with page 20 the position ends at 99 - 19 = 80,
// where the last page is in view. A page of 150 is cut to 100, which leaves 0 as the only
// position.
void CXeScrollBarBase::Normalize()
{
    if (m_nMinPos > m_nMaxPos)
        std::swap(m_nMinPos, m_nMaxPos);
    const int size = m_nMaxPos - m_nMinPos + 1;
    m_nPage = std::clamp(m_nPage, 0, std::max(size, 0));
    m_nMaxReportedPos = std::max(m_nMinPos, m_nMaxPos - std::max(m_nPage - 1, 0));
    m_nPos = std::clamp(m_nPos, m_nMinPos, m_nMaxReportedPos);
}

LRESULT CXeScrollBarBase::OnSetPos(int position, BOOL redraw)
{
    const int old = m_nPos;
    m_nPos = std::clamp(position, m_nMinPos, m_nMaxReportedPos);
    // Setting a position makes a bar active again that SIF_DISABLENOSCROLL had disabled. The
    // layout depends on this flag, so it is cleared first.
    m_bDisabledByRange = 0;
    RecalcLayout();
    if (redraw)
        Repaint();
    return old;
}

LRESULT CXeScrollBarBase::OnSetRange(int minimum, int maximum, BOOL redraw)
{
    const int old = m_nPos;
    m_nMinPos = minimum;
    m_nMaxPos = maximum;
    Normalize();
    RecalcLayout();
    if (redraw)
        Repaint();
    // The old position is reported only if the new range moved it; 0 means it stayed.
    return old != m_nPos ? old : 0;
}

LRESULT CXeScrollBarBase::OnSetScrollInfo(const SCROLLINFO* info, BOOL redraw)
{
    if (!info)
        return m_nPos;
    // The page is unsigned in the structure; the cap keeps it from turning negative as an int.
    if (info->fMask & SIF_PAGE)
        m_nPage = int(std::min<UINT>(info->nPage, 0x7FFFFFFF));
    if (info->fMask & SIF_RANGE) {
        m_nMinPos = info->nMin;
        m_nMaxPos = info->nMax;
    }
    if (info->fMask & SIF_POS)
        m_nPos = info->nPos;
    Normalize();
    // Runs after Normalize because it compares the clamped page with the ordered limits. Without
    // this mask bit the flag keeps its former value.
    if (info->fMask & SIF_DISABLENOSCROLL)
        m_bDisabledByRange = m_nPage < m_nMaxPos - m_nMinPos ? 0 : 1;
    RecalcLayout();
    if (redraw)
        Repaint();
    return m_nPos;
}

LRESULT CXeScrollBarBase::OnGetScrollInfo(SCROLLINFO* info) const
{
    // A wrong cbSize is refused before anything is written; after that, only fields named in fMask
    // are filled.
    if (!info || info->cbSize != sizeof(SCROLLINFO))
        return FALSE;
    if (info->fMask & SIF_RANGE) {
        info->nMin = m_nMinPos;
        info->nMax = m_nMaxPos;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = UINT(m_nPage);
    if (info->fMask & SIF_POS)
        info->nPos = m_nPos;
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = m_nTrackPos;
    return TRUE;
}

LRESULT CXeScrollBarBase::OnGetScrollBarInfo(SCROLLBARINFO* info) const
{
    if (!info || info->cbSize != sizeof(SCROLLBARINFO))
        return FALSE;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    // The bar's rectangle is in screen coordinates, but the thumb's ends below are offsets inside
    // the bar.
    info->rcScrollBar = CRect(origin.x(), origin.y(), origin.x() + width(), origin.y() + height());
    info->dxyLineButton = m_bHorizontal ? m_layout.arrow1.Width() : m_layout.arrow1.Height();
    info->xyThumbTop = m_bHorizontal ? m_layout.thumb.left : m_layout.thumb.top;
    info->xyThumbBottom = m_bHorizontal ? m_layout.thumb.right : m_layout.thumb.bottom;
    const bool disabled = !m_bEnabled || m_bDisabledByRange;
    // Order of the elements: the bar, first arrow, first channel, thumb, second channel,
    // second arrow.
    const int parts[6] = {PartNone, PartArrow1, PartChannel1, PartThumb, PartChannel2, PartArrow2};
    for (int i = 0; i < 6; ++i) {
        DWORD state = disabled ? STATE_SYSTEM_UNAVAILABLE : 0;
        if (parts[i] != PartNone && m_nPressedPart == parts[i])
            state |= STATE_SYSTEM_PRESSED;
        if (parts[i] == PartThumb && m_layout.thumb.IsRectEmpty())
            state |= STATE_SYSTEM_INVISIBLE;
        info->rgstate[i] = state;
    }
    return TRUE;
}

LRESULT CXeScrollBarBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case SBM_SETPOS:
        return OnSetPos(int(wParam), BOOL(lParam));
    case SBM_GETPOS:
        return m_nPos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
        return OnSetRange(int(wParam), int(lParam), message == SBM_SETRANGEREDRAW);
    case SBM_GETRANGE:
        if (auto* minimum = reinterpret_cast<int*>(wParam))
            *minimum = m_nMinPos;
        if (auto* maximum = reinterpret_cast<int*>(lParam))
            *maximum = m_nMaxPos;
        return 0;
    case SBM_SETSCROLLINFO:
        return OnSetScrollInfo(reinterpret_cast<const SCROLLINFO*>(lParam), BOOL(wParam));
    case SBM_GETSCROLLINFO:
        return OnGetScrollInfo(reinterpret_cast<SCROLLINFO*>(lParam));
    case SBM_GETSCROLLBARINFO:
        return OnGetScrollBarInfo(reinterpret_cast<SCROLLBARINFO*>(lParam));
    case SBM_ENABLE_ARROWS:
        // Only disabling both arrows disables the bar. setEnabled comes back through changeEvent
        // as WM_ENABLE, which updates m_bEnabled and the layout.
        setEnabled(wParam != ESB_DISABLE_BOTH);
        return TRUE;
    case WM_PAINT:
        Repaint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
        RecalcLayout();
        return 0;
    case WM_ENABLE:
        m_bEnabled = wParam ? 1 : 0;
        RecalcLayout();
        Repaint();
        return 0;
    case WM_SETFOCUS:
        m_bHasFocus = 1;
        SetTimer(m_hWnd, kTimerBlink, 500);
        Repaint();
        return 0;
    case WM_KILLFOCUS:
        m_bHasFocus = 0;
        // The blink phase goes back to its starting value, so the next focus does not begin in the
        // other half.
        m_bFocusPhase = 1;
        KillTimer(m_hWnd, kTimerBlink);
        Repaint();
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(UINT(wParam));
        return 0;
    case WM_KEYUP:
        OnKeyUp();
        return 0;
    case WM_GETDLGCODE:
        return (m_dwStyle & WS_TABSTOP) ? DLGC_WANTALLKEYS : DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
        // The casts to short restore negative coordinates: a low word of 0xFFFB is -5. A drag
        // needs this when the cursor leaves the bar to the left or above.
        OnButtonDown(CPoint(short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam)))));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(CPoint(short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam)))));
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp();
        return 0;
    case WM_CANCELMODE:
        // A cancelled press ends like a released button, so timers stop and the parent still gets
        // its SB_ENDSCROLL.
        if (m_nPressedPart != PartNone)
            OnButtonUp();
        return 0;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(short(HIWORD(DWORD(wParam))));
        return 0;
    case WM_TIMER:
        OnTimer(UINT_PTR(wParam));
        return 0;
    case WM_CONTEXTMENU:
        OnContextMenu(CPoint(short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam)))));
        return 0;
    case WM_COMMAND:
        OnCommand(LOWORD(DWORD(wParam)));
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}
