// The colour, line-style and line-width pickers: entries, colour texts, "Others..." and
// what an entry draws.
#include "ChartSetup/ComboBoxColor.h"
#include "ComboBoxLineStyle.h"
#include "ComboBoxLineWidth.h"

#include "ResourceStore/ColorRes.h"
#include "ResourceStore/ResourceFactory.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QAbstractItemView>
#include <QScrollBar>
#include <QTest>

#include <optional>

namespace {

// A colour picker whose chooser answers from the test (nullopt: the user cancels).
class AnsweringColorPicker : public CComboBoxColor {
public:
    std::optional<QColor> answer;
    int asked = 0;
    QColor askedWith;

protected:
    bool ChooseCustomColor(QColor& color) override
    {
        ++asked;
        askedWith = color;
        if (!answer)
            return false;
        color = *answer;
        return true;
    }
};

// Draws one entry of a picker on a white image of the entry's size.
QImage DrawEntry(const CPickerComboBase& picker, int index, QSize size = QSize(120, 18))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CPickerComboBase::Item item;
    item.rect = QRect(QPoint(0, 0), size);
    item.index = index;
    picker.DrawItem(painter, item);
    return image;
}

TEST(ColourPicker, ListsThePaletteThenOthersOnce)
{
    const CColorPalette& palette = CResourceFactory::GetCachedColor();
    CComboBoxColor picker;
    picker.PreSubclassWindow(); // made and adopted: the entries still come once
    ASSERT_EQ(picker.count(), palette.GetCount() + 1);
    const QList<int> ids = palette.GetIDs();
    for (int i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(picker.itemText(i), palette.GetName(ids[i]));
        EXPECT_EQ(picker.itemData(i).toInt(), ids[i]);
    }
    EXPECT_EQ(picker.itemText(picker.count() - 1), "Others...");
    EXPECT_EQ(picker.itemData(picker.count() - 1).toInt(), -1);
    EXPECT_EQ(picker.currentIndex(), 0);
}

TEST(ColourPicker, ColourTextsRoundTrip)
{
    CComboBoxColor picker;
    // Every palette entry gives its property text and is found again by it.
    for (int i = 0; i + 1 < picker.count(); ++i) {
        picker.setCurrentIndex(i);
        const QString text = picker.GetSelectedColor();
        CColorRes expected;
        expected.FromID(picker.itemData(i).toInt());
        EXPECT_EQ(text, expected.ToPropertyString());
        picker.setCurrentIndex(picker.count() - 1);
        picker.SetSelectedColor(text);
        EXPECT_EQ(picker.currentIndex(), i) << text.toStdString();
    }
    // A free colour selects "Others..." and comes back in lower case.
    for (const char* text : {"#0000ff", "#12abef", "#000000"}) {
        picker.setCurrentIndex(0);
        picker.SetSelectedColor(QString::fromLatin1(text));
        EXPECT_EQ(picker.currentIndex(), picker.count() - 1);
        EXPECT_EQ(picker.GetSelectedColor(), QString::fromLatin1(text));
    }
    picker.SetSelectedColor(QStringLiteral("#00FF00"));
    EXPECT_EQ(picker.GetSelectedColor(), "#00ff00");
}

TEST(ColourPicker, UnknownOrUnreadableTextsKeepTheSelection)
{
    CComboBoxColor picker;
    picker.setCurrentIndex(2);
    for (const char* text : {"res:9999", "res:", "", "red", "res:x1"}) {
        picker.SetSelectedColor(QString::fromLatin1(text));
        EXPECT_EQ(picker.currentIndex(), 2) << text;
    }
    picker.setCurrentIndex(-1);
    EXPECT_EQ(picker.GetSelectedColor(), "");
    // A picker with no entries ignores a colour.
    CComboBoxColor empty;
    empty.clear();
    empty.SetSelectedColor(QStringLiteral("#0000ff"));
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(ColourPicker, OthersAsksForAColourAndKeepsItOnCancel)
{
    AnsweringColorPicker picker;
    picker.SetSelectedColor(QStringLiteral("#102030"));
    picker.setCurrentIndex(0);
    // The user moves to the last entry, as with the End key; the chooser starts at the
    // custom colour and the host's handler, connected after, sees the new colour.
    QString seenByHost;
    QObject::connect(&picker, &QComboBox::activated, [&] { seenByHost = picker.GetSelectedColor(); });
    picker.answer = QColor(0, 0, 255);
    QTest::keyClick(&picker, Qt::Key_End);
    EXPECT_EQ(picker.asked, 1);
    EXPECT_EQ(picker.askedWith, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(seenByHost, "#0000ff");
    // Cancelled: the custom colour stays, "Others..." stays selected.
    picker.answer.reset();
    emit picker.activated(picker.count() - 1);
    EXPECT_EQ(picker.asked, 2);
    EXPECT_EQ(picker.currentIndex(), picker.count() - 1);
    EXPECT_EQ(picker.GetSelectedColor(), "#0000ff");
    // A palette entry asks nothing.
    QTest::keyClick(&picker, Qt::Key_Home);
    EXPECT_EQ(picker.asked, 2);
}

TEST(ColourPicker, DrawsTheSwatchAndText)
{
    CComboBoxColor picker;
    picker.SetSelectedColor(QStringLiteral("#0000ff"));
    const QImage others = DrawEntry(picker, picker.count() - 1);
    EXPECT_EQ(others.pixelColor(8, 9), QColor(0, 0, 255)) << "the custom swatch";
    EXPECT_EQ(others.pixelColor(2, 2), QColor(Qt::black)) << "the swatch frame";
    EXPECT_EQ(others.pixelColor(17, 9), QColor(Qt::white)) << "nothing between swatch and text";
    CColorRes first;
    first.FromID(picker.itemData(0).toInt());
    EXPECT_EQ(DrawEntry(picker, 0).pixelColor(8, 9), first.GetQColor());
    // A selected entry is drawn on the blue-violet band.
    QImage image(120, 18, QImage::Format_RGB32);
    QPainter painter(&image);
    CPickerComboBase::Item item;
    item.rect = image.rect();
    item.index = -1;
    item.selected = true;
    picker.DrawItem(painter, item);
    EXPECT_EQ(image.pixelColor(60, 9), QColor(0x80, 0x80, 0xFF));
}

TEST(LinePickers, StylesAndWidthsAreFiveEntriesOnce)
{
    CComboBoxLineStyle styles;
    CComboBoxLineWidth widths;
    styles.PreSubclassWindow();
    widths.PreSubclassWindow();
    ASSERT_EQ(styles.count(), 5);
    ASSERT_EQ(widths.count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(styles.itemText(i), QStringLiteral("%1 type").arg(i));
        EXPECT_EQ(widths.itemText(i), QStringLiteral("%1 pt").arg(i));
        EXPECT_EQ(styles.itemData(i).toInt(), i);
        EXPECT_EQ(widths.itemData(i).toInt(), i);
    }
    EXPECT_EQ(styles.currentIndex(), 0);
    EXPECT_EQ(widths.currentIndex(), 0);
}

// The dark pixels of one column of a drawn entry.
int DarkRows(const QImage& image, int x)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

TEST(LinePickers, WidthsDrawTheirPenAndZeroDrawsOnePixel)
{
    CComboBoxLineWidth widths;
    const struct {
        int index;
        int rows;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {4, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(DarkRows(DrawEntry(widths, c.index), 10), c.rows) << c.index;
    // The solid style line crosses the entry at its middle; the dotted one has gaps.
    CComboBoxLineStyle styles;
    const QImage solid = DrawEntry(styles, 0);
    EXPECT_EQ(solid.pixelColor(10, 9), QColor(Qt::black));
    const QImage dotted = DrawEntry(styles, 2);
    int dark = 0;
    for (int x = 2; x < 118; ++x)
        dark += qGray(dotted.pixel(x, 9)) < 128;
    EXPECT_GT(dark, 10);
    EXPECT_LT(dark, 100);
}

} // namespace

TEST(ColourPicker, TheListDropsDownBelowThePickerAFewRowsHighWithAScrollBar)
{
    QWidget window;
    window.resize(300, 400);
    CComboBoxColor picker(&window);
    picker.PreSubclassWindow();
    picker.setGeometry(10, 10, 170, 22);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    picker.setCurrentIndex(picker.count() - 1);
    picker.showPopup();
    QWidget* list = picker.view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    // The whole palette does not stand over the screen: a drop-down of at most 16 rows,
    // the rest reached with its scroll bar, the chosen entry in sight.
    const int row = picker.view()->sizeHintForRow(0);
    EXPECT_LE(list->height(), 17 * row + 12) << "rows " << picker.count();
    EXPECT_TRUE(picker.view()->verticalScrollBar()->isVisible());
    EXPECT_GT(picker.view()->verticalScrollBar()->maximum(), 0);
    const QRect chosen = picker.view()->visualRect(picker.model()->index(picker.count() - 1, 0));
    EXPECT_TRUE(picker.view()->viewport()->rect().intersects(chosen));
    picker.hidePopup();
}
