#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"
#include "platform/Window.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QPointer>

#include <vector>

// The dialog every chart dialog derives from: a QDialog built from a dialog template of
// the resource chain (DialogResources.h) with its controls at their dialog-unit places,
// a window handle for messages, and the dialog's steps: OnInitDialog once the controls
// exist, OnOK and OnCancel for the IDOK and IDCANCEL commands (Enter and Escape too),
// EndDialog to end it. Create makes a modeless window, hidden unless shown; DoModal runs
// it modally.
class KAVRA_EXPORT CDialog : public QDialog, public IWindowProc {
public:
    explicit CDialog(UINT templateId, QWidget* parent = nullptr);
    // The template by name (chart_dialogs::TemplateIdOfName): an id made into a name or "#id".
    explicit CDialog(const wchar_t* templateName, QWidget* parent = nullptr);
    ~CDialog() override;

    // Builds the window from the template; FALSE when no module of the chain has it.
    virtual BOOL Create(UINT templateId, QWidget* parent);
    virtual int DoModal();
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // A command of a control (a button's click, IDOK, IDCANCEL).
    virtual void OnCommand(UINT id);
    void EndDialog(int result);
    // Ends the window: OnDestroy, then it is hidden and counts as not created.
    virtual BOOL DestroyWindow();
    virtual void OnDestroy() {}

    bool IsCreated() const { return m_created; }
    UINT GetTemplateId() const { return m_templateId; }
    QWidget* GetDlgItem(UINT id) const;
    // Puts a control of the dialog's own class in the stead of the template's control id
    // (its place, id, window class, style, visibility and stacking), deleting the template's
    // one, as a dialog binds a member control to a template control; null when the dialog
    // has no such control.
    template <class Control> Control* BindDlgItem(UINT id)
    {
        auto* control = new Control(this);
        if (!bindDlgItem(id, control)) {
            delete control;
            return nullptr;
        }
        return control;
    }
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The template's window style, changed by ModifyStyle.
    DWORD GetStyle() const { return m_style; }
    void ModifyStyle(DWORD remove, DWORD add) { m_style = (m_style & ~remove) | add; }
    // A rectangle in dialog units of the dialog's font, in pixels.
    QRect MapDialogRect(const QRect& units) const;

    // WM_COMMAND runs OnCommand; WM_CLOSE ends the dialog as Cancel.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }
    void childEvent(QChildEvent* event) override;

private:
    bool build(QWidget* parent);
    bool bindDlgItem(UINT id, QWidget* control);
    QWidget* findDlgItem(UINT id) const;

    // The controls by id, made at the first look-up after a control came or went or an id
    // was given (DlgCtrlIdChanges); an id that more than one control carries is left out
    // (those are found by walking the controls), and so is 0. A table of its own, a power of
    // two of slots at most half full, each id at its hash or in the free slot after: a page
    // shows and hides its controls a few hundred look-ups at a time, and a look-up in a
    // QHash (or by halving a sorted list) took over half as long again.
    struct DlgItem {
        UINT id = 0; // 0: a free slot
        QPointer<QWidget> control;
    };
    mutable std::vector<DlgItem> m_dlgItems;
    mutable bool m_dlgItemsKnown = false;
    mutable unsigned long long m_dlgItemsIds = 0;

    UINT m_templateId;
    DWORD m_style = 0;
    bool m_created = false;
    CWindowHandle m_hWnd;
};

namespace chart_dialogs {

// The window class a control stands for ("Static", "Button", "Edit" ...).
KAVRA_EXPORT QString WindowClassName(const QWidget* widget);
// A button's type (the low four style bits): 0 a plain push button, 1 a default push
// button, 3 a check box, 7 a group box, 9 a radio button.
KAVRA_EXPORT DWORD ButtonType(const QWidget* widget);
// The background a dialog gives itself, its static texts and its buttons other than plain
// push buttons (matching the class names with the given case rule); invalid for any other
// control, which keeps its own.
KAVRA_EXPORT QColor ControlBackground(const QWidget* dialog, const QWidget* widget, COLORREF background,
                                      Qt::CaseSensitivity classCase);
// Gives each direct child of the dialog the background ControlBackground names for it.
KAVRA_EXPORT void ApplyControlBackgrounds(QWidget* dialog, COLORREF background, Qt::CaseSensitivity classCase);

} // namespace chart_dialogs
