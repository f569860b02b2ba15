/*
 * Carries out the design form's menu commands for tab order, grid, guide lines and templates. The
 * handlers change state held by the handle window or its tracker and then repaint, since those
 * setters do not repaint by themselves. Dialogs come from the application by type name and go back
 * to it after use. Saving asks for a file name first and then tells the main window through
 * NotifySaved.
 */
#include "DesignerPanels/DesignFormContainer.h"

#include "DesignerPanels/DesignFileChooser.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"

#include <QWidget>

#include <cstdlib>

namespace {

const QString kPromptDialog = QStringLiteral("Runtime.PromptDialog.1");
const QString kGridDialog = QStringLiteral("Design.GridConfiguration.1");
// Tells the main window that a template or guide-line file was saved.
constexpr UINT kTemplateSavedMessage = WM_USER + 4;

} // namespace

// One handler serves three commands, told apart by id: two flip independent flags and repaint, the
// third asks for the next tab order number. Other ids do nothing.
void CDesignFormContainer::fnCFDrawExtra(int id, const QString&, const CPoint&)
{
    if (id == IdShowTabOrder || id == IdTabOrderDisplay) {
        if (id == IdShowTabOrder)
            m_wndGrapper.SetTabOrderMode(!m_wndGrapper.GetTabOrderMode());
        else
            m_wndGrapper.SetTabOrderDisplay(!m_wndGrapper.GetTabOrderDisplay());
        ReDraw();
        m_wndGrapper.Invalidate();
        return;
    }
    if (id != IdStartTabOrder)
        return;
    IApplication* application = GetApplication();
    IComDialog* dialog = application ? application->CreateDialogByType(kPromptDialog, 0, nullptr) : nullptr;
    if (!dialog)
        return;
    dialog->SetValueString(QStringLiteral("LABEL"), QStringLiteral("Start Order"));
    dialog->SetValueString(QStringLiteral("OLDVALUE"), QStringLiteral("10"));
    // An answer other than 1 leaves the next tab order as it was.
    if (dialog->DoModalDlg(this) == 1) {
        QString text;
        dialog->GetValueString(QString(), text);
        // Blanks, a sign, digits; no number gives 0.
        m_wndGrapper.SetNextTabOrder(std::atoi(text.toLatin1().constData()));
    }
    // Reached whatever the answer was, so a dialog that was created is handed back, under the type
    // name it was created with.
    application->DestroyDialogByType(kPromptDialog, dialog, 0);
}

void CDesignFormContainer::fnCFGridShowHide(int, const QString&, const CPoint&)
{
    // Without the overlay window the flag is left alone.
    if (!m_wndGrapper.GetWnd())
        return;
    m_wndGrapper.SetGridVisible(!m_wndGrapper.IsGridVisible());
    InvalidateForm();
}

void CDesignFormContainer::fnCFGridConfigure(int, const QString&, const CPoint&)
{
    IApplication* application = GetApplication();
    IComDialog* dialog = application ? application->CreateDialogByType(kGridDialog, 0, GetCtrlWindow()) : nullptr;
    if (!dialog)
        return;
    CMRectTracker& tracker = m_wndGrapper.GetTracker();
    dialog->SetValueLong(QStringLiteral("x"), tracker.GetGridX());
    dialog->SetValueLong(QStringLiteral("y"), tracker.GetGridY());
    if (dialog->DoModalDlg(this) == 1) {
        // Preset with the current steps, so a value the dialog leaves unwritten keeps its old
        // step.
        LONG x = tracker.GetGridX();
        LONG y = tracker.GetGridY();
        dialog->GetValueLong(QStringLiteral("x"), x);
        dialog->GetValueLong(QStringLiteral("y"), y);
        tracker.SetGridSize(x, y);
        InvalidateForm();
    }
    application->DestroyDialogByType(kGridDialog, dialog, 0);
}

void CDesignFormContainer::fnCFGuideLineShowHide(int, const QString&, const CPoint&)
{
    if (!m_wndGrapper.GetWnd())
        return;
    m_wndGrapper.SetGuideLinesVisible(!m_wndGrapper.IsGuideLinesVisible());
    InvalidateForm();
}

// Appends without looking for an equal value, so the same command run twice stores two entries.
// The visibility flag is not touched: a line added while guide lines are hidden does not bring
// them into view.
void CDesignFormContainer::AddGuideLine(bool vertical, int value)
{
    CMRectTracker& tracker = m_wndGrapper.GetTracker();
    (vertical ? tracker.m_arrVLines : tracker.m_arrHLines).append(value);
    InvalidateForm();
}

void CDesignFormContainer::fnCFGuideLineInsertVC(int, const QString&, const CPoint&)
{
    AddGuideLine(true, 0);
}

void CDesignFormContainer::fnCFGuideLineInsertVL(int, const QString&, const CPoint&)
{
    // The value is stored as it is, not as a pixel position; LinePosition works out where it falls
    // between two bounds. The left and top commands store 4, the right and bottom ones -4.
    AddGuideLine(true, 4);
}

void CDesignFormContainer::fnCFGuideLineInsertVR(int, const QString&, const CPoint&)
{
    AddGuideLine(true, -4);
}

void CDesignFormContainer::fnCFGuideLineInsertHC(int, const QString&, const CPoint&)
{
    AddGuideLine(false, 0);
}

void CDesignFormContainer::fnCFGuideLineInsertHT(int, const QString&, const CPoint&)
{
    AddGuideLine(false, 4);
}

void CDesignFormContainer::fnCFGuideLineInsertHB(int, const QString&, const CPoint&)
{
    AddGuideLine(false, -4);
}

void CDesignFormContainer::fnCFGuideLineRemoveAll(int, const QString&, const CPoint&)
{
    m_wndGrapper.GetTracker().RemoveAllGuideLines();
    InvalidateForm();
}

void CDesignFormContainer::fnCFGuideLineSave(int, const QString&, const CPoint&)
{
    // A cancelled question still tells the host; a file that could not be made does not.
    if (m_wndGrapper.GetTracker().SaveGuideLinesAs() >= 0)
        NotifySaved();
}

void CDesignFormContainer::NotifySaved()
{
    // Both parameters are 0, so the receiver learns neither the file's name nor its kind.
    SendMessage(MainWindowHandle(), kTemplateSavedMessage, 0, 0);
}

void CDesignFormContainer::fnCFSaveFormTemplate(int, const QString&, const CPoint&)
{
    SaveTemplate(TemplateFolder(QStringLiteral("Forms")), false);
}

void CDesignFormContainer::fnCFSaveControlTemplate(int, const QString&, const CPoint&)
{
    SaveTemplate(TemplateFolder(QStringLiteral("Controls")), true);
}

// Shared by both template commands; the flag picks the writer. A cancelled question ends here with
// nothing written or sent, unlike in fnCFGuideLineSave.
void CDesignFormContainer::SaveTemplate(const QString& folder, bool controls)
{
    const QString path = AskDesignSaveFile(folder);
    if (path.isEmpty())
        return;
    // The main window is told only after the writer returned true; a failed write ends without a
    // message to it.
    if (controls ? WriteControlTemplate(path) : WriteFormTemplate(path))
        NotifySaved();
}
