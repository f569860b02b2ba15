/*
 * Checks how CFontMan turns point sizes into pixel fonts and fills a caller's table of 20 font
 * pointers. Entries 0 to 9 are the regular fonts of 6 to 15 points, entries 10 to 19 the same
 * sizes in bold. CreateFonts fills the table from the form's zoom and the global display scale,
 * and Rezoom renews it after the zoom has changed.
 */
#include "LadderGrid/FontMan.h"

#include "FakeFormCtrl.h"
#include "Memory/MemoryImpl.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// Keeps the display scale of the Memory library for one test.
struct ScaleGuard {
    // The scale is a static shared by the whole process, so the destructor puts it back even when
    // an ASSERT leaves the test early.
    explicit ScaleGuard(double scale) : m_old(CMemoryImpl::m_fdpi) { CMemoryImpl::m_fdpi = scale; }
    ~ScaleGuard() { CMemoryImpl::m_fdpi = m_old; }
    double m_old;
};

} // namespace

TEST(Font, SizesAndWeights)
{
    // Heights are points × 96 / 72, negated: 6 points give -8.
    EXPECT_EQ(CFontMan::PixelHeight(6), -8);
    EXPECT_EQ(CFontMan::PixelHeight(15), -20);
    EXPECT_EQ(CFontMan::PixelHeight(9), -12);
    EXPECT_EQ(CFontMan::PixelHeight(7), -9); // 9.33 rounds down
    EXPECT_EQ(CFontMan::PixelHeight(13), -17); // 17.33

    // Set before CreateFonts, since the fonts in the table are already scaled when it returns.
    ScaleGuard scale(1.0);
    FakeFormCtrl form;
    CFontMan fonts;
    const QFont* table[20] = {};
    fonts.CreateFonts(&form, nullptr, table);
    for (int i = 0; i < 10; ++i) {
        const QFont& regular = fonts.GetFontRes(i).GetFont();
        const QFont& bold = fonts.GetFontRes(i + 10).GetFont();
        EXPECT_EQ(regular.pixelSize(), -CFontMan::PixelHeight(i + 6)) << i;
        EXPECT_EQ(regular.weight(), QFont::Normal) << i;
        EXPECT_EQ(bold.weight(), QFont::Bold) << i;
        // At 100 % and scale 1 the zoomed fonts equal the base ones.
        ASSERT_NE(table[i], nullptr);
        ASSERT_NE(table[i + 10], nullptr);
        EXPECT_EQ(table[i]->pixelSize(), regular.pixelSize()) << i;
        EXPECT_EQ(table[i + 10]->pixelSize(), bold.pixelSize()) << i;
        EXPECT_EQ(table[i + 10]->weight(), QFont::Bold) << i;
    }
}

TEST(Font, TahomaOrItsSubstitute)
{
    const QString face = CFontMan::FaceName();
    EXPECT_FALSE(face.isEmpty());
    // Which branch runs depends on the fonts of the machine; in both the face must be an installed
    // one.
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        EXPECT_EQ(face, QStringLiteral("Tahoma"));
    else
        EXPECT_TRUE(QFontDatabase::families().contains(face)) << face.toStdString();
    FakeFormCtrl form;
    CFontMan fonts;
    const QFont* table[20] = {};
    fonts.CreateFonts(&form, nullptr, table);
    EXPECT_EQ(table[3]->family(), face);
}

TEST(Font, RezoomFollowsTheSmallerZoomAndTheDisplayScale)
{
    ScaleGuard scale(1.5);
    FakeFormCtrl form;
    CFontMan fonts;
    const QFont* table[20] = {};
    fonts.CreateFonts(&form, nullptr, table);
    EXPECT_EQ(table[0]->pixelSize(), 12); // 8 × 1.5

    // The smaller factor, 0.5, has to win: with 2.0 entry 9 would be 60 pixels instead of 15.
    form.zoom = CZoomRate(2.0, 0.5);
    fonts.Rezoom();
    EXPECT_EQ(table[9]->pixelSize(), 15); // 20 × 0.5 × 1.5
    EXPECT_EQ(table[19]->pixelSize(), 15);
    EXPECT_EQ(table[19]->weight(), QFont::Bold);
}

// With no form there is no zoom to read, so neither CreateFonts nor RefreshZoom may replace the
// caller's pointers.
TEST(Font, WithoutAZoomSourceTheTableKeepsItsFonts)
{
    CFontMan fonts;
    const QFont marker;
    const QFont* table[20];
    for (auto& entry : table)
        entry = &marker;
    fonts.CreateFonts(nullptr, nullptr, table);
    fonts.RefreshZoom();
    for (const QFont* entry : table)
        EXPECT_EQ(entry, &marker);
}
