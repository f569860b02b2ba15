/*
 * Builds a chart pane from lists of object names and reads it back in the same form, so a test can
 * compare whole layouts before and after a change. Selection goes through the pane first and then
 * the block. A separate counter reads the messages a recording window has collected.
 */
#pragma once

#include "PaneFixture.h"
#include "RecordingWindow.h"

#include <QCoreApplication>

#include <QList>
#include <QStringList>

using Layout = QList<QStringList>;

// A pane of blocks holding objects by name; "P" is a price object, "V" a volume object,
// any other name an indicator.
struct BlocksPane : PaneFixture {
    explicit BlocksPane(const Layout& layout) : PaneFixture(int(layout.size()))
    {
        // A name starting with a small "c" becomes a compare object, so an indicator's name must
        // not begin with that letter.
        for (int b = 0; b < layout.size(); ++b)
            for (const QString& name : layout.at(b))
                Add(b, name == QLatin1String("P")   ? OBJECT_KIND_PRICE
                       : name == QLatin1String("V") ? OBJECT_KIND_VOLUME
                       : name.startsWith(QLatin1Char('c')) ? OBJECT_KIND_COMPARE
                                                           : OBJECT_KIND_INDICATOR,
                    0, name);
    }
    Layout Names()
    {
        Layout layout;
        // Stops at the first index without a block.
        for (int b = 0; pane.GetDrawBlock(b); ++b) {
            QStringList names;
            for (const CObjectIndex* o : Block(b).m_arrObject)
                names.append(o->GetObjLogicName());
            layout.append(names);
        }
        return layout;
    }
    void Select(int block, int object)
    {
        pane.SetSelObjBlockIndex(block);
        // The pane gets the block index even when no such block exists; only the object selection
        // needs a real block.
        if (pane.GetDrawBlock(block))
            Block(block).SetSelectedObject(object);
    }
};

// The notices of the data windows the chart window got.
inline int DataWindowNotices(const RecordingWindow& window)
{
    // Delivers queued events first, so that posted messages are recorded before the count.
    QCoreApplication::sendPostedEvents();
    int n = 0;
    for (const RecordingWindow::Message& m : window.messages) {
        const bool notice = m.message == WM_CHART_DATAGRID_UPDATE || m.message == WM_CHART_DATATRACE_UPDATE
                            || m.message == WM_CHART_DATAWATCH_UPDATE;
        n += notice && m.wParam == 1 && m.lParam == 1 ? 1 : 0;
    }
    return n;
}
