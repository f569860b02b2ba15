/*
 * Builds the frame around one design form and keeps its palette, status bar and form in step.
 * OpenForm opens the form inside the central view and registers the window as listener and event
 * filter on the form's handle window. From then on input and listener calls end in UpdateStatus,
 * which reads the selection and modified state afresh. The chosen palette row is kept in m_nTool,
 * which the form asks for through GetCurTool. Saving and pasting go straight to the form, and the
 * Tools menu gets a function that finds the selected data source.
 */
#include "DesignHostWindow.h"
#include "DesignHostTools.h"

#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "CtrlRegistry/CtrlInfo.h"
#include "DesignerPanels/ControlGrapperWnd.h"
#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IControlGrapperWnd.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/AtomicFile.h"
#include "platform/InputMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>

namespace {

// The main window hears of saved templates and of Enter over the selection.
constexpr UINT kSavedMessage = WM_USER + 4;
// WM_USER is 1024, which makes this message 1040 and the one above 1028.
constexpr UINT kEditTextMessage = WM_USER + 16;

// The window the form is opened in.
class CDesignView : public QWidget, public IWindowProc {
public:
    explicit CDesignView(QWidget* parent) : QWidget(parent)
    {
        setMinimumSize(640, 480);
        // Ties the widget to a window handle; OpenForm passes that handle on as the place where
        // the form is opened.
        m_handle.Create(this, this);
    }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }

private:
    CWindowHandle m_handle;
};

} // namespace

CDesignHostWindow::CDesignHostWindow(IApplication* application) : m_pApplication(application)
{
    setWindowTitle(QStringLiteral("Design Host"));
    auto* view = new CDesignView(this);
    m_pView = view;
    setCentralWidget(view);

    m_pPalette = new QListWidget;
    // Palette rows and registry indexes must stay equal, since the row of a clicked item becomes
    // m_nTool. A null registry entry therefore still gets a row, with an empty text: leaving it
    // out at index 3 would move type 4 to row 3. Without a registry array the palette stays empty.
    const QList<CCtrlInfo*>* factory = CCtrlFactory::GetCtrlFactoryArray();
    for (qsizetype i = 0; factory && i < factory->size(); ++i)
        m_pPalette->addItem(factory->at(i) ? factory->at(i)->m_strTypeId : QString());
    // The pointer until the user picks a type; the list's own current row follows the focus.
    connect(m_pPalette, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { m_nTool = m_pPalette->row(item); });
    auto* dock = new QDockWidget(QStringLiteral("Palette"), this);
    dock->setWidget(m_pPalette);
    addDockWidget(Qt::LeftDockWidgetArea, dock);

    m_pSelection = new QLabel;
    m_pModified = new QLabel;
    statusBar()->addWidget(m_pSelection, 1);
    statusBar()->addPermanentWidget(m_pModified);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Save"), QKeySequence::Save, [this] { Save(m_strPath); });
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Paste controls"), QKeySequence::Paste, [this] { PasteFromClipboard(); });
    edit->addAction(QStringLiteral("Paste &template..."), [this] {
        if (!PasteTemplate())
            statusBar()->showMessage(QStringLiteral("No template pasted"), 3000);
    });
    // Asked anew by the Tools menu when it opens and when its entry is clicked. Of several
    // selected data sources the first in selection order is taken; without a form or a handle
    // window the answer is null.
    AddDesignHostTools(this, application, [this]() -> CCtrlBase* {
        IControlGrapperWnd* grapper = m_pForm ? m_pForm->GetControlGrapperWnd() : nullptr;
        if (!grapper)
            return nullptr;
        for (CCtrlBase* control : grapper->GetSelection())
            if (control && control->AsDataSource())
                return control;
        return nullptr;
    });

    m_handle.Create(this, this);
    UpdateStatus();
}

CDesignHostWindow::~CDesignHostWindow()
{
    // The form lives in the view's window, and the view is a child that the base class deletes
    // after this body. Closing the form here lets it go while its window still exists.
    if (m_pForm && m_pApplication)
        m_pApplication->CloseForm(m_pForm);
}

bool CDesignHostWindow::OpenForm(const QString& path)
{
    m_strPath = path;
    auto* view = static_cast<CDesignView*>(m_pView);
    // A form without a handle window counts as a failure, yet m_pForm keeps it, so the destructor
    // still closes it.
    m_pForm = m_pApplication->OpenFormFile(view->hwnd(), path, FALSE, QString(), QString(), nullptr, CXmlNode(), 1);
    IControlGrapperWnd* grapper = m_pForm ? m_pForm->GetControlGrapperWnd() : nullptr;
    if (!grapper)
        return false;
    grapper->SetListener(this);
    // The filter lets this window see the mouse and key events of the handle window, which are the
    // cue to refresh the status.
    if (QWidget* window = grapper->GetWnd())
        window->installEventFilter(this);
    // Clears the dirty mark that loading may have left, before UpdateStatus reads it, so a freshly
    // opened form does not show as modified on that account.
    if (CCtrlBase* self = m_pForm->FindControl(QString()))
        self->SetDirty(0);
    UpdateStatus();
    return true;
}

QWidget* CDesignHostWindow::HandleWindow() const
{
    IControlGrapperWnd* grapper = m_pForm ? m_pForm->GetControlGrapperWnd() : nullptr;
    return grapper ? grapper->GetWnd() : nullptr;
}

bool CDesignHostWindow::eventFilter(QObject* watched, QEvent* event)
{
    IControlGrapperWnd* grapper = m_pForm ? m_pForm->GetControlGrapperWnd() : nullptr;
    // Events of other objects go to the base class, as does everything that arrives while there is
    // no form.
    if (!grapper || watched != grapper->GetWnd())
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
        // The handle window hands its input to the design form itself (and passes on what
        // an in-place control takes); the status follows once it has.
        QMetaObject::invokeMethod(this, [this] { UpdateStatus(); }, Qt::QueuedConnection);
        // False lets the event travel on to the handle window; true would swallow it, and the form
        // would get no input. As the refresh is queued, it runs after the form has dealt with the
        // event.
        return false;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

bool CDesignHostWindow::Save(const QString& path)
{
    if (!m_pForm || path.isEmpty())
        return false;
    CAtomicFile file(path);
    // The order matters: commit is reached only after opening and writing have both succeeded. On
    // a failure the function leaves before the flags below are cleared, so the form still counts
    // as modified.
    if (!file.open(QIODevice::WriteOnly) || !m_pForm->SavePlainText(file) || !file.commit())
        return false;
    // IsModified joins the form's own dirty mark with m_bModified, so both have to be cleared for
    // the status to go blank.
    if (CCtrlBase* self = m_pForm->FindControl(QString()))
        self->SetDirty(0);
    m_bModified = false;
    UpdateStatus();
    return true;
}

bool CDesignHostWindow::Paste(const QString& xml)
{
    CXmlParser parser;
    // Text that does not parse is turned down before the form is touched.
    if (!m_pForm || !parser.loadXML(xml))
        return false;
    m_pForm->PasteControls(parser.GetRoot());
    UpdateStatus();
    return true;
}

bool CDesignHostWindow::PasteTemplate()
{
    if (!m_pForm)
        return false;
    const QString type = QStringLiteral("Design.TemplateSelectDialog.1");
    IComDialog* dialog = m_pApplication->CreateDialogByType(type, 0, this);
    if (!dialog)
        return false;
    QString path;
    // 1 is the result taken as a choice. The path is fetched before the dialog is destroyed; with
    // another result it stays empty and the check further down returns false.
    if (dialog->DoModalDlg(nullptr) == 1)
        dialog->GetValueString(QString(), path);
    m_pApplication->DestroyDialogByType(type, dialog, 0);
    // A control template is a "UserControl" element of control elements, as the design
    // form saves the selection.
    CXmlParser parser;
    if (path.isEmpty() || !parser.Open(path))
        return false;
    m_pForm->PasteControls(parser.GetRoot());
    UpdateStatus();
    return true;
}

void CDesignHostWindow::PasteFromClipboard()
{
    if (!Paste(QApplication::clipboard()->text()))
        statusBar()->showMessage(QStringLiteral("The clipboard holds no control XML"), 3000);
}

bool CDesignHostWindow::ChooseTool(const QString& typeId)
{
    const QList<QListWidgetItem*> found = m_pPalette->findItems(typeId, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    m_pPalette->setCurrentItem(found.first());
    // Setting the current item from code does not send itemClicked, so the tool has to be stored
    // here as well. Without this line the palette would show the type while the form still got the
    // old tool.
    m_nTool = m_pPalette->row(found.first());
    return true;
}

QString CDesignHostWindow::SelectionText() const
{
    IControlGrapperWnd* grapper = m_pForm ? m_pForm->GetControlGrapperWnd() : nullptr;
    if (!grapper)
        return {};
    QStringList names;
    // Names are joined by blanks in selection order, and the form itself, which is found under the
    // empty name, appears as "<form>". Selected controls A and B give "A B"; an empty selection
    // gives an empty text.
    for (CCtrlBase* control : grapper->GetSelection())
        names.append(control == m_pForm->FindControl(QString()) ? QStringLiteral("<form>") : control->GetName());
    return names.join(QLatin1Char(' '));
}

int CDesignHostWindow::IsModified() const
{
    CCtrlBase* self = m_pForm ? m_pForm->FindControl(QString()) : nullptr;
    // Two sources count: changes reported through OnModified and the dirty mark of the form
    // itself. Either one is enough.
    return (m_bModified || (self && self->IsDirty())) ? 1 : 0;
}

void CDesignHostWindow::UpdateStatus()
{
    m_pSelection->setText(QStringLiteral("Selection: ") + SelectionText());
    m_pModified->setText(IsModified() ? QStringLiteral("Modified") : QString());
}

void CDesignHostWindow::OnSelChanged(int)
{
    UpdateStatus();
}

int CDesignHostWindow::GetCurTool()
{
    return m_nTool;
}

void CDesignHostWindow::SetCurTool(int tool)
{
    m_nTool = tool;
    // A negative tool is the pointer, so no palette row may stay highlighted.
    if (tool < 0)
        m_pPalette->clearSelection();
}

void CDesignHostWindow::OnControlsChanged(int)
{
    UpdateStatus();
}

void CDesignHostWindow::OnModified()
{
    // Stays set until a Save succeeds; undoing a change by hand does not reset it.
    m_bModified = true;
    UpdateStatus();
}

void CDesignHostWindow::AddEventHandler(CCtrlBase*, const QString& controlName, const QString& eventName,
                                        const QString&)
{
    // No script editor here: the handler is only named.
    statusBar()->showMessage(QStringLiteral("Event handler %1_%2").arg(controlName, eventName), 3000);
}

LRESULT CDesignHostWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kSavedMessage)
        statusBar()->showMessage(QStringLiteral("Saved"), 3000);
    else if (message == kEditTextMessage)
        statusBar()->showMessage(QStringLiteral("No property editor in this host"), 3000);
    // The two messages handled above are passed on as well; the status text is an addition to the
    // default handling.
    return DefWindowProc(m_handle.Get(), message, wParam, lParam);
}
