// Rules over a block's list of drawing tools shared by both kinds of block.
#include "ToolListRules.h"

#include "ChartPaint/ANALDraw.h"

#include <QStringList>

int CountToolsOfType(const QList<CANALDraw*>& tools, ENANALToolType type)
{
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const CANALDraw* tool : tools)
        count += tool->m_eANALToolType == type;
    return count;
}

bool ToolsWatchPrice(const QList<CANALDraw*>& tools)
{
    for (const CANALDraw* tool : tools) {
        if (tool->m_eANALToolType == ANAL_TOOL_TREND_LINE && tool->GetValueInterval() > 0.0)
            return true;
        if (tool->m_eANALToolType == ANAL_TOOL_SIGNAL && tool->GetFullRegExtend() > 0)
            return true;
    }
    return false;
}

QList<CANALDraw*>* CopyToolList(const QList<CANALDraw*>& tools, ANALToolPane* link, CGlobalMemDC* memDC)
{
    // An empty list gives no list object at all, so callers must test for null before reading the
    // result.
    if (tools.isEmpty())
        return nullptr;
    auto* copies = new QList<CANALDraw*>;
    for (const CANALDraw* tool : tools) {
        auto* copy = new CANALDraw(link, memDC, ANAL_TOOL_NONE, 1);
        copy->CopyANALDraw(tool, 0);
        copies->append(copy);
    }
    return copies;
}

void AppendToolCopies(QList<CANALDraw*>& tools, const QList<CANALDraw*>& list, ENANALToolType type,
                      ANALToolPane* link, CGlobalMemDC* memDC)
{
    // Without this rule a block holding any ordinary tool would refuse every ordinary tool
    // of the list, all of them having the same empty key.
    QStringList heldKeys;
    // The keys are gathered before anything is appended, so only tools held at the start block a
    // copy. Two tools in the list that share a key not held yet are both added.
    for (const CANALDraw* tool : std::as_const(tools)) {
        if (!tool->GetOrderKey().isEmpty())
            heldKeys.append(tool->GetOrderKey());
    }
    for (const CANALDraw* tool : list) {
        // The type filter comes first; ANAL_TOOL_NONE switches it off but the key test still
        // applies.
        if (type != ANAL_TOOL_NONE && tool->m_eANALToolType != type)
            continue;
        if (!tool->GetOrderKey().isEmpty() && heldKeys.contains(tool->GetOrderKey()))
            continue;
        auto* copy = new CANALDraw(link, memDC, type, 1);
        copy->CopyANALDraw(tool, 0);
        // The copy is a new object handed to tools by pointer, and the source list keeps its own.
        tools.append(copy);
    }
}

int DeleteToolList(QList<CANALDraw*>* list)
{
    if (!list)
        return 0;
    // Walking down from the end keeps the deletion order last to first; the pointers stay in the
    // list until the clear below.
    for (int i = int(list->size()) - 1; i >= 0; --i)
        delete list->at(i);
    list->clear();
    delete list;
    // The list object itself is gone here, so the caller's pointer must not be used or passed in
    // again.
    return 1;
}

void RestoreToolState(CANALDraw* selected, const CANALDraw* saved)
{
    // Restoring copies into the existing object, so pointers to the selected tool stay valid. A
    // missing tool, a missing saved state or a different type leaves everything as it is.
    if (saved && selected && selected->m_eANALToolType == saved->m_eANALToolType)
        selected->CopyANALDraw(saved, 0);
}
