/*
 * Deleting a folder deletes its items, and each item its sub-items, while the command-state calls
 * only add state bits or rename the sub-item they were given.
 */
#include "ChartKernel/OutlookRecords.h"

COLTLSubItem::~COLTLSubItem() = default;

COLTLItem::~COLTLItem()
{
    qDeleteAll(m_arSubItems);
}

COLTLFolder::~COLTLFolder()
{
    qDeleteAll(m_arItems);
}

void COLTLCCmdUI::Enable(BOOL)
{
    m_nState |= StateEnabled; // set whatever the argument, as the bar always did
}

void COLTLCCmdUI::SetCheck(int check)
{
    if (check)
        m_nState |= StateChecked;
}

void COLTLCCmdUI::SetRadio(BOOL on)
{
    if (on)
        m_nState |= StateRadio;
}

void COLTLCCmdUI::SetText(const QString& text)
{
    if (m_pSubItem)
        m_pSubItem->m_strName = text;
}
