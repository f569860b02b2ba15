/*
 * Runs a QSlider as a form control whose position the script knows as CurPos. m_nCurPos holds the
 * script's value and the QSlider its own position; the two differ when the slider is reversed, and
 * ValueOfWindowPos converts in both directions. The user's moves reach OnScroll, which stores the
 * value and raises the event, while setCurPos goes the other way. Create builds a fresh window
 * from the members, so values set while there is no window take effect then.
 */
#include "FormControls/StdSliderCtrl.h"

#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "CtrlWindowOps.h"
#include "MemberProperty.h"
#include "LinkPublish.h"
#include "platform/GdiColor.h"

#include <QSlider>

using namespace formcontrols;

CStdSliderCtrl::CStdSliderCtrl()
{
    m_nDefWidth = 150;
    m_nDefHeight = 22;
    m_bIgnoreRMenu = 1;
    AddKeepValue(QStringLiteral("CurPos"));
    DefineClass(QStringLiteral("{790E7AD1-7A6C-4f88-B48C-BB6502EBFC41}"), QStringLiteral("Standard.SliderCtrl.1"));
}

CStdSliderCtrl::~CStdSliderCtrl()
{
    DeleteWindow();
}

void CStdSliderCtrl::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    using C = CStdSliderCtrl;
    const QString look = QStringLiteral("Appearance");
    AddMemberProperty(*this, "MinPos", look, "i", 1, &C::m_nMinPos, &C::ApplyRange, {}, {}, "Min Pos");
    AddMemberProperty(*this, "MaxPos", look, "i", 1, &C::m_nMaxPos, &C::ApplyRange, {}, {}, "Max Pos");
    AddProperty("CurPos", look, "i", 1, &C::getCurPos, &C::setCurPos, "Cur Pos");
    // Style, ScaleStyle and ReverseType shape the window as it is made.
    AddMemberProperty(*this, "Style", look, "i", 3, &C::m_nStyle, nullptr, "Horz\nVert\n", {}, "Slider Style");
    AddMemberProperty(*this, "ScaleStyle", look, "i", 3, &C::m_nScaleStyle, nullptr, "Auto\nNone\n", {},
                      "Slider Scale Style");
    AddMemberProperty(*this, "ReverseType", look, "i", 3, &C::m_nReverseType, nullptr, "Normal\nReversed", {},
                      "ReverseType");
    AddEvent("OnPosChanged", "(self, nCurPos)", "Invoked when scrolled.");
}

void CStdSliderCtrl::DeleteWindow()
{
    // The window is detached while it still exists, then deleted; with no window the delete does
    // nothing.
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdSliderCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kSliderLogSource);
    if (!holder)
        return 0;
    auto* window = new QSlider(m_nStyle ? Qt::Vertical : Qt::Horizontal, holder);
    window->setTickPosition(m_nScaleStyle ? QSlider::NoTicks : QSlider::TicksBelow);
    // Reversed, the keys move the value (not the thumb) the way their arrows point.
    window->setInvertedControls(m_nReverseType == 1);
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    m_pWindow = window;
    ApplyFont(window, m_ZoomFont);
    ApplyColors();
    // The range must come before the value, because QSlider cuts a value to its current range, 0
    // to 99 at first. Set the other way round, a position of 300 in a range up to 500 would end at
    // 99.
    ApplyRange();
    window->setValue(ValueOfWindowPos(m_nCurPos));
    // Every move but the end of a drag, read after the thumb has moved.
    QObject::connect(window, &QSlider::actionTriggered, window, [this] {
        // While the action is being signalled value() still holds the old position, so
        // sliderPosition() is read instead. The window is also the connection's context, so the
        // connection ends with it.
        if (QSlider* slider = Window())
            OnScroll(slider->sliderPosition());
    });
    AttachWindow(window, this, QStringLiteral("msctls_trackbar32"));
    // At design time a hidden slider is shown all the same, so that it can still be selected.
    window->setVisible(m_bShow || !IsRunMode());
    return 1;
}

LRESULT CStdSliderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// The conversion is its own inverse, which lets one method serve both directions: in a range of 10
// to 50, position 20 gives 40 and 40 gives 20.
int CStdSliderCtrl::ValueOfWindowPos(int windowPos) const
{
    // Reversed, the value counts from the far end of the range, whatever its minimum.
    return m_nReverseType == 1 ? m_nMinPos + m_nMaxPos - windowPos : windowPos;
}

void CStdSliderCtrl::OnScroll(int windowPos)
{
    // Stored before the loading test, so CurPos is right even when the event is held back.
    m_nCurPos = ValueOfWindowPos(windowPos);
    if (FormLoading(*this))
        return;
    EventCall(QStringLiteral("OnPosChanged"), nullptr, QStringLiteral("i"), m_nCurPos);
}

void CStdSliderCtrl::ApplyColors()
{
    QSlider* window = Window();
    // Without a window there is nothing to colour; Create calls this again once there is one.
    if (!window)
        return;
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ColorFromRef(m_BackColor.GetColor()));
    palette.setColor(QPalette::WindowText, ColorFromRef(m_ForeColor.GetColor()));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

int CStdSliderCtrl::setBackColor(const QString& text)
{
    m_BackColor.FromPropertyString(text);
    ApplyColors();
    InvalidateWhole(Window());
    return 1;
}

int CStdSliderCtrl::getCurPos(QString& out)
{
    // The window has the last word: after CurPos is set to 500 with a maximum of 100, an
    // unreversed slider reads back 100. Without a window the stored value is returned as it was
    // set.
    if (QSlider* window = Window())
        m_nCurPos = ValueOfWindowPos(window->value());
    return ReturnInt(out, m_nCurPos);
}

int CStdSliderCtrl::setCurPos(const QString& text)
{
    m_nCurPos = CUtilFunc::ToInt(text);
    // Placing the thumb is no move of the user's: it triggers no action, so no OnPosChanged.
    if (QSlider* window = Window())
        window->setValue(ValueOfWindowPos(m_nCurPos));
    return 1;
}

void CStdSliderCtrl::ApplyRange()
{
    // QSlider moves its value into the new range, and m_nCurPos follows at the next getCurPos or
    // scroll. If the maximum is below the minimum, Qt uses the minimum for both.
    if (QSlider* window = Window())
        window->setRange(m_nMinPos, m_nMaxPos);
}
