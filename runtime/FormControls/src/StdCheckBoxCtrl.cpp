// The check box control: state, binding, link information, painting and printing.
#include "FormControls/StdCheckBoxCtrl.h"

#include "ChoiceFace.h"
#include "ChoiceWindow.h"
#include "CommonKit/MemDC.h"
#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "LinkPublish.h"
#include "MemberProperty.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>

using namespace formcontrols;

namespace {

constexpr int kCheckBoxBitmap = 20;

} // namespace

// The name given to AddKeepValue is the one under which InitTypeLibrary registers the property, so
// a rename has to touch both.
CStdCheckBoxCtrl::CStdCheckBoxCtrl()
{
    AddBindable(kTextField, 1);
    AddKeepValue(QStringLiteral("CheckState"));
    DefineClass(QStringLiteral("{109DA323-1CF7-4d1e-861F-61D363F83CCD}"), QStringLiteral("Standard.CheckBoxCtrl.1"));
    m_nDefWidth = 60;
    m_nDefHeight = 23;
    m_bIgnoreRMenu = 1;
    m_BackColor.FromID(2);
}

// The window's host object was built with a pointer to this control, so the window must go before
// the control does.
CStdCheckBoxCtrl::~CStdCheckBoxCtrl()
{
    DeleteWindow();
}

// The base class registers its properties first, then the check box adds its own.
void CStdCheckBoxCtrl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    using C = CStdCheckBoxCtrl;
    AddProperty("Text", look, "s", 1, &C::getText, &C::setText, "Text");
    // Align and ImageFile hand over the field itself with a method to call, Repaint or LoadImage,
    // instead of a getter and setter pair.
    AddMemberProperty(*this, "Align", look, "i", 3, &C::m_nAlign, &C::Repaint, "Left\nCenter\nRight", {},
                      "Text Alignment");
    AddMemberProperty(*this, "ImageFile", look, "s", 16, &C::m_strImageFile, &C::LoadImage,
                      CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Image")),
                      QStringLiteral("Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||"), "Image File");
    // The order of the names matters, since the code compares the stored number: 0 is unchecked
    // and 1 is checked.
    AddProperty("CheckState", look, "i", 3, "Unchecked\nChecked\nIndeterminate\n", {}, &C::getCheckState,
                &C::setCheckState, "CheckBox State");
    AddProperty("CheckValue", look, "s", 1, &C::getCheckValue, &C::setCheckValue);
    AddEvent("OnClick", "(self)", "Invoked when button is clicked");
}

// ---- window

QWidget* CStdCheckBoxCtrl::GetCheckWindow() const
{
    return m_pWindow.data();
}

// Detaches the control before the widget is destroyed. Deleting a null pointer does nothing, so
// Create and the destructor can both call this without checking for a window.
void CStdCheckBoxCtrl::DeleteWindow()
{
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

// Replaces any earlier window, and returns 1 on success or 0 when BeginChoiceCreate yields no
// holder. In that case the old window is already gone.
int CStdCheckBoxCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = BeginChoiceCreate(*this, parent, form, id, kCheckBoxLogSource, kCheckBoxLogSource);
    if (!holder)
        return 0;
    auto* window = new CChoiceWindow(std::make_unique<ChoiceHostFor<CStdCheckBoxCtrl>>(this), holder);
    window->setAccessibleName(m_strText);
    // Must be stored before LoadImage, which returns at once while there is no window. An
    // ImageFile set before creation is loaded through this call.
    m_pWindow = window;
    LoadImage();
    AttachWindow(window, this);
    SetUpChoiceWindow(*this, window);
    return 1;
}

LRESULT CStdCheckBoxCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (AnswerTextMessage(message, wParam, lParam, m_strText, result))
        return result;
    // Answering 1 tells Windows that the background is dealt with; OnPaint fills the whole client
    // area itself, which avoids a flash between the two.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CStdCheckBoxCtrl::Repaint()
{
    if (m_pWindow)
        m_pWindow->update();
}

void CStdCheckBoxCtrl::LoadImage()
{
    if (!m_pWindow)
        return;
    if (m_strImageFile.isEmpty()) {
        // The theme's strip, or the built-in one of the same cells when the theme has none.
        if (!m_Image.FromID(kCheckBoxBitmap))
            m_Image.SetBitmap(BuiltInMarkStrip(ChoiceMark::Box));
        m_nCellSize = kChoiceCellSize;
    } else {
        // For a bitmap of the user's own, the cell size is its height: a strip 16 pixels high
        // gives cells of 16.
        m_Image.FromString(m_strImageFile);
        m_nCellSize = m_Image.GetHeight();
    }
    Repaint();
}

// ---- state and clicks

void CStdCheckBoxCtrl::WriteCheckValue()
{
    // A refused value leaves the field as the field's validation wants it.
    if (m_pBoundField)
        m_pBoundField->SetAtValid(0, m_strCheckValue);
}

// Turns the check state into the strip cell to draw. OnPaint and ReportPrint call it just before
// drawing, so the mouse handlers may leave a provisional cell in m_nCell and have it corrected
// here.
void CStdCheckBoxCtrl::CheckMousePos()
{
    if (!m_bEnable) {
        m_nCell = m_nCheckState == 1 ? kCellCheckedDisabled : kCellUncheckedDisabled;
        return;
    }
    if (m_nCheckState == 1)
        m_nCell = kCellChecked;
    else if (m_nCheckState == 0 && m_nCell != kCellHover)
        m_nCell = kCellUnchecked;
}

// Sets only a provisional cell and does not repaint. If the click ends with state 0, CheckMousePos
// turns it into the unchecked cell at the next paint.
void CStdCheckBoxCtrl::OnLButtonUp()
{
    if (m_bEnable)
        m_nCell = kCellChecked;
}

void CStdCheckBoxCtrl::OnClicked()
{
    if (IsDesignMode())
        return;
    // Only 0 leads to 1; every other state goes to 0, so an indeterminate box (2) is cleared by a
    // click.
    m_nCheckState = m_nCheckState == 0 ? 1 : 0;
    // Clearing the box writes nothing, so the bound field keeps the value it has.
    if (m_nCheckState == 1)
        WriteCheckValue();
    Repaint();
    // Fired after the state and the field are updated, so a script that reads them in OnClick sees
    // the new values.
    EventCall(QStringLiteral("OnClick"), nullptr, QString());
    // Linked controls receive the state as "0" or "1", not the CheckValue text.
    if (LinkSends(*this))
        PublishLinkValue(*this, QString::number(m_nCheckState));
}

void CStdCheckBoxCtrl::OnMouseMove()
{
    // While the cell is already the hover one, further moves cause no repaint.
    if (m_bEnable && m_nCell != kCellHover) {
        m_nCell = kCellHover;
        Repaint();
    }
}

void CStdCheckBoxCtrl::OnMouseLeave()
{
    // This only ends the hover look. For a checked or disabled box CheckMousePos puts the right
    // cell back during the repaint.
    m_nCell = kCellUnchecked;
    Repaint();
}

void CStdCheckBoxCtrl::OnSetFocus()
{
    TellTopFormOfFocus(*this);
}

// ---- binding and link information

void CStdCheckBoxCtrl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    if (!IsRunMode())
        return;
    // Until this point m_pBoundField is unset and WriteCheckValue does nothing, so a box that was
    // already checked while loading has its value written here.
    m_pBoundField = GetBind(kTextField);
    if (m_nCheckState != 0)
        WriteCheckValue();
}

void CStdCheckBoxCtrl::ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value)
{
    // A received value is the box's text; its state changes only by the user or a script.
    if (!LinkReceives(*this))
        return;
    setText(value);
    // What is passed on for scope 5 is the box's own state, not the text it has just received.
    if (int(scope) == 5 && LinkSends(*this))
        PublishLinkValue(*this, QString::number(m_nCheckState));
}

// ---- properties

int CStdCheckBoxCtrl::getText(QString& out)
{
    // Run mode answers with the text returned by I18NScreen, design mode with the text as entered.
    // OnPaint makes the same choice.
    return ReturnStr(out, IsRunMode() ? m_strDispText : m_strText);
}

// Keeps the entered text and its I18NScreen form side by side, so that design mode never shows or
// returns the translated form in place of the source. It works without a window too, as Create
// reads m_strText for the accessible name.
int CStdCheckBoxCtrl::setText(const QString& text)
{
    m_strText = text;
    m_strDispText = I18NScreen(text);
    if (m_pWindow) {
        m_pWindow->setAccessibleName(m_strText);
        Repaint();
    }
    return 1;
}

int CStdCheckBoxCtrl::getCheckState(QString& out)
{
    return ReturnInt(out, m_nCheckState);
}

// Unlike a click, setting the state by property fires no OnClick and publishes nothing to linked
// controls. Any nonzero state writes the check value to the bound field.
int CStdCheckBoxCtrl::setCheckState(const QString& text)
{
    m_nCheckState = CUtilFunc::ToInt(text);
    if (m_nCheckState != 0)
        WriteCheckValue();
    Repaint();
    return 1;
}

int CStdCheckBoxCtrl::getCheckValue(QString& out)
{
    return ReturnStr(out, m_strCheckValue);
}

int CStdCheckBoxCtrl::setCheckValue(const QString& text)
{
    m_strCheckValue = text;
    // A checked box passes its new value on at once, so the bound field does not keep the old one.
    if (m_nCheckState == 1)
        WriteCheckValue();
    return 1;
}

int CStdCheckBoxCtrl::setBackColor(const QString& text)
{
    m_BackColor.FromPropertyString(text);
    Repaint();
    return 1;
}

void CStdCheckBoxCtrl::OnThemeChanged()
{
    ReDraw();
}

// ---- painting and printing

void CStdCheckBoxCtrl::OnPaint(QPainter* target, const CRect& client, bool focused)
{
    CMemDC dc(target, client.ToQRect());
    SetTextColor(dc, m_bEnable ? COLORREF(m_ForeColor) : COLORREF(m_Color9));
    // Must come before PaintChoiceFace, which draws the cell held in m_nCell.
    CheckMousePos();
    FillSolidRect(dc, client, m_BackColor);
    dc->setFont(m_ZoomFont.IsEmpty() ? m_Font.GetFont() : m_ZoomFont.GetFont());
    PaintChoiceFace(dc, *this, client, m_Image, m_nCellSize, m_nCell, IsRunMode() ? m_strDispText : m_strText,
                    m_nAlign, focused);
}

int CStdCheckBoxCtrl::ReportGetMaxPage(int pageHeight)
{
    // The page is that of the control's top edge, counted from 1: with a page height of 1000, a
    // top of 999 gives page 1 and a top of 1500 gives page 2. A page height of zero or less
    // answers 1, which also avoids dividing by zero.
    return pageHeight > 0 ? m_rcPrint.Top() / pageHeight + 1 : 1;
}

// ChoicePrintTarget decides whether the box is printed in this call and fills in target. Text-only
// output differs from the full one in its black text and in having no background fill; both end in
// PrintReportText.
void CStdCheckBoxCtrl::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int, int printAll,
                                   int textOnly)
{
    if (!dc)
        return;
    CDCStateGuard guard(dc);
    CRect target;
    if (!ChoicePrintTarget(*this, dc, info, pageHeight, scale, printAll, target))
        return;
    // PrintReportText reads the scale from this field, so it has to be set before either print
    // path runs.
    m_dPrintScale = scale;
    CheckMousePos();
    if (textOnly) {
        SetTextColor(dc, RGB(0, 0, 0));
        PrintReportText(dc, target);
        return;
    }
    SetTextColor(dc, m_ForeColor);
    PrintReportImage(dc, target);
}

void CStdCheckBoxCtrl::PrintReportImage(QPainter* dc, const CRect& target)
{
    FillSolidRect(dc, target, m_BackColor);
    PrintReportText(dc, target);
}

void CStdCheckBoxCtrl::PrintReportText(QPainter* dc, const CRect& target)
{
    PrintChoiceFace(dc, target, m_Image, m_nCellSize, m_nCell, m_strDispText, m_nAlign, m_dPrintScale);
}
