/*
 * Registers four dialog templates that share one set of controls and differ in window style, then
 * checks how CKDialog frames, paints and hit-tests itself and how it answers the mouse. The
 * fixture registers the templates before each test because the dialogs look them up by id. Most
 * checks use windows made with Create; the modal path runs under DoModal, with a timer ending it
 * from inside. Mouse events go straight to the dialog in its own coordinates, and a close becomes
 * visible only after the event loop has run.
 */
#include "DialogTestSupport.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/KDialog.h"

#include "platform/GdiColor.h"
#include "platform/MessageBox.h"
#include "platform/SystemMetrics.h"
#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using chart_dialogs::ControlTemplate;
using chart_dialogs::DialogTemplate;

namespace {

// The last test relies on 9199 having no template, so a new id here must not take that number.
constexpr UINT kCaptionThick = 9101;
constexpr UINT kCaptionOnly = 9102;
constexpr UINT kChild = 9103;
constexpr UINT kPopup = 9104;

void AddSkinTemplates()
{
    // The ids 1 to 5 are the ones the painting test passes to GetDlgItem, and the rectangles are
    // in dialog units inside the 120 by 60 area. Changing a button style here changes which
    // background that test expects.
    const QList<ControlTemplate> controls = {
        {1, QStringLiteral("Static"), QStringLiteral("Label"), QRect(4, 4, 40, 8)},
        {2, QStringLiteral("Button"), QStringLiteral("Plain"), QRect(4, 16, 40, 12), BS_PUSHBUTTON},
        {3, QStringLiteral("Button"), QStringLiteral("Default"), QRect(48, 16, 40, 12), BS_DEFPUSHBUTTON},
        {4, QStringLiteral("Button"), QStringLiteral("Check"), QRect(4, 32, 40, 12), BS_AUTOCHECKBOX},
        {5, QStringLiteral("Edit"), QString(), QRect(48, 32, 40, 12)},
    };
    // The caption is set for every style, so an empty Caption() in a test comes from the style and
    // not from a template without text.
    auto make = [&](DWORD style) {
        DialogTemplate dialog;
        dialog.units = QSize(120, 60);
        dialog.style = style;
        dialog.caption = QStringLiteral("Tool");
        dialog.controls = controls;
        return dialog;
    };
    dialog_tests::AddProgramTemplate(kCaptionThick, make(WS_POPUP | WS_CAPTION | WS_THICKFRAME));
    dialog_tests::AddProgramTemplate(kCaptionOnly, make(WS_POPUP | WS_CAPTION));
    dialog_tests::AddProgramTemplate(kChild, make(WS_CHILD));
    dialog_tests::AddProgramTemplate(kPopup, make(WS_POPUP));
}

struct Fixture : ::testing::Test {
    void SetUp() override { AddSkinTemplates(); }
};

using KDialogSkin = Fixture;

// Returns the pixel as a COLORREF, which keeps red in the low byte: 0x5B4D4B is red 0x4B, green
// 0x4D, blue 0x5B.
COLORREF PixelAt(const QImage& image, int x, int y)
{
    return RefFromColor(image.pixelColor(x, y));
}

// Lets the posted messages through a bounded number of times until the condition holds.
template <class Condition> bool Eventually(Condition condition)
{
    // The condition is tested before any event is processed, and once more after the loop, so the
    // result is its state at return. A condition that never holds costs 20 seconds and then yields
    // false.
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

} // namespace

TEST_F(KDialogSkin, FramesTheDialogByItsTemplateStyle)
{
    struct Case {
        UINT id;
        bool modeless;
        bool frame;
        int border;
        QString caption;
    };
    const Case cases[] = {
        {kCaptionThick, true, true, 0, QStringLiteral("Tool")},
        {kCaptionOnly, true, true, 3, QStringLiteral("Tool")},
        {kChild, true, false, 3, QString()},
        {kPopup, false, true, 3, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QWidget parent;
        CKDialog dialog(c.id, &parent);
        if (c.modeless) {
            ASSERT_TRUE(dialog.Create(c.id, &parent));
        } else {
            // The modal path builds the same window; the test ends it before it runs.
            ASSERT_TRUE(dialog.Create(c.id, &parent));
        }
        // The popup row says frame = true but expects false here: a popup made by Create ends
        // without the frame, while the last test shows that DoModal keeps it.
        EXPECT_EQ(dialog.HasSkinFrame(), c.frame && (c.id != kPopup));
        EXPECT_EQ(dialog.BorderWidth(), c.border);
        EXPECT_EQ(dialog.Caption(), c.caption);
        // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so this demands that neither is left
        // in the style.
        EXPECT_FALSE(dialog.GetStyle() & WS_CAPTION);
        // Mapping the template's size through the dialog gives pixels for the font in use, so the
        // sizes below don't depend on fixed numbers.
        const QRect client = dialog.MapDialogRect(QRect(0, 0, 120, 60));
        // The sizes follow from border and band. With border 0 only the 20 pixel band is added;
        // with border 3 the width grows by 2 * 3 = 6 and the height by 6 + 20 = 26.
        if (c.id == kCaptionThick) {
            // The caption's height comes off and the band's 20 pixels go on.
            EXPECT_EQ(dialog.size(), QSize(client.width(), client.height() + 20));
        } else if (c.id == kPopup) {
            // Resized for the frame during creation, plain afterwards.
            EXPECT_EQ(dialog.size(), QSize(client.width() + 6, client.height() + 26));
            EXPECT_TRUE(dialog.CloseBoxRect().isEmpty());
        } else if (c.id == kChild) {
            EXPECT_EQ(dialog.size(), client.size());
            EXPECT_TRUE(dialog.CloseBoxRect().isEmpty());
            // In a framed dialog a point this close to the top would lie in the title band, so
            // HTCLIENT shows that the child has none.
            EXPECT_EQ(dialog.HitTest(QPoint(5, 5)), HTCLIENT);
        }
    }
}

TEST_F(KDialogSkin, PaintsTheFrameStrokesTheBandAndTheGreyBackground)
{
    QWidget parent;
    CKDialog dialog(kCaptionOnly, &parent);
    ASSERT_TRUE(dialog.Create(kCaptionOnly, &parent));
    const QImage image = dialog.grab().toImage();
    const int w = image.width();
    const int h = image.height();
    // The coordinates below count image pixels from the dialog's edges, which works only while the
    // image has one pixel per dialog pixel.
    ASSERT_EQ(QSize(w, h), dialog.size());
    struct Pixel {
        int x, y;
        COLORREF color;
    };
    // The samples sit on both sides of the edges, so a shift of one pixel fails: column w - 4 is
    // white and w - 3 has the band colour again, and the left edge changes colour between rows 10
    // and 23. Except for 0x5B4D4B the colours are greys, so that value alone would reveal swapped
    // red and blue.
    const Pixel pixels[] = {
        {w / 2, 0, 0x333333},      {0, 10, 0x3B3B3B},         {w - 1, 22, 0x3B3B3B},    {0, 23, 0x585858},
        {w / 2, h - 1, 0x585858},  {w - 1, h - 5, 0x585858},  {w / 2, 1, 0xB2B2B2},     {1, 12, 0xB2B2B2},
        {1, 30, 0xA8A8A8},         {w / 2, h - 2, 0xA8A8A8},  {w - 2, 30, 0xA7A7A7},    {w - 2, 12, 0x656565},
        {2, 30, 0xDCDCDC},         {w / 2, h - 3, 0xD0D0D0},  {w - 3, 30, 0xD0D0D0},    {w - 40, 3, 0x5B4D4B},
        {w - 40, 21, 0x5B4D4B},    {w - 20, 12, 0xFFFFFF},    {w - 4, 12, 0xFFFFFF},    {w - 3, 12, 0x5B4D4B},
        {dialog.ClientRect().center().x(), h - 6, 0xF0F0F0},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(PixelAt(image, p.x, p.y), p.color) << p.x << "," << p.y;

    // The static and the non-push buttons sit on the grey; the plain push button and the
    // edit keep their own.
    EXPECT_EQ(dialog.CtlColor(&dialog), ColorFromRef(0xF0F0F0));
    EXPECT_EQ(dialog.CtlColor(dialog.GetDlgItem(1)), ColorFromRef(0xF0F0F0));
    EXPECT_FALSE(dialog.CtlColor(dialog.GetDlgItem(2)).isValid());
    // The default push button gets the grey as well; among the buttons here only the one with
    // BS_PUSHBUTTON is left out, which shows as an invalid colour.
    EXPECT_EQ(dialog.CtlColor(dialog.GetDlgItem(3)), ColorFromRef(0xF0F0F0));
    EXPECT_EQ(dialog.CtlColor(dialog.GetDlgItem(4)), ColorFromRef(0xF0F0F0));
    EXPECT_FALSE(dialog.CtlColor(dialog.GetDlgItem(5)).isValid());
    // The controls moved into the client area below the band.
    EXPECT_GE(dialog.GetDlgItem(1)->y(), 23);
}

TEST_F(KDialogSkin, TheCloseBoxClosesOnlyWhenPressAndReleaseAreInside)
{
    QWidget parent;
    struct Case {
        const char* what;
        QPoint press;   // from the close box's top-left
        QPoint release;
        bool closes;
    };
    const Case cases[] = {
        {"inside, inside", {2, 2}, {12, 13}, true},
        {"inside, outside", {5, 5}, {-30, 40}, false},
        {"outside, inside", {-30, 5}, {5, 5}, false},
        {"band, band", {-40, 2}, {-41, 3}, false},
    };
    // Each case needs its own dialog, since the first one closes its window.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKDialog dialog(kCaptionThick, &parent);
        ASSERT_TRUE(dialog.Create(kCaptionThick, &parent));
        dialog.show();
        const QPoint box = dialog.CloseBoxRect().topLeft();
        // A QRect built from two points includes both corners, so the box is 15 by 16 pixels. The
        // release offset (12, 13) is therefore still inside.
        EXPECT_EQ(dialog.CloseBoxRect(), QRect(QPoint(dialog.width() - 19, 4), QPoint(dialog.width() - 5, 19)));
        dialog_tests::SendMouse(&dialog, QEvent::MouseButtonPress, box + c.press, Qt::LeftButton);
        if (dialog.CloseBoxRect().contains(box + c.press)) {
            EXPECT_EQ(dialog.CloseBoxState(), 3);
        }
        dialog_tests::SendMouse(&dialog, QEvent::MouseMove, box + c.release, Qt::LeftButton);
        dialog_tests::SendMouse(&dialog, QEvent::MouseButtonRelease, box + c.release, Qt::NoButton);
        // Bit 0 must be cleared by the release wherever it happens, or the box would stay drawn as
        // pressed; the other bits are not checked.
        EXPECT_EQ(dialog.CloseBoxState() & 1, 0);
        if (c.closes) {
            EXPECT_TRUE(Eventually([&] { return !dialog.isVisible(); }));
            EXPECT_EQ(dialog.result(), IDCANCEL);
        } else {
            // A close arrives through posted events, so checking visibility right after the
            // release would pass even with a close pending. Two rounds also let through an event
            // posted by the first.
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_TRUE(dialog.isVisible());
        }
    }
}

TEST_F(KDialogSkin, DraggingTheTitleBandMovesTheDialog)
{
    QWidget parent;
    CKDialog dialog(kCaptionOnly, &parent);
    ASSERT_TRUE(dialog.Create(kCaptionOnly, &parent));
    dialog.move(100, 100);
    dialog.show();
    EXPECT_EQ(dialog.HitTest(QPoint(30, 10)), HTCAPTION);
    EXPECT_EQ(dialog.HitTest(dialog.CloseBoxRect().center()), HTCLIENT);
    EXPECT_EQ(dialog.HitTest(dialog.ClientRect().center()), HTCLIENT);
    EXPECT_EQ(dialog.HitTest(QPoint(1, dialog.height() - 1)), HTNOWHERE);
    // The position is read back after show, so the later comparison doesn't assume that the window
    // landed exactly at (100, 100).
    const QPoint start = dialog.pos();
    dialog_tests::SendMouse(&dialog, QEvent::MouseButtonPress, QPoint(30, 10), Qt::LeftButton);
    dialog_tests::SendMouse(&dialog, QEvent::MouseMove, QPoint(70, 40), Qt::LeftButton);
    // From (30, 10) to (70, 40) is a shift of (40, 30). The release repeats the last point and
    // must not add a second shift.
    dialog_tests::SendMouse(&dialog, QEvent::MouseButtonRelease, QPoint(70, 40), Qt::NoButton);
    EXPECT_EQ(dialog.pos(), start + QPoint(40, 30));
    // A press in the client area moves nothing.
    dialog_tests::Click(&dialog, dialog.ClientRect().center(), dialog.ClientRect().center() + QPoint(10, 10));
    EXPECT_EQ(dialog.pos(), start + QPoint(40, 30));
}

TEST_F(KDialogSkin, APopupWithoutCaptionKeepsTheFrameWhenModalOnly)
{
    QWidget parent;
    CKDialog modal(kPopup, &parent);
    bool framed = false;
    QString caption = QStringLiteral("unset");
    // DoModal blocks, so the probe is queued beforehand and runs inside its event loop. It copies
    // the state into locals, and the "unset" start value shows whether it ran at all.
    QTimer::singleShot(0, &modal, [&] {
        framed = modal.HasSkinFrame();
        caption = modal.Caption();
        modal.EndDialog(IDOK);
    });
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_TRUE(framed);
    EXPECT_EQ(caption, QString());
    EXPECT_FALSE(modal.CloseBoxRect().isEmpty());

    // A modeless window that cannot be made keeps the frame rule of a popup.
    CKDialog missing(9199, &parent);
    EXPECT_FALSE(missing.Create(9199, &parent));
    // The frame flag is true even though no window was made, and DoModal reports the absent
    // template as -1.
    EXPECT_TRUE(missing.HasSkinFrame());
    EXPECT_EQ(missing.DoModal(), -1);
}
