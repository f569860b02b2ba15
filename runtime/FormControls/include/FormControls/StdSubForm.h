#pragma once

#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/ISubFormCtrl.h"
#include "platform/Export.h"

#include <QPointer>
#include <QStringList>

class QPainter;
class QTabBar;
class QWidget;

// The sub-form control ("Standard.SubForm.1"): hosts one form inside a form and switches
// between the screens of its form list. Each screen gets a tab, shown only when the list
// holds two or more; choosing a tab replaces the hosted form with that screen. Scripts
// load forms by file, by list or by TR code, send messages to the hosted form and read
// its script module.
class KAVRA_EXPORT CStdSubForm : public CCtrlBase, public IWindowProc, public ISubFormCtrl {
public:
    CStdSubForm();
    ~CStdSubForm() override;

    using CCtrlBase::ApplyLinkInfo;
    using CCtrlBase::OnLoadKeepValue;
    using CCtrlBase::OnSaveKeepValue;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    int LoadXMLChild(const CXmlNode& node) override;
    int SaveXMLChild(QIODevice& file, int depth) override;
    void ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value) override;
    void BroadLinkInfo(_enum_LINKINFO_SCOPE scope, CCtrlBase* sender, QString& value) override;
    void OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data, const QString& value,
                        int all) override;
    void OnContextMenu(CContextMenu* menu, CPoint& point) override;
    void InvokeOnLoadEvent() override;
    void InvokeOnLoadAfterEvent() override;
    int IsIgnoreRMenu(const CPoint* point) override;
    void OnParentZoom(CZoomRate& zoom) override;
    void OnThemeChanged() override;
    void ShowControl(int cmdShow) override;
    int SetTabNotify(int notify) override;
    int NeedUpDownKey() override { return 1; }
    int OnLoadKeepValue(const CXmlNode& node, int arg) override;
    int OnLoadKeepValue(const QString& property, const QString& value, int arg) override;
    int OnSaveKeepValue(QIODevice& file, int depth, int arg) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- the sub-form's own accessors, in their fixed order
    virtual int getCurItem(QString& out);
    virtual int setCurItem(const QString& text);
    virtual int getFormList(QString& out);
    virtual int setFormList(const QString& text);
    virtual int getBorder(QString& out);
    virtual int setBorder(const QString& text);
    virtual int getShowTab(QString& out);
    virtual int setShowTab(const QString& text);
    virtual int getGlobalTabStop(QString& out);
    virtual int setGlobalTabStop(const QString& text);
    IFormCtrl* GetSubForm() override { return m_pSubForm; }

    // Replaces the list by "screen[|title],screen[|title],..." and loads its first screen;
    // an empty list closes the hosted form. The flag has no effect.
    void LoadFormArray(const QString& list, int flag) override;
    // Opens the form file (in the form folder, no extension added) in place of the hosted
    // form; the list and the tabs stay.
    int LoadForm(const QString& file, const QString& argument);
    // Opens the screen of a TR code of the menu; 0 (and the control hidden) when the menu
    // does not know it.
    int LoadFormFromTrCode(const QString& trCode);
    // "Add/Delete Form...": edits the list in the linked-screen selection dialog.
    void fnAddForm(int id, const QString& text, const CPoint& point);

    // Script methods.
    int fnLoadForm(void* args, const QString& format, void*& result);
    int fnLoadFormArray(void* args, const QString& format, void*& result);
    int fnLoadFormFromTrCode(void* args, const QString& format, void*& result);
    int fnGetModule(void* args, const QString& format, void*& result);
    int fnSendToChild(void* args, const QString& format, void*& result);
    int fnSetTab2LineColor(void* args, const QString& format, void*& result);

    // The tab bar (null before Create); tabs exist only when ShowTab is set.
    QTabBar* TabBar() const;
    QWidget* Window() const { return m_pWindow.data(); }
    // The title of the list entry: the list text's title, the menu title, or the entry.
    QString TitleOf(int index);
    // A tab chosen by the user: the screen of that tab replaces the hosted form while the
    // hosting frame is locked.
    void OnSelChange(int index);
    // Places the hosted form below the tabs (or at the top), inset by the border.
    void PlaceSubForm();
    // The tab row as the skin painter draws it: the background, the head band behind the
    // tabs and the line below them, then each tab (DrawItem).
    void DrawTabs(QPainter* dc, QTabBar* tabs);
    void DrawItem(QPainter* dc, QTabBar* tabs, int index, CRect rect);

    int m_bBorder = 1;
    int m_bLoading = 1;
    int m_bShowTab = 1;
    IFormCtrl* m_pSubForm = nullptr;
    QStringList m_arrFormList;
    QStringList m_arrTitles;
    int m_nCurItem = 0;
    int m_bGlobalTabStop = 1;
    int m_bInSize = 0;
    int m_bSwitching = 0;
    // Drawing colours; the last is the background and tab-line colour.
    CColorRes m_arrColors[8];

private:
    void DeleteWindow();
    void CreateTabItems();
    // Loads the screen at CurItem (nothing outside the list).
    void CreateSubForm();
    // Makes `form` the hosted form: placed, parented, given the top form's TR code and its
    // load events; the previous form is hidden and closed.
    void ReplaceSubForm(IFormCtrl* form);
    void FireLoadEvents(IFormCtrl* form);
    int TabTop();

    QPointer<QWidget> m_pWindow;
    QTabBar* m_pTabBar = nullptr;
};
