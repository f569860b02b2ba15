#include "FormControls/StdMarqueeCtrl.h"

#include "ControlLog.h"
#include "ControlText.h"
#include "CtrlTimers.h"
#include "CtrlWindowOps.h"
#include "MemberProperty.h"
#include "PaintedWindow.h"
#include "RuntimeInterfaces/IField.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using namespace formcontrols;

namespace {

// The space between two texts of the strip.
constexpr int kMarqueeGap = 20;
constexpr int kMarqueeBackColorId = 410;
constexpr int kMarqueeHoverColorId = 99;

} // namespace

MarqueeWalk WalkMarquee(const CRect& client, int offset, const QList<QSize>& extents)
{
    MarqueeWalk walk;
    const int x0 = client.right - offset;
    int advance = 0;
    for (int i = 0; i < extents.size(); ++i) {
        const QSize size = extents.at(i);
        const int start = x0 + advance;
        const int end = start + size.width();
        advance += size.width() + kMarqueeGap;
        if (end + kMarqueeGap < client.left)
            continue;
        if (start > client.right)
            break;
        if (end == 0 && i == extents.size() - 1) {
            walk.restart = true;
            walk.reload = true;
            break;
        }
        const int y = client.top + (client.Height() - size.height()) / 2;
        walk.shown.append({i, CRect(start, y, end, y + size.height())});
        if (end > client.right)
            break;
    }
    if (walk.shown.isEmpty())
        walk.restart = true;
    return walk;
}

CStdMarqueeCtrl::CStdMarqueeCtrl()
{
    m_BackColor.FromID(kMarqueeBackColorId);
    m_clrHover.FromID(kMarqueeHoverColorId);
    m_bIgnoreRMenu = 1;
    AddBindable(kTextField, 1);
    DefineClass(QStringLiteral("{95EBB45A-FC69-4b98-9BE7-25FCDEC407B9}"), QStringLiteral("Standard.MarqueeCtrl.1"));
}

CStdMarqueeCtrl::~CStdMarqueeCtrl()
{
    DestroyWindow();
}

void CStdMarqueeCtrl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    using C = CStdMarqueeCtrl;
    const QString look = QStringLiteral("Appearance");
    AddMemberProperty(*this, "Border", look, "b", 2, &C::m_bBorder, &C::ApplyBorder, {}, {}, "Border");
    AddMemberProperty(*this, "HoverColor", look, "s", 13, &C::m_clrHover, &C::Repaint, {}, {}, "mouse hover color");
    // A new Speed takes effect at the next start of the timer.
    AddMemberProperty(*this, "Speed", look, "i", 1, &C::m_nSpeed, nullptr, {}, {}, "Scrolling Speed");
    AddMemberProperty(*this, "Delta", look, "i", 1, &C::m_nDelta, nullptr, {}, {}, "Scrolling Delta");
    AddMethod("AddText", "(strText)", "s", &C::fnAddText, "Add Text");
    AddMethod("RemoveAll", "()", "", &C::fnRemoveAll, "Remove All");
    AddEvent("OnClick", "(self, idx, text)", "Invoked when button is clicked");
}

// ---- window

QWidget* CStdMarqueeCtrl::Window() const
{
    return m_pWindow.data();
}

CRect CStdMarqueeCtrl::ClientRect() const
{
    const auto* window = static_cast<CPaintedWindow*>(m_pWindow.data());
    if (!window)
        return CRect();
    const QRect client = window->ClientRect();
    return CRect(0, 0, client.width(), client.height());
}

void CStdMarqueeCtrl::DestroyWindow()
{
    StopTimer();
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdMarqueeCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DestroyWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kMarqueeLogSource);
    if (!holder)
        return 0;
    PaintedWindowHooks hooks;
    hooks.paint = [this](QPainter& painter, const CRect& client) { Paint(painter, client); };
    hooks.mouseMove = [this](CPoint point) { OnMouseMove(point); };
    hooks.mouseLeave = [this] { OnMouseLeave(); };
    hooks.clicked = [this] { OnClicked(); };
    auto* window = new CPaintedWindow(std::move(hooks), holder);
    window->SetBorder(m_bBorder != 0);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    window->setWindowTitle(QStringLiteral("Timer"));
    m_pWindow = window;
    ApplyFont(window, m_ZoomFont);
    AttachWindow(window, this, QStringLiteral("BUTTON"));
    window->setVisible(m_bShow != 0);
    StartTimer();
    return 1;
}

LRESULT CStdMarqueeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_TIMER:
        if (wParam == kScrollTimer) {
            OnTimer();
            return 0;
        }
        break;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return 0;
    default:
        break;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CStdMarqueeCtrl::StartTimer()
{
    if (!m_hWnd)
        return;
    StopCtrlTimer(m_hWnd, kScrollTimer);
    StartCtrlTimer(m_hWnd, kScrollTimer, UINT(m_nSpeed));
    m_bTimerOn = true;
}

void CStdMarqueeCtrl::StopTimer()
{
    if (m_hWnd)
        StopCtrlTimer(m_hWnd, kScrollTimer);
    m_bTimerOn = false;
}

void CStdMarqueeCtrl::OnTimer()
{
    if (!m_bMouseOver)
        m_nOffset += m_nDelta;
    InvalidateWhole(Window());
}

// ---- the strip

MarqueeWalk CStdMarqueeCtrl::Walk() const
{
    const QWidget* window = Window();
    const QFontMetrics metrics(window ? window->font() : QFont());
    QList<QSize> extents;
    extents.reserve(m_arrTexts.size());
    for (const QString& text : m_arrTexts)
        extents.append(QSize(metrics.horizontalAdvance(text), metrics.height()));
    return WalkMarquee(ClientRect(), m_nOffset, extents);
}

void CStdMarqueeCtrl::Paint(QPainter& painter, const CRect& client)
{
    if (client.Width() < 0)
        return;
    const QWidget* window = Window();
    painter.setFont(window ? window->font() : QFont());
    FillSolidRect(&painter, client, m_BackColor);
    const MarqueeWalk walk = Walk();
    const int ascent = painter.fontMetrics().ascent();
    for (const MarqueeWalk::Place& place : walk.shown) {
        const bool hover = m_bMouseOver && place.rect.PtInRect(m_ptMouse);
        painter.setPen(ColorFromRef(hover ? m_clrHover.GetColor() : m_ForeColor.GetColor()));
        painter.drawText(QPoint(place.rect.left, place.rect.top + ascent), m_arrTexts.at(place.index));
    }
    if (walk.restart)
        m_nOffset = 0;
    // Only a bound marquee reloads: texts a script added would be wiped otherwise.
    if (walk.reload && m_pTextField)
        Update();
}

void CStdMarqueeCtrl::OnMouseMove(CPoint point)
{
    m_ptMouse = point;
    m_bMouseOver = 1;
}

void CStdMarqueeCtrl::OnMouseLeave()
{
    m_bMouseOver = 0;
}

void CStdMarqueeCtrl::OnClicked()
{
    const MarqueeWalk walk = Walk();
    if (walk.reload)
        m_nOffset = 0;
    for (const MarqueeWalk::Place& place : walk.shown) {
        if (place.rect.PtInRect(m_ptMouse)) {
            EventCall(QStringLiteral("OnClick"), nullptr, QStringLiteral("is"), place.index,
                      m_arrTexts.at(place.index));
            return;
        }
    }
}

// ---- texts

bool CStdMarqueeCtrl::AddText(const QString& text)
{
    if (!Window())
        return false;
    m_arrTexts.append(text);
    StartTimer();
    return true;
}

void CStdMarqueeCtrl::RemoveAll()
{
    m_arrTexts.clear();
    StopTimer();
}

int CStdMarqueeCtrl::fnAddText(void* args, const QString&, void*&)
{
    if (!Window())
        return 0;
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("s"), values, kMarqueeLogSource, 0) || values.isEmpty())
        return 0;
    return AddText(values.at(0).toString()) ? 1 : 0;
}

int CStdMarqueeCtrl::fnRemoveAll(void*, const QString&, void*&)
{
    RemoveAll();
    return 1;
}

QStringList CStdMarqueeCtrl::FieldTexts() const
{
    QStringList texts;
    const int rows = std::min(int(m_pTextField->GetCount()), kMaxFieldTexts);
    for (int row = 0; row < rows; ++row)
        texts.append(m_pTextField->GetFmtAt(row));
    return texts;
}

void CStdMarqueeCtrl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    if (IsRunMode())
        m_pTextField = GetBind(kTextField);
}

int CStdMarqueeCtrl::Update()
{
    if (!Window())
        return 1;
    m_arrTexts.clear();
    if (m_pTextField && m_pTextField->GetCount() > 0) {
        m_arrTexts = FieldTexts();
        StartTimer();
    }
    return 1;
}

void CStdMarqueeCtrl::LiveUpdates(int, const char*, int)
{
    if (!m_pTextField || m_pTextField->GetCount() <= 0)
        return;
    if (m_arrTexts.size() < kMaxFieldTexts)
        m_arrTexts.prepend(m_pTextField->GetFmtAt(0));
    else
        m_arrTexts = FieldTexts();
}

void CStdMarqueeCtrl::ApplyBorder()
{
    if (auto* window = static_cast<CPaintedWindow*>(m_pWindow.data()))
        window->SetBorder(m_bBorder != 0);
}

void CStdMarqueeCtrl::Repaint()
{
    InvalidateWhole(Window());
}
