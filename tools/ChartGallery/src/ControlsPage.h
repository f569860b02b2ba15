#pragma once

#include "platform/Window.h"

#include <QWidget>

#include <functional>

class CTitleTipEx;
class MyCug;

// The second chart widgets page: tips and labels (hot label and edit, quote strip, title
// tip), buttons (caption button with an icon, picture-skinned button with a mask, style
// button), a sortable result grid (MyCug) and its export to a .xls file, and printing the
// page to a PDF file. It is the controls' parent window and tells what they report, one
// line each: "BUTTON <caption>", "SORT <column> <ASC|DESC>", "ROW <row>", "EXPORTED <path>
// <rows>" or "EXPORT FAILED <path> <reason>", "PRINTED <path>" or "PRINT FAILED <path>".
class CControlsPage : public QWidget, public IWindowProc {
public:
    CControlsPage();
    ~CControlsPage() override;

    MyCug* Grid() const { return m_pGrid; }
    CTitleTipEx* Tip() const { return m_pTip; }
    void SetNoticeHandler(std::function<void(const QString&)> handler) { m_notice = std::move(handler); }

    // The grid's shown rows as a spreadsheet file: the heading row, then the data rows.
    bool ExportXls(const QString& path);
    // The page printed on one PDF page.
    bool PrintPdf(const QString& path);
    // Shows the title tip over the tip label at once.
    void ShowTip();
    // The texts of a grid column, top to bottom.
    QStringList Column(int col) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void notice(const QString& line);
    void fillGrid();

    CWindowHandle m_hWnd;
    MyCug* m_pGrid = nullptr;
    CTitleTipEx* m_pTip = nullptr;
    QWidget* m_pTipLabel = nullptr;
    int m_nSortCol = -1;
    bool m_bDescending = false;
    std::function<void(const QString&)> m_notice;
};

// Clicks the grid's heading cell of the column as a user does and waits (at most 5 s) for
// the sort it confirms; false when none came.
bool ClickGridHeading(CControlsPage& page, int col);
