/*
 * Checks the message combo box and the colour button through what they report and paint: colour
 * IDs, rectangles, popup visibility, checked state and grabbed pixels. The display scale is a
 * static of CMemoryImpl shared by the whole process, so the test that changes it has to put it
 * back. The popup and focus tests show a window first, since visibility and focus depend on it.
 */
#include "ColorButton.h"
#include "FormDialogs/ComboBoxMsg.h"
#include "Memory/MemoryImpl.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

namespace {

// Puts the earlier scale back even when a test returns early. Declare it before the widgets:
// locals are destroyed in reverse order, so the widgets then go while the scale still holds.
class ScopedDpi {
public:
    explicit ScopedDpi(double dpi) : m_old(CMemoryImpl::m_fdpi) { CMemoryImpl::m_fdpi = dpi; }
    ~ScopedDpi() { CMemoryImpl::m_fdpi = m_old; }

private:
    double m_old;
};

} // namespace

TEST(ComboBoxMsg, KindsPickTheTextColour)
{
    CComboBoxMsg combo;
    EXPECT_EQ(combo.TextColor().GetID(), 16);
    EXPECT_EQ(combo.BackColor().GetID(), 32);
    // The order matters: after 'O' has set 53, 'g' must bring 409 back rather than leave the last
    // colour standing.
    const struct {
        char kind;
        int colorId;
    } cases[] = {{'X', 99}, {'G', 409}, {'N', 56}, {'U', 409}, {'O', 53}, {'g', 409}, {0, 409}};
    for (const auto& c : cases) {
        combo.SetKindColor(c.kind);
        EXPECT_EQ(combo.TextColor().GetID(), c.colorId) << "kind " << int(c.kind);
    }
    // A theme change takes the notice colour whatever the last kind was.
    combo.SetKindColor('N');
    combo.RefreshTheme();
    EXPECT_EQ(combo.TextColor().GetID(), 409);
    EXPECT_EQ(combo.BackColor().GetID(), 32);
}

TEST(ComboBoxMsg, SizesFollowTheDisplayScale)
{
    ScopedDpi dpi(1.5);
    CComboBoxMsg combo;
    combo.resize(200, 20);
    EXPECT_GE(combo.FieldRect().height(), 39);
    EXPECT_EQ(combo.TextRect().left(), 6);
    // right() is the last column inside the rectangle, so 1 is added to get its edge: 197 for a
    // width of 200.
    EXPECT_EQ(combo.TextRect().right() + 1, combo.width() - 3);
    EXPECT_EQ(combo.height(), 39);
}

TEST(ComboBoxMsg, LeftClickKeepsTheListClosedRightDoubleClickOpensIt)
{
    QWidget window;
    auto* combo = new CComboBoxMsg(&window);
    combo->addItems({QStringLiteral("newest"), QStringLiteral("older")});
    combo->setCurrentIndex(0);
    combo->setGeometry(0, 0, 200, combo->height());
    window.show();

    QTest::mouseClick(combo, Qt::LeftButton);
    QTest::mouseDClick(combo, Qt::LeftButton);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(combo->currentIndex(), 0);

    QTest::mouseDClick(combo, Qt::RightButton);
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
}

TEST(ColorButton, FocusRectangleCoversTheTextAreaOnly)
{
    QWidget window;
    auto* button = new CColorButton(false, &window);
    button->setText(QStringLiteral("Screen"));
    button->setGeometry(10, 10, 160, 24);
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    window.show();
    QApplication::setActiveWindow(&window);

    EXPECT_GT(button->TextAreaLeft(), 2);
    EXPECT_EQ(button->FocusRect().left(), button->TextAreaLeft());

    other->setFocus();
    const QImage blurred = button->grab().toImage();
    button->setFocus();
    if (!button->hasFocus())
        GTEST_SKIP() << "no keyboard focus on this platform";
    const QImage focused = button->grab().toImage();
    bool textAreaChanged = false;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            // A changed pixel left of the text area fails, and at least one change is required, or
            // a button that paints no focus at all would pass.
            if (focused.pixel(x, y) == blurred.pixel(x, y))
                continue;
            EXPECT_GE(x, button->TextAreaLeft()) << "at " << x << "," << y;
            textAreaChanged = true;
        }
    }
    EXPECT_TRUE(textAreaChanged);
}

TEST(ColorButton, RadioButtonsOfAParentExcludeEachOther)
{
    QWidget window;
    auto* first = new CColorButton(true, &window);
    auto* second = new CColorButton(true, &window);
    first->click();
    second->click();
    // Clicking the checked button again must leave it checked, not toggle it.
    second->click();
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
}
