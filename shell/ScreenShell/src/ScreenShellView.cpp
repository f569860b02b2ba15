// The screen view: its creation with the message combo and the tab strip, opening the
// form, switching tabs, the layout around the form, fitting the frame, status lines,
// background, focus and its window procedure.
#include "ScreenShell/ScreenShellView.h"

#include "RuntimeInterfaces/ScreenHostMessages.h"
#include "ScreenShell/ActiveWindowTab.h"
#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ScreenShellDoc.h"
#include "ScreenShell/ShellGlobals.h"
#include "ShellLog.h"

#include "DataKeeper/MenuStore.h"
#include "FormControls/CtrlBase.h"
#include "FormDialogs/ComboBoxMsg.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/ColorRes.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/GdiColor.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>

namespace {

// From a form's report printing: wParam 1 prints the screen picture, 0 the form.
constexpr UINT kWmSetPicturePrint = WM_USER + 273;
// The strip is placed at y -1 with height 29, so its lower edge falls at 28, where the form
// starts. The two constants must change together, or a gap or an overlap appears.
constexpr int kTabHeight = 28;
constexpr int kTabStripHeight = 29;

template <typename... Args>
void ViewLog(int line, int level, const char* format, const Args&... args)
{
    ShellLogFrom("ScreenShellView", line, level, format, args...);
}

double dpiScale()
{
    return CMemoryImpl::m_fdpi;
}

} // namespace

CScreenShellView::CScreenShellView(CScreenShellDoc* document, QWidget* parent)
    : QWidget(parent), m_pDocument(document)
{
    m_hWnd.Create(this, this);
    m_Font.FromID(0, 100.0 * dpiScale());
    setFocusPolicy(Qt::StrongFocus);
}

// The combo is deleted by hand; a deleted child leaves its parent's list, so QWidget does not
// delete it again. The form is closed while the view and its handle still exist, and the handle
// goes last.
CScreenShellView::~CScreenShellView()
{
    delete m_pMsgCombo;
    m_pMsgCombo = nullptr;
    if (m_pForm && g_pApplication)
        g_pApplication->CloseForm(m_pForm);
    m_pForm = nullptr;
    m_hWnd.Reset();
}

// ---- creation

int CScreenShellView::OnCreate()
{
    m_bCreating = 1;
    m_pMsgCombo = new (std::nothrow) CComboBoxMsg(this);
    if (!m_pMsgCombo) {
        ViewLog(__LINE__, CLog::LOG_ERROR, "You failed to generate Msg Combobox. It will be terminated");
        return -1;
    }
    m_pMsgCombo->setGeometry(0, 0, 70, 100);
    ResetMsgCombo();
    m_pMsgCombo->SetSelectionFieldHeight(int(26 * dpiScale() - 6));

    if (m_pDocument && m_pDocument->m_pMenuItem)
        BuildTabList();
    int selected = -1;
    // A strip needs at least two entries; otherwise TabHeight stays 0 and the form starts at the
    // top. If the list lacks the document's own entry, selected stays -1 and tab 0 is shown.
    if (m_arrTabList.size() >= 2) {
        CreateTabStrip();
        for (int i = 0; i < m_arrTabList.size(); ++i) {
            if (m_arrTabList.at(i) == m_pDocument->m_pMenuItem)
                selected = i;
        }
    }
    m_bCreating = 0;
    if (m_pTabStrip) {
        // Choosing the tab of the screen itself is no switch.
        const QSignalBlocker quiet(m_pTabStrip);
        m_pTabStrip->setCurrentIndex(selected >= 0 ? selected : 0);
    }
    return 0;
}

void CScreenShellView::ResetMsgCombo()
{
    if (!m_pMsgCombo)
        return;
    m_pMsgCombo->clear();
    m_pMsgCombo->addItem(I18NScreen(QStringLiteral("Ready")));
    m_pMsgCombo->setCurrentIndex(0);
}

// Needs a document with a menu item; OnCreate checks both before the call. A user tab takes its
// title and entries from the settings (m_nUserTab 3 reads "Tab3" and "List3"), other screens take
// the entries of their menu group. Codes the menu does not find are dropped.
void CScreenShellView::BuildTabList()
{
    m_arrTabList.clear();
    CMenuStore* menu = g_pApplication ? g_pApplication->GetMenu() : nullptr;
    if (!menu)
        return;
    if (m_pDocument->m_bFromUserTab) {
        const QString number = QString::number(m_pDocument->m_nUserTab);
        const QString section = QStringLiteral("UserTab");
        m_pDocument->m_strTitle =
            CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), section, QStringLiteral("Tab") + number);
        const QString list =
            CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), section, QStringLiteral("List") + number);
        for (const QString& entry : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // "code#further text"; entries without a code before the "#" are skipped.
            const qsizetype hash = entry.indexOf(QLatin1Char('#'));
            // "A12#Orders" has its hash at 3 and gives the code "A12"; "A12" gives -1 and
            // "#Orders" gives 0, so both are passed over.
            if (hash <= 0)
                continue;
            if (IMenuItemData* item = menu->FindScreen(entry.left(hash)))
                m_arrTabList.append(item);
        }
    } else if (CMenuGroup* group = m_pDocument->m_pMenuItem->GetGroup()) {
        menu->GetGroupItems(group, m_arrTabList);
    }
}

// Tabs are added in the order of m_arrTabList, one for each entry. OnTabSelChange uses the tab's
// index directly in that list, so the two must stay in step.
void CScreenShellView::CreateTabStrip()
{
    m_pTabStrip = new CActiveWindowTab(this);
    m_pTabStrip->setFont(m_Font);
    {
        const QSignalBlocker quiet(m_pTabStrip);
        for (IMenuItemData* item : std::as_const(m_arrTabList))
            m_pTabStrip->addTab(item->GetDisplayName());
    }
    m_pTabStrip->setGeometry(0, -1, width(), kTabStripHeight);
    m_pTabStrip->show();
    // Connected after the tabs are in: QTabBar makes the first added tab current, and that must
    // not start a switch.
    connect(m_pTabStrip, &QTabBar::currentChanged, this, [this](int index) { OnTabSelChange(index); });
}

void CScreenShellView::UpdateTabPainter()
{
    if (m_pTabStrip)
        m_pTabStrip->SetPainter(m_pForm ? m_pForm->GetSkinPainter() : nullptr);
}

int CScreenShellView::TabHeight() const
{
    return m_pTabStrip ? kTabHeight : 0;
}

// ---- the form

QWidget* CScreenShellView::FormWindow() const
{
    return m_pForm ? CCtrlBase::WidgetOf(m_pForm->GetFormHwnd()) : nullptr;
}

// Walks up the parents and stops at the first real window. The frame test comes first, so a frame
// that is itself a window is still found. Null means the view sits in another host, such as a
// dialog.
CChildFrame* CScreenShellView::GetParentFrame() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* frame = dynamic_cast<CChildFrame*>(w))
            return frame;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

IComDialog* CScreenShellView::FormDialog() const
{
    return m_pForm ? m_pForm->GetFormDlg() : nullptr;
}

// The document's ready form is moved into this view if there is one; otherwise the file at
// m_strFormPath is opened, which needs a menu item. With neither, m_pForm becomes null and nothing
// is fitted.
void CScreenShellView::OnInitialUpdate()
{
    CScreenShellDoc* document = m_pDocument.get();
    if (!document)
        return;
    if (!document->m_pReadyForm && document->m_pMenuItem) {
        IFormCtrl* form = g_pApplication
                              ? g_pApplication->OpenFormFile(GetSafeHwnd(), document->m_strFormPath, TRUE,
                                                             document->m_strArgument,
                                                             document->m_pMenuItem->GetScreenNo(), nullptr,
                                                             document->m_keepValues, 0)
                              : nullptr;
        if (!form) {
            AfxMessageBox(QStringLiteral("Unable to open screen.:") + document->m_strFormPath, MB_OK);
            return;
        }
        m_pForm = form;
        if (CChildFrame* frame = GetParentFrame()) {
            const QFileInfo file(ResolvePath(document->m_strFormPath));
            if (file.exists()) {
                const QDateTime written = file.lastModified().toLocalTime();
                frame->SetFileTimeText(written.toString(QStringLiteral("MM/dd/yyyy  HH:mm")));
            }
            frame->SetFormCtrlCached(form);
            frame->SetZoomLevel(this, form, 2, 0);
            frame->SetGroupFromMenu(form->GetFormGroup());
        }
    } else {
        m_pForm = document->m_pReadyForm;
        if (QWidget* formWindow = FormWindow()) {
            // setParent hides a widget, so show must follow it.
            formWindow->setParent(this);
            formWindow->show();
        }
    }
    UpdateTabPainter();
    if (m_pForm) {
        m_pForm->SetMenuItem(document->m_pMenuItem);
        m_pForm->SetKeepValue(CXmlNode());
        FitFrameToForm();
    }
}

void CScreenShellView::SetFormCtrl(IFormCtrl* form)
{
    m_pForm = form;
    UpdateTabPainter();
    if (form)
        FitFrameToForm();
}

// Sizes the view from the form's design. A design of 800 x 600 with strip and status bar gives a
// height of 656 at scale 1.0 (27 + 29 more) and 683 at 1.5, where the parts are cut to 40 and 43.
void CScreenShellView::AttachSizedForm(IFormCtrl* form)
{
    if (!form)
        return;
    const CRect design = form->GetDesignFormRect();
    int h = design.Height();
    if (m_pTabStrip)
        h += int(27 * dpiScale());
    if (form->GetShowStatusBar())
        h += int(29 * dpiScale());
    resize(design.Width(), h);
    m_pForm = form;
    UpdateTabPainter();
    // The resize above ran before m_pForm was set, and it brings no resize event when the size is
    // unchanged; this call places the new form in either case.
    OnSize(width(), height());
}

void CScreenShellView::FireLoadEvents()
{
    CCtrlBase* self = m_pForm ? m_pForm->FindControl(QString()) : nullptr;
    if (!self)
        return;
    self->InvokeOnLoadEvent();
    self->InvokeOnLoadAfterEvent();
}

void CScreenShellView::StoreDialogPosition(IComDialog* dialog)
{
    if (QDialog* window = dialog ? dialog->AsCDialog() : nullptr) {
        dialog->SetValueLong(QStringLiteral("Left"), window->frameGeometry().left());
        dialog->SetValueLong(QStringLiteral("Top"), window->frameGeometry().top());
    }
}

void CScreenShellView::SetFrameTitle(const QString& title)
{
    if (CChildFrame* frame = GetParentFrame())
        frame->setWindowTitle(title);
    else if (window() != this)
        window()->setWindowTitle(title);
}

// Replaces the form inside the same view. The host, a frame or a dialog, is locked and loses its
// pointer to the old form before that form is closed; then the new form is opened, handed to the
// host, fitted and sent its load events. If it fails to open, m_pForm stays null and the later
// steps test for that.
void CScreenShellView::OnTabSelChange(int index)
{
    if (m_bCreating || !m_pTabStrip || index < 0 || index >= m_arrTabList.size())
        return;
    IMenuItemData* entry = m_arrTabList.at(index);
    if (entry == m_pDocument->m_pMenuItem)
        return;
    // No return may be added between here and the end: the mouse grab, the stopped updates and the
    // lock flag are undone only there. The answer is kept so that the release matches the grab.
    const bool captured = isVisible();
    if (captured)
        grabMouse();
    setUpdatesEnabled(false);

    CChildFrame* frame = GetParentFrame();
    // The dialog is reached through m_pForm, so it is fetched before the form is closed and the
    // pointer cleared.
    IComDialog* dialog = nullptr;
    if (frame) {
        *frame->GetLockFlag() = 1;
        frame->SetFormReloading(1);
        frame->SetFormCtrlCached(nullptr);
    } else if ((dialog = FormDialog())) {
        *dialog->GetLockFlag() = 1;
        StoreDialogPosition(dialog);
        dialog->SetValuePtr(QStringLiteral("Form"), nullptr);
    }
    if (m_pForm && g_pApplication)
        g_pApplication->CloseForm(m_pForm);
    // Cleared at once, so that a resize or paint arriving before the new form is set finds no form
    // rather than a closed one.
    m_pForm = nullptr;
    ResetMsgCombo();
    if (m_pMsgCombo)
        m_pMsgCombo->update();

    m_pDocument->m_strFormPath = QStringLiteral("%1/%2").arg(
        CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Form")), entry->GetFormFile());
    m_pDocument->m_pMenuItem = entry;
    IFormCtrl* form = g_pApplication ? g_pApplication->OpenFormFile(GetSafeHwnd(), m_pDocument->m_strFormPath, TRUE,
                                                                    QString(), entry->GetScreenNo(), nullptr,
                                                                    CXmlNode(), 1)
                                     : nullptr;
    if (form) {
        if (m_zoom != 1.0)
            form->SetZoomRate(m_zoom);
        form->SetMenuItem(entry);
        form->SetIsTabScreen(1);
    }
    m_pForm = form;
    UpdateTabPainter();
    if (frame) {
        frame->SetFormReloading(0);
        frame->SetFormCtrlCached(form);
    } else if (dialog) {
        if (form)
            form->SetFormDlg(dialog);
        StoreDialogPosition(dialog);
        dialog->SetValuePtr(QStringLiteral("Form"), form);
    }
    if (m_nCollectNo < 0)
        SetFrameTitle(entry->GetDisplayName());
    FitFrameToForm();
    FireLoadEvents();

    setUpdatesEnabled(true);
    update();
    if (m_pForm)
        m_pForm->GoFirstTab();
    if (captured)
        releaseMouse();
    if (frame)
        *frame->GetLockFlag() = 0;
    else if (dialog)
        *dialog->GetLockFlag() = 0;
}

// ---- layout

void CScreenShellView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnSize(event->size().width(), event->size().height());
}

QRect CScreenShellView::FormRectFor(int cx, int cy) const
{
    const double dpi = dpiScale();
    const int bottom = m_pForm && m_pForm->GetShowStatusBar() ? int(cy - (4 * dpi + 25) * dpi)
                                                              : int(cy - (4 * dpi - 4));
    return CRect(0, TabHeight(), cx, bottom).ToQRect();
}

// Goes from the view's size to the form, the reverse of FitFrameToForm, whose resizing of the host
// comes back here through resizeEvent. Without a form only the strip is stretched.
void CScreenShellView::OnSize(int cx, int cy)
{
    if (m_pTabStrip)
        m_pTabStrip->setGeometry(0, -1, cx, kTabStripHeight);
    if (!m_pForm)
        return;
    const double dpi = dpiScale();
    if (m_pMsgCombo) {
        const int comboHeight = int(26 * dpi);
        m_pMsgCombo->setGeometry(0, int(cy - 26 * dpi), cx, comboHeight);
        m_pMsgCombo->setFont(m_Font);
        m_pMsgCombo->setVisible(m_pForm->GetShowStatusBar() != 0);
    }
    const QRect formRect = FormRectFor(cx, cy);
    // The design rectangle is written only while its top disagrees with the tab height; other
    // resizes just move the form's window.
    if (m_pForm->GetDesignFormRect().top != TabHeight()) {
        const CRect design(formRect);
        m_pForm->SetFormDesignRect(&design);
    }
    if (QWidget* formWindow = FormWindow())
        formWindow->setGeometry(formRect);
}

void CScreenShellView::KeepFormBelowTabStrip()
{
    QWidget* formWindow = FormWindow();
    if (m_pTabStrip && formWindow && formWindow->y() != kTabHeight)
        formWindow->move(formWindow->x(), kTabHeight);
}

// Goes from the form's size to the host's, so the form's window must have its size before the
// call. The host is the frame if there is one, else the enclosing window; a view that is its own
// window is not resized.
void CScreenShellView::FitFrameToForm()
{
    QWidget* formWindow = FormWindow();
    if (!m_pForm || !formWindow)
        return;
    const int w = formWindow->width();
    const int h = formWindow->height();
    if (m_pTabStrip) {
        const CRect below(0, kTabHeight, w, kTabHeight + h);
        if (m_pForm->GetDesignFormRect().top != kTabHeight)
            m_pForm->SetFormDesignRect(&below);
        formWindow->setGeometry(below.ToQRect());
        m_pTabStrip->setGeometry(0, 0, w, kTabHeight);
    }

    CChildFrame* frame = GetParentFrame();
    QWidget* host = frame ? static_cast<QWidget*>(frame) : window();
    if (!host || host == this)
        return;
    const double dpi = dpiScale();
    const int caption = int(28 * dpi);
    // At scale 1.0 a form of 800 x 600 gives a width of 810. The height is 632 for the bare form,
    // 660 with a strip, 661 with a status bar and 689 with both.
    const int frameWidth = w + 10;
    int frameHeight = 0;
    if (!m_pForm->GetShowStatusBar())
        frameHeight = m_pTabStrip ? h + caption + 32 : h + caption + 4;
    else
        frameHeight = m_pTabStrip ? int(h + caption + 28 + 33 * dpi) : int(h + caption + 33 * dpi);

    // The last saved place (on the screen) when the settings ask for it.
    QPoint topLeft = host->frameGeometry().topLeft();
    bool fromLastPos = false;
    // Both coordinates must be 0 or more: (0, 0) counts as a saved place, (-1, 40) does not.
    const CPoint& last = m_pForm->GetLastPos();
    if (CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                QStringLiteral("RunLastConfig")) == u"1"
        && last.x >= 0 && last.y >= 0) {
        topLeft = QPoint(last.x, last.y);
        fromLastPos = true;
    }
    if (frame) {
        // A maximized frame keeps its present size and place; it only learns the size to return to
        // when restored.
        if (frame->isMaximized()) {
            frame->SetRestoreSize(QSize(frameWidth, frameHeight));
            return;
        }
        // The saved place is in screen coordinates, but a child frame is placed relative to its
        // parent. Without the mapping it would be off by the parent's own place on the screen.
        QWidget* client = frame->parentWidget();
        if (fromLastPos && client)
            topLeft = client->mapFromGlobal(topLeft);
        else if (!fromLastPos)
            topLeft = frame->pos();
        frame->setGeometry(topLeft.x(), topLeft.y(), frameWidth, frameHeight);
    } else {
        if (fromLastPos)
            host->move(topLeft);
        host->resize(frameWidth, frameHeight);
        host->raise();
    }
}

// ---- status lines

LRESULT CScreenShellView::OnStatusMessage(WPARAM wParam, LPARAM lParam)
{
    // The text is the sender's: copied before the sender is let go.
    const auto* raw = reinterpret_cast<const char16_t*>(wParam);
    const QString text = raw ? QString::fromUtf16(raw) : QString();
    // From here the sender may free or reuse its buffer, so only the copy is used below.
    ReplyMessage(1);
    if (!m_pForm)
        return 0;
    const QString line = CComboBoxMsg::TimedLine(text, I18NScreen(QStringLiteral("Successfully processed")));
    if (!m_pMsgCombo)
        return 0;
    // Only the low byte of lParam is passed on. The line goes to the combo even when the form
    // shows no status bar; the last argument tells it so.
    m_pMsgCombo->AddMessage(line, char(lParam), m_pForm->GetShowStatusBar() != 0);
    return 1;
}

void CScreenShellView::ReloadComboTheme()
{
    if (m_pMsgCombo)
        m_pMsgCombo->RefreshTheme();
    if (m_pTabStrip)
        m_pTabStrip->RefreshTheme();
}

// ---- background and focus

void CScreenShellView::paintEvent(QPaintEvent*)
{
    if (!m_pForm)
        return;
    // The form's colour wherever the form, the tab strip and the combo leave room.
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromRef(m_pForm->GetBackColor()));
}

// Focus that reaches the view by Tab or click is handed on to the form's window, unless the view
// is hidden or disabled.
void CScreenShellView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    QWidget* formWindow = FormWindow();
    if (formWindow && isVisible() && isEnabled())
        formWindow->setFocus();
}

// On leaving, the focused widget is noted only if it lies inside the form's window; otherwise an
// earlier note stays. On return the focus is given back first, then the main frame is told which
// child frame is active.
void CScreenShellView::OnActivateView(bool active)
{
    QWidget* formWindow = FormWindow();
    if (!active) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && formWindow && formWindow->isAncestorOf(focus))
            m_pSavedFocus = focus;
        return;
    }
    if (m_pSavedFocus)
        m_pSavedFocus->setFocus();
    CChildFrame* frame = GetParentFrame();
    CMainFrame* main = frame ? frame->GetMainFrame() : nullptr;
    if (main)
        SendMessage(main->GetSafeHwnd(), WM_SHELL_SHOW_PAGE, 0, LPARAM(frame->GetSafeHwnd()));
}

// ---- window procedure

LRESULT CScreenShellView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kWmStatusText:
        return OnStatusMessage(wParam, lParam);
    case kWmViewZoomChanged:
        FitFrameToForm();
        return 1;
    case kWmSetPicturePrint:
        m_bPicturePrint = wParam ? 1 : 0;
        return 1;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return 0;
    default:
        return DefWindowProc(GetSafeHwnd(), message, wParam, lParam);
    }
}

// An id not listed here is ignored, yet WindowProc still answers 0 and does not pass the message
// to DefWindowProc.
void CScreenShellView::OnCommand(UINT id)
{
    switch (id) {
    case ID_FILE_PRINT:
        OnFilePrint();
        break;
    case ID_FILE_PRINT_DIRECT:
        OnFilePrintDirect();
        break;
    case ID_FILE_PRINT_PREVIEW:
        OnFilePrintPreview();
        break;
    case ID_FILE_PRINT_SCREEN:
        OnFilePrintScreen();
        break;
    default:
        break;
    }
}
