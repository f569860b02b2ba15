#pragma once

// What the ladders and the derivatives boards of a sample screen show: their grid windows
// draw their cells themselves, so their texts and colours are read from the grid's own
// model (panels, rows, cells) and from the picture the window paints.

#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>

class CHOGridBase;
class QWidget;

// One shown cell: its text as drawn, its colours and where it stands in the window.
struct LadderCell {
    QString text;
    unsigned textColour = 0, backColour = 0; // COLORREF
    QRect rect;
};

// The grid windows of a window, shown ones only.
QList<CHOGridBase*> LadderGridsIn(QWidget* window);

// The cells of a grid window's shown panels that lie in sight.
QList<LadderCell> ShownLadderCells(const CHOGridBase& grid);

// What is wrong with a grid window as the user sees it: a text drawn in its cell's own
// background colour, cells painted black, or a grid painted mostly in one colour. The
// picture is the window's paint (its grab).
QStringList LadderFaults(const QList<LadderCell>& cells, const QImage& picture);
