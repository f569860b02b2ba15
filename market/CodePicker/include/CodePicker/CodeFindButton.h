#pragma once

#include <QAbstractButton>

class CStockCodeComboImpl;

// The "?" button beside the picker: a click gives the picker the focus and starts its
// code search.
class CCodeFindButton : public QAbstractButton {
public:
    CCodeFindButton(CStockCodeComboImpl* combo, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CStockCodeComboImpl* m_pCombo;
};
