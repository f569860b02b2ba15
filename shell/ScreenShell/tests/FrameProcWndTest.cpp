// The main frame's order-notice window: made hidden under the frame once the login
// succeeded, asking for the user's groups through its gateway, and gone with the frame.
#include "FrameLifeFixture.h"
#include "ProcWndFixture.h"

#include <QPointer>

namespace {

class FrameProcWnd : public FrameLifeTest {
protected:
    void SetUp() override
    {
        FrameLifeTest::SetUp();
        m_previous = CProcWnd::SetDataLinkFactory([this] { return std::make_unique<RecordingProcDataLink>(journal); });
    }
    void TearDown() override
    {
        frame.reset();
        CProcWnd::SetDataLinkFactory(m_previous);
        FrameLifeTest::TearDown();
    }

    std::shared_ptr<RecordingProcDataLink::Journal> journal = std::make_shared<RecordingProcDataLink::Journal>();

private:
    ProcDataLinkFactory m_previous;
};

TEST_F(FrameProcWnd, TheLoggedInFrameMakesTheHiddenWindowThatAsksForTheUsersGroups)
{
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("u1"));
    ASSERT_TRUE(makeFrame());
    QList<CProcWnd*> windows;
    for (QWidget* child : frame->findChildren<QWidget*>(QStringLiteral("ProcWnd"), Qt::FindDirectChildrenOnly)) {
        if (auto* found = dynamic_cast<CProcWnd*>(child))
            windows.append(found);
    }
    ASSERT_EQ(windows.size(), 1);
    QPointer<CProcWnd> window = windows.first();
    EXPECT_EQ(GetWindowText(window->GetSafeHwnd()), QStringLiteral("ProcWnd"));
    EXPECT_EQ(window->GetDlgCtrlID(), 10004u);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(journal->calls.filter(QStringLiteral("request")),
              (QStringList{QStringLiteral("request 100010 00 02 75 31"), QStringLiteral("request 100020 00 02 75 31")}));
    frame.reset();
    EXPECT_TRUE(window.isNull());
}

} // namespace
