#pragma once

#include "FormContainers/CtrlContainerBase.h"
#include "FormContainers/ScrollWindow.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

// A container over a virtual area larger than itself ("Standard.ScrollPanel.1"): its one
// pane "self" scrolls inside the panel's window. It is laid out for screens printed as
// documents: in the designer it draws page guide lines, when printing it breaks its
// content into pages and scales it to the paper, pages of other forms can be appended
// ("AddPage"), and the values of its input controls go to and from the script as JSON.
//
// The scrolling is the scroll window's: a total size, a page of a tenth of it and a line
// of a tenth of the page, bars along the right and bottom edges while the area is larger
// than the window, the wheel, and the scroll positions that controls on the panel read.
class KAVRA_EXPORT CStdScrollPanel : public CScrollWindow, public CCtrlContainerBase, public IWindowProc {
public:
    CStdScrollPanel();
    // Closes the forms "AddPage" opened, then the children go while the window stands.
    ~CStdScrollPanel() override;

    // ---- control and container operations
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    // A mouse message for the windowless child under it, the point shifted by the
    // vertical scroll position; 0 when no child takes it.
    int OnMouseProc(MSG* message) override;
    // Works out the print scale and the pages, and tells the job how many.
    void BeginPrinting(QPainter* dc, CPrintInfo* info) override;
    void Print(QPainter* dc, CPrintInfo* info) override;
    // Its own place, and the places of its controls, which it prints itself.
    void CopyRtRectToPrintRect() override;
    int IsReportCtrl() override { return 1; }
    // The pages its scroll height takes; one page for a page height of 0.
    int ReportGetMaxPage(int pageHeight) override;
    // Inside a printed container: every child prints with the panel's own print type.
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;
    // Always writes the element "scrollpanel"; its children's only when it keeps values.
    int OnSaveKeepValue(QIODevice& file, int depth, int layout) override;
    using CCtrlContainerBase::OnSaveKeepValue;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- script properties, in their fixed order
    virtual int getScrollWidth(QString& out);
    virtual int setScrollWidth(const QString& text);
    virtual int getScrollHeight(QString& out);
    virtual int setScrollHeight(const QString& text);
    virtual int getPaperOrientation(QString& out);
    virtual int setPaperOrientation(const QString& text);
    virtual int getPrintType(QString& out);
    virtual int setPrintType(const QString& text);
    virtual int getPageCount(QString& out);
    virtual int setPageCount(const QString& text);
    virtual int getWidthScale(QString& out);
    virtual int setWidthScale(const QString& text);
    virtual int getShowGuideLine(QString& out);
    virtual int setShowGuideLine(const QString& text);
    virtual int getGuideLineHeight(QString& out);
    virtual int setGuideLineHeight(const QString& text);
    virtual int getGuideLineWidth(QString& out);
    virtual int setGuideLineWidth(const QString& text);

    // ---- script methods
    int fnPrintScreen(void* args, const QString& format, void*& result);
    // A JSON object of the input controls' names and values.
    int fnGetJsonData(void* args, const QString& format, void*& result);
    int fnSetJsonData(void* args, const QString& format, void*& result);
    int fnSetJsonDatatoPanel(void* args, const QString& format, void*& result);
    int fnAddPage(void* args, const QString& format, void*& result);

    // ---- the JSON exchange, as the methods run it
    // The object text of the input controls (pane order, last control first), names and
    // values escaped as JSON strings.
    QString GetJsonData();
    // Every input control takes the non-empty value stored under its name; with `clear`
    // the stored values are dropped first.
    void SetJsonDatatoPanel(bool clear);
    // Whether controls of that script class take part in the JSON exchange.
    static bool IsJsonInputClass(const QString& className);

    int m_nScrollWidth = 0;
    int m_nScrollHeight = 0;
    int m_nPaperOrientation = 0;
    int m_nPrintType = 0;
    int m_nPageCount = 0;
    // Printer pixels per panel pixel, worked out when printing begins.
    double m_dPrintScale = 0.0;
    int m_nPageWidthOnScreen = 0;
    int m_nPageHeightOnScreen = 0;
    // One printed page's height in panel pixels.
    int m_nPageHeight = 0;
    int m_bWidthScale = 0;
    int m_bShowGuideLine = 1;
    // An A4 sheet's height and width at 96 dots per inch.
    int m_nGuideLineHeight = 1122;
    int m_nGuideLineWidth = 793;
    QMap<QString, QString> m_mapJsonData;
    QList<IFormCtrl*> m_arrPageForm;
    // The control "scrollpanel1" of each added page form; null when it has none.
    QList<CStdScrollPanel*> m_arrPagePanel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawGuideLines(QPainter* dc, const CRect& client);
    // The children of the pane, last first (the order the JSON exchange walks).
    QList<CCtrlBase*> ChildrenLastFirst();
};
