#pragma once

#include "platform/Export.h"

#include <QLineEdit>
#include <QPointer>

class CListCtrlEx;

// The in-place edit box of the variable list (control id 1001): Enter, Tab, the arrows and
// the page keys move to another cell, Escape gives up; the edit ends when it loses the
// focus and the box deletes itself.
class KAVRA_EXPORT CListCtrlEx_SubEdit : public QLineEdit {
public:
    CListCtrlEx_SubEdit(CListCtrlEx* list, int row, int column, const QString& text);
    ~CListCtrlEx_SubEdit() override;

    int Row() const { return m_nRow; }
    int Column() const { return m_nColumn; }
    bool IsCancelled() const { return m_bESC; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void MoveTo(int row, int column);
    void WidenToText();

    QPointer<CListCtrlEx> m_pListCtrl;
    int m_nRow;
    int m_nColumn;
    QString m_strInitText;
    bool m_bESC = false;
    bool m_bEnded = false;
};
