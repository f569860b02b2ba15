#pragma once

#include "platform/Export.h"

#include <QLineEdit>

// An edit box that lets only the keys of a number through: the digits, the editing and
// moving keys, Tab, Escape and Enter. Kind 0 signed integer, 1 signed decimal, 2 unsigned
// integer, 3 unsigned decimal; a minus key toggles the sign at the front wherever the caret
// is, a decimal takes at most one point.
class KAVRA_EXPORT CNumberEditBox : public QLineEdit {
public:
    explicit CNumberEditBox(QWidget* parent = nullptr);
    ~CNumberEditBox() override;

    void SetType(int type) { m_nType = type; }
    int GetType() const { return m_nType; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ToggleMinus();

    int m_nType = 1;
};
