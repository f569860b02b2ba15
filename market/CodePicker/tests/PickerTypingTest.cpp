#include "PickerFixture.h"

#include "CodePicker/CodeNameText.h"
#include "platform/GdiColor.h"

#include <QAbstractItemView>
#include <QImage>

namespace {

// Codes in ascending code-unit order, all six wide ("0059" padded), as the master gives.
const QStringList kCodes = {"000590", "0059  ", "005930", "005935", "035420", "ABC123"};
const QStringList kNames = {"Kyeryong", "Short Code", "Samsung Electronics", "Samsung Pref", "Naver", "Alpha"};

class PickerTypingTest : public PickerFixture {
protected:
    void SetUp() override { Start(kCodes, kNames); }
};

TEST_F(PickerTypingTest, FiveDigitsOnlyFilterAndTheSixthChoosesOnce)
{
    EXPECT_EQ(app.kinds, QStringList{"stock"});
    Type("00593");
    EXPECT_TRUE(Fired("OnSelchange").isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(picker.ListWnd()->isVisible());
    EXPECT_EQ(ListedCodes(), (QStringList{"005930", "005935"}));

    Type("0");
    EXPECT_EQ(Fired("OnSelchange"), QVariantList{"005930"});
    EXPECT_FALSE(picker.ListWnd()->isVisible());
    EXPECT_EQ(picker.m_strCurCode, "005930");
    EXPECT_EQ(picker.NameText()->text(), "Samsung Electronics");
    EXPECT_EQ(selected.values.value(0), "005930");
    EXPECT_TRUE(boxes.isEmpty());

    // The same code set again from outside changes nothing and fires nothing.
    EXPECT_EQ(SendMessage(picker.m_hWnd, WM_SETTEXT, 0, LPARAM(u"005930")), 1);
    EXPECT_EQ(Fired("OnSelchange").size(), 1);
    // Another full code is looked up and fires.
    EXPECT_EQ(SendMessage(picker.m_hWnd, WM_SETTEXT, 0, LPARAM(u"035420")), 1);
    EXPECT_EQ(Fired("OnSelchange"), (QVariantList{"005930", "035420"}));
    EXPECT_EQ(picker.NameText()->text(), "Naver");
    // Enter looks the shown code up once more: one event, not a second one for the row
    // the combo itself activates.
    Press(Qt::Key_Return);
    EXPECT_EQ(Fired("OnSelchange"), (QVariantList{"005930", "035420", "035420"}));
    EXPECT_EQ(Fired("OnEnter").size(), 1);
}

TEST_F(PickerTypingTest, LetterLedTextIsLookedUpOnlyOnEnter)
{
    Type("ZZZZZZ");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(picker.ListWnd()->isVisible());
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes, QStringList{"Not Found"});
    EXPECT_EQ(Edit()->text(), "");
    EXPECT_TRUE(Fired("OnSelchange").isEmpty());
    EXPECT_EQ(Fired("OnEnter").size(), 1);
}

TEST_F(PickerTypingTest, CodesAreComparedExactly)
{
    // The list matches in upper case and offers the code, but the typed text is not it.
    Type("abc123");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(ListedCodes(), QStringList{"ABC123"});
    EXPECT_TRUE(picker.ListWnd()->isVisible());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(picker.ListWnd()->isVisible());
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes, QStringList{"Not Found"});
    EXPECT_TRUE(Fired("OnSelchange").isEmpty());
    EXPECT_TRUE(picker.m_strCurCode.isEmpty());

    Type("ABC123");
    EXPECT_EQ(Fired("OnSelchange"), QVariantList{"ABC123"});
}

TEST_F(PickerTypingTest, EnterOnTheListChoosesTheCurrentMatch)
{
    Type("005");
    ASSERT_EQ(ListedCodes(), (QStringList{"000590", "0059  ", "005930", "005935"}));
    for (int i = 0; i < 6; ++i)
        Press(Qt::Key_Down);
    EXPECT_EQ(picker.ListWnd()->CurrentIndex(), 3);
    Press(Qt::Key_Up);
    Press(Qt::Key_Return);
    EXPECT_FALSE(picker.ListWnd()->isVisible());
    EXPECT_EQ(Fired("OnSelchange"), QVariantList{"005930"});
    EXPECT_TRUE(Fired("OnEnter").isEmpty());
    EXPECT_EQ(Edit()->text(), "005930");
}

TEST_F(PickerTypingTest, AFullUnknownCodeIsNotFound)
{
    Type("005999");
    EXPECT_EQ(boxes, QStringList{"Not Found"});
    EXPECT_EQ(Edit()->text(), "");
    EXPECT_TRUE(Fired("OnSelchange").isEmpty());
    EXPECT_EQ(selected.values.value(0), "");
}

TEST_F(PickerTypingTest, ClickingAMatchChoosesIt)
{
    Type("005");
    CACListWnd* list = picker.ListWnd();
    ASSERT_TRUE(list->isVisible());
    // The current (first) match is filled in the highlight colour, the others are not;
    // probed between the code and the name.
    const QImage picture = list->grab().toImage();
    const int middle = list->ItemHeight() / 2;
    EXPECT_EQ(QColor(picture.pixel(96, middle)), ColorFromRef(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(QColor(picture.pixel(96, list->ItemHeight() + middle)), ColorFromRef(GetSysColor(COLOR_WINDOW)));
    const QPoint third(20, 2 * list->ItemHeight() + middle);
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, third);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(Fired("OnSelchange"), QVariantList{"005930"});
    EXPECT_EQ(Edit()->text(), "005930");
    EXPECT_EQ(Edit()->selectedText(), "005930");
}

TEST_F(PickerTypingTest, LeavingWithAPartialCodeEmptiesItSilently)
{
    QLineEdit other(&holder);
    other.show();
    Type("00593");
    ASSERT_TRUE(picker.ListWnd()->isVisible());
    other.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.hasFocus(); }));
    EXPECT_EQ(Edit()->text(), "");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(picker.ListWnd()->isVisible());
    EXPECT_EQ(selected.values.value(0), "");
    EXPECT_EQ(Fired("OnKillFocus").size(), 1);
}

TEST_F(PickerTypingTest, PickingFromTheDropDownChoosesTheRow)
{
    picker.showPopup();
    QAbstractItemView* view = picker.view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
    const QPoint at = view->visualRect(view->model()->index(4, 0)).center();
    QTest::mouseMove(view->viewport(), at, 300);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }));
    EXPECT_EQ(Fired("OnSelchange"), QVariantList{"035420"});
    EXPECT_EQ(picker.NameText()->text(), "Naver");
}

struct FilterCase {
    const char* name;
    const char* typed;
    QStringList listed;
};

TEST_F(PickerTypingTest, FilterOrder)
{
    const FilterCase cases[] = {
        // From 4 characters the exact code (less its blanks) comes first.
        {"FourCharactersExactFirst", "0059", {"0059  ", "000590", "005930", "005935"}},
        // Below 4 characters codes keep the master order.
        {"ThreeCharactersMasterOrder", "005", {"000590", "0059  ", "005930", "005935"}},
        // Names match in any letter case.
        {"NameAnyCase", "samsung", {"005930", "005935"}},
        {"NothingMatches", "QQ", {}},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        Edit()->clear();
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(ListedCodes(), c.listed);
        EXPECT_EQ(picker.ListWnd()->isVisible(), !c.listed.isEmpty());
        EXPECT_TRUE(boxes.isEmpty());
    }
}

// Seventy entries whose names hold "SAM" in one letter case or another.
class PickerManyNamesTest : public PickerFixture {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 70; ++i) {
            codes << QStringLiteral("1%1").arg(i, 5, 10, QLatin1Char('0'));
            names << (i % 2 ? QStringLiteral("Samil %1").arg(i) : QStringLiteral("BUSAM %1").arg(i));
        }
        Start(codes, names);
    }

    QStringList codes;
    QStringList names;
};

TEST_F(PickerManyNamesTest, SamListsAtMostFiftyOneEntries)
{
    Type("SAM");
    const QStringList listed = ListedCodes();
    ASSERT_EQ(listed.size(), 51);
    EXPECT_EQ(listed.first(), codes.first());
    EXPECT_EQ(listed.last(), codes.at(50));
    EXPECT_TRUE(picker.ListWnd()->isVisible());
    // At most 40 rows show; the list scrolls to keep the current match in view, and Down
    // on the last match keeps it.
    EXPECT_EQ(picker.ListWnd()->VisibleRows(), 40);
    for (int i = 0; i < 60; ++i)
        Press(Qt::Key_Down);
    EXPECT_EQ(picker.ListWnd()->CurrentIndex(), 50);
    EXPECT_EQ(picker.ListWnd()->TopIndex(), 11);
}

} // namespace
