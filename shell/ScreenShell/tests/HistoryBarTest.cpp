// The code history bar: order and groups of its entries, and what real clicks on its
// entries, close glyphs, buttons and overflow menu ask of its owner.
#include "ShellTestSupport.h"

#include "ScreenShell/HistoryScreen.h"
#include "ScreenShell/NButton.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/GdiColor.h"
#include "platform/Window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>

namespace {

// A code link request as the owner saw it during the call: the request (or "code" when the
// code came in wParam) and the text or number.
struct CodeRequest {
    // The message's wParam as decimal text, such as "0" or "1", unless the code itself came there.
    QString request;
    // A copy of the text, because the message carries only a pointer to the sender's string.
    QString value;
    friend bool operator==(const CodeRequest&, const CodeRequest&) = default;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same namespace
// as the struct for failed comparisons to print readable requests.
void PrintTo(const CodeRequest& r, std::ostream* os)
{
    *os << "{" << r.request.toStdString() << ", " << r.value.toStdString() << "}";
}

// Holds a real bar on an owner window that records each code link request but changes nothing in
// the bar, so what the bar does by itself can be told from what it only asks for.
class HistoryBar : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The pixel numbers in these tests, such as the 23 and 30 pixel buttons, are written for a
        // factor of 1.0.
        CMemoryImpl::m_fdpi = 1.0;
        strip = std::make_unique<CDHistoryScreen>(nullptr, owner.GetSafeHwnd());
        // Entries 0 to 6 fit: the entries end at 751 (800 less the Page and Close buttons).
        strip->resize(800, 30);
        // A failure here ends SetUp and GoogleTest then skips the test body, so no test runs with
        // a null bar.
        ASSERT_EQ(strip->OnCreate(), 0);
        strip->show();
        bar = strip->GetHistoryScreen();
        ASSERT_EQ(bar->width(), 800);
    }
    void TearDown() override
    {
        // The strip goes while the owner window whose handle it was given still exists; bar points
        // to nothing valid from here on.
        strip.reset();
        ShellTest::TearDown();
    }

    // Lists a group from its front entry on. The index counts within the given group, so a group
    // that is not being shown can be read too.
    QStringList Codes(int group) const
    {
        QStringList codes;
        for (int i = 0; i < bar->GetPageCount(group); ++i)
            codes << bar->GetPageByIndex2(i, group)->GetCode();
        return codes;
    }
    // A point 20 pixels in from the entry's left edge and halfway down the 30 pixel bar, which
    // hits the entry and not its close glyph.
    QPoint Body(int index) const { return QPoint(bar->GetPageRect(index).left + 20, 15); }
    QPoint Glyph(int index) const { return bar->GetPageCloseRect(index).ToQRect().center(); }
    void Click(const QPoint& at) { QTest::mouseClick(bar, Qt::LeftButton, {}, at); }

    QList<CodeRequest> received;
    CMessageWindow owner{[this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_SHELL_CODE_LINK)
            return 0;
        // wParam is either a small request number or the address of a string, and no string lies
        // at an address of 3 or less. So 0 with a string in lParam is recorded as {"0", "VNM"},
        // and an address as {"code", "C1"}.
        if (wParam > 3)
            received.append({QStringLiteral("code"), *reinterpret_cast<const QString*>(wParam)});
        else if (wParam == CHistoryScreen::kDeleteGroup)
            received.append({QString::number(wParam), QString::number(lParam)});
        else
            received.append({QString::number(wParam), *reinterpret_cast<const QString*>(lParam)});
        return 0;
    }};
    // Declared after the owner, so it is also destroyed before it if TearDown did not reset it.
    std::unique_ptr<CDHistoryScreen> strip;
    CHistoryScreen* bar = nullptr;
};

TEST_F(HistoryBar, NewestFirstAndACodeAddedAgainMovesToTheFront)
{
    for (const char* code : {"VNM", "FPT", "ACB"})
        strip->AddPage(QString::fromLatin1(code), QStringLiteral("name of ") + QString::fromLatin1(code), 0);
    strip->AddPage(QStringLiteral("VN30F2412"), QStringLiteral("Futures"), 1);
    EXPECT_EQ(Codes(0), QStringList({"ACB", "FPT", "VNM"}));
    EXPECT_EQ(Codes(1), QStringList({"VN30F2412"}));
    // The id is kept as a number, since the code has a greater id once it is added again and the
    // old one must then have lost its tooltip.
    const int firstId = bar->GetPage(QStringLiteral("VNM"), 0)->GetId();

    strip->AddPage(QStringLiteral("VNM"), QStringLiteral("Vinamilk"), 0);
    EXPECT_EQ(Codes(0), QStringList({"VNM", "ACB", "FPT"})) << "moved, not doubled";
    EXPECT_GT(bar->GetPage(QStringLiteral("VNM"), 0)->GetId(), firstId);
    EXPECT_FALSE(bar->HasToolTip(firstId));
    EXPECT_EQ(bar->GetToolTipText(bar->GetPage(QStringLiteral("VNM"), 0)->GetId()), QStringLiteral("Vinamilk"));

    // No name, no entry; unknown groups hold nothing.
    strip->AddPage(QStringLiteral("SSI"), QString(), 0);
    strip->AddPage(QStringLiteral("SSI"), QStringLiteral("SSI"), 2);
    EXPECT_EQ(Codes(0).size(), 3);
    EXPECT_EQ(strip->GetPageCount(2), 0);

    // The index is that of a group, not of an entry: all three codes of group 0 go and the one of
    // group 1 stays.
    strip->DeletePagesByIndex(0);
    EXPECT_EQ(strip->GetPageCount(0), 0);
    EXPECT_EQ(strip->GetPageCount(1), 1);
}

TEST_F(HistoryBar, ClicksOnEntriesAskTheOwner)
{
    for (const char* code : {"VNM", "FPT", "ACB"})
        strip->AddPage(QString::fromLatin1(code), QString::fromLatin1(code), 0);
    // An entry not active moves to the front, is active and asks for the history again.
    Click(Body(2));
    // The codes were added as VNM, FPT, ACB, so the front is ACB and index 2 is VNM. Request 0
    // carries its code.
    EXPECT_EQ(received, QList<CodeRequest>({{"0", "VNM"}}));
    EXPECT_EQ(Codes(0), QStringList({"VNM", "ACB", "FPT"}));
    ASSERT_TRUE(bar->GetActivePage());
    EXPECT_EQ(bar->GetActivePage()->GetCode(), QStringLiteral("VNM"));

    // The active entry again: nothing.
    received.clear();
    Click(Body(0));
    EXPECT_TRUE(received.isEmpty());

    // Its close glyph, 3 pixels outside the drawn square still: gone with its tooltip.
    const int id = bar->GetPage(QStringLiteral("ACB"), 0)->GetId();
    // Taken after the first click has reordered the entries, when index 1 is ACB.
    const CRect glyph = bar->GetPageCloseRect(1);
    // The right edge is exclusive, so the last drawn column is right - 1 and right + 2 lies 3
    // pixels beyond it; top - 3 lies 3 above the first row.
    Click(QPoint(glyph.right + 2, glyph.top - 3));
    EXPECT_EQ(received, QList<CodeRequest>({{"1", "ACB"}}));
    EXPECT_EQ(Codes(0), QStringList({"VNM", "FPT"}));
    EXPECT_FALSE(bar->HasToolTip(id));
}

TEST_F(HistoryBar, GroupAndCloseButtons)
{
    strip->AddPage(QStringLiteral("VNM"), QStringLiteral("Vinamilk"), 0);
    strip->AddPage(QStringLiteral("VN30F2412"), QStringLiteral("Futures"), 1);
    CNButton* group = bar->GetGroupButton();
    ASSERT_TRUE(group && bar->GetCloseButton());
    // 23 pixels centred in the height of 30 leave 3 above, from (30 - 23) / 2 rounded down.
    EXPECT_EQ(group->geometry(), QRect(0, 3, 23, 23));
    EXPECT_EQ(bar->GetCloseButton()->geometry(), QRect(800 - 31, 0, 30, 30));

    QTest::mouseClick(group, Qt::LeftButton);
    // The button posts its notice, so the bar changes its group only once the events are
    // processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->GetVirtualScreen(), 1);
    EXPECT_EQ(group->GetImage(), int(CHistoryScreen::kGroupSecond));
    // Without a group argument the index counts in the group being shown, which is now group 1.
    EXPECT_EQ(bar->GetPageByIndex(0)->GetCode(), QStringLiteral("VN30F2412"));

    // Close asks for the group shown to be cleared; the bar keeps its entries until then.
    QTest::mouseClick(bar->GetCloseButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(received, QList<CodeRequest>({{"2", "1"}}));
    EXPECT_EQ(strip->GetPageCount(1), 1);

    QTest::mouseClick(group, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->GetVirtualScreen(), 0);
    EXPECT_EQ(group->GetImage(), int(CHistoryScreen::kGroupFirst));
    QTest::mouseClick(bar->GetCloseButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(received.last(), (CodeRequest{"2", "0"}));
}

TEST_F(HistoryBar, OverflowMenuLinksTheChosenCode)
{
    EXPECT_TRUE(bar->GetPageButton()->isHidden());
    for (int i = 0; i < 9; ++i)
        strip->AddPage(QStringLiteral("C%1").arg(i), QStringLiteral("Code %1").arg(i), 0);
    // C8 ... C2 fit; C1 and C0 do not.
    EXPECT_EQ(bar->GetVisibleCount(), 7);
    // Nine entries less the seven that fit leave two, and these bring out the button that was
    // hidden at the start.
    ASSERT_FALSE(bar->GetPageButton()->isHidden());

    QStringList listed;
    // Has to be called before the click: the open menu keeps control until it is answered, and the
    // timer is what answers it from inside.
    auto answerMenu = [&](Qt::Key key) {
        // The key is captured by value because the parameter is gone when the timer fires; the
        // list is a local of the test and outlives it.
        QTimer::singleShot(50, bar, [&listed, key] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            listed.clear();
            for (QAction* action : menu->actions())
                listed << action->text();
            // A menu just opened has no current action, so Return alone would choose nothing. Down
            // first moves to the top one, C1.
            if (key == Qt::Key_Return)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, key);
        });
    };
    answerMenu(Qt::Key_Escape);
    QTest::mouseClick(bar->GetPageButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(listed, QStringList({"C1", "C0"}));
    EXPECT_TRUE(received.isEmpty()) << "a cancelled menu links nothing";

    answerMenu(Qt::Key_Return);
    QTest::mouseClick(bar->GetPageButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(received, QList<CodeRequest>({{"code", "C1"}}));
    EXPECT_EQ(bar->GetPageByIndex(0)->GetCode(), QStringLiteral("C1"));
    EXPECT_TRUE(bar->GetPageByIndex(0)->IsActive());
}

TEST_F(HistoryBar, ActiveEntryIsDrawnWithItsOwnColours)
{
    strip->AddPage(QStringLiteral("VNM"), QStringLiteral("Vinamilk"), 0);
    strip->AddPage(QStringLiteral("FPT"), QStringLiteral("FPT"), 0);
    // Unlike a click, this leaves the order alone: FPT, added last, stays at index 0 and VNM is
    // active at index 1.
    strip->SetActivePage(QStringLiteral("VNM"));
    // The pixels are looked up with the bar's own coordinates, which match the picture at a device
    // pixel ratio of 1.
    const QImage image = bar->grab().toImage();
    const CRect active = bar->GetPageRect(1);
    const CRect inactive = bar->GetPageRect(0);
    // A point of the face away from text, outline and glyph.
    EXPECT_EQ(image.pixelColor(active.left + 3, 25), ColorFromRef(bar->GetThemeColor(2)));
    EXPECT_EQ(image.pixelColor(inactive.left + 3, 25), ColorFromRef(bar->GetThemeColor(0)));
    // The active entry's outline and its close glyph.
    EXPECT_EQ(image.pixelColor(active.left, 10), ColorFromRef(bar->GetThemeColor(5)));
    const CRect glyph = bar->GetPageCloseRect(1);
    EXPECT_EQ(image.pixelColor(glyph.left, glyph.top), ColorFromRef(bar->GetThemeColor(5)));
    EXPECT_NE(image.pixelColor(bar->GetPageCloseRect(0).left, bar->GetPageCloseRect(0).top),
              ColorFromRef(bar->GetThemeColor(5)))
        << "no glyph on an entry neither active nor hovered";
}

} // namespace
