/*
 * Puts a QProgressBar behind a scriptable control and keeps range, position and colours in the
 * control's own members. Property changes run the Apply methods, which do nothing while there is
 * no window; Create replays them all on the new widget, so values set earlier are not lost.
 * Creating again first destroys the old widget, and the border choice is captured at that moment
 * for the style sheet.
 */
#include "FormControls/StdProgressCtrl.h"

#include "ControlLog.h"
#include "CtrlWindowOps.h"
#include "MemberProperty.h"
#include "platform/GdiColor.h"

#include <QProgressBar>

using namespace formcontrols;

namespace {

constexpr int kBarSelColorId = 99;
constexpr int kBarBackColorId = 108;

// QColor::name gives the "#rrggbb" form, which a style sheet accepts directly.
QString CssColor(const CColorRes& color)
{
    return ColorFromRef(color.GetColor()).name();
}

} // namespace

CStdProgressCtrl::CStdProgressCtrl()
{
    m_nDefWidth = 150;
    m_nDefHeight = 23;
    m_bIgnoreRMenu = 1;
    m_clrBarSel.FromID(kBarSelColorId);
    m_clrBarBack.FromID(kBarBackColorId);
    AddKeepValue(QStringLiteral("CurPos"));
    DefineClass(QStringLiteral("{62A7DDD3-4B47-4028-A63D-D2862FD274C6}"), QStringLiteral("Standard.ProgressCtrl.1"));
}

CStdProgressCtrl::~CStdProgressCtrl()
{
    DeleteWindow();
}

void CStdProgressCtrl::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    using C = CStdProgressCtrl;
    const QString look = QStringLiteral("Appearance");
    AddMemberProperty(*this, "MinPos", look, "i", 1, &C::m_nMinPos, &C::ApplyRange, {}, {}, "Min Pos");
    AddMemberProperty(*this, "MaxPos", look, "i", 1, &C::m_nMaxPos, &C::ApplyRange, {}, {}, "Max Pos");
    AddMemberProperty(*this, "CurPos", look, "i", 1, &C::m_nCurPos, &C::ApplyPosition, {}, {}, "Cur Pos");
    AddMemberProperty(*this, "BarSelColor", look, "s", 13, &C::m_clrBarSel, &C::ApplyColors, {}, {},
                      "Bar Sel Color");
    AddMemberProperty(*this, "BarBackColor", look, "s", 13, &C::m_clrBarBack, &C::ApplyColors, {}, {},
                      "Bar Back Color");
    // The border follows at the window's next creation.
    AddMemberProperty(*this, "Border", look, "b", 2, &C::m_bBorder, &C::ReDraw, {}, {}, "Bar Border Select");
}

void CStdProgressCtrl::DeleteWindow()
{
    // The control is detached while the widget still exists, and only then is the widget deleted.
    // With no window the delete acts on null and does nothing.
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdProgressCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    // A null holder ends creation with 0; the previous window is already gone by then.
    QWidget* holder = BeginCreate(*this, parent, form, id, kProgressLogSource);
    if (!holder)
        return 0;
    auto* window = new QProgressBar(holder);
    // A smooth bar without a percentage text, as the system's progress bar.
    window->setTextVisible(false);
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::TabFocus : Qt::NoFocus);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    m_pWindow = window;
    // ApplyColors reads this copy and not m_bBorder, so a later colour change cannot bring in a
    // new border setting early.
    m_bWindowBorder = m_bBorder != 0;
    ApplyFont(window, m_ZoomFont);
    AttachWindow(window, this, QStringLiteral("msctls_progress32"));
    // The range must come before the position, because QProgressBar ignores a value outside its
    // range: with a maximum of 200, position 150 would be dropped against the default 0 to 100.
    ApplyRange();
    ApplyPosition();
    ApplyColors();
    // Outside run mode the bar is visible even when m_bShow is 0, so it can still be seen and
    // selected.
    window->setVisible(m_bShow || !IsRunMode());
    return 1;
}

LRESULT CStdProgressCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CStdProgressCtrl::ApplyColors()
{
    QProgressBar* window = Window();
    if (!window)
        return;
    // A style sheet paints the plain bar in the two colours whatever the desktop style.
    const QString border = m_bWindowBorder ? QStringLiteral("1px solid black") : QStringLiteral("none");
    // The style sheet is rebuilt whole each time, so both colours and the border must be supplied
    // together.
    window->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: %2; }"
                                         " QProgressBar::chunk { background: %3; }")
                              .arg(CssColor(m_clrBarBack), border, CssColor(m_clrBarSel)));
}

void CStdProgressCtrl::ApplyRange()
{
    if (QProgressBar* window = Window())
        window->setRange(m_nMinPos, m_nMaxPos);
}

void CStdProgressCtrl::ApplyPosition()
{
    if (QProgressBar* window = Window())
        window->setValue(m_nCurPos);
}
