#pragma once

#include "platform/WinGeometry.h"

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

class QWidget;

// The tooltip a form keeps for its controls: one tip window for the whole form, with two
// kinds of tools. A window tool shows its text over a control's window; a rectangle tool
// (by id) shows its text over a rectangle of the form window, where windowless controls
// paint. The tip shows also while the window is not active, takes "&" as it stands, wraps
// at 300 pixels and goes after 30 seconds.
class CFormTooltip : public QObject {
public:
    static constexpr int kAutoPopMs = 30000;
    static constexpr int kMaxTipWidth = 300;

    CFormTooltip();
    ~CFormTooltip() override;

    // The tool of that window (its only one) gets the text; an empty text removes it.
    void SetWindowTool(QWidget* window, const QString& text);
    // The tool of that id over a rectangle of the form window; an empty text removes it.
    void SetRectTool(QWidget* formWindow, int id, const CRect& rect, const QString& text);
    void SetFont(const QFont& font);

    // The tip window (null until a tip was first shown).
    QLabel* TipWindow() const { return m_tip; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RectTool {
        int id = 0;
        CRect rect;
        QString text;
    };

    // The text of the tool under the point of the window, or none.
    QString TextAt(QWidget* window, const QPoint& point) const;
    // Filters the window's events once; a window that goes takes its tool with it.
    void Watch(QWidget* window);
    void Show(const QString& text, const QPoint& globalPoint);
    void Hide();

    QHash<QWidget*, QString> m_windowTools;
    QPointer<QWidget> m_formWindow;
    QList<RectTool> m_rectTools;
    QSet<QWidget*> m_watched;
    QPointer<QLabel> m_tip;
    // Hides the tip after the auto-pop delay; a child of the tip window.
    QPointer<QTimer> m_autoPop;
    QFont m_font;
    bool m_fontSet = false;
};
