#pragma once

#include "platform/Export.h"

#include <QComboBox>
#include <QPointer>

class CListCtrlEx;

// The in-place drop-down of the variable list (control id 1002): it opens dropped down;
// a choice or Enter gives the focus back to the list, Escape gives up; the edit ends when
// it loses the focus and the drop-down deletes itself.
class KAVRA_EXPORT CListCtrlEx_SubCombo : public QComboBox {
public:
    CListCtrlEx_SubCombo(CListCtrlEx* list, int row, int column, const QStringList& texts, int selection);
    ~CListCtrlEx_SubCombo() override;

    int Row() const { return m_nRow; }
    int Column() const { return m_nColumn; }
    bool IsCancelled() const { return m_bESC; }
    void hidePopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Ends the edit once: the cell takes the text (none when given up), then the drop-down
    // goes.
    void Finish();

    QPointer<CListCtrlEx> m_pListCtrl;
    int m_nRow;
    int m_nColumn;
    int m_nSel;
    bool m_bESC = false;
    bool m_bEnded = false;
};
