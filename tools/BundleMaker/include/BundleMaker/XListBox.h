#pragma once

#include <QColor>
#include <QList>
#include <QListWidget>

class QPainter;
class QStyleOptionViewItem;

// The coloured message list: every line drawn in the colour of its level (1 red, 3 blue,
// 4 magenta, 5 yellow, any other black); a selected line in the inverted colour on black.
// The horizontal scroll range follows the widest line added since the last clearing.
class CXListBox : public QListWidget {
public:
    explicit CXListBox(QWidget* parent = nullptr);

    // The level of the line that AddLine adds next.
    void SetNextLevel(int level);
    // Adds the text as the last line and scrolls to it; the line's index.
    int AddLine(const QString& text);
    // Removes every line and level; the scroll range shrinks again.
    void ClearLines();

    // Paints one line: its level's colour on the window background, or the inverted colour
    // on black while selected, with the focus frame; nothing for a line without a level.
    void DrawItem(QPainter* painter, const QStyleOptionViewItem& option, int line) const;

    int LevelOf(int line) const { return m_levels.value(line, -1); }
    // The widest line so far in pixels, with the border allowance; 0 after clearing.
    int Widest() const { return m_widest; }

    static QColor LevelColor(int level);

private:
    QList<int> m_levels;
    int m_nextLevel = 0;
    int m_widest = 0;
};
