// The ladder's cells draw their texts (antialiased, as a fresh painter draws) from the pixels
// kept when each text was drawn before, per colour and background: through a trading
// session's steps the grid the ladder paints, painted again and again, is byte for byte the
// grid painted with every text left to the painter's own drawing.
#include "LadderHarness.h"

#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "platform/GdiText.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

QImage Painted(LadderHarness& h, bool keepTexts)
{
    KeepDrawnTexts(keepTexts);
    QImage image = h.Grid()->GetGrid()->grab().toImage();
    KeepDrawnTexts(true);
    return image;
}

void Real(LadderHarness& h, const char* type, const char* bytes)
{
    h.DeliverReal(QLatin1String(type), LadderHarness::Reference(bytes));
}

struct Step {
    const char* what;
    std::function<void(LadderHarness&)> run;
};

} // namespace

TEST(LadderPixels, KeptTextsPaintTheLadderAsThePainterDoes)
{
    LadderHarness h;
    const Step steps[] = {
        {"a new ladder", [](LadderHarness&) {}},
        {"the stock's snapshot and account", [](LadderHarness& h) { h.LoadStock(); }},
        {"a quote record (the changed cells blink)", [](LadderHarness& h) { Real(h, "18", "real18_board0"); }},
        {"the next quote record", [](LadderHarness& h) { Real(h, "18", "real18_board10"); }},
        {"a trade record", [](LadderHarness& h) { Real(h, "17", "real17"); }},
        {"the blinks over",
         [](LadderHarness& h) {
             for (int i = 0; i < CHOGridBase::kBlinkTicks + 1; ++i)
                 h.Grid()->GetGrid()->OnBlinkTimer();
         }},
        {"own orders and a part fill",
         [](LadderHarness& h) {
             Real(h, "A", "accept_buy");
             Real(h, "A", "accept_sell");
             Real(h, "M", "fill30");
         }},
        {"scrolled to the top", [](LadderHarness& h) { h.Grid()->GetPanel(2)->ScrollToRow(0); }},
        {"a derivative's snapshot and quote",
         [](LadderHarness& h) {
             h.ladder->RequestQuote(QStringLiteral("VN30F2412"), FALSE, QString(), QString());
             h.DeliverResponse(QStringLiteral("360010"), LadderHarness::Reference("snap_deriv30"));
             Real(h, "41", "real41");
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run(h);
        const QImage expected = Painted(h, false);
        // The first paint finds the texts new since, the next ones draw them from what was kept.
        for (int paint = 0; paint < 3; ++paint)
            ASSERT_EQ(Painted(h, true), expected) << "paint " << paint;
    }
}
