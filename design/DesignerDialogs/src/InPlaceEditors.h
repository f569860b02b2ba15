#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

// The in-place editors of the record-field tree grid. Each knows its cell and whether
// Escape ended it; the grid's delegate reports the end of the edit (the text, or none
// after Escape) and posts the cell to the grid (message 30100).

// A line edit over a text cell; it widens while typing up to the grid's right edge.
class CListEditCtrl : public QLineEdit {
public:
    CListEditCtrl(QWidget* parent, int row, int column, const QString& initial);

    int m_nRow;
    int m_nColumn;
    QString m_strInitial;
    int m_bEscape = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A drop-down list over a list cell (a field's type), filled with the cell's choices.
class CComboInListView : public QComboBox {
public:
    CComboInListView(QWidget* parent, int row, int column, const QStringList& choices);

    int m_nRow;
    int m_nColumn;
    QStringList m_choices;
    int m_bEscape = 0;
};
