#include "BundleMaker/MessageListLog.h"

#include "BundleMaker/XListBox.h"

#include <QCoreApplication>

void CMessageListLog::AddLog(int level, const QString& text)
{
    if (!m_list)
        return;
    if (m_list->count() == kMaxLines)
        m_list->ClearLines();
    if (level != 0 || m_allMessages) {
        m_list->SetNextLevel(level);
        m_list->AddLine(text);
    }
    if (m_dispatchEvents)
        QCoreApplication::processEvents();
}

void CMessageListLog::ClearLog()
{
    if (m_list)
        m_list->ClearLines();
}
