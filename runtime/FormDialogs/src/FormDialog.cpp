// The form dialog: named values, the window around the form and its placement.
#include "FormDialog.h"

#include "DialogGeometry.h"
#include "DialogMessages.h"
#include "FormDialogs/ComboBoxMsg.h"
#include "FormDialogsLog.h"
#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IFormView.h"
#include "RuntimeInterfaces/IScript.h"
#include "CommonKit/XmlNode.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <new>

namespace {

bool given(int value)
{
    return value != CW_USEDEFAULT;
}

// _wtol: optional blanks and sign, then decimal digits up to the first other character.
LONG toLong(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        value = value * 10 + (text.at(i).unicode() - u'0');
        // Stopping just past the 32-bit range keeps value from overflowing on long digit strings.
        // The bound is one above INT32_MAX so that -2147483648 still comes through exactly;
        // "99999999999" ends up clamped to 2147483647.
        if (value > qint64(INT32_MAX) + 1)
            break;
    }
    value = negative ? -value : value;
    return LONG(std::clamp<qint64>(value, INT32_MIN, INT32_MAX));
}

// Moves a window under a new parent, shown unless it was hidden on purpose.
void reparent(QWidget* widget, QWidget* parent)
{
    // Read before setParent, because Qt hides a widget when its parent changes and the earlier
    // state could no longer be told from that. A widget that was never explicitly shown or hidden
    // lacks the first flag and is shown below.
    const bool hidden =
        widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->testAttribute(Qt::WA_WState_Hidden);
    if (widget->parentWidget() != parent)
        widget->setParent(parent);
    if (!hidden)
        widget->show();
}

} // namespace

CFormDialog::CFormDialog(QWidget* parent) : CComDialogBase(5000, parent)
{
    BuildMenus();
}

CFormDialog::~CFormDialog()
{
    // The form is ours unless a view (of the main frame) holds it.
    if (m_pForm && !m_pView && m_pApp)
        m_pApp->CloseForm(m_pForm);
    m_pForm = nullptr;
    delete m_pMsgCombo;
    m_pMsgCombo = nullptr;
}

// ---- named values

int CFormDialog::SetValueLong(const QString& key, LONG value)
{
    // A result of 1 means the key has a member of its own. Other keys are kept as decimal text in
    // m_mapValues and answer 0, so 0 is no sign of failure: GetValueLong reads such a value back.
    if (key == u"Left")
        m_nLeft = value;
    else if (key == u"Top")
        m_nTop = value;
    else if (key == u"Width")
        m_nWidth = value;
    else if (key == u"Height")
        m_nHeight = value;
    else if (key == u"VScreen")
        m_nVScreen = value;
    else if (key == u"Slide")
        m_bSlide = value;
    else if (key == u"Position")
        m_nPosition = value;
    else if (key == u"DispTime")
        m_nDispTime = value;
    else if (key == u"SpotWin")
        m_bSpotWin = value;
    else if (key == u"SizeType") {
        m_nSizeType = value;
        if (m_Theme.IsInit())
            m_Theme.SetSizeType(value);
    } else if (key == u"ReSizeType") {
        m_nReSizeType = value;
        ApplySizeConstraints();
    } else if (key == u"NbyM") {
        m_nNbyM = value;
        if (m_Theme.IsInit())
            m_Theme.SetMbyNMode(value > 0);
    } else if (key == u"PosMust")
        m_bPosMust = value;
    else if (key == u"CodeDlg")
        m_bCodeDlg = value;
    else {
        m_mapValues.insert(key, QString::number(value));
        return 0;
    }
    return 1;
}

int CFormDialog::GetValueLong(const QString& key, LONG& value)
{
    // Once the theme is initialised it answers for SizeType and NbyM, so an NbyM set to 3 reads
    // back as 1 while the mode is on. An unknown key returns 0 and leaves value untouched. Text
    // stored through SetValueString is readable here too: "12px" gives 12.
    if (key == u"Left")
        value = m_nLeft;
    else if (key == u"Top")
        value = m_nTop;
    else if (key == u"VScreen")
        value = m_nVScreen;
    else if (key == u"CodeDlg")
        value = m_bCodeDlg;
    else if (key == u"SizeType")
        value = m_Theme.IsInit() ? m_Theme.GetSizeType() : m_nSizeType;
    else if (key == u"ReSizeType")
        value = m_nReSizeType;
    else if (key == u"NbyM")
        value = m_Theme.IsInit() ? (m_Theme.GetMbyNMode() ? 1 : 0) : m_nNbyM;
    else if (auto it = m_mapValues.constFind(key); it != m_mapValues.constEnd())
        value = toLong(*it);
    else
        return 0;
    return 1;
}

int CFormDialog::SetValueString(const QString& key, const QString& value)
{
    if (key == u"Form")
        m_strForm = value;
    else if (key == u"Args")
        m_strArgs = value;
    else if (key == u"Title")
        m_strTitle = value;
    else if (key == u"TrCode")
        m_strFormTrCode = value;
    else {
        m_mapValues.insert(key, value);
        return 0;
    }
    return 1;
}

int CFormDialog::GetValueString(const QString& key, QString& value)
{
    // The default is set first, so a caller asking for an unknown key gets the dialog's return
    // string along with the result 0.
    value = m_strRetString;
    if (key == u"Form")
        value = m_strForm;
    else if (key == u"Args")
        value = m_strArgs;
    else if (key == u"Title")
        value = m_strTitle;
    else if (key == u"TrCode")
        value = m_strFormTrCode;
    else if (auto it = m_mapValues.constFind(key); it != m_mapValues.constEnd())
        value = *it;
    else
        return 0;
    return 1;
}

int CFormDialog::SetValuePtr(const QString& key, void* value)
{
    // The casts are unchecked, so the caller must pass a pointer of exactly the type named in the
    // branch. With multiple inheritance the address of an object may differ from that of its
    // interface, so the pointer has to be converted before it becomes void*.
    if (key == u"Application") {
        m_pApp = static_cast<IApplication*>(value);
    } else if (key == u"STYLE") {
        // The style comes in by address and is copied, with null leaving the old one in place.
        // GetValuePtr hands it out differently, as the number itself packed into the pointer.
        if (value)
            m_dwStyle = *static_cast<const DWORD*>(value);
    } else if (key == u"EXSTYLE") {
        if (value) {
            m_dwExStyle = *static_cast<const DWORD*>(value);
            m_bExStyleSet = 1;
        }
    } else if (key == u"Form") {
        // The flag makes OnInitDialog use this form instead of opening m_strForm, even when a path
        // is set too. Before the window exists AfterFormSet returns without doing anything, and
        // OnInitDialog calls it again.
        m_pForm = static_cast<IFormCtrl*>(value);
        m_bFormPtrSet = 1;
        AfterFormSet(FALSE);
    } else if (key == u"CtrlWnd") {
        m_hCtrlWnd = HWND(reinterpret_cast<quintptr>(value));
    } else if (key == u"View") {
        m_pView = static_cast<QWidget*>(value);
        if (GetHwnd())
            m_bFormReady = 1;
        if (!m_bModal && GetHwnd() && m_pView && m_Theme.GetAttachToMain()) {
            // value(0) is null for an empty menu, and inserting before null appends in Qt. The
            // entry and then a separator go above the item that was first, and the menu owns the
            // new action.
            QAction* first = m_systemMenu.actions().value(0);
            QAction* attach = new QAction(QStringLiteral("Attach To main"), &m_systemMenu);
            attach->setData(caption::kAttachToMain);
            m_systemMenu.insertAction(first, attach);
            m_systemMenu.insertSeparator(first);
            return 0;
        }
    } else if (key == u"SChild") {
        m_pSiblings = static_cast<QList<IComDialog*>*>(value);
        return 0;
    } else {
        m_mapPtrs.insert(key, value);
        return 0;
    }
    return 1;
}

int CFormDialog::GetValuePtr(const QString& key, void*& value)
{
    if (key == u"Application")
        value = m_pApp;
    else if (key == u"Form")
        value = m_pForm;
    else if (key == u"CtrlWnd")
        value = reinterpret_cast<void*>(quintptr(m_hCtrlWnd));
    else if (key == u"View")
        value = m_pView.data();
    else if (key == u"STYLE")
        value = reinterpret_cast<void*>(quintptr(m_dwStyle));
    else if (key == u"EXSTYLE")
        value = reinterpret_cast<void*>(quintptr(m_dwExStyle));
    else if (auto it = m_mapPtrs.constFind(key); it != m_mapPtrs.constEnd())
        value = *it;
    else
        return 0;
    return 1;
}

int CFormDialog::AddControl(const QString& name, CCtrlBase* control)
{
    // A null control is stored too and replaces an earlier one of the same name, but answers 0;
    // AfterFormSet skips it when it hands the controls to the script.
    m_mapControls.insert(name, control);
    return control ? 1 : 0;
}

void CFormDialog::SetFrameRect(RECT*) {}

// ---- IFormFrame

HWND CFormDialog::GetHwnd()
{
    return CComDialogBase::GetHwnd();
}

IFormCtrl* CFormDialog::GetFormCtrl()
{
    return m_pForm;
}

int* CFormDialog::GetLockFlag()
{
    return CComDialogBase::GetLockFlag();
}

int CFormDialog::GetFrameType()
{
    return 2;
}

QWidget* CFormDialog::GetView()
{
    return m_pView;
}

int CFormDialog::GetSizeType()
{
    return m_Theme.GetSizeType();
}

void CFormDialog::SetDisableZoom(int disable)
{
    m_nDisableZoom = disable;
}

void CFormDialog::SetLockFormClose(int lock)
{
    m_bLockFormClose = lock;
    m_Theme.SetDisableStandalone(lock);
}

int CFormDialog::GetLockFormClose()
{
    return m_bLockFormClose;
}

CCtrlBase* CFormDialog::FindControl(const QString& name)
{
    return m_mapControls.value(name);
}

void CFormDialog::SetModalDialog(IComDialog*) {}

// ---- the window

QWidget* CFormDialog::FormWidget() const
{
    return m_pForm ? CCtrlBase::WidgetOf(m_pForm->GetFormHwnd()) : nullptr;
}

QWidget* CFormDialog::MainWindow() const
{
    return m_pApp ? m_pApp->GetMainWnd() : nullptr;
}

void CFormDialog::SendToView(UINT message)
{
    if (const HWND view = WindowFromObject(m_pView))
        SendMessage(view, message);
}

BOOL CFormDialog::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    if (m_Theme.IsInit())
        m_Theme.SetSizeType(m_nSizeType);
    if (!m_pApp)
        return TRUE;

    BOOL fireLoad = FALSE;
    // A handed-over form wins over a path. With a view, the form's load events are not fired,
    // because fireLoad stays FALSE; without one, AfterFormSet runs them for this dialog.
    if (m_bFormPtrSet || m_strForm.isEmpty()) {
        if (m_pView) {
            reparent(m_pView, this);
            if (QWidget* form = FormWidget())
                reparent(form, m_pView);
        } else {
            if (QWidget* form = FormWidget())
                reparent(form, this);
            m_Theme.SetActive(1);
            fireLoad = TRUE;
        }
    } else {
        m_pForm = m_pApp->OpenFormFileInDialog(this, m_strForm, 1, m_strArgs, m_strFormTrCode, nullptr, CXmlNode(),
                                               1);
        if (QWidget* form = FormWidget())
            reparent(form, this);
        m_Theme.SetActive(1);
        fireLoad = TRUE;
    }
    if (m_pForm && m_pForm->IsExistMbyN() && m_Theme.IsInit())
        m_Theme.SetMbyNMode(m_nNbyM > 0);
    // Has to come before AfterFormSet, which computes the window size from m_dwWindowStyle as set
    // here. Until then that member holds the plain WS_POPUP.
    ApplyStyle();
    if (m_pForm && FormWidget()) {
        AfterFormSet(fireLoad);
        return TRUE;
    }
    return FALSE;
}

void CFormDialog::ApplyStyle()
{
    m_dwWindowStyle = m_dwStyle;
    Qt::WindowFlags flags = Qt::Dialog;
    // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared; a
    // window with a mere border gets no title bar.
    if ((m_dwWindowStyle & WS_CAPTION) == WS_CAPTION) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_dwWindowStyle & WS_SYSMENU)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (m_dwWindowStyle & WS_MINIMIZEBOX)
            flags |= Qt::WindowMinimizeButtonHint;
        if (m_dwWindowStyle & WS_MAXIMIZEBOX)
            flags |= Qt::WindowMaximizeButtonHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    if (m_dwExStyle & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    if (m_dwExStyle & WS_EX_TOOLWINDOW)
        flags |= Qt::Tool;
    setWindowFlags(flags);
    ApplySizeConstraints();
}

// What the window system may resize: nothing without a resizing frame, under the size
// lock or for a fixed form; only the width or only the height for resize types 3 and 4.
void CFormDialog::ApplySizeConstraints()
{
    if (!GetHwnd())
        return;
    const int type = m_pForm ? int(m_pForm->GetResizeType()) : m_nReSizeType;
    const bool sizeLock = m_Theme.GetSizeLock() != 0;
    const bool noFrame = !(m_dwWindowStyle & WS_THICKFRAME);
    using formdialogs::IsResizeBorderBlocked;
    // One movable edge is enough to change the width, so it is fixed only when both left and right
    // are blocked. Height follows the same rule with top and bottom.
    const bool fixedWidth = noFrame || (IsResizeBorderBlocked(HTLEFT, sizeLock, type)
                                        && IsResizeBorderBlocked(HTRIGHT, sizeLock, type));
    const bool fixedHeight = noFrame || (IsResizeBorderBlocked(HTTOP, sizeLock, type)
                                         && IsResizeBorderBlocked(HTBOTTOM, sizeLock, type));
    // Minimum and maximum equal to the present size lock a direction: a fixed width of 400 gives
    // 400 for both. Code that resizes the dialog itself must therefore lift the limits first, as
    // SetWindowSize and SetFrame do.
    setMinimumSize(fixedWidth ? width() : 0, fixedHeight ? height() : 0);
    setMaximumSize(fixedWidth ? width() : QWIDGETSIZE_MAX, fixedHeight ? height() : QWIDGETSIZE_MAX);
}

int CFormDialog::CaptionHeight() const
{
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

CSize CFormDialog::CalcWindowSize() const
{
    formdialogs::WindowSizeInput in;
    in.form = m_pForm->GetFormRect();
    in.window = CSize(frameGeometry().size());
    in.client = CSize(size());
    in.width = m_nWidth;
    in.height = m_nHeight;
    in.modal = m_bModal != 0;
    in.formPtrSet = m_bFormPtrSet != 0;
    in.style = m_dwWindowStyle;
    // The window system draws every dialog's frame and caption here, themed or not (the
    // caption theme keeps the caption's settings and draws none of its own): a themed dialog
    // takes the plain frame's size, without room for a themed caption inside the window.
    in.themed = false;
    in.captionHeight = CaptionHeight();
    // The results are cut to whole pixels: a factor of 1.5 gives a frame of 4 and a border of 1.
    // The lower bound keeps the border at 1 pixel when the factor is below 1.
    const int frame = int(3 * CMemoryImpl::m_fdpi);
    const int border = std::max(1, int(CMemoryImpl::m_fdpi));
    in.dialogFrame = CSize(frame, frame);
    in.border = CSize(border, border);
    return formdialogs::CalcWindowSize(in);
}

// The size is the outer window's; the client area gets what the window system's frame
// leaves of it.
void CFormDialog::SetWindowSize(CSize size)
{
    m_szWindow = size;
    m_bWindowSizePending = true;
    // With margins of 16 by 39, a wanted 500 by 400 becomes a client area of 484 by 361. Before
    // the window system has framed the window the margins are 0, which is why m_bWindowSizePending
    // is set as well.
    const QSize margins = frameGeometry().size() - this->size();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(std::max(0, size.cx - margins.width()), std::max(0, size.cy - margins.height()));
    ApplySizeConstraints();
}

void CFormDialog::SetFrame(const CRect& frame)
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    MoveFrame(frame);
    ApplySizeConstraints();
}

void CFormDialog::CreateMsgCombo()
{
    // A failed allocation leaves m_pMsgCombo null, and OnStatusText then drops its text; the
    // dialog itself still opens.
    auto* combo = new (std::nothrow) CComboBoxMsg(this);
    if (!combo) {
        FormDialogLog(__LINE__, CLog::LOG_ERROR, "Failed to create Msg Combo. End screen generation.");
        return;
    }
    SetDlgCtrlID(combo, 100);
    combo->setGeometry(0, 0, 70, combo->height());
    combo->addItem(I18NScreen(QStringLiteral("Ready")));
    combo->setCurrentIndex(0);
    combo->SetSelectionFieldHeight(int(CMemoryImpl::m_fdpi * 26 - 6));
    combo->show();
    m_pMsgCombo = combo;
}

void CFormDialog::AfterFormSet(BOOL fireLoad)
{
    // With a view, the dialog neither computes its own size nor fires load events here. When both
    // coordinates are unset, the view is told about the zoom and a modeless dialog is centred.
    if (m_pView) {
        if (!GetHwnd())
            return;
        if (!given(m_nLeft) && !given(m_nTop)) {
            SendToView(kWmViewZoomChanged);
            if (!m_bModal)
                CenterOnParent();
        }
        return;
    }
    if (!m_pForm || !GetHwnd())
        return;

    const bool statusBar = m_pForm->GetShowStatusBar() != 0;
    // This method can run twice, from SetValuePtr and from OnInitDialog, so an existing combo is
    // kept.
    if (statusBar && !m_pMsgCombo)
        CreateMsgCombo();
    CSize size = CalcWindowSize();
    if (!m_strTitle.isEmpty())
        SetWindowText(GetHwnd(), m_strTitle);
    m_pForm->SetFormDlg(this);
    if (IScript* script = m_pForm->GetScript(); script && !m_mapControls.isEmpty()) {
        for (auto it = m_mapControls.cbegin(); it != m_mapControls.cend(); ++it) {
            if (it.value())
                script->AddObject(it.key(), it.value(), 0);
        }
    }
    m_bFormReady = 1;
    if (statusBar)
        size.cy += 28;
    // PlaceWindow measures the window to centre or align it, so the size must be set before the
    // position.
    SetWindowSize(size);
    PlaceWindow();

    if (m_bExStyleSet) {
        SetTopMost(true);
        SetTimer(GetHwnd(), 4, 100);
    }
    if (fireLoad) {
        if (CCtrlBase* self = m_pForm->FindControl(QString())) {
            // Visibility is read after the load event, so a handler can still change it. The
            // window and m_pForm are tested again further down because event handlers run in
            // between and may have closed the dialog or dropped the form.
            self->InvokeOnLoadEvent();
            QString show;
            self->getShow(show);
            if (show == u"1" && GetHwnd()) {
                QDialog::show();
                update();
            }
            self->InvokeOnLoadAfterEvent();
        }
        if (m_pForm)
            m_pForm->GoFirstTab();
    }
    // Without a slide the display time starts now, 5 giving 5000 milliseconds. A sliding spot
    // window starts the same timer in OnTimer when it has reached its full height.
    if (GetHwnd() && m_bSpotWin && !m_bSlide && m_nDispTime > 0)
        SetTimer(GetHwnd(), 2, UINT(m_nDispTime) * 1000);
}

void CFormDialog::CenterOnParent()
{
    const QWidget* parent = GetParentWnd();
    CRect area;
    if (parent)
        area = parent->isWindow() ? CRect(parent->frameGeometry())
                                  : CRect(QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size()));
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = CRect(screen->geometry());
    // A counter rather than a flag, since PlaceWindow has already raised it when it calls this
    // method; a flag would be cleared here too early.
    ++m_nOwnMoves;
    CenterOn(area);
    --m_nOwnMoves;
}

void CFormDialog::PlaceWindow()
{
    const CSize window = GetWindowRect().Size();
    ++m_nOwnMoves;
    if (!given(m_nLeft) || !given(m_nTop)) {
        if (!m_bModal) {
            if (GetParentWnd()) {
                CenterOnParent();
                raise();
            }
        } else {
            // Centred on the parent, or on the screen, and kept within its work area.
            const QWidget* parent = GetParentWnd();
            const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
            if (parent)
                CenterOnParent();
            else if (screen)
                CenterOn(CRect(screen->availableGeometry()));
            if (screen) {
                const CRect work(screen->availableGeometry());
                CRect frame = GetWindowRect();
                // In a work area from 0 to 1920 a 500-wide window at 1600 moves to 1420, and one
                // at -30 to 0. Taking the maximum last keeps the top left corner in view when the
                // window is larger than the area.
                int x = std::max(work.left, std::min(frame.left, work.right - frame.Width()));
                int y = std::max(work.top, std::min(frame.top, work.bottom - frame.Height()));
                move(x, y);
            }
        }
    } else if (m_bSlide) {
        m_rcSlide = formdialogs::SlideTarget(m_nLeft, m_nTop, m_nPosition, window);
        // The slide sets the height from here on.
        m_bWindowSizePending = false;
        SetFrame(CRect(m_rcSlide.left, m_rcSlide.top, m_rcSlide.right, m_rcSlide.top + 26));
        m_nSlideHeight = 26;
        CRect design = m_pForm->GetDesignFormRect();
        design.bottom = design.top;
        m_pForm->SetFormDesignRect(&design);
        // The height starts at 26 and each tick adds 6, so a 326-high target takes 50 ticks, about
        // 2.5 seconds.
        SetTimer(GetHwnd(), 1, 50);
    } else if (m_bSpotWin) {
        const CRect before = GetWindowRect();
        const CPoint corner = formdialogs::CornerTopLeft(m_nLeft, m_nTop, m_nPosition, window);
        move(corner.x, corner.y);
        // The closing count in OnTimer runs against the bottom of m_rcSlide, so it needs a value
        // here although nothing slides.
        m_rcSlide = given(m_nPosition) ? CRect(corner, window) : before;
    } else {
        PlaceOnMonitor();
    }
    --m_nOwnMoves;
}

void CFormDialog::PlaceOnMonitor()
{
    QList<formdialogs::MonitorInfo> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
        formdialogs::MonitorInfo monitor;
        const QRect whole = screen->geometry();
        const QRect work = screen->availableGeometry();
        monitor.rect = CRect(whole);
        // A panel along the bottom edge stands for the taskbar.
        const int bottomInset = (whole.y() + whole.height()) - (work.y() + work.height());
        // For a screen 1080 high whose work area ends at 1040 the inset is 40 and the taskbar
        // rectangle covers 1040 to 1080. With no inset the rectangle keeps its default value.
        if (bottomInset > 0)
            monitor.taskbar = CRect(whole.x(), work.y() + work.height(), whole.x() + whole.width(),
                                    whole.y() + whole.height());
        monitors.append(monitor);
    }
    const CPoint corrected = formdialogs::KeepOnMonitor(CPoint(m_nLeft, m_nTop), GetWindowRect().Size(), monitors,
                                                        m_bPosMust != 0);
    // Written back so that GetValueLong reports the corrected position for Left and Top.
    m_nLeft = corrected.x;
    m_nTop = corrected.y;
    move(m_nLeft, m_nTop);
}
