#pragma once

#include <QAbstractButton>

class CStockCodeComboImpl;

// The name of the chosen code beside the picker; a click gives the picker the focus.
class CCodeNameText : public QAbstractButton {
public:
    CCodeNameText(CStockCodeComboImpl* combo, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CStockCodeComboImpl* m_pCombo;
};
