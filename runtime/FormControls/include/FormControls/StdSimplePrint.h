#pragma once

#include "FormControls/CtrlBase.h"
#include "ResourceStore/FontRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QList>
#include <QPointer>
#include <QString>

// One cell of a simple-print page: a text, or a box with a text in it, over a run of
// columns and rows of its section.
struct CPrintObj {
    // The font as the resource store's property text.
    QString strFont;
    // 0 text, 1 box.
    int nType = 0;
    // DrawText flags: 0 top, DT_VCENTER or DT_BOTTOM; 0 left, DT_CENTER or DT_RIGHT.
    int nVAlign = 0;
    int nHAlign = 0;
    QString strText;
    COLORREF clrBack = 0xFFFFFF;
    COLORREF clrText = 0;
    // The row within its section; kPageNumberRow for the page-number cell.
    int nRow = 0;
    int nCol = 0;
    int nRowSpan = 1;
    int nColSpan = 1;
    // The origin "SetTab" had set when the cell was added.
    int nRowOrigin = 0;
    int nColOrigin = 0;
    // The cell's edges across the page, in layout units (screen pixels).
    int nLeft = 0;
    int nRight = 0;
};

// The simple print control ("Standard.SimplePrint.1"): a page laid out as a grid of text
// cells and boxes that the form's script builds with "SetTab", "SetFont" and "TabItem" in
// three sections (header, body, tail). Body cells may come one per row from a field of a
// data source of the form. The control shows the first page in its window; when the form
// prints with this control as its print control, "OnBeginPrint" lets the script build
// the cells, the body is cut into pages of as many rows as the sheet holds, and each page
// prints the header (on every page with "HeaderIteration"), its body rows and the
// page-number cell ("#page" of "#total").
class KAVRA_EXPORT CStdSimplePrint : public CCtrlBase, public IWindowProc {
public:
    // The row that marks the page-number cell of a "TTB" item.
    static constexpr int kPageNumberRow = -99;
    // The page's margins in layout units.
    static constexpr int kMarginLeft = 50;
    static constexpr int kMarginTop = 70;
    static constexpr int kMarginBottom = 40;

    CStdSimplePrint();
    ~CStdSimplePrint() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void GetDefaultSize(CSize& size) override;
    void BeginPrinting(QPainter* dc, CPrintInfo* info) override;
    void Print(QPainter* dc, CPrintInfo* info) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- properties
    int getRowHeight(QString& out);
    int setRowHeight(const QString& text);
    int getHeaderIteration(QString& out);
    int setHeaderIteration(const QString& text);

    // ---- script methods
    int fnBeginPaint(void* args, const QString& format, void*& result);
    int fnSetTab(void* args, const QString& format, void*& result);
    int fnTabItem(void* args, const QString& format, void*& result);
    int fnSetFont(void* args, const QString& format, void*& result);

    // Adds a cell of the type ("HT", "BFB" ...) as "TabItem" does; horizontal and
    // vertical are -1, 0 or 1. False, with the reason logged, when nothing was added.
    bool AddTabItem(const QString& type, int column, int row, const QString& text, int horizontal = -1,
                    int vertical = 0, int columnSpan = 1, int rowSpan = 1, const QString& backColor = {},
                    bool translated = false, const QString& textColor = {});

    // Draws page `page` (from 0) of `rowsPerPage` body rows at the scale (device pixels
    // per layout unit).
    void DrawPage(QPainter* dc, int page, int rowsPerPage, double scale);
    // The window paints the first page into its client area.
    void OnPaint(QPainter* dc, const CRect& client);

    // The rows the header (body) takes: the largest row + span + origin of its cells.
    int HeaderRows() const;
    int BodyRows() const;
    // The row height layout uses: a height below 1 counts as 1.
    int UsedRowHeight() const;

    QWidget* GetPrintWindow() const;

    QList<CPrintObj> m_arrHeader;
    QList<CPrintObj> m_arrBody;
    QList<CPrintObj> m_arrTail;
    // 0 and the running sums of the column widths.
    QList<int> m_arrColPos;
    int m_nOriginX = 0;
    int m_nOriginRow = 0;
    CFontRes m_CurFont;
    int m_nRowHeight = 18;
    int m_bHeaderIteration = 1;
    double m_dScale = 1.0;
    // Of the print job under way; at least 1.
    int m_nRowsPerPage = 1;
    int m_nPageCount = 1;
    QString m_strPageCount = QStringLiteral("1");

private:
    void DeleteWindow();
    // Draws one cell of page `page` moved down by its section's offset, when its rows lie
    // on page `rowPage` (the header and the tail repeat on every page, so their rows count
    // as the first page's). False when the cell was not drawn.
    bool DrawCell(QPainter* dc, const CPrintObj& cell, int page, int rowPage, int rowsPerPage, int offset);

    QPointer<QWidget> m_pWindow;
};
