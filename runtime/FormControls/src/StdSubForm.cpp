// The sub-form control: window, tabs, the hosted form and its switching.
#include "FormControls/StdSubForm.h"

#include "CommonKit/ContextMenu.h"
#include "CommonKit/UtilFunc.h"
#include "CommonKit/XMLData.h"
#include "CommonKit/XmlNode.h"
#include "CtrlWindowOps.h"
#include "HostedScreen.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "RuntimeInterfaces/IScript.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QPainter>
#include <QPaintEvent>
#include <QTabBar>
#include <QWidget>

using namespace formcontrols;

namespace {

constexpr const char* kSubFormLogSource = "StdSubForm";
// The tab row's height and the top of a form below it, before zoom.
constexpr int kSubFormTabHeight = 26;
// At zoom 1 this leaves a gap of 5 between the bottom of the tab row at 26 and the hosted form.
constexpr int kSubFormFormTop = 31;
// The context-menu command that edits the list.
constexpr int kAddFormCommand = 10;
const QString kLinkFormDialog = QStringLiteral("Runtime.LinkFormDlg.1");

// The tab row: the bar keeps the tabs and takes the clicks, the control draws it with the
// skin painter.
class CSubFormTabs : public QTabBar {
public:
    CSubFormTabs(CStdSubForm* ctrl, QWidget* parent) : QTabBar(parent), m_pCtrl(ctrl) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_pCtrl->DrawTabs(&painter, this);
    }

private:
    // Not owned. The control deletes its window, and this bar with it, in its own destructor, so
    // the pointer stays valid for the life of the bar.
    CStdSubForm* m_pCtrl;
};

// The window of a sub-form: the tab row at the top and the hosted form's window below it.
class CSubFormWindow : public QWidget {
public:
    CSubFormWindow(CStdSubForm* ctrl, QWidget* parent) : QWidget(parent), m_pCtrl(ctrl)
    {
        tabs = new CSubFormTabs(ctrl, this);
        tabs->setDrawBase(false);
        tabs->setExpanding(false);
        // A change of tab by the user ends up in CStdSubForm::OnSelChange. Filling and clearing
        // the bar raise the same signal, which the flag holds back.
        QObject::connect(tabs, &QTabBar::currentChanged, this, [this](int index) {
            if (!m_bBuilding)
                m_pCtrl->OnSelChange(index);
        });
    }

    QTabBar* tabs = nullptr;
    // Set while the control rebuilds its tabs: no switch follows.
    bool m_bBuilding = false;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        m_pCtrl->m_bInSize = 1;
        m_pCtrl->m_bInSize = 0;
        // The first resize can arrive before Create has stored the window; PlaceSubForm then
        // returns without doing anything.
        m_pCtrl->PlaceSubForm();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_pCtrl->m_arrColors[7].GetQColor());
    }

private:
    CStdSubForm* m_pCtrl;
};

// The unchecked cast holds because Create stores nothing but a CSubFormWindow in m_pWindow.
// Anything else put there would break every use of the tab bar.
CSubFormWindow* SubFormWindowOf(QWidget* window)
{
    return static_cast<CSubFormWindow*>(window);
}

} // namespace

CStdSubForm::CStdSubForm()
{
    DefineClass(QStringLiteral("{1E19B56B-AF86-41f3-B8C9-5357A3C5D40A}"), QStringLiteral("Standard.SubForm.1"));
    m_nDefWidth = 300;
    m_nDefHeight = 300;
    m_bIgnoreRMenu = 1;
    // By index, as the drawing uses them: 1 is the current tab's text, 3 the outline and 4 the
    // text of the other tabs, 5 the fill behind the row, 6 the line under it and 7 the background.
    const int colorIds[8] = {2, 108, 9, 109, 10, 2, 107, 2};
    for (int i = 0; i < 8; ++i)
        m_arrColors[i].FromID(colorIds[i]);
}

CStdSubForm::~CStdSubForm()
{
    IFormCtrl* form = m_pSubForm;
    // The member is cleared before the form is closed, so code reached during the closing no
    // longer finds it. The window goes last, because the hosted form's window stands inside it.
    m_pSubForm = nullptr;
    CloseHostedForm(form);
    DeleteWindow();
}

void CStdSubForm::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    using C = CStdSubForm;
    const QString look = QStringLiteral("Appearance");
    AddProperty("CurItem", look, "s", 1, &C::getCurItem, &C::setCurItem, I18NScreen(QStringLiteral("Current Index")));
    AddProperty("FormList", look, "s", 1, &C::getFormList, &C::setFormList, I18NScreen(QStringLiteral("Form file list")));
    AddProperty("Border", look, "b", 2, &C::getBorder, &C::setBorder, I18NScreen(QStringLiteral("Border")));
    AddProperty("ShowTab", look, "b", 2, &C::getShowTab, &C::setShowTab,
                I18NScreen(QStringLiteral("Show/Hide Tab Control")));
    AddProperty("GlobalTabStop", look, "b", 2, &C::getGlobalTabStop, &C::setGlobalTabStop,
                I18NScreen(QStringLiteral("Border")));
    // In the argument strings the letters before the bar are required and those after it optional:
    // LoadForm takes a file and may take an argument.
    AddMethod("LoadForm", "(strFormFile[,strArg])", "s|s", &C::fnLoadForm, I18NScreen(QStringLiteral("Load Form File")));
    AddMethod("LoadFormArray", "(strFormFiles)", "s", &C::fnLoadFormArray,
              I18NScreen(QStringLiteral("Load Form File list")));
    AddMethod("LoadFormFromTrCode", "(strTrCode)", "s", &C::fnLoadFormFromTrCode,
              I18NScreen(QStringLiteral("Load Form File From TrCode")));
    AddMethod("GetModule", "()", "", &C::fnGetModule, I18NScreen(QStringLiteral("Get SubForm Script Module")));
    AddMethod("SendToChild", "(strKey, strArg)", "ss", &C::fnSendToChild,
              I18NScreen(QStringLiteral("Send Message To child")));
    AddMethod("SetTab2LineColor", "(nColor", "i", &C::fnSetTab2LineColor, I18NScreen(QStringLiteral("SetTab2LineColor")));
    AddEvent("OnMessageFromChild", "(self, strKey, strArg)",
             I18NScreen(QStringLiteral("Invoked when child form send message")));
}

// ---- window

QTabBar* CStdSubForm::TabBar() const
{
    // Null as long as there is no window, so callers have to test the result.
    return m_pWindow ? SubFormWindowOf(m_pWindow.data())->tabs : nullptr;
}

void CStdSubForm::DeleteWindow()
{
    // The control is detached before the window is destroyed, and the pointer is cleared
    // afterwards so that later calls see no window.
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdSubForm::Create(HWND parent, IFormCtrl* form, int id)
{
    // Create may be called again: an old window is removed first. The form list is kept and the
    // tabs are rebuilt from it.
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kSubFormLogSource);
    if (!holder)
        return 0;
    auto* window = new CSubFormWindow(this, holder);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::NoFocus);
    // Stored before the tabs and the form are made, since CreateTabItems and CreateSubForm both
    // return at once without a window.
    m_pWindow = window;
    AttachWindow(window, this);
    ApplyFont(window, m_ZoomFont);
    // The tabs come before the form: building them can correct m_nCurItem, which CreateSubForm
    // uses to pick the screen.
    CreateTabItems();
    CreateSubForm();
    // Outside run mode a hidden control is still shown.
    window->setVisible(m_bShow || !IsRunMode());
    return 1;
}

LRESULT CStdSubForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Erasing is reported as done, because the window fills its own background in paintEvent.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

int CStdSubForm::TabTop()
{
    int top = kSubFormFormTop;
    if (m_pFormCtrl)
        m_pFormCtrl->AdjustZoom(top, 'y');
    return top;
}

// Lays out the tab row and the hosted form from the window's size. It depends on the tab count and
// on m_pSubForm, so it is called after either changes as well as on a resize.
void CStdSubForm::PlaceSubForm()
{
    QWidget* window = m_pWindow.data();
    QTabBar* tabs = TabBar();
    if (!window || !tabs)
        return;
    int tabHeight = kSubFormTabHeight;
    if (m_pFormCtrl)
        m_pFormCtrl->AdjustZoom(tabHeight, 'y');
    tabs->setGeometry(0, 0, window->width(), tabHeight);
    tabs->setVisible(m_bShowTab && tabs->count() > 0);
    // Without a hosted form only the tab row is placed.
    QWidget* formWindow = HostedWindow(m_pSubForm);
    if (!formWindow)
        return;
    CRect place(0, 0, window->width(), window->height());
    if (m_bShowTab && tabs->count() > 0)
        place.top = TabTop();
    // The border takes one pixel at the left, right and bottom. With a window of 300 by 200, tabs
    // shown and no zoom, the form lies from 1, 31 to 299, 199.
    if (m_bBorder) {
        place.left += 1;
        place.right -= 1;
        place.bottom -= 1;
    }
    formWindow->setGeometry(place.ToQRect());
}

// ---- the tab row

void CStdSubForm::DrawTabs(QPainter* dc, QTabBar* tabs)
{
    const CRect client(0, 0, tabs->width(), tabs->height());
    FillSolidRect(dc, client, m_arrColors[7]);
    if (tabs->count() == 0 || m_arrFormList.isEmpty())
        return;
    for (int i = 0; i < tabs->count(); ++i) {
        CRect r(tabs->tabRect(i));
        // The tab ends two pixels early, which leaves room for the line at the foot of the row.
        r.bottom -= 2;
        // The fill behind the tabs and the line below them are drawn once, with the first tab and
        // before it, so every tab is painted over them. The fill reaches from the first tab to the
        // right end of the row.
        if (i == 0) {
            CRect head(r.left - 2, r.top, client.right, r.bottom);
            if (m_pSkinPainter)
                m_pSkinPainter->DrawTabHead(dc, &head, m_arrColors[5], 0);
            else
                FillSolidRect(dc, head, m_arrColors[5]);
            dc->save();
            dc->setPen(MakePen(PS_SOLID, 2, m_arrColors[6]));
            LineSegment(dc, client.left - 1, r.bottom - 1, client.right, r.bottom - 1);
            dc->restore();
        }
        DrawItem(dc, tabs, i, r);
    }
}

void CStdSubForm::DrawItem(QPainter* dc, QTabBar* tabs, int index, CRect rect)
{
    const QString text = tabs->tabText(index);
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    dc->save();
    dc->setFont(m_ZoomFont.GetFont());
    // Takes its rectangle by value, because the skin painter and DrawText are given a pointer to
    // it and the caller goes on using its own.
    const auto drawText = [&](CRect where) {
        if (m_pSkinPainter)
            m_pSkinPainter->DrawTextTransparent(dc, &where, text, int(format), 0);
        else
            DrawText(dc, text, &where, format);
    };
    if (index == tabs->currentIndex()) {
        // The current tab is filled with the parent form's background colour, or with the row's
        // own background when there is no parent form.
        const COLORREF formBack = m_pFormCtrl ? m_pFormCtrl->GetBackColor() : COLORREF(m_arrColors[7]);
        if (m_pSkinPainter)
            m_pSkinPainter->DrawTabEx(dc, &rect, formBack, m_arrColors[6], m_arrColors[2], 0);
        else
            FillSolidRect(dc, rect, formBack);
        SetTextColor(dc, m_arrColors[1]);
        drawText(rect);
        // Once more a pixel to the right: the current tab's text stands out bold.
        CRect bold = rect;
        bold.OffsetRect(1, 0);
        drawText(bold);
    } else {
        // The other tabs get an outline on three sides, right, top and left; the bottom is left to
        // the line below the row.
        dc->setPen(MakePen(PS_SOLID, 1, m_arrColors[3]));
        LineSegment(dc, rect.right, rect.bottom, rect.right, rect.top);
        LineSegment(dc, rect.right, rect.top, rect.left, rect.top);
        LineSegment(dc, rect.left, rect.top, rect.left, rect.bottom);
        SetTextColor(dc, m_arrColors[4]);
        drawText(rect);
    }
    dc->restore();
}

// ---- tabs and screens

QString CStdSubForm::TitleOf(int index)
{
    // A title given in the list wins. Otherwise the title from the menu is used, and failing that
    // the entry itself.
    if (index < m_arrTitles.size())
        return m_arrTitles.at(index);
    const QString entry = m_arrFormList.value(index);
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    const HostedScreen screen = ResolveHostedScreen(application, entry);
    return screen.inMenu && !screen.title.isEmpty() ? screen.title : entry;
}

void CStdSubForm::CreateTabItems()
{
    QTabBar* tabs = TabBar();
    if (!tabs)
        return;
    auto* window = SubFormWindowOf(m_pWindow.data());
    // Removing, adding and selecting tabs all raise currentChanged. With the flag set these do not
    // load a form; the callers do that once with CreateSubForm.
    window->m_bBuilding = true;
    while (tabs->count() > 0)
        tabs->removeTab(0);
    if (m_bShowTab) {
        for (int i = 0; i < m_arrFormList.size(); ++i)
            tabs->addTab(QStringLiteral(" %1 ").arg(TitleOf(i)));
        if (m_nCurItem >= 0 && m_nCurItem < m_arrFormList.size())
            tabs->setCurrentIndex(m_nCurItem);
        // Takes over what the bar really selected: an index outside the list is replaced by the
        // bar's own choice, and an empty bar gives -1. With the tabs switched off m_nCurItem is
        // left alone.
        m_nCurItem = tabs->currentIndex();
    }
    window->m_bBuilding = false;
    // Whether the row is visible depends on the tab count, so the layout follows the rebuild.
    PlaceSubForm();
}

void CStdSubForm::FireLoadEvents(IFormCtrl* form)
{
    CCtrlBase* self = form ? form->FindControl(QString()) : nullptr;
    if (!self)
        return;
    // The order matters to scripts: the load event runs first, then the form is shown and redrawn,
    // and the after-load event finds it on screen.
    self->InvokeOnLoadEvent();
    if (QWidget* window = HostedWindow(form))
        ShowAndRedraw(window, 1);
    self->InvokeOnLoadAfterEvent();
}

void CStdSubForm::ReplaceSubForm(IFormCtrl* form)
{
    // The old form is remembered and closed only at the end, when the new one is in place. A null
    // form is allowed: it closes the old one and leaves the control empty.
    IFormCtrl* previous = m_pSubForm;
    m_pSubForm = form;
    if (form) {
        IFormCtrl* top = m_pFormCtrl ? m_pFormCtrl->GetTopParent() : nullptr;
        // The hosted form takes the code of the topmost parent before its load events run, so
        // scripts in those events already find it.
        if (top && top != form)
            form->SetTrCode(top->GetTrCode());
        // PlaceSubForm works on m_pSubForm, which is why the member is set above.
        PlaceSubForm();
        if (QWidget* window = HostedWindow(form))
            window->show();
        // While m_bLoading is set the form is placed and shown, but its load events are not fired
        // from here.
        if (!m_bLoading)
            FireLoadEvents(form);
    }
    // Passing the form already hosted must not close it.
    if (previous && previous != form)
        CloseHostedForm(previous);
}

void CStdSubForm::CreateSubForm()
{
    // An index outside the list or a missing window ends the call with the present form untouched.
    if (m_nCurItem < 0 || m_nCurItem >= m_arrFormList.size() || !m_pWindow)
        return;
    if (QWidget* window = HostedWindow(m_pSubForm))
        window->hide();
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    const HostedScreen screen = ResolveHostedScreen(application, m_arrFormList.at(m_nCurItem));
    CLog::SetInfo(__LINE__, kSubFormLogSource, CLog::LOG_INFO);
    CLog::Log("Start - CreateSubForm(%s", screen.path);
    // A screen that does not open leaves the previous form hidden where it was.
    if (IFormCtrl* form = OpenHostedScreen(*this, screen, QString(), 0))
        ReplaceSubForm(form);
}

void CStdSubForm::LoadFormArray(const QString& list, int)
{
    // The list is comma-separated, each entry a file with an optional title after a bar.
    // "a|Orders,b|Prices" gives two entries and two titles; a plain "a" gives one entry, and its
    // title comes from TitleOf.
    const QStringList pieces = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (pieces.isEmpty()) {
        // An empty list closes what is there; when the list is already empty nothing happens, not
        // even a rebuild of the tabs.
        if (!m_arrFormList.isEmpty()) {
            m_arrFormList.clear();
            m_arrTitles.clear();
            m_nCurItem = -1;
            CreateTabItems();
            IFormCtrl* form = m_pSubForm;
            // Cleared before closing, as in the destructor, so nothing reached from the closing
            // can use the old form.
            m_pSubForm = nullptr;
            CloseHostedForm(form);
        }
        return;
    }
    // The row appears only for two or more entries, whatever ShowTab was before.
    m_bShowTab = pieces.size() > 1 ? 1 : 0;
    m_arrFormList.clear();
    m_arrTitles.clear();
    for (const QString& piece : pieces) {
        const QStringList parts = piece.split(QLatin1Char('|'));
        m_arrFormList.append(parts.at(0).trimmed());
        if (parts.size() > 1)
            m_arrTitles.append(parts.at(1));
    }
    m_nCurItem = 0;
    // Without a window the list is only stored; Create later builds the tabs and opens the first
    // form from it.
    if (m_pWindow) {
        CreateTabItems();
        CreateSubForm();
    }
}

// Opens a file directly from the form directory, past the menu lookup. The list and the selected
// tab stay as they are, so the form shown need not match the current tab.
int CStdSubForm::LoadForm(const QString& file, const QString& argument)
{
    if (!m_pWindow)
        return 0;
    HostedScreen screen;
    screen.path = CMemoryImpl::GetFormDir() + QLatin1Char('/') + file;
    IFormCtrl* form = OpenHostedScreen(*this, screen, argument, 0);
    if (QWidget* window = HostedWindow(m_pSubForm))
        window->hide();
    // Unlike CreateSubForm, this passes on a null form too: when the file does not open, the
    // previous form is closed.
    ReplaceSubForm(form);
    if (form)
        form->GoFirstTab();
    return 1;
}

// Opens a screen by its menu code, leaving the list and the selected tab alone. The result is 1
// only when a form was opened.
int CStdSubForm::LoadFormFromTrCode(const QString& trCode)
{
    if (!m_pWindow)
        return 0;
    m_pWindow->hide();
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    const HostedScreen screen = ResolveHostedScreen(application, trCode);
    if (!screen.inMenu)
        return 0;
    IFormCtrl* form = OpenHostedScreen(*this, screen, QString(), 1);
    if (QWidget* window = HostedWindow(m_pSubForm))
        window->hide();
    ReplaceSubForm(form);
    m_pWindow->show();
    return form ? 1 : 0;
}

void CStdSubForm::OnSelChange(int index)
{
    IFormFrame* frame = nullptr;
    if (m_pFormCtrl)
        m_pFormCtrl->GetTopMostParent(&frame);
    int* lock = frame ? frame->GetLockFlag() : nullptr;
    // The frame's lock flag is saved and later put back, not simply cleared, so a lock already
    // held by an outer caller survives this switch.
    const int locked = lock ? *lock : 0;
    if (lock)
        *lock = 1;
    // A repeated index or the -1 of an empty bar loads nothing.
    if (index != m_nCurItem && index >= 0) {
        // Set before CreateSubForm, which reads the screen to open from it.
        m_nCurItem = index;
        m_bSwitching = 1;
        if (m_pFormCtrl)
            m_pFormCtrl->SetWaitCursor();
        // Painting is held back so the gap between hiding the old form and placing the new one is
        // not seen.
        if (m_pWindow)
            m_pWindow->setUpdatesEnabled(false);
        CreateSubForm();
        if (m_pFormCtrl)
            m_pFormCtrl->ReleaseWaitCursor();
        m_bSwitching = 0;
        // Tested again, because the load events of the new form have run in between. Updates must
        // be on before the redraw, since Qt does not paint a widget while they are off.
        if (m_pWindow) {
            m_pWindow->setUpdatesEnabled(true);
            ShowAndRedraw(m_pWindow.data(), 1);
        }
    }
    if (lock)
        *lock = locked;
}

void CStdSubForm::fnAddForm(int, const QString&, const CPoint&)
{
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    IComDialog* dialog = application ? application->CreateDialogByType(kLinkFormDialog, 0, m_pWindow.data()) : nullptr;
    if (!dialog)
        return;
    // The dialog works on a copy through a pointer, so leaving it with any result but 1 keeps the
    // present list. The copy has to live until DoModalDlg returns.
    QStringList list = m_arrFormList;
    // The dialog knows its values by these names whatever the language of the screen.
    dialog->SetValuePtr(QStringLiteral("Application"), application);
    dialog->SetValuePtr(QStringLiteral("Array"), &list);
    if (dialog->DoModalDlg(m_pFormCtrl) == 1) {
        m_arrFormList = list;
        // The old titles belong to the old entries. With none left, TitleOf takes the names from
        // the menu or from the entries.
        m_arrTitles.clear();
        // Tabs exactly when there is more than one screen, as a list text gives them.
        m_bShowTab = list.size() > 1 ? 1 : 0;
        m_nCurItem = 0;
        CreateTabItems();
        CreateSubForm();
    }
    // Reached whether the list was accepted or not, so the dialog is released either way.
    application->DestroyDialogByType(kLinkFormDialog, dialog, 0);
}
