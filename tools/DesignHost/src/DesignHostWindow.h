#pragma once

#include "RuntimeInterfaces/IGrapperListener.h"
#include "platform/Window.h"

#include <QMainWindow>

class IApplication;
class IControlGrapperWnd;
class IFormCtrl;
class QLabel;
class QListWidget;

// The host's frame: the palette of the registry's control types at the left, the design
// view with the form in the middle, the selection and modified state in the status bar.
// It is the handle window's listener and forwards the form's input to it.
class CDesignHostWindow : public QMainWindow, public IGrapperListener, public IWindowProc {
public:
    explicit CDesignHostWindow(IApplication* application);
    ~CDesignHostWindow() override;

    // Opens the form file in its design variant; false when it cannot be opened.
    bool OpenForm(const QString& path);
    IFormCtrl* Form() const { return m_pForm; }
    IApplication* Application() const { return m_pApplication; }
    QWidget* HandleWindow() const;
    // The form as a form file, through a temporary file.
    bool Save(const QString& path);
    // Pastes the control elements of an XML text (its document element's children).
    bool Paste(const QString& xml);
    // Offers the control templates of the template folder ("Directory" "Template") and
    // pastes the chosen one's controls; false when none was chosen or it cannot be read.
    bool PasteTemplate();
    // The palette entry of the type id; false for a type the registry does not have.
    bool ChooseTool(const QString& typeId);
    QString SelectionText() const;
    int IsModified() const;

    // ---- IGrapperListener
    void OnSelChanged(int moved) override;
    int GetCurTool() override;
    void SetCurTool(int tool) override;
    void OnControlsChanged(int changed) override;
    void OnModified() override;
    void AddEventHandler(CCtrlBase* control, const QString& controlName, const QString& eventName,
                         const QString& eventText) override;

    // The main window's messages: a save (1028) and the Enter key (1040).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateStatus();
    void PasteFromClipboard();

    IApplication* m_pApplication;
    IFormCtrl* m_pForm = nullptr;
    QString m_strPath;
    QWidget* m_pView = nullptr;
    QListWidget* m_pPalette = nullptr;
    QLabel* m_pSelection = nullptr;
    QLabel* m_pModified = nullptr;
    bool m_bModified = false;
    // The registry index of the chosen palette type; -1 the pointer.
    int m_nTool = -1;
    CWindowHandle m_handle;
};
