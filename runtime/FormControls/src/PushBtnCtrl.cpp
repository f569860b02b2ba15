// The push-button bar: construction, its window, texts, selection and script methods.
#include "FormControls/PushBtnCtrl.h"

#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "CtrlWindowOps.h"
#include "FormControls/CommonUtil.h"
#include "LogService/Log.h"
#include "MemberProperty.h"
#include "Memory/MemoryImpl.h"
#include "PushBtnWindow.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"

#include <QVariantList>

using namespace formcontrols;

// Starts as a usable bar with default colours and three buttons. The rectangles, texts and shown
// texts are parallel lists, where one index means the same button.
CPushBtnCtrl::CPushBtnCtrl()
{
    DefineClass(QStringLiteral("{9DB9C930-112F-4CB5-A442-25EE8354076F}"), QStringLiteral("Standard.PushButton.1"));
    m_nDefWidth = 150;
    m_nDefHeight = 23;
    m_Color9.FromID(122);
    m_Color8.FromID(123);
    m_Color7.FromID(124);
    m_clrForeOver.FromID(110);
    m_clrBackOver.FromID(111);
    m_clrBorderOver.FromID(112);
    m_clrForeDown.FromID(113);
    m_clrBackDown.FromID(114);
    m_clrBorderDown.FromID(115);
    m_clrForeSelect.FromID(119);
    m_clrBackSelect.FromID(120);
    m_clrBorderSelect.FromID(121);
    // Three buttons of 60 pixels side by side until the window lays them out.
    for (int i = 0; i < 3; ++i) {
        m_arrRect.append(CRealRect(i * 60, 0, (i + 1) * 60, 23));
        m_arrText.append(QStringLiteral("Btn%1").arg(i + 1));
    }
    m_arrDispText = m_arrText;
    SaveDesignRects();
}

// The window was handed a pointer to this control, so it must not outlive it.
CPushBtnCtrl::~CPushBtnCtrl()
{
    DeleteWindow();
}

void CPushBtnCtrl::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    const QString bar = QStringLiteral("PushButton");
    const QString mouse = QStringLiteral("MouseState");
    using C = CPushBtnCtrl;
    AddProperty("Text", "Appearance", "s", 1, &C::getText, &C::setText, "Text separated by ','");
    AddProperty("Direction", bar, "i", 3, "Horizontal\nVertical", {}, &C::getDirection,
                &C::setDirection, "Type of shape");
    // The value is the position in this list, and the layout code compares against it: 0 shares
    // the bar evenly, 1 keeps the size of each button, 2 takes the sizes from the texts.
    // Reordering the names would change what the numbers mean.
    AddProperty("WidthStyle", bar, "i", 3, "Same width(Auto)\nSet Each\nText Length", {}, &C::getWidthStyle,
                &C::setWidthStyle, "Type of sizing");
    AddProperty("GapWidth", bar, "i", 1, &C::getGapWidth, &C::setGapWidth, "Button Interval");
    AddMemberProperty(*this, "TopMargin", bar, "i", 1, &C::m_nTopMargin, &C::Invalidate, {}, {},
                      "Top margin of text");
    AddMemberProperty(*this, "BottomMargin", bar, "i", 1, &C::m_nBottomMargin, &C::Invalidate, {}, {},
                      "Bottom margin of text");
    AddMemberProperty(*this, "LeftMargin", bar, "i", 1, &C::m_nLeftMargin, &C::Invalidate, {}, {},
                      "Left margin of text");
    AddMemberProperty(*this, "RightMargin", bar, "i", 1, &C::m_nRightMargin, &C::Invalidate, {}, {},
                      "Right margin of text");
    // The setter behind this property reports no click; the script method SetCurItem can, through
    // its second argument.
    AddProperty("CurItem", bar, "i", 1, &C::getCurItem, &C::setCurItem, "Selected item");
    AddProperty("ButtonCount", bar, "i", 1, &C::getButtonCount, &C::setButtonCount, "Count of button");
    AddProperty("ButtonWidth", bar, "s", 1, &C::getButtonWidth, &C::setButtonWidth, "The width of each button");
    AddMemberProperty(*this, "ForeOverColor", mouse, "s", 13, &C::m_clrForeOver, &C::ReDraw);
    AddMemberProperty(*this, "BackOverColor", mouse, "s", 13, &C::m_clrBackOver, &C::ReDraw);
    AddMemberProperty(*this, "BorderOverColor", mouse, "s", 13, &C::m_clrBorderOver, &C::ReDraw);
    AddMemberProperty(*this, "ForeDownColor", mouse, "s", 13, &C::m_clrForeDown, &C::ReDraw);
    AddMemberProperty(*this, "BackDownColor", mouse, "s", 13, &C::m_clrBackDown, &C::ReDraw);
    AddMemberProperty(*this, "BorderDownColor", mouse, "s", 13, &C::m_clrBorderDown, &C::ReDraw);
    AddMemberProperty(*this, "ForeSelectColor", mouse, "s", 13, &C::m_clrForeSelect, &C::ReDraw);
    AddMemberProperty(*this, "BackSelectColor", mouse, "s", 13, &C::m_clrBackSelect, &C::ReDraw);
    AddMemberProperty(*this, "BorderSelectColor", mouse, "s", 13, &C::m_clrBorderSelect, &C::ReDraw);

    // The argument formats "is", "|i" and "i|b" stand again in the ParseArgs calls of the methods
    // below; change both places together.
    AddMethod("SetText", "(nIndex, strTitle)", "is", &C::fnSetText, "Text settings");
    AddMethod("GetText", "([nIndex])", "|i", &C::fnGetText, "Get text settings");
    AddMethod("SetCurItem", "(nIndex, [bEvent])", "i|b", &C::fnSetCurItem, "Selected item");
    AddEvent("OnClick", "(self, iOld, iNew)", "Invoked when button is clicked");
}

// ---- window

QWidget* CPushBtnCtrl::Window() const
{
    return m_pWindow.data();
}

// Create calls this even before there is a window: deleting a null pointer does nothing, and the
// pointer is cleared afterwards for the next caller.
void CPushBtnCtrl::DeleteWindow()
{
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

// A control without a form counts as loaded, so its setters lay out and redraw at once. While a
// form loads they mostly just store their values.
bool CPushBtnCtrl::IsLoading()
{
    return m_pFormCtrl && m_pFormCtrl->IsLoading();
}

// Can be called again: the old window goes first, so a failing BeginCreate returns 0 and leaves
// the control without a window.
int CPushBtnCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kPushBtnLogSource);
    if (!holder)
        return 0;

    auto* window = new CPushBtnWindow(this, holder);
    window->setEnabled(m_bEnable != 0);
    // A bar outside the tab order still takes the focus by a click.
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    // Set before the layout below, because Window() and the redraw methods go through this
    // pointer.
    m_pWindow = window;
    AttachWindow(window, this);
    ApplyFont(window, m_ZoomFont);
    // Hidden bars show while the screen's script does not run, as in the designer.
    window->setVisible(m_bShow || !IsRunMode());
    LayOutAlong();
    return 1;
}

LRESULT CPushBtnCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Tells Windows that the background is already erased: OnPaint fills the whole client area
    // itself, and erasing first would flicker.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CPushBtnCtrl::AfterLoad()
{
    SetLinkControlPosition();
}

// The selected index as text, "-1" for none. The code that changes m_nCurItem has to write this
// string too, as setCurItem, fnSetCurItem and OnLButtonDown do.
QString CPushBtnCtrl::GetLinkValue()
{
    return m_strLinkValue;
}

void CPushBtnCtrl::ReSelect()
{
    if (m_pFormCtrl && !IsLoading())
        m_pFormCtrl->ReSelectControl(this);
}

// Queues a repaint, so that several changes in a row end in one. Does nothing while the form
// loads.
void CPushBtnCtrl::Invalidate()
{
    if (QWidget* window = Window(); window && !IsLoading())
        window->update();
}

// Paints before it returns, unlike Invalidate, so a new selection or hover state is on screen
// before the caller goes on.
void CPushBtnCtrl::RedrawNow()
{
    if (QWidget* window = Window())
        window->repaint();
}

// The caller passes its own __LINE__, so that the log names the place of the failure and not this
// method. The text goes in as an argument of "%s", so a percent sign in it is harmless.
void CPushBtnCtrl::LogFailure(int line, const char* text, int level)
{
    CLog::SetInfo(line, kPushBtnLogSource, level);
    CLog::Log("%s", QString::fromLatin1(text));
}

// An index past the end gives an empty string and not a failure, since value() checks the range.
QString CPushBtnCtrl::ShownText(int index)
{
    const QStringList& texts = IsRunMode() ? m_arrDispText : m_arrText;
    return texts.value(index);
}

// ---- texts and selection

int CPushBtnCtrl::getText(QString& out)
{
    QStringList shown;
    // Built from m_arrText through I18NScreen at the time of the call, not from the stored shown
    // texts.
    for (const QString& text : std::as_const(m_arrText))
        shown << I18NScreen(text);
    return ReturnStr(out, shown.join(QLatin1Char(',')));
}

int CPushBtnCtrl::setText(const QString& text)
{
    QStringList pieces;
    // A text of fewer than two characters is one piece and is not split: an empty text gives one
    // button text that is empty, and a lone comma becomes the text itself.
    if (text.size() < 2)
        pieces << text;
    else
        CCommonUtil::GetInstance().Split(text, QStringLiteral(","), pieces);
    if (pieces.isEmpty())
        return 1;
    // Replaces the texts but neither the rectangles nor the button count. With three buttons and
    // two texts the third button is not painted, or as a face without text when it is selected.
    m_arrText = pieces;
    m_arrDispText.clear();
    for (const QString& piece : std::as_const(pieces))
        m_arrDispText << I18NScreen(piece);
    if (IsLoading())
        return 1;
    // In the other two styles the places do not depend on the texts, so a repaint is enough.
    if (m_nWidthStyle == 2)
        LayOutAlong();
    Invalidate();
    ReSelect();
    return 1;
}

int CPushBtnCtrl::getCurItem(QString& out)
{
    return ReturnInt(out, m_nCurItem);
}

// Valid items run from -1, nothing selected, to the last rectangle: -1 to 2 for three buttons. A
// value outside is logged and changes nothing. No OnClick is sent from here.
int CPushBtnCtrl::setCurItem(const QString& text)
{
    const int item = CUtilFunc::ToInt(text);
    if (item < -1 || item >= m_arrRect.size()) {
        LogFailure(__LINE__, "It is not a selectable range.");
        return 0;
    }
    m_nCurItem = item;
    m_strLinkValue = QString::number(item);
    RedrawNow();
    return 1;
}

int CPushBtnCtrl::fnSetText(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("is"), values, kPushBtnLogSource) || values.size() < 2)
        return 0;
    const int index = values.at(0).toInt();
    // Only an existing text can be replaced: the rectangles and texts stay in step.
    if (index < 0 || index >= m_arrText.size()) {
        LogFailure(__LINE__, "The specified index is out of range.");
        return 0;
    }
    const QString title = values.at(1).toString();
    // Both lists change at the same index, because ShownText picks one or the other by run mode.
    m_arrText[index] = title;
    m_arrDispText[index] = I18NScreen(title);
    if (m_nWidthStyle == 2)
        LayOutAlong();
    ReSelect();
    Invalidate();
    return 1;
}

int CPushBtnCtrl::fnGetText(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("|i"), values, kPushBtnLogSource))
        return 0;
    // Without an argument the selected button is meant; when none is selected that is -1, which
    // the next check refuses.
    const int index = values.isEmpty() ? m_nCurItem : values.at(0).toInt();
    if (index < 0) {
        LogFailure(__LINE__, "Invalid index or no button currently selected.");
        return 0;
    }
    if (index >= m_arrDispText.size()) {
        LogFailure(__LINE__, "The specified index is too large.");
        return 0;
    }
    // Returns the shown text, the one after I18NScreen, and not the text as it was set.
    return SetResultText(m_arrDispText.at(index), result);
}

int CPushBtnCtrl::fnSetCurItem(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("i|b"), values, kPushBtnLogSource) || values.isEmpty())
        return 0;
    const int item = values.at(0).toInt();
    // The event is off unless the script asks for it.
    const bool event = values.size() > 1 && values.at(1).toBool();
    if (item < -1 || item >= m_arrRect.size()) {
        LogFailure(__LINE__, "It is not a selectable range.");
        return 0;
    }
    // Kept for the event, which reports the old and the new item.
    const int old = m_nCurItem;
    m_nCurItem = item;
    m_strLinkValue = QString::number(item);
    // Before the window exists the selection and its link value are stored, but there is no event
    // and nothing to redraw.
    if (!Window())
        return 1;
    // The new item is already stored when the handler runs, and the repaint comes after it, so a
    // selection changed by the handler is the one painted.
    if (event)
        EventCall(QStringLiteral("OnClick"), nullptr, QStringLiteral("ii"), old, item);
    RedrawNow();
    return 1;
}
