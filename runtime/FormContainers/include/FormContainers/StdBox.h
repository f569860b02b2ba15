#pragma once

#include "FormContainers/CtrlContainerBase.h"
#include "FormContainers/SplitterCtrl.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>

class ITypeImpl;

// The two boxes of a form that divide their area into two panes with a bar the user drags
// between them: the horizontal box stacks "Up" above "Down", the vertical box puts "Left"
// beside "Right". The first pane keeps its size ("TopHeight" or "LeftWidth", form units
// before zoom) when the box is resized; the second takes the rest.
//
// The box's window is a splitter of two cells (static layout from the left-top corner,
// tracking-band drags); each pane has a page window on its cell, and the pane's children
// live in it.
class KAVRA_EXPORT CStdBoxBase : public CCtrlContainerBase, public IWindowProc {
public:
    // The id of the box's splitter window.
    static constexpr UINT kBoxWindowId = 59648;

    ~CStdBoxBase() override;

    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    HWND CreatePaneWindow(const QString& name) override;
    void DestroyPaneWindow(HWND window) override;
    // The pane whose cell, grown by 2 pixels on every side, holds the point (form client
    // coordinates; without a form, those of the box's holding window); else empty.
    QString GetPaneNameFromPoint(POINT* point) override;
    void OnParentZoom(CZoomRate& zoom) override;
    void AfterLoad() override;
    int ReDraw() override;
    // The element "hbox" (for both boxes) around the kept values of the children; nothing
    // with KeepValue off.
    int OnSaveKeepValue(QIODevice& file, int indent, int layout) override;
    using CCtrlContainerBase::OnSaveKeepValue;
    int CanHasDesignFocus() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The size of the first pane: after a drag, the dragged size in pixels.
    int getSize(QString& out);
    int setSize(const QString& text);
    int getBorder(QString& out);
    int setBorder(const QString& text);

    SplitterCtrl* GetSplitter() const { return m_pSplitter.data(); }

protected:
    // `vertical`: panes side by side ("Left", "Right"); else stacked ("Up", "Down").
    explicit CStdBoxBase(bool vertical);

    QString FirstPaneName() const;
    QString SecondPaneName() const;
    QString SizePropertyName() const;

    bool m_bVertical;
    int m_nSize = 50;
    int m_bBorder = 0;

private:
    // The size property after the form's zoom, set on the first row (column); the display
    // scale is applied first when `scaled`.
    void ApplySize(bool scaled);
    void DeleteSplitter();
    // Puts a pane's page window on the splitter, in the cell of the pane.
    void PlacePage(const QString& name, QWidget* page);
    // Gives each page window the pane it shows, once the pane record exists.
    void BindPages();

    QPointer<SplitterCtrl> m_pSplitter;
};

// "Standard.HBox.1": the pane "Up" above the pane "Down"; property "TopHeight".
class KAVRA_EXPORT CStdHBox : public CStdBoxBase {
public:
    CStdHBox();
};

// "Standard.VBox.1": the pane "Left" beside the pane "Right"; property "LeftWidth".
class KAVRA_EXPORT CStdVBox : public CStdBoxBase {
public:
    CStdVBox();
};

// The box ids of the library's control table: a new control for "Standard.HBox.1" or
// "Standard.VBox.1" (exact case), null for any other id. The library's CreateFormControl
// and DestroyFormControl call these for their box rows.
KAVRA_EXPORT ITypeImpl* CreateBoxControl(const QString& typeId);
// Frees a control made by CreateBoxControl with the same id; false (nothing done) for
// another id or a null control.
KAVRA_EXPORT bool DestroyBoxControl(const QString& typeId, ITypeImpl* control);
