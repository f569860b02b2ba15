#pragma once

#include "platform/Export.h"

#include <QLineEdit>

// The in-place edit of an extended list cell: pinned over the cell (x, y and width set by
// the list), digits only for the cells past column 0.
class KAVRA_EXPORT CSubEdit : public QLineEdit {
public:
    explicit CSubEdit(QWidget* parent = nullptr);
    ~CSubEdit() override;

    void SetPlace(int x, int y, int width);
    void SetDigitsOnly(bool on);

    int m_x = -1;
    int m_y = -1;
    int m_cx = 30;

protected:
    void moveEvent(QMoveEvent* event) override;
};
