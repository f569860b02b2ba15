#pragma once

#include "platform/Export.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace chart_dialogs {

// The whole number a field's text starts with, as the dialogs read number fields: blanks,
// a sign, then decimal digits; 0 when there are none, and the int limits beyond them.
KAVRA_EXPORT int LeadingWholeNumber(const QString& text);

} // namespace chart_dialogs

// The up-down arrows beside a number field: each press (or the Up and Down keys in the
// field) writes the field's number plus or minus one, kept within the spin's range, into
// the field, so that the field's own change handling follows.
class KAVRA_EXPORT CNumberSpinCtrl : public QWidget {
public:
    explicit CNumberSpinCtrl(QWidget* parent = nullptr);
    ~CNumberSpinCtrl() override;

    void SetBuddy(QLineEdit* buddy);
    QLineEdit* GetBuddy() const { return m_buddy; }
    void SetRange32(int low, int high);
    int GetLow() const { return m_low; }
    int GetHigh() const { return m_high; }
    // delta added to the field's number, then kept within the range.
    void Step(int delta);

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* m_buddy = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    int m_low = 0;
    int m_high = 100;
};
