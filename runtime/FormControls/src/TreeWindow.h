#pragma once

#include <QTreeWidget>

class CStdTreeCtrl;

namespace formcontrols {

// The window of a tree control: one column without a header; selection, clicks, double
// clicks, Enter and check marks go to the control.
class CTreeWindow : public QTreeWidget {
public:
    CTreeWindow(CStdTreeCtrl* ctrl, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CStdTreeCtrl* m_pCtrl;
};

} // namespace formcontrols
