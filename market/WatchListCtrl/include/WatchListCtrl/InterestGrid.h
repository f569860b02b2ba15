#pragma once

#include "FormControls/UGridCtrl.h"
#include "platform/Export.h"

#include <QRect>

#include <functional>

class CInterestPage;
class QDrag;

// The grid of one watch-list page: rows of the list, drag of a row to another row or page
// (moves) or out of every grid (deletes), double click as a view request to the control.
class KAVRA_EXPORT CInterestGrid : public CUGridCtrl {
public:
    explicit CInterestGrid(CInterestPage* page);
    ~CInterestGrid() override;

    int OnCanViewMove(int oldCol, long oldRow, int newCol, long newRow) override;
    void OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed) override;
    void OnDClicked(int col, long row, const QRect& rect, const QPoint& point, int processed) override;
    void OnGetCell(int col, long row, CUGCell* cell) const override;
    int OnDragEnter(const QMimeData* data) override;
    int OnDragOver(const QMimeData* data, int col, long row) override;
    int OnDragDrop(const QMimeData* data, int col, long row) override;
    void OnDragLeave() override;
    int StartDrag() override;

    // Runs a drag; the platform's drag loop unless a test puts its own.
    using DragRunner = std::function<Qt::DropAction(QDrag*)>;
    static DragRunner SetDragRunner(DragRunner runner); // test seam

    CInterestPage* GetPage() const { return m_pPage; }
    bool IsMouseOver() const { return m_bMouseOver; }

    // Empty until the control's first layout.
    QRect m_rcBase;
    int m_nDragCol = -1;
    long m_nDragRow = -1;

private:
    CInterestPage* m_pPage;
    bool m_bMouseOver = false;
};
