#pragma once

#include "GridKit/UGCellType.h"
#include "platform/Export.h"

// The change column: the text "<symbol> <value>" draws the symbol at the left and the
// value at the right of the cell; a text without a blank after its first character draws
// only the background.
class KAVRA_EXPORT CUGDiffCellType : public CUGCellType {
public:
    QString GetName() const override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current) override;
    int GetBestWidth(QPainter* dc, CUGCell* cell) override;

    int m_nEditMode = 0;
};

// The name column: "<marker> <name>" draws the marker centred in a box one "U" wide and the
// name after it; a name without marker keeps the empty box; a futures code ("VN30F...")
// is drawn from the left edge.
class KAVRA_EXPORT CUGSymbolCellType : public CUGCellType {
public:
    QString GetName() const override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current) override;
    int GetBestWidth(QPainter* dc, CUGCell* cell) override;

    // Where the parts of a text go in a cell of this rectangle (for drawing and tests):
    // empty rectangles for a missing part.
    struct Layout {
        QString marker;
        QString name;
        QRect markerRect;
        QRect nameRect;
    };
    Layout LayoutText(const QString& text, const QRect& rect, const QFontMetrics& metrics, int margin) const;

    int m_nEditMode = 0;
};
