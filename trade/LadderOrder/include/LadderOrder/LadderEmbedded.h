#pragma once

#include <QList>
#include <QMap>
#include <QString>

class CCtrlBase;

// A screen control a script laid over a range of ladder cells (SetImport). The control
// belongs to the form; the entry only names it.
struct EMBED_CELL {
    int nStartCol = 0;
    int nStartRow = 0;
    int nEndCol = 0;
    int nEndRow = 0;
    QString strName;
    CCtrlBase* pCtrl = nullptr;
};

// The host's controls over cells, keyed by their start cell ((row << 16) | (column &
// 0xFFFF)); entries with the same start cell in the order they were added. The host owns
// the map; the current-price ladder receives its address (LadderCreateInfo's
// pEmbeddedCtrls) and reads it.
using EmbeddedCellMap = QMap<quint32, QList<EMBED_CELL>>;

inline quint32 EmbeddedCellKey(int startCol, int startRow)
{
    return (quint32(startRow) << 16) | (quint32(startCol) & 0xFFFFu);
}
