#pragma once

#include "FormControls/MaskedEdit.h"

class CStdMaskEditCtrl;

namespace formcontrols {

// The masked edit control's window: hands its keys, changes, focus and painting to the
// control.
class CMaskEditCtrlWindow : public CMaskedEdit {
public:
    CMaskEditCtrlWindow(CStdMaskEditCtrl* ctrl, QWidget* parent);

protected:
    bool PreKeyDown(QKeyEvent* event) override;
    void OnDataChanged() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CStdMaskEditCtrl* m_pCtrl;
};

} // namespace formcontrols
