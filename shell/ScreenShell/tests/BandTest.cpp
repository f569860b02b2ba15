// The virtual-screen band: items from the configuration, item descriptions, the band's
// width, pressing buttons, the More button of a narrow band and the tooltip.
#include "TopMenuFixture.h"

#include "ScreenShell/HBand.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace {

using namespace topmenu;

// Each test gets a band 400 wide in a shown host window. The band is a child of the host, which
// deletes it, so the raw pointer needs no cleanup.
class Band : public TopMenuTest {
protected:
    void SetUp() override
    {
        TopMenuTest::SetUp();
        // The label is looked up the same way for every expectation, so the tests do not depend on
        // the language in use.
        label = CMemoryImpl::I18NScreen(QStringLiteral("VirtualScreen"));
        host.resize(500, 40);
        band = new CHBand(&host, owner.hwnd());
        band->setGeometry(0, 0, 400, 36);
        host.show();
        // The tests below send mouse input and compare pixels, so the window has to be on screen
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    QStringList captions() const
    {
        QStringList texts;
        for (int i = 0; i < band->GetItemCount(); ++i)
            texts << band->GetItem(i)->caption;
        return texts;
    }
    QPoint centre(int item) const { return band->ItemRect(item).center(); }

    QString label;
    QWidget host;
    CHBand* band = nullptr;
};

// Each case sets mode, count and names, reloads the band and compares all captions. Mode 0 uses
// the names and falls back to label plus number for a missing or blank one; mode 1 shows plain
// numbers. The count alone decides how many items there are, so a surplus name is dropped.
TEST_F(Band, ItemsComeFromTheScreenConfiguration)
{
    // A null value stands for a missing key.
    const struct {
        const char* name;
        const char* mode;
        const char* count;
        const char* names;
        QStringList captions; // "%" stands for the label followed by the item's number
    } cases[] = {
        {"names", "0", "3", "One| |Three", {"One", "%", "Three"}},
        {"empty name", "0", "3", "One||Three", {"One", "%", "Three"}},
        {"fewer names than items", "0", "3", "One", {"One", "%", "%"}},
        {"trailing blanks trimmed", "0", "2", "Mine  |Yours", {"Mine", "Yours"}},
        {"numbers", "1", "2", "One|Two", {"1", "2"}},
        {"no mode is mode 0", nullptr, "1", "Solo", {"Solo"}},
        {"none to show", "0", "0", "One", {}},
        {"count missing", "1", nullptr, "One", {}},
    };
    for (const auto& c : cases) {
        // All screen settings go before each case; otherwise a null entry would still see the
        // value of the case before it.
        CMemoryImpl::RmConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig::"));
        if (c.mode)
            setScreenConfig("VSDispMode", QString::fromLatin1(c.mode));
        if (c.count)
            setScreenConfig("VSNumDisp", QString::fromLatin1(c.count));
        setScreenConfig("VSName", QString::fromUtf8(c.names));
        band->LoadVirtualScreens();
        QStringList expected;
        for (int i = 0; i < c.captions.size(); ++i)
            expected << (c.captions.at(i) == QLatin1String("%") ? label + QString::number(i + 1) : c.captions.at(i));
        EXPECT_EQ(captions(), expected) << c.name;
        // Keys count from 0 but tooltips from 1, and neither depends on the mode or the names: the
        // second item has key "1" and the label followed by 2.
        for (int i = 0; i < band->GetItemCount(); ++i) {
            EXPECT_EQ(band->GetItem(i)->key, QString::number(i)) << c.name;
            EXPECT_EQ(band->GetItem(i)->tooltip, label + QString::number(i + 1)) << c.name;
        }
    }
}

// A description is a key, an equals sign, a tooltip and a caption. Only the first semicolon
// separates, so "Tip;Cap;More" has the caption "Cap;More". For the key "ab123456" the text behind
// the equals sign is ignored: without flags both texts are "1234", the four characters after the
// first two, and with either flag the whole key.
TEST_F(Band, AddItemParsesTheDescription)
{
    const struct {
        const char* description;
        // The flags show up in the state: none gives 0, flagA 1 and flagB 3.
        BOOL flagA;
        BOOL flagB;
        bool added;
        const char* key;
        const char* tooltip;
        const char* caption;
        int state;
    } cases[] = {
        {"3=Tip;Cap", FALSE, FALSE, true, "3", "Tip", "Cap", 0},
        {"4=Tip;Cap;More", TRUE, FALSE, true, "4", "Tip", "Cap;More", 1},
        {"ab123456=whatever", FALSE, FALSE, true, "ab123456", "1234", "1234", 0},
        {"ab123456=whatever", TRUE, FALSE, true, "ab123456", "ab123456", "ab123456", 1},
        {"ab123456=whatever", FALSE, TRUE, true, "ab123456", "ab123456", "ab123456", 3},
        {"5=", FALSE, FALSE, true, "5", "", "", 0},
        {"no equals sign", FALSE, FALSE, false, "", "", "", 0},
        {"-_separator", FALSE, FALSE, true, nullptr, "", "", 0},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that item 0 is the one just added.
        band->ClearItems();
        const QString description = QString::fromLatin1(c.description);
        EXPECT_EQ(band->AddItem(description, c.flagA, c.flagB), c.added) << c.description;
        // Two outcomes add no item: a description without an equals sign is refused, while the
        // separator is accepted. The null key marks the latter.
        if (!c.added || !c.key) {
            EXPECT_EQ(band->GetItemCount(), 0) << c.description << ": nothing is added";
            continue;
        }
        ASSERT_EQ(band->GetItemCount(), 1) << c.description;
        const CBandItem* item = band->GetItem(0);
        EXPECT_EQ(item->key, QString::fromLatin1(c.key)) << c.description;
        EXPECT_EQ(item->tooltip, QString::fromLatin1(c.tooltip)) << c.description;
        EXPECT_EQ(item->caption, QString::fromLatin1(c.caption)) << c.description;
        EXPECT_EQ(item->state, c.state) << c.description;
    }
}

// The expected widths follow (43 × count - 5) × scale plus the truncated 30 × scale. Three items
// at 1.5 give 124 × 1.5 = 186 plus 45, so 231. A count that is missing, zero or negative leaves
// just the second part, 45 at a scale of 1.5.
TEST_F(Band, WidthFollowsTheCountAndTheScale)
{
    const struct {
        const char* count;
        double scale;
        int width;
    } cases[] = {
        {nullptr, 1.0, 30}, {"0", 1.5, 45},  {"-2", 1.0, 30}, {"3", 1.0, 154},
        {"3", 1.5, 231},    {"1", 1.0, 68},  {"10", 1.0, 455},
        // The 30 × scale part is truncated before the sum: 47.5 + 37 gives 84, not 85.
        {"1", 1.25, 84},
    };
    for (const auto& c : cases) {
        CMemoryImpl::RmConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig::VSNumDisp"));
        if (c.count)
            setScreenConfig("VSNumDisp", QString::fromLatin1(c.count));
        // The scale is a shared static value read by CalcBandWidth when called, so no band has to
        // be rebuilt between cases.
        CMemoryImpl::m_fdpi = c.scale;
        EXPECT_EQ(CHBand::CalcBandWidth(), c.width) << (c.count ? c.count : "missing") << " at " << c.scale;
    }
}

// Follows one band through a series of clicks; owner.messages keeps growing, so each later check
// also proves that nothing was sent in between.
TEST_F(Band, PressingAnotherButtonAsksForItsVirtualScreen)
{
    setScreenConfig("VSNumDisp", QStringLiteral("3"));
    band->ResetItems();
    ASSERT_EQ(band->GetItemCount(), 3);
    EXPECT_EQ(band->GetSelectedItem(), 0);
    EXPECT_EQ(pixel(*band, centre(0)), kBandCell[2]) << "the selected picture";
    EXPECT_EQ(pixel(*band, centre(1)), kBandCell[0]);

    QTest::mouseClick(band, Qt::LeftButton, {}, centre(0));
    EXPECT_TRUE(owner.messages.isEmpty()) << "the selected button sends nothing";

    QTest::mouseClick(band, Qt::LeftButton, {}, centre(2));
    // Item 2 asks for command 33003, and the selection moves at once, without waiting for the
    // owner to answer.
    EXPECT_EQ(owner.commands(), QList<WPARAM>{33003});
    EXPECT_EQ(std::get<2>(owner.messages.value(0)), LPARAM(0));
    EXPECT_EQ(band->GetSelectedItem(), 2);
    EXPECT_EQ(pixel(*band, centre(2)), kBandCell[2]);
    EXPECT_EQ(pixel(*band, centre(0)), kBandCell[0]);

    QTest::mouseClick(band, Qt::LeftButton, {}, centre(2));
    // This point is at x = 397, far to the right of the three buttons.
    QTest::mouseClick(band, Qt::LeftButton, {}, QPoint(band->width() - 3, 5));
    EXPECT_EQ(owner.commands(), QList<WPARAM>{33003}) << "the selected one again, then nothing";

    // Hover draws the second picture; selecting by the shell sends nothing.
    QTest::mouseMove(band, centre(1));
    EXPECT_EQ(band->GetHoverItem(), 1);
    EXPECT_EQ(pixel(*band, centre(1)), kBandCell[1]);
    // A negative index selects item 0. The selection was 2 before, so the check shows a real
    // change.
    band->SetSelectedItem(-4);
    EXPECT_EQ(band->GetSelectedItem(), 0);
    EXPECT_EQ(owner.commands().size(), 1);
}

// Resizing alone must recompute which items are hidden; the items are not loaded again after the
// first time.
TEST_F(Band, NarrowBandHidesItemsBehindMore)
{
    setScreenConfig("VSNumDisp", QStringLiteral("4"));
    band->ResetItems();
    EXPECT_EQ(band->GetFirstHidden(), -1);
    EXPECT_TRUE(band->GetMoreRect().isEmpty());

    // Two items fit beside the More button: 43 + 38 + 14 <= 100, 86 + 38 + 14 > 100.
    band->resize(100, 36);
    // The value is the index of the first item that no longer fits, so items 0 and 1 stay visible;
    // -1 means that none is hidden.
    ASSERT_EQ(band->GetFirstHidden(), 2);
    EXPECT_EQ(band->GetMoreRect(), QRect(100 - kMoreWidth - 2, 0, kMoreWidth, 34));
    EXPECT_EQ(band->HitTest(centre(1)), 1);
    EXPECT_EQ(band->HitTest(band->GetMoreRect().center()), CHBand::kMore);
    EXPECT_EQ(pixel(*band, QPoint(band->GetMoreRect().x() + 1, 8)), kChevronCell[0]) << "cell 0 of bitmap 129";

    // More only looks pressed; hidden items cannot be pressed.
    QTest::mouseClick(band, Qt::LeftButton, {}, band->GetMoreRect().center());
    EXPECT_TRUE(owner.messages.isEmpty());
    QTest::mouseMove(band, band->GetMoreRect().center());
    EXPECT_EQ(band->GetHoverItem(), CHBand::kMore);
    EXPECT_EQ(pixel(*band, QPoint(band->GetMoreRect().x() + 1, 8)), kChevronCell[1]);
    EXPECT_EQ(band->GetToolTipText(), QStringLiteral("More"));

    band->resize(400, 36);
    EXPECT_EQ(band->GetFirstHidden(), -1);
    EXPECT_TRUE(band->GetMoreRect().isEmpty());
}

// After a reload the tooltip is "USER SPACE" until the mouse moves onto a button, whose own
// tooltip then replaces it.
TEST_F(Band, TooltipSaysUserSpaceAfterAReload)
{
    setScreenConfig("VSNumDisp", QStringLiteral("2"));
    // Sends the help event directly, so the answer is there on return without waiting for the
    // tooltip delay. An empty result means that no tooltip is showing.
    const auto tipAt = [&](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, band->mapToGlobal(at));
        QApplication::sendEvent(band, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(band->ResetItems(), QString());
    EXPECT_TRUE(band->IsToolTipActive());
    // The point lies over the first button, yet the general text is expected, because no mouse
    // move has made that button hovered.
    EXPECT_EQ(tipAt(QPoint(5, 5)), QStringLiteral("USER SPACE"));

    QTest::mouseMove(band, centre(1));
    EXPECT_EQ(band->GetToolTipText(), label + QStringLiteral("2"));
    EXPECT_EQ(tipAt(centre(1)), label + QStringLiteral("2"));

    // Reloading drops the hover of button 1 although the mouse has not moved.
    band->ResetItems();
    EXPECT_EQ(band->GetToolTipText(), QStringLiteral("USER SPACE"));
    // The tooltip is shared by the whole application and would otherwise still be showing when the
    // next test starts.
    QToolTip::hideText();
}

} // namespace
