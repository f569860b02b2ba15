#pragma once

#include "ChartWidgets/OddColorListCtrl.h"

#include <functional>

namespace composition_page {

// The page's one-column lists: grid lines and whole-row selection, and for the data and
// event lists a check mark before each row that the page sets (a click never toggles it by
// itself). A left press reports the row and its x in the list, so that the page can tell a
// press on the check mark (x 2 to 14) from one on the text.
class CheckRowList : public COddColorListCtrl {
public:
    // The x range of a row's check mark.
    static constexpr int kMarkLeft = 2;
    static constexpr int kMarkRight = 14;
    static bool OnMark(int x) { return x >= kMarkLeft && x <= kMarkRight; }

    explicit CheckRowList(QWidget* parent = nullptr);

    // Rows get a check mark (image 0 empty, 1 ticked).
    void EnableMarks();
    // One column as wide as the list less the margin.
    void SetSingleColumn(const QString& heading, int margin);
    void SetRowChecked(int row, bool checked);
    bool IsRowChecked(int row) const;
    void SelectRow(int row);
    void ClearSelection();

    std::function<void(int row, int x)> onPress;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_bWithMarks = false;
};

} // namespace composition_page
