#pragma once

#include "ChartWidgets/InListEdit.h"

class CListCtrlEx;

// The in-place edit box of the variable list (control id 1001): besides the cell edit's
// Enter and Escape, Enter, Tab, the arrows and the page keys move to another cell, and
// every change of its text goes to the list's change listener.
class KAVRA_EXPORT CListCtrlEx_SubEdit : public CInListEdit {
public:
    CListCtrlEx_SubEdit(CListCtrlEx* list, int row, int column, const QString& text);
    ~CListCtrlEx_SubEdit() override;

    int Row() const { return Item(); }
    int Column() const { return SubItem(); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void MoveTo(int row, int column);
    CListCtrlEx* ListCtrl() const;
};
