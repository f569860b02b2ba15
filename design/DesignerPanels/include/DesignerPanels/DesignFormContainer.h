#pragma once

#include "DesignerPanels/ControlGrapperWnd.h"
#include "FormContainers/StdFormContainer.h"
#include "platform/Export.h"

class CContextMenu;
class CTypeImpl;
class QPainter;

// A screen opened for editing: the same form file and controls as at run time, with the
// script switched off, a dot grid, guide lines and a frame painted, and the handle window
// (CControlGrapperWnd) laid over the form as its sibling. Made by CreateDesignForm and
// freed only by DestroyDesignForm.
class KAVRA_EXPORT CDesignFormContainer : public CStdFormContainer {
public:
    CDesignFormContainer();
    ~CDesignFormContainer() override;

    // Menu command ids.
    enum {
        IdShowTabOrder = 1000,
        IdTabOrderDisplay = 1001,
        IdStartTabOrder = 1002,
        IdGuideShowHide = 101,
        IdGuideSave = 102,
        IdGuideRemoveAll = 104,
        IdGuideInsertVC = 151,
        IdGuideInsertVL = 152,
        IdGuideInsertVR = 153,
        IdGuideInsertHC = 154,
        IdGuideInsertHT = 155,
        IdGuideInsertHB = 156,
        IdGridShowHide = 201,
        IdGridConfigure = 202,
        IdSaveFormTemplate = 301,
        IdSaveControlTemplate = 302,
        // The "Select Control" entries: this base plus the entry's place in the menu's
        // control list (a command id cannot hold a control's address here).
        IdSelectControlBase = 0x10000
    };

    // The form window inside the parent's client area less the margin, then the handle
    // window over it with the id + 1. 0 when the form window cannot be made.
    int Create(HWND parent, IFormCtrl* parentForm, int id) override;
    // The engine is made as at run time, then switched off: no event or script call runs.
    void InitScript() override;
    void OnPaint(QPainter* dc, const CRect& clip) override;
    void ReposWindow(const CRealRect& rect) override;
    void OnContextMenu(CContextMenu* menu, CPoint& point) override;
    // Ignored while loading; setting it tells the listener.
    int IsDirty() override;
    void SetDirty(int dirty) override;
    int PasteControls(const CXmlNode& controls) override;
    int IsPasting() override;
    // The cut flag: whether pasted controls were cut from this form; nothing here sets it.
    // for outside callers: ScreenComposer, the designer program
    int IsCut() override;
    IControlGrapperWnd* GetControlGrapperWnd() override;
    void ReSelectControl(CCtrlBase* control) override;

    void DrawGrid(QPainter* dc);
    // The check state of an "Events" entry (ids 1000 to 1500).
    int OnCheckEventFlag(int id);
    CControlGrapperWnd& Grapper() { return m_wndGrapper; }
    // The main window of the process (the host's frame): the application's, else the form
    // window's top-level window.
    HWND MainWindowHandle();

    // ---- menu handlers (command id, entry text, click point)
    virtual void fnCFGuideLineShowHide(int id, const QString& text, const CPoint& point);
    virtual void fnCFGuideLineSave(int id, const QString& text, const CPoint& point);
    virtual void fnCFGuideLineInsertVC(int id, const QString& text, const CPoint& point);
    virtual void fnCFGuideLineInsertVL(int id, const QString& text, const CPoint& point);
    virtual void fnCFGuideLineInsertVR(int id, const QString& text, const CPoint& point);
    virtual void fnCFGuideLineInsertHC(int id, const QString& text, const CPoint& point);
    virtual void fnCFGuideLineInsertHT(int id, const QString& text, const CPoint& point);
    virtual void fnCFGuideLineInsertHB(int id, const QString& text, const CPoint& point);
    virtual void fnCFGuideLineRemoveAll(int id, const QString& text, const CPoint& point);
    virtual void fnCFGridShowHide(int id, const QString& text, const CPoint& point);
    virtual void fnCFGridConfigure(int id, const QString& text, const CPoint& point);
    virtual void fnCFSaveFormTemplate(int id, const QString& text, const CPoint& point);
    virtual void fnCFSaveControlTemplate(int id, const QString& text, const CPoint& point);
    virtual void fnCFSelectControl(int id, const QString& text, const CPoint& point);
    virtual void fnAddCtrlEventHandler(int id, const QString& text, const CPoint& point);
    virtual void fnCFDrawExtra(int id, const QString& text, const CPoint& point);

    // The template files: through a temporary file; false (and logged) when the file
    // cannot be made.
    bool WriteFormTemplate(const QString& path);
    bool WriteControlTemplate(const QString& path);
    static QString TemplateFolder(const QString& kind);

private:
    void InvalidateForm();
    void AddGuideLine(bool vertical, int value);
    // Asks for a file in the folder and writes it; 1028 goes to the main window only
    // after a file was written.
    void SaveTemplate(const QString& folder, bool controls);
    void NotifySaved();

    CControlGrapperWnd m_wndGrapper;
    int m_bPasting = 0;
    int m_bCut = 0;
    CTypeImpl* m_pEventTarget = nullptr;
    QList<CCtrlBase*> m_arrMenuControls;
};

// The exports that make and free design forms.
KAVRA_EXTERN_C IFormCtrl* CreateDesignForm();
KAVRA_EXTERN_C void DestroyDesignForm(IFormCtrl* form);
