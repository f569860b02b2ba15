#include "FormDialogs/ComDialogBase.h"

#include "DialogMessages.h"
#include "FormDialogs/ComboBoxMsg.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/BitmapRes.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "platform/DlgCtrlId.h"
#include "platform/InputMessages.h"
#include "platform/MessageBox.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

// The background of dialogs and their static texts.
constexpr COLORREF kDialogBackground = 0x00EFEFEF;

} // namespace

CComDialogBase::CComDialogBase(UINT templateId, QWidget* parent)
    : QDialog(nullptr)
    , m_nIDTemplate(templateId)
    , m_pParentWnd(parent)
{
}

CComDialogBase::CComDialogBase(QWidget* parent) : CComDialogBase(100, parent) {}

CComDialogBase::~CComDialogBase()
{
    qApp->removeEventFilter(this);
    if (m_hWnd) {
        // The object goes before its window was destroyed: the handle and the owner's
        // variable must not outlive it.
        const HWND hWnd = m_hWnd;
        m_hWnd = 0;
        UnregisterWindow(hWnd);
        if (m_ppMyPtr && *m_ppMyPtr == static_cast<IComDialog*>(this))
            *m_ppMyPtr = nullptr;
    }
    if (m_pApp)
        m_pApp->RemoveModelessDialog(this);
}

// ---- IComDialog: override points and plain stores

int CComDialogBase::Create(QWidget*)
{
    return 0;
}

void CComDialogBase::Destroy() {}

int CComDialogBase::Init(void*)
{
    return 0;
}

void CComDialogBase::SetTrCode(const QString& trCode)
{
    m_strTrCode = trCode;
}

int CComDialogBase::GetValueLong(const QString&, LONG&)
{
    return 0;
}

int CComDialogBase::SetValueLong(const QString&, LONG)
{
    return 0;
}

int CComDialogBase::GetValueString(const QString&, QString&)
{
    return 0;
}

int CComDialogBase::SetValueString(const QString&, const QString&)
{
    return 0;
}

int CComDialogBase::GetValuePtr(const QString&, void*&)
{
    return 0;
}

int CComDialogBase::SetValuePtr(const QString&, void*)
{
    return 0;
}

QString CComDialogBase::GetRetString()
{
    return m_strRetString;
}

void* CComDialogBase::GetRetData()
{
    return m_pRetData;
}

int CComDialogBase::AddControl(const QString&, CCtrlBase*)
{
    return 0;
}

HWND CComDialogBase::GetHwnd()
{
    return m_hWnd;
}

IFormCtrl* CComDialogBase::GetFormCtrl()
{
    return nullptr;
}

QDialog* CComDialogBase::AsCDialog()
{
    return this;
}

void CComDialogBase::SetDialogBase(int base)
{
    m_Theme.SetDialogBase(base);
}

void CComDialogBase::ShowCaptionSystemButton(int show)
{
    m_Theme.ShowSystemButton(show);
}

void CComDialogBase::SetStandAloneMode(int mode)
{
    m_Theme.SetStandAloneMode(mode);
    m_Theme.SetActive(1);
}

int CComDialogBase::GetStandAloneMode()
{
    return m_Theme.GetStandAloneMode();
}

void CComDialogBase::SetGroupNo(int group)
{
    m_Theme.SetGroupNo(group);
}

int CComDialogBase::GetGroupNo()
{
    return m_Theme.GetGroupNo();
}

void CComDialogBase::SetCollectNo(int collect)
{
    m_Theme.SetCollectNo(collect);
}

int CComDialogBase::GetCollectNo()
{
    return m_Theme.GetCollectNo();
}

void CComDialogBase::ShowSpotWin(int, int) {}

void CComDialogBase::ShowDialog(int show, int topMost)
{
    setVisible(show != 0);
    if (topMost)
        SetTopMost(true);
}

void CComDialogBase::SetFrameRect(RECT* rect)
{
    if (!rect)
        return;
    MoveFrame(CRect(*rect));
    update();
}

int* CComDialogBase::GetLockFlag()
{
    return &m_nLockFlag;
}

void CComDialogBase::SetMyPtr(IComDialog** owner)
{
    m_ppMyPtr = owner;
}

void CComDialogBase::SetEscThenHide(int hide)
{
    m_bEscThenHide = hide;
}

int CComDialogBase::IsModal()
{
    return m_bModal;
}

void CComDialogBase::IProcessZoom(int, int) {}

// ---- message combo

void CComDialogBase::AdoptMsgCombo(CComboBoxMsg* combo)
{
    const bool hidden = combo->isHidden();
    combo->setParent(this);
    combo->setHidden(hidden);
    m_pMsgCombo = combo;
}

CComboBoxMsg* CComDialogBase::DetachMsgCombo()
{
    CComboBoxMsg* combo = m_pMsgCombo;
    if (!combo)
        return nullptr;
    m_pMsgCombo = nullptr;
    // Without a parent until its new owner takes it.
    combo->setParent(nullptr);
    return combo;
}

void CComDialogBase::AttachMsgCombo(CComboBoxMsg* combo)
{
    if (!combo)
        return;
    if (m_pMsgCombo && m_pMsgCombo != combo)
        delete m_pMsgCombo;
    AdoptMsgCombo(combo);
}

// ---- running

void CComDialogBase::TakeApplication(IFormCtrl* caller)
{
    if (caller) {
        AddControl(QStringLiteral("Caller"), caller->FindControl(QString()));
        if (IApplication* app = caller->GetApplication())
            m_pApp = app;
        return;
    }
    void* app = m_pApp;
    if (GetValuePtr(QStringLiteral("Application"), app))
        m_pApp = static_cast<IApplication*>(app);
}

int CComDialogBase::DoModalDlg(IFormCtrl* caller)
{
    m_bModal = 1;
    IFormFrame* frame = nullptr;
    if (caller) {
        caller->GetTopMostParent(&frame);
        if (frame && frame->GetFrameType() == 1)
            frame->SetModalDialog(this);
        else
            frame = nullptr;
    }
    TakeApplication(caller);
    if (m_pApp)
        m_pApp->AddModelessDialog(this);

    m_bEnded = false;
    if (!m_hWnd && !Create(m_nIDTemplate, m_pParentWnd)) {
        if (frame)
            frame->SetModalDialog(nullptr);
        return -1;
    }
    // A dialog ended while it was being set up (by its form's load event, say) does not
    // enter the modal loop at all.
    const int result = m_bEnded ? m_nModalResult : exec();
    if (frame)
        frame->SetModalDialog(nullptr);
    if (m_hWnd)
        DestroyDialogWindow();
    return result;
}

int CComDialogBase::DoModelessDlg(QWidget* parent, IFormCtrl* caller, CComboBoxMsg* msgCombo, int show,
                                  int center)
{
    m_bModal = 0;
    // The application object must be known when the window is initialised.
    TakeApplication(caller);
    if (!m_hWnd && !Create(m_nIDTemplate, parent))
        return 0;
    if (msgCombo)
        AdoptMsgCombo(msgCombo);
    if (show) {
        QDialog::show();
        if (parent && center) {
            QWidget* top = parent->window();
            CenterOn(CRect(top->frameGeometry()));
        }
    } else {
        hide();
    }
    if (m_pApp)
        m_pApp->AddModelessDialog(this);
    return 1;
}

int CComDialogBase::Exit(int result, const QString& retString, void* retData)
{
    m_strRetString = retString;
    m_pRetData = retData;
    if (result == IDOK) {
        if (m_bModal)
            OnOK();
        else if (m_hWnd)
            PostMessage(m_hWnd, WM_CLOSE);
    } else if (m_bModal) {
        OnCancel();
        EndDialog(result);
    } else if (m_hWnd) {
        PostMessage(m_hWnd, WM_CLOSE);
    }
    return 1;
}

void CComDialogBase::EndDialog(int result)
{
    m_bEnded = true;
    m_nModalResult = result;
    done(result);
}

void CComDialogBase::OnOK()
{
    if (m_bModal)
        EndDialog(IDOK);
    else if (m_hWnd)
        DestroyDialogWindow();
    m_hIcon = QIcon();
}

void CComDialogBase::OnCancel()
{
    m_hIcon = QIcon();
    if (m_bModal)
        EndDialog(IDCANCEL);
    else if (m_hWnd)
        DestroyDialogWindow();
}

// Buttons wired the Qt way end the dialog as OK and Cancel do.
void CComDialogBase::accept()
{
    OnOK();
}

void CComDialogBase::reject()
{
    OnCancel();
}

// ---- the window

int CComDialogBase::Create(UINT templateId, QWidget* parent)
{
    if (m_hWnd)
        return 0;
    m_nIDTemplate = templateId;
    if (parent != m_pParentWnd)
        m_pParentWnd = parent;
    m_hWnd = RegisterWindow(this, this);
    if (!m_hWnd)
        return 0;
    // The dialog ends with its parent (and stays above it, see showEvent).
    if (parent)
        connect(parent, &QObject::destroyed, this, [this] { OnParentDestroyed(); });
    qApp->installEventFilter(this);
    OnInitDialog();
    return m_hWnd ? 1 : 0;
}

void CComDialogBase::OnParentDestroyed()
{
    if (!m_hWnd)
        return;
    if (m_bModal)
        EndDialog(IDCANCEL);
    else
        DestroyDialogWindow();
}

BOOL CComDialogBase::OnInitDialog()
{
    m_Font.FromID(0);
    if (CMemoryImpl::GetValue(QStringLiteral("Theme::Use")).compare(QStringLiteral("Yes"), Qt::CaseInsensitive) == 0) {
        m_Theme.Init(this);
        SetDialogBase(1);
    }
    LoadDialogIcon();

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorFromRef(kDialogBackground));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    m_bBrushCreated = true;

    if (!m_Font.IsEmpty()) {
        setFont(m_Font.GetFont());
        for (QWidget* child : findChildren<QWidget*>())
            child->setFont(m_Font.GetFont());
    }
    return TRUE;
}

void CComDialogBase::LoadDialogIcon()
{
    CBitmapRes bitmap;
    if (bitmap.FromPropertyString(QStringLiteral("MainIcon.bmp"))) {
        // The first 16 x 16 cell of the bitmap, magenta transparent.
        m_hIcon = QIcon(bitmap.GetTransparentPixmap().copy(0, 0, 16, 16));
    } else {
        m_hIcon = QApplication::windowIcon();
    }
    setWindowIcon(m_hIcon);
}

void CComDialogBase::OnDestroy()
{
    m_bBrushCreated = false;
    if (m_ppMyPtr)
        *m_ppMyPtr = nullptr;
}

void CComDialogBase::OnNcDestroy()
{
    qApp->removeEventFilter(this);
    m_hWnd = 0;
    hide();
    if (!m_bModal)
        deleteLater();
}

void CComDialogBase::DestroyDialogWindow()
{
    if (m_hWnd)
        DestroyWindow(m_hWnd);
}

LRESULT CComDialogBase::OnChangeCaption()
{
    m_Theme.LoadConfig();
    m_Theme.ChangeStandAloneMode();
    m_Theme.OnNcPaint(nullptr);
    return 1;
}

LRESULT CComDialogBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return 0;
    if (m_Theme.IsInit()) {
        MSG msg;
        msg.hwnd = m_hWnd;
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        LRESULT result = 0;
        if (m_Theme.RelayMessage(&msg, result))
            return result;
    }
    return OnMessage(message, wParam, lParam);
}

LRESULT CComDialogBase::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_NCDESTROY:
        OnNcDestroy();
        return 0;
    case WM_CLOSE:
        // A dialog closes as Cancel does.
        OnCancel();
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK)
            OnOK();
        else if (LOWORD(wParam) == IDCANCEL)
            OnCancel();
        return 0;
    case WM_SYSCOMMAND:
        return DefSysCommand(wParam, lParam);
    case kWmChangeCaption:
        return OnChangeCaption();
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

LRESULT CComDialogBase::DefSysCommand(WPARAM command, LPARAM)
{
    ::DefSysCommand(this, UINT(command));
    return 0;
}

BOOL CComDialogBase::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// ---- Qt events

void CComDialogBase::closeEvent(QCloseEvent* event)
{
    // The window system's close button is the caption's close command.
    if (m_hWnd) {
        event->ignore();
        SendMessage(m_hWnd, WM_SYSCOMMAND, SC_CLOSE);
        return;
    }
    event->accept();
}

void CComDialogBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Kept above the parent's window. Set on every showing: a change of the window
    // flags gives the dialog a new native window.
    if (QWindow* window = windowHandle(); window && m_pParentWnd) {
        QWidget* top = m_pParentWnd->window();
        top->winId();
        window->setTransientParent(top->windowHandle());
    }
}

void CComDialogBase::keyPressEvent(QKeyEvent* event)
{
    // What the focused control leaves of Enter and Escape is the dialog's: Enter presses
    // the default button (OK when there is none), Escape cancels.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
        OnOK();
        return;
    case Qt::Key_Escape:
        OnCancel();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool CComDialogBase::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_hWnd || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this)
        return false;
    MSG message;
    if (!ToMessage(widget, event, message))
        return false;
    return PreTranslateMessage(&message) != FALSE;
}

bool CComDialogBase::ToMessage(QWidget* receiver, QEvent* event, MSG& message)
{
    return PreTranslatedMessageOf(this, receiver, event, m_lastInput, message);
}

// ---- geometry helpers

CRect CComDialogBase::GetWindowRect() const
{
    return CRect(frameGeometry());
}

void CComDialogBase::MoveFrame(const CRect& frame)
{
    const QSize margins = frameGeometry().size() - size();
    move(frame.left, frame.top);
    resize(std::max(0, frame.Width() - margins.width()), std::max(0, frame.Height() - margins.height()));
}

void CComDialogBase::CenterOn(const CRect& area)
{
    const CRect window = GetWindowRect();
    move(area.left + (area.Width() - window.Width()) / 2, area.top + (area.Height() - window.Height()) / 2);
}

void CComDialogBase::SetTopMost(bool topMost)
{
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topMost) {
        if (topMost && isVisible())
            raise();
        return;
    }
    // Changing the flag takes the window down; it comes back where it was, unactivated.
    const bool visible = isVisible();
    const QPoint position = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    move(position);
    if (visible) {
        const bool noActivate = testAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        QDialog::show();
        setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
    }
}

// ---- control ids

// The platform's own, so that the tables of controls by id see the change.
void CComDialogBase::SetDlgCtrlID(QWidget* widget, int id)
{
    ::SetDlgCtrlID(widget, id);
}

int CComDialogBase::GetDlgCtrlID(const QWidget* widget)
{
    return ::GetDlgCtrlID(widget);
}

QWidget* CComDialogBase::GetDlgItem(int id)
{
    if (id == 0)
        return nullptr;
    for (QWidget* child : findChildren<QWidget*>()) {
        if (GetDlgCtrlID(child) == id)
            return child;
    }
    return nullptr;
}
