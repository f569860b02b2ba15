// The button control: creation, script members, clicks, the menu and access rights.
#include "FormControls/StdButtonCtrl.h"

#include "ButtonWindow.h"
#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "DataKeeper/MenuStore.h"
#include "LogService/Log.h"
#include "MemberProperty.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"

#include <QVariantList>

using namespace formcontrols;

namespace {

// Pixels the menu opens above the button for each of its items.
constexpr int kMenuItemHeight = 25;

// The access-right choices: the configured list, else the standard one, one a line.
QString AccessRightChoices()
{
    // InitTypeLibrary offers this text as the choices of AccessRight, and TypeLibraryVariant
    // includes it, so both must get it from here.
    QString list = CMemoryImpl::GetValue2(QStringLiteral("AccessRight"), QStringLiteral("Type"));
    if (list.isEmpty())
        list = QStringLiteral("Open,Inquiry,Replace,Delete,Excute,Confirm");
    return list.replace(QLatin1Char(','), QLatin1Char('\n'));
}

} // namespace

CStdButtonCtrl::CStdButtonCtrl()
{
    DefineClass(QStringLiteral("{109DA323-1CF7-4d1e-861F-61D363F83CCD}"), QStringLiteral("Standard.ButtonCtrl.1"));
    m_nDefWidth = 60;
    m_bIgnoreRMenu = 1;
    m_ForeColor.FromID(4);
    m_BackColor.FromID(3);
    m_BorderColor.FromID(5);
    m_clrForeOver.FromID(87);
    m_clrForeHit.FromID(88);
    // Copied after m_BackColor has its value, so hovering starts out with the normal background.
    m_clrBackOver = m_BackColor;
    m_clrBackHit.FromID(84);
    m_clrBorderOver.FromID(85);
    m_clrBorderHit.FromID(86);
    m_clrTriMarker = RGB(0x95, 0x95, 0x95);
}

CStdButtonCtrl::~CStdButtonCtrl()
{
    // The items are cleared while the window that the menu was opened for still exists.
    if (m_Menu && m_Menu->GetMenuItemCount() > 0)
        m_Menu->Clear();
    DeleteWindow();
}

void CStdButtonCtrl::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    const QString mouse = QStringLiteral("MouseState");
    using C = CStdButtonCtrl;
    AddProperty("Text", look, "s", 1, &C::getText, &C::setText, "Text");
    // These entries bind a field directly and may name a method to go with it, such as Repaint or
    // LoadImage; nullptr means the field has none.
    AddMemberProperty(*this, "HiddenText", look, "s", 1, &C::m_strHiddenText, nullptr, {}, {}, "HiddenText");
    AddMemberProperty(*this, "Align", look, "i", 3, &C::m_nAlign, &C::Repaint, "Left\nCenter\nRight", {},
                      "Text Alignment");
    AddMemberProperty(*this, "AccessRight", look, "i", 3, &C::m_nAccessRight, &C::AdjustAccessRight,
                      AccessRightChoices(), {}, "AccessRight");
    AddMemberProperty(*this, "ImageFile", look, "s", 16, &C::m_strImageFile, &C::LoadImage,
                      CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Image")),
                      QStringLiteral("Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||"), "Image File");
    AddMemberProperty(*this, "ImgageDrawType", look, "i", 3, &C::m_nImageDrawType, &C::Repaint,
                      "Icon\nCenter\nStretch", {}, "Image Draw Type");
    AddMemberProperty(*this, "ImageID", look, "i", 6, &C::m_nImageID, &C::LoadImage, {}, {}, "Image ID");
    AddMemberProperty(*this, "TriMarkerPos", look, "i", 3, &C::m_nTriMarkerPos, nullptr,
                      "None\nLeftop\nLeftBottom\nRightTop\nRightBottom", {}, "The position of a triangle");
    AddMemberProperty(*this, "TriMarkerColor", look, "s", 13, &C::m_clrTriMarker, &C::ReDraw, {}, {},
                      "The color of a triangle");
    AddMemberProperty(*this, "UseMenuBtn", look, "b", 2, &C::m_bUseMenuBtn, nullptr, {}, {}, "Use menu button");
    AddMemberProperty(*this, "UseQuickOrdBtn", look, "b", 2, &C::m_bUseQuickOrdBtn, nullptr, {}, {},
                      "Use quick order button");
    AddMemberProperty(*this, "AutoFit", look, "b", 2, &C::m_bAutoFit, &C::FitWidth, {}, {}, "AutoFit");
    AddMemberProperty(*this, "UseStateColor", mouse, "b", 2, &C::m_bUseStateColor, nullptr, {}, {},
                      "Use MouseStateColor (Over, Hit..)");
    AddMemberProperty(*this, "ForeOverColor", mouse, "s", 13, &C::m_clrForeOver, &C::ReDraw);
    AddMemberProperty(*this, "ForeHitColor", mouse, "s", 13, &C::m_clrForeHit, &C::ReDraw);
    AddMemberProperty(*this, "BackOverColor", mouse, "s", 13, &C::m_clrBackOver, &C::ReDraw);
    AddMemberProperty(*this, "BackHitColor", mouse, "s", 13, &C::m_clrBackHit, &C::ReDraw);
    AddMemberProperty(*this, "BorderOverColor", mouse, "s", 13, &C::m_clrBorderOver, &C::ReDraw);
    AddMemberProperty(*this, "BorderHitColor", mouse, "s", 13, &C::m_clrBorderHit, &C::ReDraw);

    // The argument string "is" must agree with the one fnAppendMenu hands to ParseArgs, a number
    // and then a text.
    AddMethod("AppendMenu", "(nId, strText)", "is", &C::fnAppendMenu, "Set menu item (Only UseMenuBtn)");
    AddMethod("DeleteMenu", "()", "", &C::fnDeleteMenu, "Delete menu item (Only UseMenuBtn)");
    AddEvent("OnClick", "(self)", "Invoked when button is clicked");
    AddEvent("OnSelectMenu", "(self, nId, strText)", "Invoked when button is clicked(Menu button)");
}

QString CStdButtonCtrl::TypeLibraryVariant() const
{
    // Joins the two configured values that InitTypeLibrary builds into its members, so different
    // settings give different variants. Another configured value used there belongs here too.
    return CCtrlBase::TypeLibraryVariant() + QLatin1Char('\n')
           + CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Image")) + QLatin1Char('\n')
           + AccessRightChoices();
}

// ---- window

QPushButton* CStdButtonCtrl::Window() const
{
    return m_pWindow.data();
}

void CStdButtonCtrl::DeleteWindow()
{
    // Detach first, then delete. With the pointer cleared, Window() gives null and the methods
    // that test it return early.
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdButtonCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kButtonLogSource);
    if (!holder)
        return 0;

    auto* window = new CButtonWindow(this, holder);
    window->setEnabled(m_bEnable != 0);
    // Without a tab stop the button is skipped by the Tab key but can still take the focus by a
    // click.
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    window->setAccessibleName(m_strText);
    if (IsRunMode())
        window->setCursor(Qt::ArrowCursor);
    // Must be set before the calls below: LoadImage and AdjustAccessRight look the window up
    // through Window() and do nothing without it.
    m_pWindow = window;

    LoadImage();
    ApplyFont(window, m_ZoomFont);
    // Replaces the plain Enable state set above when the button asks for a right.
    AdjustAccessRight();
    AttachWindow(window, this);
    if (m_Menu)
        m_Menu->SetBasicMenuColor();
    // In design mode a button with Show off stays visible, so that it can still be edited.
    window->setVisible(m_bShow || IsDesignMode());
    return 1;
}

LRESULT CStdButtonCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Text messages that this helper answers from m_strText end here; the switch sees only the
    // rest.
    if (AnswerTextMessage(message, wParam, lParam, m_strText, result))
        return result;
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_SETTEXT: {
        // The message carries a pointer to zero-terminated UTF-16 text. Going through setText
        // keeps the display text and the accessible name in step, and a null pointer sets an empty
        // text.
        const auto* text = reinterpret_cast<const char16_t*>(lParam);
        return setText(text ? QString::fromUtf16(text) : QString());
    }
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

void CStdButtonCtrl::AfterLoad()
{
    SetLinkControlPosition();
}

int CStdButtonCtrl::setFont(const QString& text)
{
    m_Font.FromPropertyString(text);
    // The form's font zoom alone: the button's font is not scaled for the display.
    if (m_pFormCtrl)
        m_Font.GetZoomFont(m_ZoomFont, m_pFormCtrl->GetFontZoom());
    // Without a form there is no zoom factor, so m_ZoomFont is applied as it was before.
    ApplyFont(Window(), m_ZoomFont);
    return 1;
}

int CStdButtonCtrl::setEnable(const QString& text)
{
    CCtrlBase::setEnable(text);
    // With a right set, the check is run again, so that turning Enable on is not enough to make
    // the button usable.
    if (m_nAccessRight != 0)
        AdjustAccessRight();
    return 1;
}

// ---- access rights

int CStdButtonCtrl::AdjustAccessRight()
{
    // Only the window is enabled or disabled: without one there is nothing to adjust yet.
    QPushButton* window = Window();
    if (!window)
        return 1;
    // Zero means that no right is asked for and Enable alone decides.
    if (m_nAccessRight == 0) {
        window->setEnabled(m_bEnable != 0);
        return 1;
    }
    // The rights are not asked while designing, and the window keeps the state it has.
    if (IsDesignMode())
        return 1;
    // Fail closed: a button that asks for a right stays disabled while the right cannot
    // be asked, and is enabled only with both Enable and the right.
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    CMenuStore* rights = application ? application->GetMenu() : nullptr;
    if (!rights) {
        window->setEnabled(false);
        CLog::SetInfo(__LINE__, kButtonLogSource, CLog::LOG_WARNING);
        CLog::Log("%s: no rights service, the button stays disabled", GetName());
        return 0;
    }
    // The rights store counts one higher than the property: a stored 2 asks for right 3.
    const bool allowed = rights->HasRight(m_pFormCtrl->GetTrCode(), m_nAccessRight + 1) != 0;
    window->setEnabled(allowed && m_bEnable);
    return 1;
}

// ---- clicks and mouse

void CStdButtonCtrl::OnClicked()
{
    if (IsDesignMode())
        return;
    // One click has one outcome: the menu goes before the quick order, and OnClick fires only when
    // both are off. A menu button without items therefore does nothing.
    if (m_bUseMenuBtn) {
        ShowMenuList();
    } else if (m_bUseQuickOrdBtn) {
        // The form runs its script's user event instead of OnClick.
        if (m_pFormCtrl)
            m_pFormCtrl->CallOnUserEvent(CUtilFunc::ToInt(m_strHiddenText), m_strText);
    } else {
        EventCall(QStringLiteral("OnClick"), nullptr, QString());
    }
}

void CStdButtonCtrl::OnMouseMove()
{
    // Moves arrive in large numbers; once the hover flag is set they return here, so entering
    // costs a single repaint.
    if (!IsRunMode() || m_bHover)
        return;
    m_bHover = true;
    if (QPushButton* window = Window())
        window->update();
}

void CStdButtonCtrl::OnMouseLeave()
{
    // Run mode is not tested here, so a hover that has begun is ended in either mode.
    if (!m_bHover)
        return;
    m_bHover = false;
    if (QPushButton* window = Window())
        window->update();
}

void CStdButtonCtrl::OnSetFocus()
{
    // The focus is reported to the outermost form, not to the one that holds the button, so nested
    // forms share one focus record.
    IFormCtrl* top = m_pFormCtrl ? m_pFormCtrl->GetTopMostParent(nullptr) : nullptr;
    if (top)
        top->SetFocusCtrl(m_hWnd);
}

// ---- menu

void CStdButtonCtrl::ShowMenuList()
{
    QPushButton* window = Window();
    // A menu that was never made counts as empty, and an empty one is not opened.
    const int count = m_Menu ? m_Menu->GetMenuItemCount() : 0;
    if (!window || count == 0 || !m_bUseMenuBtn)
        return;
    // The menu opens above the button.
    const QPoint at = window->mapToGlobal(QPoint(0, 0));
    // The offset is taken from the button's top edge: three items move the menu up by 75 pixels,
    // from y = 500 to 425. TPM_RETURNCMD makes the call wait and return the chosen id, or 0 when
    // the menu is closed without a choice, and then no event fires.
    const int id = m_Menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, at.x(), at.y() - kMenuItemHeight * count,
                                         m_hWnd);
    if (id != 0)
        EventCall(QStringLiteral("OnSelectMenu"), nullptr, QStringLiteral("is"), id,
                  m_Menu->GetStringX(UINT(id), MF_BYCOMMAND));
}

CMenuXP& CStdButtonCtrl::Menu()
{
    // Made on first use, so buttons without items carry no menu. Code that only reads the menu
    // tests m_Menu itself.
    if (!m_Menu)
        m_Menu = std::make_unique<CMenuXP>();
    return *m_Menu;
}

int CStdButtonCtrl::fnAppendMenu(void* args, const QString&, void*& result)
{
    QVariantList values;
    // Only arguments that cannot be read give 0. An item turned down below, for a negative id, a
    // blank text or UseMenuBtn being off, still returns 1 but leaves the result unset.
    if (!ParseArgs(args, QStringLiteral("is"), values, kButtonLogSource) || values.size() < 2)
        return 0;
    const int id = values.at(0).toInt();
    const QString text = values.at(1).toString().trimmed();
    if (m_bUseMenuBtn && id >= 0 && !text.isEmpty()) {
        const int added = Menu().AppendMenu(MF_STRING, UINT_PTR(id), text);
        if (IScript* script = GetScript())
            script->SetInt(added, result);
    }
    return 1;
}

int CStdButtonCtrl::fnDeleteMenu(void*, const QString&, void*&)
{
    // Removes all items at once; the menu object stays for later appends.
    if (m_bUseMenuBtn && m_Menu)
        m_Menu->Clear();
    return 1;
}

// ---- image and size

void CStdButtonCtrl::LoadImage()
{
    // Image properties may be set before there is a window; Create calls this again, so they take
    // effect then.
    QPushButton* window = Window();
    if (!window)
        return;
    // An image id above zero wins over the file name, which is used only without one.
    if (m_nImageID > 0)
        m_Image.FromID(m_nImageID);
    else
        m_Image.FromString(m_strImageFile);
    window->update();
}

void CStdButtonCtrl::FitWidth()
{
    // Turning AutoFit off, or a later text, resizes nothing.
    QPushButton* window = Window();
    if (!window || !m_bAutoFit)
        return;
    // Measured on the display text, which is what run mode shows, with kFitExtra added. The width
    // goes through setWidth as text, the way a property would be set.
    setWidth(QString::number(TextWidthOn(window, m_strDispText) + kFitExtra));
    window->update();
}

void CStdButtonCtrl::Repaint()
{
    if (QPushButton* window = Window())
        window->update();
}

QString CStdButtonCtrl::GetShownText()
{
    // Run mode shows the text as I18NScreen returned it and design mode the text as entered.
    // getText returns this one too, so a script may read something other than what it set.
    return IsRunMode() ? m_strDispText : m_strText;
}

// ---- property accessors

int CStdButtonCtrl::getText(QString& out)
{
    return ReturnStr(out, GetShownText());
}

int CStdButtonCtrl::setText(const QString& text)
{
    // Both forms are kept: the entered text stays unchanged for the designer, and the display text
    // is worked out once here and not at each paint. Without a window only the fields change, and
    // Create picks them up later.
    m_strText = text;
    m_strDispText = I18NScreen(text);
    if (QPushButton* window = Window()) {
        window->setAccessibleName(m_strText);
        window->update();
    }
    return 1;
}
