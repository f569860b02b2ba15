// The account combo's window: creation, messages, keys and the number field's groups.
#include "TradeControls/AcctCtrl.h"

#include "AcctComboWnd.h"
#include "AcctNumberRules.h"
#include "TradeControls/AcctEditCtrl.h"
#include "TradeControlsLog.h"

#include "FormControls/EditMask.h"
#include "LiveDataHub/OpenDataWnd.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/PreTranslateChain.h"

#include <QAbstractItemView>
#include <QKeyEvent>

using namespace acctrules;

CAcctCtrl::~CAcctCtrl()
{
    DestroyWindows();
}

CAcctComboWnd* CAcctCtrl::ComboWnd() const
{
    return m_pWindow.data();
}

void CAcctCtrl::DestroyWindows()
{
    if (m_pDataWnd) {
        delete m_pDataWnd;
        m_pDataWnd = nullptr;
    }
    if (m_pWindow)
        CPreTranslateChain::Unregister(m_pWindow);
    DetachWindow();
    delete m_pEdit.data();
    delete m_pWindow.data();
}

int CAcctCtrl::ItemHeightZoomed() const
{
    const double s = CMemoryImpl::m_fdpi;
    const double zoomY = m_pFormCtrl ? m_pFormCtrl->GetZoomRate().m_dY : 1.0;
    return int((m_nItemHeight + 6 * s) * zoomY - 6);
}

int CAcctCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    m_pFormCtrl = form;
    SetScript(form ? form->GetScript() : nullptr);
    DestroyWindows();
    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, kAcctLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create AcctComboCtrl");
        return 0;
    }
    m_hParentWnd = parent;
    SetControlId(short(id));
    if (form && !IsImportCtrl())
        form->AdjustZoom(m_rcReal);

    auto* window = new CAcctComboWnd(this, holder);
    m_pWindow = window;
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    window->setFont(m_ZoomFont.GetFont());
    const QRect place = m_rcReal.GetRect().ToQRect();
    window->setGeometry(place.x(), place.y(), place.width(), ItemHeightZoomed() + 6);
    window->setMaxVisibleItems(m_nCountOfShowItem);

    m_bEditable = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERTP")) == QLatin1String("0");

    auto* edit = new CAcctEditCtrl(this, window);
    m_pEdit = edit;
    edit->SetEditable(m_bEditable != 0);
    edit->SetForm(form);
    edit->setFont(m_ZoomFont.GetFont());
    edit->SetMask(MaskFor(m_nStockType, m_bEditable != 0));
    edit->SetCharCase(1);
    edit->SetLimitText(MainLength(m_nStockType));
    edit->ShowNumber(m_strAcctText);
    edit->setFrame(false);
    ApplyNumberColours();

    // The list: the combo's colours, and its frame in the hover colour.
    OnCtlColor(window->ListWindow());
    OnCtlColor(window->view());
    window->ListWindow()->setProperty("BackColor", uint(COLORREF(m_BackColor)));
    window->ListWindow()->setProperty("OverColor", uint(COLORREF(m_clrOver)));

    CPreTranslateChain::Register(window, [this](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        return pass == CPreTranslateChain::Pass::Input && PreTranslateMessage(event);
    });
    AttachWindow(window, this, QStringLiteral("ComboBox"));
    edit->SetNotifyWindow(m_hWnd, edit->GetHwnd());
    LayoutNumberField(window->rect());
    window->setVisible(m_bShow || !IsRunMode());

    m_pDataWnd = new COpenDataWnd;
    m_pDataWnd->Create(m_hWnd, form, 0);
    return 1;
}

LRESULT CAcctCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_HUB_RQ_DATA: {
        const QString trCode = m_pDataWnd ? m_pDataWnd->GetReceiveRQTrCode() : QString();
        const QByteArray record(reinterpret_cast<const char*>(wParam), lParam > 0 ? qsizetype(lParam) : 0);
        OnTrAnswer(trCode, record);
        return 0;
    }
    case kConfirmAnswerMsg:
        ConfirmAccount(m_record.acct_no);
        return 0;
    case CAcctEditCtrl::kKillFocusMsg:
        OnFieldKillFocus();
        return 0;
    case MEN_VALIDATE: {
        const auto* notify = reinterpret_cast<const MASKEDITNOTIFY*>(lParam);
        if (notify)
            OnFieldFull(notify->nReason);
        return 0;
    }
    case WM_SETFOCUS:
        OnSetFocus();
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

bool CAcctCtrl::IsListOpen() const
{
    return m_pWindow && m_pWindow->IsDropped();
}

void CAcctCtrl::CloseList()
{
    if (m_pWindow && m_pWindow->IsDropped())
        m_pWindow->hidePopup();
}

int CAcctCtrl::NeedUpDownKey()
{
    return IsListOpen() ? 1 : 0;
}

void CAcctCtrl::ApplyTyped()
{
    if (!m_pEdit)
        return;
    m_nSavedCaret = quint16(m_pEdit->hasSelectedText() ? m_pEdit->selectionStart() : m_pEdit->cursorPosition());
    const QString number = Normalise(m_pEdit->Input(), m_pEdit->FullText(), m_nSavedCaret);
    ShowNumber(number);
    // Showing the number keeps the caret where the user left it, for the group keys.
    m_pEdit->setCursorPosition(m_nSavedCaret);
    SetAccount(number);
}

bool CAcctCtrl::PreTranslateMessage(QEvent* event)
{
    if (event->type() == QEvent::Wheel)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    CAcctComboWnd* window = ComboWnd();
    switch (key->key()) {
    case Qt::Key_Tab:
        ApplyTyped();
        Fire("OnTab", "");
        SelectPreviousGroup();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (window && IsListOpen() && window->count() > 0) {
            const int row = window->view()->currentIndex().row();
            if (row >= 0)
                SetAccount(window->itemText(row));
            CloseList();
        }
        ApplyTyped();
        Fire("OnEnter", "");
        return true;
    case Qt::Key_Escape:
        if (IsListOpen()) {
            const int row = window->view()->currentIndex().row();
            CloseList();
            m_nCurItem = -1;
            OnSelendok(row);
        } else if (m_pFormCtrl) {
            if (QWidget* form = WidgetOf(m_pFormCtrl->GetFormHwnd()))
                form->setFocus();
        }
        return true;
    case Qt::Key_Left:
        SelectPreviousGroup();
        return true;
    case Qt::Key_Right:
        SelectNextGroup();
        return true;
    default:
        return false;
    }
}

void CAcctCtrl::OnFieldChange()
{
    Fire("OnEditText", "");
    if (!ComboWnd() || !m_pEdit)
        return;
    const QString input = m_pEdit->Input();
    if (m_pTextField)
        m_pTextField->SetAtValid(0, input);
    if (input.trimmed().isEmpty()) {
        ClearNameLabel();
        ClearPassword();
        Fire("OnInitializedText", "");
    }
}

void CAcctCtrl::OnFieldKillFocus()
{
    if (!m_pEdit)
        return;
    if (m_pEdit->Input() == m_record.acct_no)
        return;
    CAcctComboWnd* window = ComboWnd();
    if (window && IsListOpen() && window->count() > 0) {
        const int row = window->view()->currentIndex().row();
        if (row >= 0)
            SetAccount(window->itemText(row));
        CloseList();
    }
    ApplyTyped();
}

void CAcctCtrl::OnFieldFull(int flag)
{
    IScript* script = GetScript();
    if (!m_pEdit || !script || !script->IsEnabled())
        return;
    const QString input = m_pEdit->Input().trimmed();
    if (flag == 0) {
        if (input == m_strAcctText)
            return;
    } else if (flag == 1) {
        if (IsListOpen())
            return;
    } else {
        return;
    }
    if (input.size() != MainLength(m_nStockType))
        return;
    SetAccount(input);
}

void CAcctCtrl::SelectPreviousGroup()
{
    if (!m_bEnable || !m_pEdit)
        return;
    const int start = m_pEdit->hasSelectedText() ? m_pEdit->selectionStart() : m_pEdit->cursorPosition();
    const Group group = GroupBefore(m_pEdit->FullText(), start);
    m_pEdit->SelectRange(group.start, group.end);
}

void CAcctCtrl::SelectNextGroup()
{
    if (!m_bEnable || !m_pEdit)
        return;
    const int start = m_pEdit->hasSelectedText() ? m_pEdit->selectionStart() : m_pEdit->cursorPosition();
    const int end = m_pEdit->hasSelectedText() ? m_pEdit->selectionEnd() : start;
    const Group group = GroupAfter(m_pEdit->FullText(), start, end);
    m_pEdit->SelectRange(group.start, group.end);
}

void CAcctCtrl::SelectCaretGroup()
{
    if (!m_pEdit)
        return;
    const QString full = m_pEdit->FullText();
    if (!m_bEnable) {
        m_pEdit->SelectRange(0, int(full.size()));
        return;
    }
    const Group group = GroupAt(full, m_nSavedCaret);
    m_pEdit->SelectRange(group.start, group.end);
}

void CAcctCtrl::OnSetFocus()
{
    if (!m_bEnable || !m_pEdit)
        return;
    m_pEdit->setFocus();
    SelectCaretGroup();
    if (m_pFormCtrl) {
        if (IFormCtrl* top = m_pFormCtrl->GetTopMostParent(nullptr))
            top->SetFocusCtrl(m_pEdit->GetHwnd());
    }
}

void CAcctCtrl::OnDropDown()
{
    if (IsRunMode())
        FillHistoryList();
}

void CAcctCtrl::OnSelendok(int row)
{
    CAcctComboWnd* window = ComboWnd();
    if (!window || row < 0 || row >= window->count())
        return;
    QString number = window->itemText(row);
    SetAccount(number.remove(QLatin1Char('-')));
}

QString CAcctCtrl::FindBindablesByPoint(CPoint&)
{
    QStringList items;
    for (const QString& item : std::as_const(m_arrBindable)) {
        QString text = item;
        if (IField* field = GetBind(item))
            text += QStringLiteral(" [ ") + field->GetFieldFullName() + QStringLiteral(" ] ");
        items << text;
    }
    return items.join(QLatin1Char(','));
}

CAcctEditCtrl* CAcctCtrl::EditCtrl() const
{
    return m_pEdit.data();
}
