// The colour picker control: swatch and drop button, the colour dialog, binding and links.
#include "FormControls/StdColorPickerCtrl.h"

#include "ChoiceWindow.h"
#include "CommonKit/MemDC.h"
#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "CtrlWindowOps.h"
#include "LinkPublish.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/SystemMetrics.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

using namespace formcontrols;

namespace {

// The drop button's arrow points down; state 4 draws it pushed, 1 normal.
constexpr int kArrowDown = 0;
constexpr int kDropPushed = 4;
constexpr int kDropNormal = 1;

// Returns false and leaves chosen as it was when the user cancels, because QColorDialog then
// returns an invalid colour.
bool AskColor(QWidget* owner, COLORREF initial, COLORREF& chosen)
{
    // The custom-colour part is always shown by this dialog.
    const QColor colour = QColorDialog::getColor(ColorFromRef(initial), owner);
    if (!colour.isValid())
        return false;
    chosen = RefFromColor(colour);
    return true;
}

// Holds the one dialog function shared by all pickers. It is returned by reference so that
// SetColorDialog can replace it, and it starts as AskColor on first use.
CStdColorPickerCtrl::ColorDialog& Dialog()
{
    static CStdColorPickerCtrl::ColorDialog dialog = AskColor;
    return dialog;
}

// The picker's window: paints through the control and hands it the left button.
class ColorPickerWindow : public QWidget {
public:
    ColorPickerWindow(CStdColorPickerCtrl* ctrl, QWidget* parent) : QWidget(parent), m_pCtrl(ctrl) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_pCtrl->OnPaint(&painter, CRect(rect()));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pCtrl->OnLButtonDown();
        QWidget::mousePressEvent(event);
    }
    // Qt reports the second press of a double click as this event instead of a press. Without
    // forwarding it, the release that follows would find m_bPressed unset and open nothing.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pCtrl->OnLButtonUp();
        QWidget::mouseReleaseEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QWidget::focusInEvent(event);
        m_pCtrl->OnSetFocus();
    }

private:
    // Not owned. The control deletes this window in its destructor, so the pointer does not
    // outlive its target.
    CStdColorPickerCtrl* m_pCtrl;
};

} // namespace

// Swaps in another way to ask for a colour and returns the previous one, so a caller can put it
// back later. An empty function restores AskColor.
CStdColorPickerCtrl::ColorDialog CStdColorPickerCtrl::SetColorDialog(ColorDialog dialog)
{
    ColorDialog previous = Dialog();
    Dialog() = dialog ? std::move(dialog) : ColorDialog(AskColor);
    return previous;
}

CStdColorPickerCtrl::CStdColorPickerCtrl()
{
    AddBindable(QStringLiteral("SelColorLong"), 1);
    m_BackColor.FromID(2);
    m_bIgnoreRMenu = 1;
    // Has to follow the FromID call above, because the initial selection is the background colour
    // loaded there.
    m_clrSel = m_BackColor;
    m_clrFrame.FromID(426);
    m_clrButtonBorder.FromID(425);
    m_clrArrow.FromID(422);
    DefineClass(QStringLiteral("{59E364B4-A150-4FAB-8F94-B491CCA2AB72}"), QStringLiteral("Standard.ColorPickerCtrl.1"));
}

CStdColorPickerCtrl::~CStdColorPickerCtrl()
{
    DeleteWindow();
}

void CStdColorPickerCtrl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    const QString category = QStringLiteral("ColorPicker");
    using C = CStdColorPickerCtrl;
    AddProperty("ColorLong", category, "i", 1, &C::getColorLong, &C::setColorLong);
    AddProperty("ColorString", category, "s", 13, &C::getColorString, &C::setColorString);
    // The arguments after self match the "si" format with which TakeColor fires the event.
    AddEvent("OnColorChange", "(self, strColor, nColor)", "Invoked when color is changed");
}

// ---- window

QWidget* CStdColorPickerCtrl::GetPickerWindow() const
{
    return m_pWindow.data();
}

void CStdColorPickerCtrl::DeleteWindow()
{
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

// Builds the window anew each time, dropping an earlier one first. Returns 0 when no holder could
// be made, otherwise 1.
int CStdColorPickerCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = BeginChoiceCreate(*this, parent, form, id, kColorPickerLogSource, "ColorPicker");
    if (!holder)
        return 0;
    auto* window = new ColorPickerWindow(this, holder);
    window->setAccessibleName(QStringLiteral("ColorPickerCtrl"));
    window->setCursor(Qt::ArrowCursor);
    m_pWindow = window;
    AttachWindow(window, this, GetClassNameW());
    SetUpChoiceWindow(*this, window);
    return 1;
}

LRESULT CStdColorPickerCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Lays out the swatch from the left and the drop button from the right. With a client of 100 by 20
// and a thumb width of 17, the swatch spans x 3 to 80 and the button 81 to 98, leaving one pixel
// between them.
void CStdColorPickerCtrl::OnPaint(QPainter* target, const CRect& client)
{
    CMemDC dc(target, client.ToQRect());
    dc->setPen(m_bEnable ? QPen(Qt::black) : QPen(ColorFromRef(m_clrFrame), 1));
    dc->setBrush(Qt::white);
    // The frame of the control and of the swatch, then the colour inside the swatch's frame.
    dc->drawRect(QRect(client.left, client.top, client.Width() - 1, client.Height() - 1));
    const int thumb = GetSystemMetrics(SM_CXHTHUMB);
    CRect swatch(client.left + 3, client.top + 3, client.right - thumb - 3, client.bottom - 3);
    dc->drawRect(QRect(swatch.left, swatch.top, swatch.Width() - 1, swatch.Height() - 1));
    // Shrinks the rectangle by the frame's one pixel, so the fill does not paint over it.
    swatch.DeflateRect(1, 1);
    FillSolidRect(dc, swatch, m_clrSel);
    // The frames and the swatch appear without a skin painter; only the drop button needs it.
    if (!m_pSkinPainter)
        return;
    CRect drop = client;
    drop.DeflateRect(2, 2);
    drop.left = drop.right - thumb;
    // Stands in for the form's zoom when the control has no form. It is a named local because zoom
    // is a reference and must stay valid for the call below.
    CZoomRate identity;
    CZoomRate& zoom = m_pFormCtrl ? m_pFormCtrl->GetZoomRate() : identity;
    m_pSkinPainter->DrawSpinButton(dc, &drop, kArrowDown, m_BackColor, m_clrButtonBorder, m_clrArrow,
                                   m_pFormCtrl ? m_pFormCtrl->GetBackColor() : 0,
                                   m_bPressed ? kDropPushed : kDropNormal, zoom);
}

// ---- the mouse and the dialog

void CStdColorPickerCtrl::OnLButtonDown()
{
    if (!m_bEnable || !IsRunMode())
        return;
    m_bPressed = true;
    // With the mouse grabbed, the release reaches this window even if the pointer has left it. The
    // position is not tested, so a press anywhere on the control counts, not just one on the drop
    // button.
    if (m_pWindow)
        m_pWindow->grabMouse();
    ReDraw();
}

void CStdColorPickerCtrl::OnLButtonUp()
{
    if (!m_bEnable || !IsRunMode())
        return;
    // The grab has to end before SelectColor opens a dialog, which needs the mouse for itself.
    if (m_pWindow)
        m_pWindow->releaseMouse();
    ReDraw();
    // A release without a press taken by OnLButtonDown opens no dialog.
    if (!m_bPressed)
        return;
    // Cleared before the dialog runs, so that a repaint while it is open draws the button in its
    // normal state.
    m_bPressed = false;
    SelectColor();
}

void CStdColorPickerCtrl::SelectColor()
{
    if (!m_pWindow)
        return;
    // The form's window owns the dialog when there is one; otherwise the picker's own window does.
    QWidget* owner = m_pFormCtrl ? WidgetOf(m_pFormCtrl->GetFormHwnd()) : nullptr;
    COLORREF chosen = m_clrSel;
    // A cancelled dialog leaves the colour and the bound field alone and fires no event.
    if (!Dialog()(owner ? owner : m_pWindow.data(), m_clrSel, chosen))
        return;
    m_clrSel = chosen;
    TakeColor(m_clrSel.ToPropertyString());
}

// The common end of a choice in the dialog, setColorLong and setColorString. The caller must have
// set m_clrSel first; the colour then goes to the bound field, the screen and the script event, in
// that order.
void CStdColorPickerCtrl::TakeColor(const QString& eventText)
{
    const COLORREF colour = m_clrSel;
    // The field gets the COLORREF as a decimal number, with red in the lowest byte: pure red is
    // 255 and pure blue is 16711680.
    if (m_pBoundField)
        m_pBoundField->SetAtValid(0, QString::number(colour));
    ReDraw();
    // Colours read from the form file announce nothing.
    if (!FormLoading(*this))
        EventCall(QStringLiteral("OnColorChange"), nullptr, QStringLiteral("si"), eventText, int(colour));
}

void CStdColorPickerCtrl::OnSetFocus()
{
    TellTopFormOfFocus(*this);
}

// ---- binding and link information

void CStdColorPickerCtrl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    if (!IsRunMode())
        return;
    m_pBoundField = GetBind(QStringLiteral("SelColorLong"));
    // The field starts with the control's colour, so in run mode the control's value replaces what
    // the field held.
    if (m_pBoundField)
        m_pBoundField->SetAtValid(0, QString::number(COLORREF(m_clrSel)));
}

// The opposite direction to TakeColor: the field's number becomes the colour. It neither writes
// back nor fires OnColorChange, so a change in the field does not circle back to it.
int CStdColorPickerCtrl::Update()
{
    if (!m_pWindow || !m_pBoundField)
        return 1;
    m_clrSel = COLORREF(m_pBoundField->GetAtLong(0));
    ReDraw();
    return 1;
}

void CStdColorPickerCtrl::ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value)
{
    if (!LinkReceives(*this))
        return;
    setColorString(value);
    // setColorString does not publish, so passing the value on is done here, and only for scope 5.
    if (int(scope) == 5 && LinkSends(*this))
        PublishLinkValue(*this, value);
}

// ---- properties

int CStdColorPickerCtrl::getColorLong(QString& out)
{
    return ReturnInt(out, int(COLORREF(m_clrSel)));
}

int CStdColorPickerCtrl::setColorLong(const QString& text)
{
    // The number is read as a COLORREF, the same form that getColorLong returns and the bound
    // field receives.
    m_clrSel = COLORREF(CUtilFunc::ToInt(text));
    const QString colourText = m_clrSel.ToPropertyString();
    TakeColor(colourText);
    // A value set while the form loads is not sent to linked controls, just as TakeColor fires no
    // event for it.
    if (LinkSends(*this) && !FormLoading(*this))
        PublishLinkValue(*this, colourText);
    return 1;
}

int CStdColorPickerCtrl::getColorString(QString& out)
{
    return ReturnStr(out, m_clrSel.ToPropertyString());
}

int CStdColorPickerCtrl::setColorString(const QString& text)
{
    m_clrSel.FromPropertyString(text);
    // The event carries the text exactly as the caller gave it, while the dialog and setColorLong
    // pass the text made from the colour.
    TakeColor(text);
    return 1;
}
