#pragma once

#include <QDockWidget>

// A docking pane of the main frame: a dock widget with a number that holds one window.
// The pane asks its frame for that window the first time it is shown (the frame's
// docking-pane notification, code 1 with the pane), so that its contents are built only
// when a user looks at them.
class CXTPDockingPane : public QDockWidget {
public:
    // The notification code sent before a pane is shown.
    static constexpr int kActionShowWindow = 1;

    CXTPDockingPane(int id, const QString& title, QWidget* parent);

    int GetID() const { return m_nID; }
    // True once the pane holds its window.
    bool IsValid() const { return widget() != nullptr; }
    // The window becomes the pane's contents.
    void Attach(QWidget* window);
    // Shows the pane, asking the frame for its window first when it has none.
    void Select();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void NotifyShowing();

    int m_nID;
};
