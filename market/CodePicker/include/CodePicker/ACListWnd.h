#pragma once

#include <QVector>
#include <QWidget>

class CStockCodeComboImpl;
class QScrollBar;

// The match list under the picker: a borderless window floating over all others that
// lists the master entries whose code or name contains the typed text (at most 51). It
// never takes the focus, so typing goes on in the picker while it shows.
class CACListWnd : public QWidget {
public:
    static constexpr int kMaxMatches = 51;
    static constexpr int kMaxRows = 40;
    static constexpr int kDefaultWidth = 220;

    explicit CACListWnd(CStockCodeComboImpl* combo);

    // Filters the master entries after `start` by the text and shows, hides or chooses.
    void Filter(int start, const QString& text);
    // Enter, Esc, Page Up, Page Down, Up and Down; false for other keys.
    bool OnKey(int key);
    // Hides the list; with `choose` the current match's code goes to the picker first.
    void HideList(bool choose);

    // The matches as master indexes, in display order.
    const QVector<quint16>& Matches() const { return m_matches; }
    // test seam
    int CurrentIndex() const { return m_nCurrent; }
    // test seam
    int TopIndex() const { return m_nTop; }
    int VisibleRows() const;
    int ItemHeight() const { return m_nItemHeight; }
    // The row under a point of the window; -1 outside the rows.
    int RowAt(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetCurrent(int index);
    void EnsureCurrentVisible();
    void UpdateScrollBar();
    void OnScroll(int value);

    CStockCodeComboImpl* m_pCombo;
    QScrollBar* m_pScroll;
    QVector<quint16> m_matches;
    int m_nItemHeight = 16;
    int m_nTop = 0;
    int m_nCurrent = 0;
};
