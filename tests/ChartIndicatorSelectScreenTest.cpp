// A selected indicator on the sample chart screen, end to end: screen 0501's chart with MACD
// in a pane of its own (as the screen's "MACD" button adds it), the indicator's title clicked
// with real mouse events, and the pane's redraw marking the indicator's line with the white
// exclusive-or squares; a click into space lets the selection and the squares go.
#include "ChartScreenSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartPaint/BasicBlock.h"
#include "TestMain/QtTry.h"

#include "pane/DrawBlock.h"

#include <QImage>
#include <QTest>

namespace {

TEST(ChartIndicatorSelect, TheSelectedIndicatorsLineCarriesInvertedSquares)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    s.chart->AddFMChartObject(s.chart->GetChartID(0), 2, 4, QStringLiteral("MACD"), 0);
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    CDrawBlock* block = nullptr;
    int macdAt = -1;
    for (int b = 0; b < s.pane->GetBlockCount() && !block; ++b)
        if (CDrawBlock* each = s.pane->GetDrawBlock(b))
            for (int i = 0; i < each->m_arrObject.size(); ++i)
                if (each->m_arrObject.at(i)->GetObjectKindType() == OBJECT_KIND_INDICATOR
                    && each->m_arrObject.at(i)->GetObjLogicName() == QStringLiteral("MACD")) {
                    block = each;
                    macdAt = i;
                    break;
                }
    ASSERT_TRUE(block) << "no MACD pane";
    CObjectIndex* macd = block->m_arrObject.at(macdAt);
    CGlobalMemDC* surface = s.pane->GetMemDC();
    ASSERT_TRUE(surface && surface->GetMemDCHBitmap());
    const QImage before = surface->GetMemDCHBitmap()->copy();
    const CRect r = block->m_rcBlock;
    const CRect title = macd->GetObjTitleRect();
    ASSERT_FALSE(title.IsRectEmpty());

    // Pixels of the block whose colour came out as the exact inverse of what was there.
    const auto inverted = [&](const QImage& now) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                if (title.PtInRect(CPoint(x, y)))
                    continue; // the title may show the selection its own way
                const QColor a = before.pixelColor(x, y);
                const QColor b = now.pixelColor(x, y);
                n += a != b && b.red() == 255 - a.red() && b.green() == 255 - a.green()
                    && b.blue() == 255 - a.blue();
            }
        return n;
    };

    const QPoint onTitle((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, onTitle);
    QTRY_COMPARE_WITH_TIMEOUT(block->m_nSelObject, macdAt, 5000);
    // The view holds well over 100 bars: a square every tenth of them, each at least 5 x 5.
    const int view = s.pane->GetPacketViewSize();
    ASSERT_GE(view, 20);
    QTRY_VERIFY_WITH_TIMEOUT(inverted(surface->GetMemDCHBitmap()->copy()) >= 25 * 5, 5000);

    // A click into the empty top of the price pane lets it go; the squares go with it.
    const CRect price = s.pane->GetDrawBlock(0)->m_rcBlock;
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, QPoint(price.left + 40, price.top + 40));
    QTRY_COMPARE_WITH_TIMEOUT(block->m_nSelObject, -1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(inverted(surface->GetMemDCHBitmap()->copy()), 0, 5000);
}

} // namespace
