// The combo box control: construction, properties, selection, binding and link information.
#include "FormControls/StdComboCtrl.h"

#include "ComboWindow.h"
#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "CtrlWindowOps.h"
#include "LinkPublish.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/PreTranslateChain.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace formcontrols;

namespace {

// The constructor and FindBindables share these names, so what is declared bindable and what is
// looked up cannot drift apart.
const QString kSelectedItem = QStringLiteral("Selected");
const QString kTextsItem = QStringLiteral("Texts");
const QString kValuesItem = QStringLiteral("Values");

constexpr int kComboItemHeight = 17;

} // namespace

CStdComboCtrl::CStdComboCtrl()
{
    // Scales the basic row height by the screen factor and drops the fraction: at 1.25, 17 becomes
    // 21.25 and then 21.
    m_nItemHeight = int(kComboItemHeight * CMemoryImpl::m_fdpi);
    m_nDefWidth = 100;
    m_nDefHeight = 110;
    m_bIgnoreRMenu = 1;
    m_ForeColor.FromID(413);
    m_BorderColor.FromID(414);
    m_Color4.FromID(415);
    m_clrOver.FromID(429);
    m_BackColor.FromID(153);
    // Takes its colour from m_BackColor, so it has to come after the FromID call above.
    m_hBackBrush = m_BackColor;
    AddBindable(kSelectedItem, 1);
    AddBindable(kTextsItem, 0);
    AddBindable(kValuesItem, 0);
    AddKeepValue(QStringLiteral("CurItem"));
    DefineClass(QStringLiteral("{EDDC604E-48A3-4379-ADE7-92B92C5D45DE}"), QStringLiteral("Standard.ComboBoxCtrl.1"));
}

CStdComboCtrl::~CStdComboCtrl()
{
    DeleteWindow();
}

// Registers what forms and scripts can reach. The position of a name in a choice list is the
// number stored in the property, so reordering a list changes the meaning of saved forms and of
// the comparisons in this code.
void CStdComboCtrl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    const QString combo = QStringLiteral("Combo");
    using C = CStdComboCtrl;
    AddProperty("Text", look, "s", 1, &C::getText, &C::setText, "Text");
    // DropDown is entry 1, the value Create and PreTranslateMessage test for an editable combo.
    AddProperty("ComboStyle", look, "i", 3, "DropDownList\nDropDown", {}, &C::getComboStyle, &C::setComboStyle,
                "ComboBox Style");
    AddProperty("WhenEnterMoveToNext", look, "b", 2, &C::getWhenEnterMoveToNext, &C::setWhenEnterMoveToNext,
                "if user press enter key, move to next tabstop control");
    AddProperty("CountOfShowItem", look, "i", 1, &C::getCountOfShowItem, &C::setCountOfShowItem, "ShowItem Count");
    AddProperty("CurItem", combo, "i", 1, &C::getCurItem, &C::setCurItem, "Selected Item");
    AddProperty("Sort", combo, "i", 2, &C::getSort, &C::setSort, "Sort Item");
    AddProperty("MaxLen", combo, "i", 1, &C::getMaxLen, &C::setMaxLen, "Max Length");
    AddProperty("ShowTextOnly", combo, "b", 2, &C::getShowTextOnly, &C::setShowTextOnly, "Border");
    AddProperty("ItemHeight", combo, "i", 1, &C::getItemHeight, &C::setItemHeight, "Item Height");
    AddProperty("UseWheel", combo, "b", 2, &C::getUseWheel, &C::setUseWheel, "Use Wheel");
    // Field is entry 2, the one type for which Update reloads the rows.
    AddProperty("ItemType", combo, "i", 3, "KeyIn\nFile\nField", {}, &C::getItemType, &C::setItemType,
                "Combo Data Type(KeyIn- '1:AAA;2:BBB'");
    AddProperty("DataFile", combo, "i", 16, CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Ini")),
                "Cmb Files (*.cmb)|*.cmb|INI Files (*.ini)|*.ini|All Files (*.*)|*.*||", &C::getDataFile,
                &C::setDataFile, "Data File");

    AddMethod("Append", "(strKey, strValue)", "ss", &C::fnAppend, "Call this function to append an item");
    AddMethod("InsertAt", "(idx, strKey, strValue)", "iss", &C::fnInsertAt, "Call this function to insert an item");
    AddMethod("RemoveAt", "(idx)", "i", &C::fnRemoveAt, "Call this function to delete an item");
    AddMethod("RemoveAll", "()", "", &C::fnRemoveAll, "Call this function to delete all items");
    // The format letters follow the parameters in order, and those after the bar are the optional
    // ones shown in brackets in the signature.
    AddMethod("FindKey", "(strKey, [bChange], [bEvent])", "s|bb", &C::fnFindKey, "find key and locate");
    AddMethod("GetKey", "([nIdx])", "|i", &C::fnGetKey, "get combobox key");
    AddMethod("GetValue", "([nIdx])", "|i", &C::fnGetValue, "get combobox value");
    AddMethod("GetOldCurItem", "()", "", &C::fnGetOldCurItem, "get before CurItem by int");
    AddMethod("GetCount", "()", "", &C::fnGetCount, "get number of items");
    AddMethod("SetMenuHistory", "(strFindString)", "s", &C::fnSetMenuHistory, "Set History of Menu");
    AddMethod("GetMenuHistory", "()", "", &C::fnGetMenuHistory, "Set History of Menu");

    // The arguments after self must agree with the format given to Fire, here "is" for the index
    // and the key.
    AddEvent("OnSelchange", "(self, nIdx, strKey)", "Invoked when selection is changed");
    AddEvent("OnChange", "(self, strText)", "Invoked when text is changed");
    AddEvent("OnEnter", "(self)", "Invoked when enter key is pressed");
    AddEvent("OnSetFocus", "(self)", "Invoked when it get focus");
    AddEvent("OnKillFocus", "(self)", "Invoked when it lose focus");
}

// ---- window

QComboBox* CStdComboCtrl::GetComboWindow() const
{
    return m_pWindow.data();
}

void CStdComboCtrl::DeleteWindow()
{
    // The registered filter holds a pointer to this control, so it is removed before the window is
    // destroyed.
    if (m_pWindow)
        CPreTranslateChain::Unregister(m_pWindow);
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdComboCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    // A re-creation (ComboStyle) keeps the rows: the style changes, not the items.
    QStringList rows;
    QStringList keys;
    // The selection, texts and keys are all read before DeleteWindow, since they live in the
    // widget that it destroys. On a first creation the lists are empty and current is -1.
    const int current = CurrentRow();
    if (QComboBox* old = GetComboWindow()) {
        for (int i = 0; i < old->count(); ++i) {
            rows << old->itemText(i);
            keys << KeyOfRow(i);
        }
    }
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kComboLogSource);
    if (!holder)
        return 0;
    // Editability is fixed when the window is built, which is why setComboStyle has to create it
    // again.
    auto* window = new CComboWindow(this, holder, m_nComboStyle == 1);
    // Stored early because the helpers called below, such as ApplyFieldHeight, reach the window
    // through this member.
    m_pWindow = window;
    for (int i = 0; i < rows.size(); ++i)
        window->addItem(rows[i], keys[i]);
    // Set after the rows are in, because a QComboBox may select its first row by itself when rows
    // are added to an empty list. A value of -1 leaves nothing selected.
    window->setCurrentIndex(current);
    window->setEnabled(m_bEnable != 0);
    // StrongFocus takes part in the tab order as well as accepting clicks; ClickFocus leaves the
    // combo out of the tab order.
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    const QRect place = m_rcReal.GetRect().ToQRect();
    // The zero height is temporary: ApplyFieldHeight below sets the real one from the item height
    // and the zoom.
    window->setGeometry(place.x(), place.y(), place.width(), 0);
    ApplyFont(window, m_ZoomFont);
    ApplyFieldHeight();
    // A limit of -1 means none was set, so the line edit keeps its own. A list-only combo has no
    // line edit.
    if (QLineEdit* edit = window->lineEdit(); edit && m_nMaxLen != -1)
        edit->setMaxLength(m_nMaxLen);
    OnCtlColor(window->ListWindow());
    if (window->lineEdit())
        OnCtlColor(window->lineEdit());
    // Lets PreTranslateMessage see the window's events first, in the input pass only. The lambda
    // captures this control, so each registration depends on DeleteWindow to remove it.
    CPreTranslateChain::Register(window, [this](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        return pass == CPreTranslateChain::Pass::Input && PreTranslateMessage(event);
    });
    AttachWindow(window, this);
    // Outside run mode a hidden combo is shown all the same, so that it can still be edited on the
    // form.
    window->setVisible(m_bShow || !IsRunMode());
    return 1;
}

LRESULT CStdComboCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // The stored text is the answer only while there is no window; otherwise the current text of
    // the window counts.
    QString text = m_strText;
    if (QComboBox* window = GetComboWindow())
        text = window->currentText();
    if (AnswerTextMessage(message, wParam, lParam, text, result))
        return result;
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CStdComboCtrl::ApplyFieldHeight()
{
    // The cast holds because Create stores a CComboWindow in this member.
    auto* window = static_cast<CComboWindow*>(GetComboWindow());
    if (!window)
        return;
    window->setFixedHeight(FieldHeight() + 6);
}

// Works out the height inside the frame. ApplyFieldHeight adds the 6 taken off here, so the outer
// height follows the zoom as a whole: with an item height of 17 and a screen factor of 1, zoom 1
// gives 17 + 6 - 6 = 17 (outer 23), and zoom 2 gives 23 * 2 - 6 = 40 (outer 46).
int CStdComboCtrl::FieldHeight() const
{
    const double s = CMemoryImpl::m_fdpi;
    if (!m_pFormCtrl)
        return int(m_nItemHeight + 6 * s - 6);
    const CZoomRate& zoom = m_pFormCtrl->GetZoomRate();
    return int((m_nItemHeight + 6 * s) * zoom.m_dY - 6);
}

int CStdComboCtrl::RowHeight() const
{
    return FieldHeight();
}

// The key is kept as the row's item data, beside the visible text. A missing window or a row out
// of range gives an empty string, so callers may pass -1.
QString CStdComboCtrl::KeyOfRow(int row) const
{
    QComboBox* window = GetComboWindow();
    if (window && row >= 0 && row < window->count())
        return window->itemData(row).toString();
    return {};
}

// The result is -1 both without a window and without a selection, so callers need only one test.
int CStdComboCtrl::CurrentRow() const
{
    QComboBox* window = GetComboWindow();
    return window ? window->currentIndex() : -1;
}

void CStdComboCtrl::SelectRow(int row)
{
    // A row outside the list clears the selection instead of leaving the old one standing.
    if (QComboBox* window = GetComboWindow())
        window->setCurrentIndex(row >= 0 && row < window->count() ? row : -1);
}

// The gate for this control's script events: nothing is fired in design mode or while the form
// loads. Callers therefore need no check of their own before firing.
void CStdComboCtrl::Fire(const char* event, const char* format, const QVariantList& args)
{
    if (IsRunMode() && !FormLoading(*this))
        EventCallV(QString::fromLatin1(event), nullptr, QString::fromLatin1(format), args, true);
}

// ---- properties

int CStdComboCtrl::getText(QString& out)
{
    // Refreshes the stored text from the window first, so typed text is returned and m_strText is
    // up to date for later use.
    if (QComboBox* window = GetComboWindow())
        m_strText = window->currentText();
    return ReturnStr(out, m_strText);
}

// An editable combo takes any text. A list-only one selects the row with exactly this text, case
// included: with the rows Red and Blue, "blue" finds nothing, findText returns -1 and the
// selection is cleared.
int CStdComboCtrl::setText(const QString& text)
{
    m_strText = text;
    if (QComboBox* window = GetComboWindow()) {
        if (window->isEditable())
            window->setEditText(text);
        else
            window->setCurrentIndex(window->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    return 1;
}

int CStdComboCtrl::getItemType(QString& out)
{
    return ReturnInt(out, m_nItemType);
}

int CStdComboCtrl::setItemType(const QString& text)
{
    m_nItemType = CUtilFunc::ToInt(text);
    // Before the window exists the type is only stored, and AfterLoad loads the rows later.
    if (GetComboWindow())
        LoadData();
    return 1;
}

int CStdComboCtrl::getComboStyle(QString& out)
{
    return ReturnInt(out, m_nComboStyle);
}

int CStdComboCtrl::setComboStyle(const QString& text)
{
    m_nComboStyle = CUtilFunc::ToInt(text);
    // Create rebuilds the window with the parent, form and id kept from the first creation, and
    // carries the rows over.
    if (GetComboWindow())
        Create(m_hParentWnd, m_pFormCtrl, m_nCtrlId);
    return 1;
}

int CStdComboCtrl::getCurItem(QString& out)
{
    // In run mode the window knows the current row; in design mode the stored number is returned,
    // as setCurItem selects nothing there.
    if (IsRunMode() && GetComboWindow())
        return ReturnInt(out, CurrentRow());
    return ReturnInt(out, m_nCurItem);
}

int CStdComboCtrl::setCurItem(const QString& text)
{
    // Stored even when there are no rows yet, so that AfterLoad can apply an index read from the
    // form once the rows are loaded.
    m_nCurItem = CUtilFunc::ToInt(text);
    QComboBox* window = GetComboWindow();
    if (window && window->count() > 0) {
        if (IsRunMode())
            SelectRow(m_nCurItem);
        window->update();
    }
    return 1;
}

int CStdComboCtrl::getSort(QString& out)
{
    return ReturnBool(out, m_bSort);
}

int CStdComboCtrl::setSort(const QString& text)
{
    m_bSort = CUtilFunc::ToInt(text);
    return 1;
}

int CStdComboCtrl::getMaxLen(QString& out)
{
    return ReturnInt(out, m_nMaxLen);
}

int CStdComboCtrl::setMaxLen(const QString& text)
{
    m_nMaxLen = CUtilFunc::ToInt(text);
    if (QComboBox* window = GetComboWindow(); window && window->lineEdit())
        window->lineEdit()->setMaxLength(m_nMaxLen < 0 ? 32767 : m_nMaxLen);
    return 1;
}

int CStdComboCtrl::getItemHeight(QString& out)
{
    return ReturnInt(out, m_nItemHeight);
}

int CStdComboCtrl::setItemHeight(const QString& text)
{
    m_nItemHeight = CUtilFunc::ToInt(text);
    // The height of the field is computed from the item height, so the window is resized at once.
    ApplyFieldHeight();
    return 1;
}

int CStdComboCtrl::getWhenEnterMoveToNext(QString& out)
{
    return ReturnBool(out, m_bWhenEnterMoveToNext);
}

int CStdComboCtrl::setWhenEnterMoveToNext(const QString& text)
{
    m_bWhenEnterMoveToNext = CUtilFunc::ToInt(text);
    return 1;
}

int CStdComboCtrl::getDataFile(QString& out)
{
    return ReturnStr(out, m_strDataFile);
}

int CStdComboCtrl::setDataFile(const QString& text)
{
    m_strDataFile = text;
    if (IsRunMode() && GetComboWindow() && m_pFormCtrl) {
        // The old index belongs to the rows of the previous file, so it is dropped before the new
        // ones are loaded.
        m_nCurItem = -1;
        LoadData();
    }
    return 1;
}

int CStdComboCtrl::getShowTextOnly(QString& out)
{
    return ReturnBool(out, m_bShowTextOnly);
}

int CStdComboCtrl::setShowTextOnly(const QString& text)
{
    m_bShowTextOnly = CUtilFunc::ToInt(text);
    if (GetComboWindow())
        LoadData();
    return 1;
}

int CStdComboCtrl::getUseWheel(QString& out)
{
    return ReturnBool(out, m_bUseWheel);
}

int CStdComboCtrl::setUseWheel(const QString& text)
{
    m_bUseWheel = CUtilFunc::ToInt(text);
    return 1;
}

int CStdComboCtrl::getCountOfShowItem(QString& out)
{
    return ReturnInt(out, m_nCountOfShowItem);
}

int CStdComboCtrl::setCountOfShowItem(const QString& text)
{
    m_nCountOfShowItem = CUtilFunc::ToInt(text);
    return 1;
}

// ---- selection

void CStdComboCtrl::AnnounceSelection(int row, bool fire)
{
    if (row < 0 || !IsRunMode())
        return;
    const QString key = KeyOfRow(row);
    // The bound field is written even when fire is false, and before the event, so a script in
    // OnSelchange already finds the new key there.
    if (m_pSelectedField)
        m_pSelectedField->SetAtValid(0, key);
    // Fire would hold the event back while loading, but the link value below is published directly
    // and needs this test.
    if (!fire || FormLoading(*this))
        return;
    Fire("OnSelchange", "is", {row, key});
    if (LinkSends(*this))
        PublishLinkValue(*this, key);
}

// Handles a completed choice from the list, and also Enter or Escape in the list-only style
// through PreTranslateMessage.
void CStdComboCtrl::OnSelendok()
{
    const int row = CurrentRow();
    // The previous index must be saved before it is overwritten: going from row 2 to row 5 leaves
    // 2 in m_nOldCurItem and 5 in m_nCurItem.
    m_nOldCurItem = m_nCurItem;
    m_nCurItem = row;
    AnnounceSelection(row, true);
    // The focus moves on only after the selection has been announced, so the field and the scripts
    // are served first.
    if (m_bWhenEnterMoveToNext && m_pFormCtrl)
        m_pFormCtrl->GoNextTab();
    ReDraw();
}

void CStdComboCtrl::OnChange()
{
    // The text is copied before the event, so the handler's argument and m_strText are the same.
    if (QComboBox* window = GetComboWindow())
        m_strText = window->currentText();
    Fire("OnChange", "s", {m_strText});
}

void CStdComboCtrl::OnCbnSetfocus()
{
    // Fire already holds back the event while loading; returning here also keeps the top form from
    // recording a focus change in that time.
    if (FormLoading(*this))
        return;
    Fire("OnSetFocus", "");
    if (m_pFormCtrl) {
        if (IFormCtrl* top = m_pFormCtrl->GetTopMostParent(nullptr))
            top->SetFocusCtrl(m_hWnd);
    }
}

void CStdComboCtrl::OnKillfocus()
{
    Fire("OnKillFocus", "");
    ReDraw();
}

// ---- binding and data updates

void CStdComboCtrl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    if (!IsRunMode())
        return;
    m_pTextsField = GetBind(kTextsItem);
    m_pValuesField = GetBind(kValuesItem);
    m_pSelectedField = GetBind(kSelectedItem);
    // The field starts empty and is filled with a key when AnnounceSelection next runs for a valid
    // row.
    if (m_pSelectedField)
        m_pSelectedField->SetAtValid(0, QString());
}

// Lists the bindable items, separated by commas, whatever the point is. An item bound to a field
// with the full name A reads "Selected [ A ] ", an unbound one just "Selected".
QString CStdComboCtrl::FindBindablesByPoint(CPoint&)
{
    QStringList parts;
    for (const QString& item : GetBindableNames()) {
        QString part = item;
        if (IField* field = GetBind(item))
            part += QStringLiteral(" [ ") + field->GetFieldFullName() + QStringLiteral(" ] ");
        parts << part;
    }
    return parts.join(QLatin1Char(','));
}

// The rows must be loaded before the stored index can be checked and selected, so the order here
// is load, check, select, announce.
void CStdComboCtrl::AfterLoad()
{
    CCtrlBindableBase::AfterLoad();
    LoadData();
    QComboBox* window = GetComboWindow();
    const int count = window ? window->count() : 0;
    // An index beyond the loaded rows is dropped: 5 with three rows becomes -1, and
    // AnnounceSelection then does nothing.
    if (m_nCurItem >= count)
        m_nCurItem = -1;
    if (IsRunMode()) {
        setCurItem(QString::number(m_nCurItem));
        AnnounceSelection(m_nCurItem, true);
    }
    SetLinkControlPosition();
}

// Rebuilds the rows when bound data changes, but only for the Field type. The stored index is kept
// if it still fits the new rows.
int CStdComboCtrl::Update()
{
    if (m_nItemType != 2)
        return 1;
    LoadData();
    QComboBox* window = GetComboWindow();
    const int count = window ? window->count() : 0;
    // When rows arrive and nothing was selected, the first one is taken.
    if (count > 0 && m_nCurItem == -1)
        m_nCurItem = 0;
    if (m_nCurItem >= count)
        m_nCurItem = -1;
    if (m_nCurItem >= 0 && IsRunMode()) {
        SelectRow(m_nCurItem);
        // A refresh of the data is not a choice by the user, so the bound field gets the key but
        // no event is fired and nothing is published.
        AnnounceSelection(m_nCurItem, false);
    }
    return 1;
}

// ---- link information

QString CStdComboCtrl::GetLinkValue()
{
    return QString::number(m_nCurItem);
}

void CStdComboCtrl::ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value)
{
    if (!LinkReceives(*this))
        return;
    // The received value is matched against the visible texts, not the keys.
    setText(value);
    if (int(scope) == 5 && LinkSends(*this))
        PublishLinkValue(*this, value);
}

// ---- keys

int CStdComboCtrl::NeedUpDownKey()
{
    auto* window = static_cast<CComboWindow*>(GetComboWindow());
    // Answers 1 only while the list is open, when the up and down keys are needed to move in it.
    return window && window->IsDropped() ? 1 : 0;
}

bool CStdComboCtrl::PreTranslateMessage(QEvent* event)
{
    auto* window = static_cast<CComboWindow*>(GetComboWindow());
    if (!window)
        return false;
    // With UseWheel off the wheel event is reported as handled, so turning the wheel over the
    // combo does not change the selection.
    if (event->type() == QEvent::Wheel)
        return !m_bUseWheel;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        // The editable style reports OnEnter and publishes the key of the stored selection; the
        // list-only style treats the key as a finished choice.
        if (m_nComboStyle == 1) {
            Fire("OnEnter", "");
            // Nothing is published without a selection.
            if (LinkSends(*this) && m_nCurItem >= 0)
                PublishLinkValue(*this, KeyOfRow(m_nCurItem));
            if (m_bWhenEnterMoveToNext && m_pFormCtrl)
                m_pFormCtrl->GoNextTab();
        } else {
            OnSelendok();
        }
        // Returning false lets the combo handle the key as well, for instance to close an open
        // list.
        return false;
    }
    // On a closed combo the down key opens the list instead of stepping to the next row. Returning
    // true keeps the key from doing both.
    if (key == Qt::Key_Down && !window->IsDropped()) {
        window->showPopup();
        // The focus goes to the line edit after the list opens, so the user can go on typing.
        if (window->lineEdit())
            window->lineEdit()->setFocus();
        return true;
    }
    return false;
}

// ---- mouse

void CStdComboCtrl::CheckMousePos()
{
    QComboBox* window = GetComboWindow();
    if (!IsRunMode() || !window) {
        m_bMouseOver = 0;
        return;
    }
    // Hot over the combo itself, or over an edit window whose parent is the combo.
    QLineEdit* edit = window->lineEdit();
    if (edit && edit->underMouse())
        m_bMouseOver = IsEditCtrl(WindowFromObject(edit)) && edit->parentWidget() == window;
    else
        m_bMouseOver = window->underMouse();
}

void CStdComboCtrl::OnMouseMove()
{
    // Redraws only when the flag changes, so moving about inside the combo does not repaint it
    // each time; OnMouseLeave mirrors this.
    if (!m_bMouseOver && IsRunMode()) {
        m_bMouseOver = 1;
        ReDraw();
    }
}

void CStdComboCtrl::OnMouseLeave()
{
    if (m_bMouseOver) {
        m_bMouseOver = 0;
        ReDraw();
    }
}

// Returns the number of rows to show and sets the matching height in m_nDroppedHeight, or returns
// 0 outside run mode. With 30 items, a limit of 8 and rows 17 high, that is 8 rows and 8 * 17 + 2
// = 138; with 3 items it is 3 rows and 53.
int CStdComboCtrl::OnDropDown()
{
    if (!IsRunMode())
        return 0;
    QComboBox* window = GetComboWindow();
    const int count = window ? window->count() : 0;
    // An empty list is given the full number of rows, so it opens as a blank box and not as a thin
    // line.
    const int rows = count == 0 ? m_nCountOfShowItem : std::min(count, m_nCountOfShowItem);
    m_nDroppedHeight = rows * RowHeight() + 2;
    return rows;
}

void CStdComboCtrl::OnCbnCloseup()
{
    ReDraw();
}
