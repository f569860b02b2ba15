// The condition watch manager of the main frame: made through its library at start-up,
// handed to the application, found by the condition popup, gone with the close.
#include "FrameLifeFixture.h"

#include "RuntimeInterfaces/MainWindowMessages.h"

namespace {

WPARAM heapId(const char16_t* id)
{
    const QString text = QString::fromUtf16(id);
    auto* copy = new char16_t[text.size() + 1];
    std::copy(text.utf16(), text.utf16() + text.size(), copy);
    copy[text.size()] = 0;
    return WPARAM(copy);
}

class ConditionWatchFrameTest : public FrameLifeTest {
protected:
    void SetUp() override
    {
        FrameLifeTest::SetUp();
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"),
                              install.path(QStringLiteral("UserData")));
        // A condition file of one item, as the watch writes it without packing.
        QByteArray file("\xFF\xFE\x00\x00", 4);
        const QString line = QStringLiteral("{'ID':'00001','Code':'005930','ItemType':'S','LComparison':'2',"
                                            "'MinValue':'70000','RComparison':'0'}\n");
        for (const QChar unit : line) {
            file.append(char(unit.unicode() & 0xFF));
            file.append(char(unit.unicode() >> 8));
        }
        ASSERT_TRUE(install.writeFile(QStringLiteral("UserData/Guest/SCDictEnc.dat"), file));
    }
};

TEST_F(ConditionWatchFrameTest, ManagerJoinsTheApplicationAndLeavesWithTheClose)
{
    ASSERT_TRUE(makeFrame());
    ASSERT_NE(application.sharedPointer, nullptr);
    // The popup finds the item read from the user's file (its form is missing here, so
    // nothing shows: -1), and shows nothing for an ID that no item has (1).
    EXPECT_EQ(send(WM_CONDITION_POPUP, heapId(u"00001"), 0), -1);
    EXPECT_EQ(send(WM_CONDITION_POPUP, heapId(u"00002"), 0), 1);

    MainFrameLifeAccess::confirmClose(*frame) = 0;
    ASSERT_TRUE(frame->close());
    EXPECT_EQ(application.sharedPointer, nullptr);
    EXPECT_EQ(send(WM_CONDITION_POPUP, heapId(u"00001"), 0), 1);
}

TEST_F(ConditionWatchFrameTest, AFrameDestroyedWithoutItsCloseLeavesNoManagerBehind)
{
    ASSERT_TRUE(makeFrame());
    ASSERT_NE(application.sharedPointer, nullptr);
    frame.reset();
    EXPECT_EQ(application.sharedPointer, nullptr);
}

} // namespace
