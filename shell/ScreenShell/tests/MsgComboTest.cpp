// The screen view's message combo and tab strip in a running frame: the newest message
// in the colour of its kind, Escape handed to the screen's frame, and the strip drawing
// with the skin painter of the form it shows.
#include "ScreenFixture.h"

#include "FormDialogs/ComboBoxMsg.h"
#include "RuntimeInterfaces/ScreenHostMessages.h"
#include "ScreenShell/ActiveWindowTab.h"
#include "SkinPainter/SkinPainterImpl.h"

#include "ThemeColours.h"

#include <QTest>

namespace {

const QColor kComboBack(0xFF, 0xFF, 0xFF); // 32
const QColor kNormal(0x00, 0xC0, 0x00);    // 56
const QColor kSuccess(0xC0, 0x00, 0xC0);   // 53
const QColor kError(0xFF, 0x00, 0x00);     // 99
const QColor kNotice(0x00, 0x00, 0xFF);    // 409

class MsgCombo : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(ApplyThemeColours(install, QStringLiteral("combo.xml"),
                                      {{32, kComboBack}, {56, kNormal}, {53, kSuccess}, {99, kError}, {409, kNotice},
                                       {16, QColor(0, 0, 0)}}));
        app.setups[QStringLiteral("0103")].statusBar = 1;
    }

    static LRESULT status(CChildFrame* screen, const QString& text, char kind)
    {
        return SendMessage(screen->GetSafeHwnd(), kWmStatusText, WPARAM(text.utf16()), LPARAM(kind));
    }

    // The strongest colour among the combo's text pixels: the one furthest from the
    // background.
    static QColor textColour(CComboBoxMsg* combo)
    {
        const QImage image = combo->grab().toImage();
        const QRect text = combo->TextRect();
        QColor best = kComboBack;
        int bestDistance = 0;
        for (int y = text.top(); y <= text.bottom() && y < image.height(); ++y) {
            for (int x = text.left(); x <= text.right() && x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                const int distance = 765 - pixel.red() - pixel.green() - pixel.blue();
                if (distance > bestDistance) {
                    bestDistance = distance;
                    best = pixel;
                }
            }
        }
        return best;
    }

    // The colour a pixel of text most resembles.
    static QString nearest(const QColor& pixel)
    {
        const std::pair<const char*, QColor> named[] = {
            {"normal", kNormal}, {"success", kSuccess}, {"error", kError}, {"notice", kNotice}};
        QString name;
        int best = INT_MAX;
        for (const auto& [label, colour] : named) {
            const int d = std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                          + std::abs(pixel.blue() - colour.blue());
            if (d < best) {
                best = d;
                name = QString::fromLatin1(label);
            }
        }
        return name;
    }
};

} // namespace

TEST_F(MsgCombo, TheNewestMessageShowsInTheColourOfItsKind)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    CComboBoxMsg* combo = screen->GetActiveView()->GetMsgCombo();
    ASSERT_TRUE(combo && combo->isVisible());
    const struct {
        char kind;
        const char* colour;
    } cases[] = {{'X', "error"}, {'N', "normal"}, {'O', "success"}, {'G', "notice"}, {'U', "notice"}, {'N', "normal"}};
    for (const auto& c : cases) {
        EXPECT_EQ(status(screen, QStringLiteral("WWWW message"), c.kind), 1);
        EXPECT_EQ(nearest(textColour(combo)), QString::fromLatin1(c.colour)) << "kind " << c.kind;
    }
    // Another entry selected: the field still shows the newest line in its colour.
    EXPECT_EQ(status(screen, QStringLiteral("WWWW error first"), 'X'), 1);
    EXPECT_EQ(status(screen, QStringLiteral("WWWW then normal"), 'N'), 1);
    combo->setCurrentIndex(1);
    EXPECT_EQ(nearest(textColour(combo)), QStringLiteral("normal"));
    EXPECT_TRUE(combo->itemText(0).endsWith(QStringLiteral("then normal")));
}

TEST_F(MsgCombo, EscapeInTheComboReachesTheScreenFrame)
{
    setConfig("ESCClose", "ESCClose", QStringLiteral("1"));
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    QPointer<CChildFrame> alive(screen);
    CComboBoxMsg* combo = screen->GetActiveView()->GetMsgCombo();
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Escape);
    processEvents();
    EXPECT_TRUE(alive.isNull() || alive->IsDestroyed()) << "the frame closed on Escape";
}

TEST_F(MsgCombo, TheTabStripDrawsWithThePainterOfTheFormShown)
{
    CSkinPainterImpl painter;
    app.onFormMade = [&painter](ScreenForm* form) { form->skinPainter = &painter; };
    CChildFrame* screen = open(QStringLiteral("0101"));
    ASSERT_TRUE(screen);
    CActiveWindowTab* strip = screen->GetActiveView()->GetTabStrip();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->count(), 2);
    EXPECT_EQ(strip->GetPainter(), &painter);

    // A switched tab keeps the painter of the new form; a form without one draws no tabs.
    app.onFormMade = [](ScreenForm* form) { form->skinPainter = nullptr; };
    strip->setCurrentIndex(1);
    EXPECT_EQ(strip->GetPainter(), nullptr);
}
