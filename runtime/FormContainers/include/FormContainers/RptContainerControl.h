#pragma once

#include "FormContainers/CtrlContainerBase.h"
#include "FormContainers/SplitterCtrl.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QString>

class CStdScrollTabItem;

// A printed report laid out on the screen ("Report.Container.1"): four strips, top to
// bottom, each the window of one pane: "Title", "Head", "Body" and "Tail". Every strip
// is as wide as an A4 sheet on the screen; the body strip is as tall as the body of
// "PageCount" sheets. When the form prints it, the body is broken into pages, controls
// that grow push the later ones down, and every page gets the title, head and tail
// controls and the body controls that fall on it.
//
// Each strip is a scrolling page window (CStdScrollTabItem): a body taller than its row
// scrolls, so all of its height can be reached on the screen.
// The strips are the rows of a static splitter, one-pixel bars between them and a
// one-pixel frame around them: title, head and body keep their heights, the tail takes
// what is left; a dragged bar changes the heights the script reads.
class KAVRA_EXPORT CRptContainerControl : public SplitterCtrl, public CCtrlContainerBase, public IWindowProc {
public:
    // The rows of the strips, top to bottom.
    enum Row { TitleRow = 0, HeadRow, BodyRow, TailRow, RowCount };

    CRptContainerControl();
    ~CRptContainerControl() override;

    // ---- the splitter's metrics: one-pixel bars, no border of its own
    int GetSplitterWidth(ISplitterCtrlRecalc* base) override { return 1; }
    int GetSplitterHeight(ISplitterCtrlRecalc* base) override { return 1; }
    int GetBorderWidth(ISplitterCtrlRecalc* base) override { return 0; }

    // ---- control and container operations
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    int ReDraw() override;
    int CanHasDesignFocus() override { return 1; }
    // Breaks the body into pages and tells the job how many.
    void BeginPrinting(QPainter* dc, CPrintInfo* info) override;
    // The title, head, body and tail sections of the current page, stacked from the top
    // of the drawing area; the area is left at the tail section.
    void Print(QPainter* dc, CPrintInfo* info) override;
    HWND CreatePaneWindow(const QString& name) override;
    void DestroyPaneWindow(HWND window) override;
    // The strip under the point (the form's client coordinates), 2 pixels around each
    // counted in; empty when none.
    QString GetPaneNameFromPoint(POINT* point) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- script properties, in their fixed order
    virtual int getTitleHeight(QString& out);
    virtual int setTitleHeight(const QString& text);
    virtual int getHeadHeight(QString& out);
    virtual int setHeadHeight(const QString& text);
    virtual int getTailHeight(QString& out);
    virtual int setTailHeight(const QString& text);
    virtual int getPageCount(QString& out);
    // Below 1 refused.
    virtual int setPageCount(const QString& text);
    virtual int getPaperOrientation(QString& out);
    virtual int setPaperOrientation(const QString& text);
    virtual int getPrintType(QString& out);
    virtual int setPrintType(const QString& text);

    // The on-screen sheet (page width and height) for the orientation and the screen's
    // resolution, and every strip's scroll size from it.
    void RecalcPageLayout();
    // The strip's rectangle in the container's client coordinates (empty before Create).
    CRect GetRowRect(int row) const;
    // The scroll size of the pane's strip; empty when it has none.
    CSize GetPaneScrollSize(const QString& name) const;
    // The panes' children printed in a section; null-safe.
    QList<CCtrlBase*> PaneControls(const QString& name);

    int m_nTitleHeight = 50;
    int m_nHeadHeight = 50;
    int m_nTailHeight = 50;
    // 0 portrait; anything else landscape.
    int m_nPaperOrientation = 0;
    int m_nPrintType = 0;
    int m_nPageCount = 1;
    int m_nPageWidth = 0;
    int m_nPageHeight = 0;
    // One printed page's body height in screen pixels, worked out when printing begins.
    int m_nBodyPageHeight = 0;

private:
    // Sets the static heights of title, head and body and lays the splitter out.
    void LayoutStrips();
    // The body's height for the control's height and the other strips.
    int StaticBodyHeight() const;
    // The scroll size a strip of that pane shows.
    CSize StripScrollSize(const QString& name) const;
    // Whether strip heights follow a setter now: the window stands and the form is not
    // loading.
    bool CanRelayout();
    int ReadRowHeight(int row, int stored) const;
    CStdScrollTabItem* Strip(int row) const;

};
