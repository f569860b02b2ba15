#include "FormControls/StdSliderCtrl.h"

#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "CtrlWindowOps.h"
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
    AddProperty("MinPos", look, "i", 1, &C::getMinPos, &C::setMinPos, "Min Pos");
    AddProperty("MaxPos", look, "i", 1, &C::getMaxPos, &C::setMaxPos, "Max Pos");
    AddProperty("CurPos", look, "i", 1, &C::getCurPos, &C::setCurPos, "Cur Pos");
    AddProperty("Style", look, "i", 3, "Horz\nVert\n", {}, &C::getStyle, &C::setStyle, "Slider Style");
    AddProperty("ScaleStyle", look, "i", 3, "Auto\nNone\n", {}, &C::getScaleStyle, &C::setScaleStyle,
                "Slider Scale Style");
    AddProperty("ReverseType", look, "i", 3, "Normal\nReversed", {}, &C::getReverseType, &C::setReverseType,
                "ReverseType");
    AddEvent("OnPosChanged", "(self, nCurPos)", "Invoked when scrolled.");
}

void CStdSliderCtrl::DeleteWindow()
{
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
    window->setRange(m_nMinPos, m_nMaxPos);
    window->setValue(ValueOfWindowPos(m_nCurPos));
    // Every move but the end of a drag, read after the thumb has moved.
    QObject::connect(window, &QSlider::actionTriggered, window, [this] {
        if (QSlider* slider = Window())
            OnScroll(slider->sliderPosition());
    });
    AttachWindow(window, this, QStringLiteral("msctls_trackbar32"));
    window->setVisible(m_bShow || !IsRunMode());
    return 1;
}

LRESULT CStdSliderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

int CStdSliderCtrl::ValueOfWindowPos(int windowPos) const
{
    // Reversed, the value counts from the far end of the range, whatever its minimum.
    return m_nReverseType == 1 ? m_nMinPos + m_nMaxPos - windowPos : windowPos;
}

void CStdSliderCtrl::OnScroll(int windowPos)
{
    m_nCurPos = ValueOfWindowPos(windowPos);
    if (FormLoading(*this))
        return;
    EventCall(QStringLiteral("OnPosChanged"), nullptr, QStringLiteral("i"), m_nCurPos);
}

void CStdSliderCtrl::ApplyColors()
{
    QSlider* window = Window();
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

int CStdSliderCtrl::getMinPos(QString& out)
{
    return ReturnInt(out, m_nMinPos);
}

int CStdSliderCtrl::setMinPos(const QString& text)
{
    m_nMinPos = CUtilFunc::ToInt(text);
    if (QSlider* window = Window())
        window->setRange(m_nMinPos, m_nMaxPos);
    return 1;
}

int CStdSliderCtrl::getMaxPos(QString& out)
{
    return ReturnInt(out, m_nMaxPos);
}

int CStdSliderCtrl::setMaxPos(const QString& text)
{
    m_nMaxPos = CUtilFunc::ToInt(text);
    if (QSlider* window = Window())
        window->setRange(m_nMinPos, m_nMaxPos);
    return 1;
}

int CStdSliderCtrl::getCurPos(QString& out)
{
    if (QSlider* window = Window())
        m_nCurPos = ValueOfWindowPos(window->value());
    return ReturnInt(out, m_nCurPos);
}

int CStdSliderCtrl::setCurPos(const QString& text)
{
    m_nCurPos = CUtilFunc::ToInt(text);
    if (QSlider* window = Window()) {
        // Placing the thumb is no move of the user's: no OnPosChanged.
        const QSignalBlocker quiet(window);
        window->setValue(ValueOfWindowPos(m_nCurPos));
    }
    return 1;
}

int CStdSliderCtrl::getStyle(QString& out)
{
    return ReturnInt(out, m_nStyle);
}

int CStdSliderCtrl::setStyle(const QString& text)
{
    // Style, ScaleStyle and ReverseType shape the window as it is made.
    m_nStyle = CUtilFunc::ToInt(text);
    return 1;
}

int CStdSliderCtrl::getScaleStyle(QString& out)
{
    return ReturnInt(out, m_nScaleStyle);
}

int CStdSliderCtrl::setScaleStyle(const QString& text)
{
    m_nScaleStyle = CUtilFunc::ToInt(text);
    return 1;
}

int CStdSliderCtrl::getReverseType(QString& out)
{
    return ReturnInt(out, m_nReverseType);
}

int CStdSliderCtrl::setReverseType(const QString& text)
{
    m_nReverseType = CUtilFunc::ToInt(text);
    return 1;
}
