#pragma once

#include <QPointer>
#include <QString>
#include <QToolBar>

class QMenu;
class QToolButton;

// The tool bar of the frame's bars. It keeps its object name (saved window states restore
// bars by it) and its overflow button, but the overflow button lists only the bar's
// controls that do not fit, in a plain popup without customizing entries, and the bar's
// hide button never shows.
class CXTPToolBarNoExp : public QToolBar {
public:
    // Control ids: the overflow ("expand") button and the hide button.
    static constexpr int kExpandButtonId = 9400;
    static constexpr int kHideButtonId = 9401;
    // The property of a control (action) that carries its id.
    static constexpr const char* kControlIdProperty = "ControlId";

    CXTPToolBarNoExp(const QString& title, const QString& name, QWidget* parent = nullptr);
    ~CXTPToolBarNoExp() override;

    // A new bar of this class with the same title, name and controls.
    CXTPToolBarNoExp* Clone(QWidget* parent) const;

    // The overflow button (id 9400), or null.
    QToolButton* GetExpandButton() const;
    // The controls that are shown but do not fit the bar.
    QList<QAction*> HiddenActions() const;
    // Opens the overflow popup of the hidden commands below the button (an earlier popup
    // goes first); hidden widget controls cannot be listed and wait for room.
    void OnExpandButton();
    // The open overflow popup, or null.
    QMenu* GetPopup() const;

protected:
    bool event(QEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideHideButton();

    QPointer<QMenu> m_pPopup;
};
