/*
 * Checks the plain value behaviour of the signal record: what a new one holds, and that assignment
 * copies its fields and yields a result that can be kept as a separate record.
 */
#include "ChartDialogs/ReplySignal.h"

#include <gtest/gtest.h>

TEST(ReplySignalRecord, DefaultsToNoSignalAndAnEmptyRectangle)
{
    const CReplySignal reply;
    EXPECT_EQ(reply.m_signalIndex, -1);
    EXPECT_EQ(reply.m_signalList, 0);
    // The OR of the four sides is 0 only when each of them is 0.
    EXPECT_EQ(reply.m_markRect.left | reply.m_markRect.top | reply.m_markRect.right | reply.m_markRect.bottom, 0);
}

TEST(ReplySignalRecord, AssignmentCopiesEveryFieldAndAnswersACopy)
{
    CReplySignal source;
    source.m_signalIndex = 4;
    source.m_signalList = 2;
    source.m_markRect = CRect(10, 20, 30, 40);
    CReplySignal target;
    CReplySignal answer = (target = source);
    for (const CReplySignal* reply : {&target, &answer}) {
        EXPECT_EQ(reply->m_signalIndex, 4);
        EXPECT_EQ(reply->m_signalList, 2);
        EXPECT_EQ(reply->m_markRect.left, 10);
        EXPECT_EQ(reply->m_markRect.top, 20);
        EXPECT_EQ(reply->m_markRect.right, 30);
        EXPECT_EQ(reply->m_markRect.bottom, 40);
    }
    // The answer is a record of its own.
    answer.m_signalIndex = 9;
    EXPECT_EQ(target.m_signalIndex, 4);
}
