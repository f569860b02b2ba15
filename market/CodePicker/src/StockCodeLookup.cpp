// The stock-code picker: the master list, lookups and what typing, picking, setting,
// searching, keys and the focus do with them.
#include "CodePicker/ACListWnd.h"
#include "CodePicker/CodeNameText.h"
#include "CodePicker/StockCodeComboImpl.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/MessageBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kSearchCancelled = 2;

} // namespace

void CStockCodeComboImpl::AfterLoad()
{
    CCtrlBindableBase::AfterLoad();
    LoadMaster();
}

void CStockCodeComboImpl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    if (!IsRunMode())
        return;
    m_pSelectedField = GetBind(QStringLiteral("Selected"));
    // The bound field starts out empty each time the bindings are made in run mode.
    SetSelectedField({});
}

void CStockCodeComboImpl::SetSelectedField(const QString& value)
{
    if (m_pSelectedField)
        m_pSelectedField->SetAtValid(0, value);
}

void CStockCodeComboImpl::SetNameText(const QString& text)
{
    if (m_pNameText) {
        m_pNameText->setText(text);
        m_pNameText->update();
    }
}

void CStockCodeComboImpl::Fire(const char* event, const char* format, const QVariantList& args)
{
    // Script events are sent in run mode only; elsewhere the call does nothing.
    if (IsRunMode())
        EventCallV(QString::fromLatin1(event), nullptr, QString::fromLatin1(format), args, true);
}

// Fills the code and name lists from the application's "stock" table and rebuilds the drop-down
// from them. Without an application both lists stay empty, and each lookup then ends in "Not
// Found".
void CStockCodeComboImpl::LoadMaster()
{
    clear();
    m_arrCode.clear();
    m_arrName.clear();
    IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    if (app)
        app->GetCodeTable(QStringLiteral("stock"), &m_arrCode, &m_arrName, nullptr);
    // The match list keeps master indexes in 16 bits.
    constexpr int kMaxEntries = 65535;
    if (m_arrCode.size() > kMaxEntries)
        m_arrCode.resize(kMaxEntries);
    // Keeps the two lists the same length, so one index serves both; a code without a name gets an
    // empty one.
    m_arrName.resize(m_arrCode.size());
    setUpdatesEnabled(false);
    for (int i = 0; i < m_arrCode.size(); ++i)
        addItem(m_arrCode[i], i);
    setUpdatesEnabled(true);
    if (!m_arrName.isEmpty())
        view()->setMinimumWidth(fontMetrics().horizontalAdvance(m_arrName.first()) + 120);
    // Adding to an empty combo makes the first row current; this undoes it, so no code looks
    // chosen after loading.
    setCurrentIndex(-1);
}

// Pads the text with blanks to the width of the first code, as shorter codes are stored that way:
// among six-wide codes "0059" becomes "0059  ". Longer text is not cut and so matches no code of
// that width. With no master list the text is used as it is, or the shown text if it is empty.
QString CStockCodeComboImpl::MakeKey(const QString& text) const
{
    if (m_arrCode.isEmpty())
        return text.isEmpty() ? currentText() : text;
    return text.leftJustified(m_arrCode.first().size(), QLatin1Char(' '));
}

// The common end of typing, picking, setting and searching: makes the code current, or empties the
// picker and reports "Not Found". It fires no event itself; callers do so on TRUE, each under its
// own conditions.
BOOL CStockCodeComboImpl::Lookup(const QString& text)
{
    const QString key = MakeKey(text);
    // The master list is ascending by code in code-unit order.
    const auto found = std::lower_bound(m_arrCode.cbegin(), m_arrCode.cend(), key);
    // lower_bound gives the first code not less than the key, which may be a different one:
    // "005931" lands on "005935". Hence the comparison, after the end check.
    if (found == m_arrCode.cend() || *found != key) {
        // Cleared before the message box, which handles events while it is open; they must not
        // meet the old code.
        m_strCurCode.clear();
        m_strCurName.clear();
        setEditText(QString());
        AfxMessageBox(QStringLiteral("Not Found"));
        SetNameText({});
        lineEdit()->selectAll();
        setFocus();
        return FALSE;
    }
    const int index = int(found - m_arrCode.cbegin());
    m_strCurCode = m_arrCode[index];
    m_strCurName = m_arrName.value(index);
    const int item = findText(key, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Making the row current also writes its code into the edit part.
    if (item >= 0)
        setCurrentIndex(item);
    else if (count() > 0)
        setCurrentIndex(0);
    else
        lineEdit()->selectAll();
    SetNameText(m_strCurName);
    SetSelectedField(m_strCurCode);
    return TRUE;
}

void CStockCodeComboImpl::OnEditChange(const QString& text)
{
    // Text led by a digit is looked up as soon as it reaches MaxLen: at 6, "00593" is not yet,
    // "005930" is. The test for empty text protects front(), which needs at least one character,
    // when MaxLen is 0.
    if (text.size() >= m_nMaxLen && !text.isEmpty() && text.front() >= QLatin1Char('0') &&
        text.front() <= QLatin1Char('9')) {
        if (m_pListWnd && m_pListWnd->isVisible())
            m_pListWnd->HideList(false);
        if (Lookup(text))
            Fire("OnSelchange", "s", {text});
    }
    if (m_pListWnd)
        m_pListWnd->Filter(-1, text);
}

void CStockCodeComboImpl::OnSelChange(int index)
{
    // Enter in the edit part makes the combo activate a row of the same text: that is
    // the Enter handling's own lookup, not a pick.
    if (m_bEnterPending || view()->isVisible())
        return;
    // The stored master index counts here, not the row number.
    const int entry = itemData(index).toInt();
    if (entry < 0 || entry >= m_arrCode.size())
        return;
    const QString code = m_arrCode[entry];
    if (Lookup(code))
        Fire("OnSelchange", "s", {code});
}

// Sets the code from outside. The current code again is accepted without an event. Text shorter
// than MaxLen is shown but neither looked up nor made current; anything longer goes through
// Lookup(), whose result is returned.
BOOL CStockCodeComboImpl::SetCodeText(const QString& text)
{
    if (text == m_strCurCode)
        return TRUE;
    if (text.size() < m_nMaxLen) {
        setEditText(text);
        return TRUE;
    }
    const BOOL found = Lookup(text);
    // While the form is loading the code is taken over but the script is not told.
    if (found && !(m_pFormCtrl && m_pFormCtrl->IsLoading()))
        Fire("OnSelchange", "s", {text});
    return found;
}

// Empties the picker and its bound field if the text left behind is no known code, without a
// message. Text that is a code once padded, such as "0059" for "0059  ", stays. The binary search
// relies on the ascending master list.
void CStockCodeComboImpl::OnEditKillFocus()
{
    const QString key = MakeKey(currentText());
    if (std::binary_search(m_arrCode.cbegin(), m_arrCode.cend(), key))
        return;
    m_strCurCode.clear();
    m_strCurName.clear();
    setEditText(QString());
    SetNameText({});
    SetSelectedField({});
}

void CStockCodeComboImpl::OnKillFocus()
{
    if (m_pListWnd)
        m_pListWnd->HideList(false);
    Fire("OnKillFocus", "");
}

// While the match list is open it gets each key first, and the result tells whether it used the
// key. With the list closed the keys are acted on here but still answered with false.
bool CStockCodeComboImpl::PreTranslateKey(int key)
{
    if (m_pListWnd && m_pListWnd->isVisible()) {
        if (!m_pListWnd->OnKey(key))
            return false;
        // Esc leaves the list without a choice: the chosen code stands again.
        if (key == Qt::Key_Escape && !m_strCurCode.isEmpty())
            Lookup(m_strCurCode);
        return true;
    }
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Escape:
        if (m_pListWnd)
            m_pListWnd->HideList(false);
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QString text = currentText();
        if (Lookup(text) && !(m_pFormCtrl && m_pFormCtrl->IsLoading()))
            Fire("OnSelchange", "s", {text});
        // OnEnter follows OnSelchange and is fired even when the code was not found.
        Fire("OnEnter", "");
        m_bEnterPending = true;
        // Cleared once control is back in the event loop, by when the combo has finished with this
        // same key press.
        QTimer::singleShot(0, this, [this] { m_bEnterPending = false; });
        return false;
    }
    default:
        return false;
    }
}

// Asks the script for a code first and opens the search form only if OnSearch goes unanswered or
// outside run mode. An answer is looked up like a typed code; an empty one changes nothing.
void CStockCodeComboImpl::Search()
{
    const int selected = currentIndex();
    const QString selectedText = selected >= 0 ? itemText(selected) : QString();
    QString answer;
    if (!(IsRunMode() && EventCallV(QStringLiteral("OnSearch"), &answer, QStringLiteral("is"),
                                    {m_nSelIndex, selectedText}, true))) {
        IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
        if (!app)
            return;
        const QString path = QStringLiteral("%1/%2").arg(CMemoryImpl::GetFormDir(), QStringLiteral("CodeSearch.xml"));
        IComDialog* dialog = app->CreateFormDialogForFile(path, WidgetOf(m_pFormCtrl->GetFormHwnd()));
        if (!dialog)
            return;
        // The form gets market, index and text in one string; with no market and nothing chosen
        // this is ",-1,".
        dialog->SetValueString(QStringLiteral("Args"),
                               QStringLiteral("%1,%2,%3").arg(m_strMarket).arg(m_nSelIndex).arg(selectedText));
        const int result = dialog->DoModalDlg(m_pFormCtrl);
        if (result != kSearchCancelled)
            dialog->GetValueString(QStringLiteral("ReturnValue"), answer);
        // The answer has to be read before this, and a cancelled dialog has to be destroyed too,
        // so the return on cancel comes after.
        app->DestroyDialogByType(QStringLiteral("Runtime.FormDialog.1"), dialog, 1);
        if (result == kSearchCancelled)
            return;
    }
    if (!answer.isEmpty() && Lookup(answer))
        Fire("OnSelchange", "s", {answer});
}
