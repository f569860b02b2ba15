// The form dialog's messages: status lines, timers, caption commands, activation, keys
// and closing.
#include "FormDialog.h"

#include "DialogGeometry.h"
#include "DialogMessages.h"
#include "FormDialogs/ComboBoxMsg.h"
#include "FormDialogsLog.h"
#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QTime>

using formdialogs::kZoomLevelCount;

namespace {

QString trCodeOf(IFormCtrl* form)
{
    return form ? form->GetTrCode() : QString();
}

} // namespace

bool CFormDialog::IsLocked() const
{
    return m_bLockFormClose == 1 || m_nLockFlag == 1;
}

LRESULT CFormDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kWmStatusText:
        return OnStatusText(wParam, lParam);
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_CLOSE:
        // The control window hears about the close before OnClose runs, even when a lock then
        // keeps the dialog open. With a zero wParam it is not told.
        if (m_hCtrlWnd && wParam != 0)
            SendMessage(m_hCtrlWnd, kWmCtrlWndClose, wParam, lParam);
        OnClose();
        return 0;
    case WM_SYSCOMMAND:
        return OnSysCommand(wParam, lParam);
    default:
        return CComDialogBase::OnMessage(message, wParam, lParam);
    }
}

// ---- status line

LRESULT CFormDialog::OnStatusText(WPARAM wParam, LPARAM lParam)
{
    if (!m_pMsgCombo)
        return 1;
    // wParam carries the address of zero-terminated UTF-16 text, or null for an empty line. The
    // text must stay valid until this handler has copied it, so the sender has to wait for the
    // message.
    const auto* raw = reinterpret_cast<const char16_t*>(wParam);
    const QString text = raw ? QString::fromUtf16(raw) : QString();
    m_pMsgCombo->AddMessage(CComboBoxMsg::TimedLine(text, I18NScreen(QStringLiteral("Successfully processed."))),
                            char(lParam), true);
    return 1;
}

// ---- timers

void CFormDialog::OnTimer(UINT_PTR id)
{
    const HWND hWnd = GetHwnd();
    // Timers repeat until killed, so one-shot steps kill their own. The order is slide (1),
    // display time (2), then the closing count (3); 4 and 9999 run beside them.
    switch (id) {
    case 1: {
        // Slide-in: grow upward from the base line.
        m_nSlideHeight = std::min(m_nSlideHeight + 6, m_rcSlide.Height());
        ++m_nOwnMoves;
        SetFrame(CRect(m_rcSlide.left, m_rcSlide.bottom - m_nSlideHeight, m_rcSlide.right, m_rcSlide.bottom));
        --m_nOwnMoves;
        update();
        if (m_nSlideHeight >= 30 && m_pForm) {
            CRect design = m_pForm->GetFormRect();
            design.bottom = design.top + m_nSlideHeight - 20;
            m_pForm->SetFormDesignRect(&design);
        }
        if (m_nSlideHeight >= m_rcSlide.Height()) {
            KillTimer(hWnd, 1);
            // Timer 3 counts with this member from 0, so the height must not be left in it.
            m_nSlideHeight = 0;
            if (m_bSpotWin && m_nDispTime > 0)
                SetTimer(hWnd, 2, UINT(m_nDispTime) * 1000);
        }
        break;
    }
    case 2:
        KillTimer(hWnd, 2);
        SetTimer(hWnd, 3, 100);
        break;
    case 3:
        // Fade-out: the slide height serves as the counter.
        m_nSlideHeight += 20;
        // The count rises by 20 with each 100 millisecond tick. With a bottom of 1040 it passes on
        // the 53rd tick, after about 5.3 seconds; the window is hidden from the first tick on.
        if (m_nSlideHeight <= m_rcSlide.bottom) {
            hide();
            KillTimer(hWnd, 9999);
        } else {
            KillTimer(hWnd, 3);
            PostMessage(hWnd, WM_CLOSE);
        }
        break;
    case 4:
        SetTopMost(true);
        break;
    case 9999:
        hide();
        KillTimer(hWnd, 9999);
        break;
    default:
        break;
    }
}

void CFormDialog::ShowSpotWin(int seconds, int topMost)
{
    if (!m_bSpotWin || !GetHwnd())
        return;
    KillTimer(GetHwnd(), 9999);
    // The attribute is set for this one show and then restored, so the window appears without
    // taking the focus and later shows behave as before.
    const bool noActivate = testAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    QDialog::show();
    setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
    if (topMost)
        SetTopMost(true);
    else
        raise();
    // A further call restarts the countdown, which hides the window without closing it; negative
    // seconds count as 0.
    SetTimer(GetHwnd(), 9999, UINT(std::max(0, seconds)) * 1000);
}

// ---- caption commands

LRESULT CFormDialog::OnSysCommand(WPARAM command, LPARAM argument)
{
    const int value = int(argument);
    // Cases that break also go on to the base class at the end; only the lock screen returns
    // early.
    switch (command) {
    case caption::kVirtualScreen:
        setVisible(value == m_nVScreen);
        if (m_pForm)
            m_pForm->SetVirtualScreen(value);
        break;
    case caption::kMbyN:
        if (m_pForm) {
            // The argument packs two numbers counted from 0, while the link text counts from 1:
            // low word 0 and high word 2 give "1,3".
            QString text = QStringLiteral("$MBYN$\t%1,%2").arg(LOWORD(argument) + 1).arg(HIWORD(argument) + 1);
            m_pForm->ApplyLinkInfo(m_pForm->FindControl(QString()), 1, text);
        }
        break;
    case caption::kSizeToggle:
        AfxMessageBox(QStringLiteral("캡션:사이즈토글"));
        break;
    case caption::kDesignSize:
        if (m_pForm) {
            m_pForm->ResetOriginRect();
            IProcessZoom(2, 1);
        }
        break;
    case caption::kStandAlone:
        AfxMessageBox(I18NScreen(QStringLiteral("Caption:Stand-Alone")));
        break;
    case caption::kFontToggle:
        AfxMessageBox(I18NScreen(QStringLiteral("Caption::FontToggle")));
        break;
    case caption::kGroup:
        SetGroupNo(value);
        if (m_pForm)
            m_pForm->SetFormGroup(value);
        break;
    case caption::kCollect:
        AfxMessageBox(QStringLiteral("캡션:화면묶음"));
        break;
    case caption::kTopMost:
        SetTopMost(m_Theme.GetAlwaysTopMost() != 0);
        break;
    case caption::kRedundant:
        AfxMessageBox(I18NScreen(QStringLiteral("Caption:Redundant execution")));
        break;
    case caption::kHelp:
        AfxMessageBox(I18NScreen(QStringLiteral("Caption:Help")));
        break;
    case caption::kHandToMain:
        HandOverToMain();
        break;
    default:
        if (command >= caption::kGroupFirst && command <= caption::kGroupLast) {
            CheckGroupItem(int(command - caption::kGroupFirst));
        } else if (command >= caption::kZoomFirst && command < caption::kZoomFirst + kZoomLevelCount * caption::kZoomStep
                   && (command - caption::kZoomFirst) % caption::kZoomStep == 0) {
            // The item at kZoomFirst plus two steps gives level 2; the remainder test has already
            // ruled out numbers between the steps.
            IProcessZoom(int((command - caption::kZoomFirst) / caption::kZoomStep), 1);
        } else if ((command & 0xFFF0) == SC_CLOSE) {
            // Windows uses the low four bits of a system command itself, hence the mask in the
            // test: 0xF063 still counts as SC_CLOSE.
            raise();
            if (GetWindowText(GetHwnd()) == u"Lock Screen") {
                // The lock screen closes with the program, not on its own.
                if (const HWND main = WindowFromObject(MainWindow()))
                    PostMessage(main, WM_SYSCOMMAND, SC_CLOSE);
                return 0;
            }
        }
        break;
    }
    return CComDialogBase::OnMessage(WM_SYSCOMMAND, command, argument);
}

// ---- activation

void CFormDialog::OnActivate(bool active)
{
    if (!m_pForm)
        return;
    if (CCtrlBase* self = m_pForm->FindControl(QString()))
        self->EventCall(active ? QStringLiteral("OnSetFocus") : QStringLiteral("OnKillFocus"), nullptr, QString());
    if (m_pForm)
        FormDialogLog(__LINE__, CLog::LOG_INFO, active ? "OnActivate - '%s'" : "OnDeactivate - '%s'",
                      trCodeOf(m_pForm));
}

// ---- closing

void CFormDialog::OnClose()
{
    // Comes before the lock test, so a dialog in this mode hides even while locked, and nothing is
    // saved or reported.
    if (m_bEscThenHide) {
        hide();
        return;
    }
    if (IsLocked())
        return;
    if (GetParentWnd()
        && QCoreApplication::applicationName().compare(QStringLiteral("ScreenComposer"), Qt::CaseInsensitive) != 0) {
        // Sent rather than posted, so the main window handles the notice while the dialog's handle
        // is still valid.
        if (const HWND main = WindowFromObject(MainWindow()))
            SendMessage(main, kWmDialogClosing, kDialogClosingCode, LPARAM(GetHwnd()));
    }
    if (!m_bChangedToMdi && m_pForm) {
        m_pForm->SaveKeepValue();
        FormDialogLog(__LINE__, CLog::LOG_INFO, "DLG 화면 닫기: '%s'", trCodeOf(m_pForm));
    }
    // A dialog closes as Cancel does.
    CComDialogBase::OnMessage(WM_CLOSE, 0, 0);
}

void CFormDialog::OnOK()
{
    if (IsLocked())
        return;
    // Goes the way of WM_CLOSE, so OnClose runs with its saving and its notice to the main window,
    // and the base class's OnOK is not called.
    if (!m_bModal && m_pView) {
        if (GetHwnd())
            PostMessage(GetHwnd(), WM_CLOSE);
        return;
    }
    if (m_bCodeDlg)
        OnClose();
    CComDialogBase::OnOK();
}

void CFormDialog::OnCancel()
{
    if (IsLocked())
        return;
    CComDialogBase::OnCancel();
}

// ---- keys

BOOL CFormDialog::TranslateKey(UINT key)
{
    if (key == VK_RETURN) {
        // An answer of 1 confirms the dialog through OnOK. As for the result, FALSE lets the key
        // travel on to the focused control and TRUE swallows it.
        if (m_pForm && m_pForm->CallOnOK() == 1) {
            OnOK();
            return FALSE;
        }
        // The form may keep Enter for its focused control by answering "NoClose".
        if (m_pForm && m_pForm->CallOnUserEvent(1, QStringLiteral("Close")) == u"NoClose")
            return FALSE;
        return TRUE;
    }
    if (key == VK_ESCAPE) {
        if (m_bEscThenHide) {
            hide();
            return TRUE;
        }
        if (m_pForm && m_pForm->CallOnCancel() == 1) {
            const QString path = m_pForm->GetFullPath();
            const QString grid = CMemoryImpl::GetValue(QStringLiteral("CodeCtrl::Grid"));
            const QString tree = CMemoryImpl::GetValue(QStringLiteral("CodeCtrl::Tree"));
            // An unset code-search form name matches no path.
            const bool codeSearch = (!grid.isEmpty() && path.contains(grid)) || (!tree.isEmpty() && path.contains(tree));
            // A modeless dialog with a view closes through a posted WM_CLOSE, a code-search form
            // through OnClose directly, which saves the form's kept values, and the rest are
            // cancelled.
            if (!m_bModal && m_pView) {
                if (GetHwnd())
                    PostMessage(GetHwnd(), WM_CLOSE);
            } else if (codeSearch) {
                OnClose();
            } else {
                OnCancel();
            }
        } else {
            OnCancel();
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CFormDialog::PreTranslateMessage(MSG* message)
{
    if (!message)
        return FALSE;
    if (BOOL swallowed = TranslateMouse(message))
        return swallowed;
    // For an unlocked dialog the answer of TranslateKey is final: even FALSE does not lead on to
    // the base class. While locked, key presses go to the base class instead, so the form is not
    // asked about Enter or Escape here.
    if (message->message == WM_KEYDOWN && !IsLocked())
        return TranslateKey(UINT(message->wParam));
    return CComDialogBase::PreTranslateMessage(message);
}
