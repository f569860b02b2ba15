#include "CommonKit/RealRect.h"

#include <gtest/gtest.h>

namespace {

CRealRect Real(double l, double t, double r, double b)
{
    CRealRect rc;
    rc.m_dLeft = l;
    rc.m_dTop = t;
    rc.m_dRight = r;
    rc.m_dBottom = b;
    return rc;
}

void ExpectDoubles(const CRealRect& rc, double l, double t, double r, double b)
{
    EXPECT_DOUBLE_EQ(rc.m_dLeft, l);
    EXPECT_DOUBLE_EQ(rc.m_dTop, t);
    EXPECT_DOUBLE_EQ(rc.m_dRight, r);
    EXPECT_DOUBLE_EQ(rc.m_dBottom, b);
}

} // namespace

TEST(RealRect, RoundsHalfAwayFromZero)
{
    const struct {
        double in;
        int out;
    } cases[] = {{2.5, 3}, {-2.5, -3}, {-0.4, 0}, {0.5, 1}, {-0.5, -1}, {10.49, 10}, {10.5, 11}, {-10.51, -11}, {0.0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfAway(c.in), c.out) << c.in;
}

TEST(RealRect, ConversionsRoundIntoTheIntegerCopy)
{
    const CRealRect rc = Real(0.5, -0.5, 10.49, 10.5);
    EXPECT_EQ(rc.m_rcInt, CRect(0, 0, 0, 0)) << "untouched until converted";
    const CRect& converted = rc;
    EXPECT_EQ(converted, CRect(1, -1, 10, 11));
    EXPECT_EQ(rc.m_rcInt, CRect(1, -1, 10, 11));
    EXPECT_EQ(rc.GetRect(), CRect(1, -1, 10, 11));
    const RECT* p = rc;
    EXPECT_EQ(p->bottom, 11);
    EXPECT_EQ(rc.left(), rc.Left());
    EXPECT_EQ(rc.TopLeft(), CPoint(1, -1));
}

TEST(RealRect, WidthRoundsTheDifference)
{
    const CRealRect rc = Real(0.4, 0, 10.6, 0);
    EXPECT_EQ(rc.Width(), 10);
    EXPECT_EQ(rc.Right() - rc.Left(), 11);
    EXPECT_DOUBLE_EQ(rc.doubleWidth(), 10.2);
    EXPECT_EQ(rc.Size(), CSize(10, 0));
}

TEST(RealRect, ConstructionAndAssignmentKeepTheIntegerCopyAsSpecified)
{
    CRealRect a(1, 2, 3, 4);
    (void)a.GetRect();
    const CRealRect copy(a);
    EXPECT_EQ(copy.m_rcInt, CRect(1, 2, 3, 4)) << "the copy constructor copies the integer copy";

    CRealRect b = Real(9, 9, 9, 9);
    (void)b.GetRect();
    b = Real(5, 6, 7, 8);
    ExpectDoubles(b, 5, 6, 7, 8);
    EXPECT_EQ(b.m_rcInt, CRect(9, 9, 9, 9)) << "assignment copies the doubles only";

    b.SetRectEmpty();
    ExpectDoubles(b, 0, 0, 0, 0);
    EXPECT_EQ(b.m_rcInt, CRect(9, 9, 9, 9));

    const CRealRect fromPointSize(POINT{3, 4}, SIZE{10, 20});
    ExpectDoubles(fromPointSize, 3, 4, 13, 24);
    const RECT r{1, 2, 3, 4};
    const CRealRect fromRect(r);
    ExpectDoubles(fromRect, 1, 2, 3, 4);
    EXPECT_EQ(fromRect.m_rcInt, CRect(0, 0, 0, 0));
    ExpectDoubles(CRealRect(static_cast<const RECT*>(nullptr)), 0, 0, 0, 0);
}

TEST(RealRect, OffsetDeflateZoomAndEquality)
{
    CRealRect rc = Real(1.5, 2.5, 10.5, 20.5);
    rc.OffsetRect(SIZE{2, -1});
    ExpectDoubles(rc, 3.5, 1.5, 12.5, 19.5);
    rc.OffsetRect(POINT{-2, 1});
    ExpectDoubles(rc, 1.5, 2.5, 10.5, 20.5);
    rc.DeflateRect(1, 1, -1, -1);
    ExpectDoubles(rc, 2.5, 3.5, 9.5, 19.5);
    rc.AdjustZoom(CZoomRate(2.0, 0.5));
    ExpectDoubles(rc, 5, 1.75, 19, 9.75);

    EXPECT_TRUE(CRealRect(1, 2, 3, 4).IsEqual(CRect(1, 2, 3, 4)));
    EXPECT_FALSE(Real(1, 2, 3, 4.0001).IsEqual(CRect(1, 2, 3, 4)));
}

TEST(RealRect, PtInRectIncludesAllFourEdges)
{
    const CRealRect rc(0, 0, 10, 20);
    EXPECT_TRUE(rc.PtInRect(CPoint(0, 0)));
    EXPECT_TRUE(rc.PtInRect(CPoint(10, 20)));
    EXPECT_TRUE(rc.PtInRect(CPoint(10, 5)));
    EXPECT_FALSE(rc.PtInRect(CPoint(11, 5)));
    EXPECT_FALSE(rc.PtInRect(CPoint(5, -1)));
}

TEST(RealRect, ScaleRectMapsBetweenFrames)
{
    CRealRect rc(10, 10, 20, 30);
    rc.ScaleRect(CRect(0, 0, 100, 100), CRect(50, 50, 250, 150));
    ExpectDoubles(rc, 70, 60, 90, 80);

    CRealRect same(10, 10, 20, 30);
    same.ScaleRect(CRealRect(0, 0, 100, 100), CRealRect(50, 50, 250, 150));
    ExpectDoubles(same, 70, 60, 90, 80);

    CRealRect unchanged(10, 10, 20, 30);
    unchanged.ScaleRect(CRect(5, 0, 5, 100), CRect(0, 0, 200, 200));
    ExpectDoubles(unchanged, 10, 10, 20, 30);
    unchanged.ScaleRect(CRect(0, 7, 100, 7), CRect(0, 0, 200, 200));
    ExpectDoubles(unchanged, 10, 10, 20, 30);

    // An empty destination collapses to a tenth of a unit around its corner.
    CRealRect collapsed(0, 0, 100, 100);
    collapsed.ScaleRect(CRect(0, 0, 100, 100), CRect(40, 60, 40, 60));
    ExpectDoubles(collapsed, 40, 60, 40.1, 60.1);
}

TEST(ZoomRate, EqualityWithinATolerance)
{
    EXPECT_TRUE(CZoomRate(1.0005) == 1.0);
    EXPECT_FALSE(CZoomRate(1.002) == 1.0);
    EXPECT_TRUE(CZoomRate(1.002) != 1.0);
    EXPECT_FALSE(CZoomRate(1.0, 1.0005) != CZoomRate(1.0));
    EXPECT_TRUE(CZoomRate(1.0, 1.01) != CZoomRate(1.0));
    const CZoomRate def;
    EXPECT_EQ(def.m_dX, 1.0);
    EXPECT_EQ(def.m_dY, 1.0);
}

TEST(ZoomRate, ComparisonsLookAtEitherFactor)
{
    const CZoomRate z(0.8, 1.2);
    EXPECT_TRUE(z < 1.0);
    EXPECT_TRUE(z > 1.0);
    EXPECT_TRUE(z <= 0.8);
    EXPECT_FALSE(z < 0.8);
    EXPECT_TRUE(z >= 1.2);
    EXPECT_FALSE(z > 1.2);
    EXPECT_DOUBLE_EQ(z.Min(), 0.8);
    EXPECT_DOUBLE_EQ(z.Max(), 1.2);
    EXPECT_DOUBLE_EQ(z.GetFontZoom(), 80.0);
}

TEST(ZoomRate, ArithmeticChangesTheZoomItself)
{
    CZoomRate z(1.5, 0.5);
    CZoomRate& r = z * 2.0;
    EXPECT_EQ(&r, &z);
    EXPECT_DOUBLE_EQ(z.m_dX, 3.0);
    EXPECT_DOUBLE_EQ(z.m_dY, 1.0);
    z / 2.0;
    z + 1.0;
    z - 0.5;
    EXPECT_DOUBLE_EQ(z.m_dX, 2.0);
    EXPECT_DOUBLE_EQ(z.m_dY, 1.0);
    z = 0.75;
    EXPECT_DOUBLE_EQ(z.m_dX, 0.75);
    EXPECT_DOUBLE_EQ(z.m_dY, 0.75);
}
