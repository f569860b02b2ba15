// The edit controls screen of the sample (0203) in the running terminal, end to end: opened
// from the menu "Orders" of the main frame logged in against the trading-server double, its
// ticker scrolls the headlines the screen's script added and names a clicked one, its logo
// shows the sample's picture, its timer counts ticks into a label and the progress bar, and
// a key on its slider shows the new value beside it; the order's fields take what the user
// types, and the order slip prints them on a page.
#include "SampleRunSupport.h"

#include "FormControls/StdImageCtrl.h"
#include "FormControls/StdMarqueeCtrl.h"
#include "FormControls/StdProgressCtrl.h"
#include "FormControls/StdSliderCtrl.h"
#include "FormControls/StdTimerCtrl.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QTemporaryDir>

namespace {

// Clicks into a control's window and types the text there, as a user does.
void TypeInto(CCtrlBase* control, const QString& text)
{
    QWidget* window = control ? control->GetCtrlWindow() : nullptr;
    ASSERT_TRUE(window && window->isVisible());
    QWidget* target = window->focusProxy() ? window->focusProxy() : window;
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, target->height() / 2));
    ASSERT_TRUE(WaitUntil([&] { return window->isAncestorOf(QApplication::focusWidget()) || window->hasFocus(); }));
    // Each key goes where the focus is then: a field may hand it on to the next.
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

} // namespace

TEST(EditControls, TheScreenScrollsNewsCountsTicksAndFollowsTheSlider)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0203"),
                                                     QStringLiteral("Edit Controls"));
    ASSERT_TRUE(screen);
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);

    // The ticker holds the script's headlines and moves them.
    auto* news = ControlOf<CStdMarqueeCtrl>(form, "news");
    ASSERT_TRUE(news && news->Window());
    EXPECT_EQ(news->m_arrTexts.size(), 3);
    EXPECT_TRUE(news->IsScrolling());
    const int offset = news->m_nOffset;
    EXPECT_TRUE(WaitUntil([&] { return news->m_nOffset != offset; })) << "the ticker does not move";

    // The logo is the sample's picture.
    auto* logo = ControlOf<CStdImageCtrl>(form, "logo");
    ASSERT_TRUE(logo && logo->Window());
    ASSERT_TRUE(logo->m_bmpImage.GetSafeHandle()) << "Image/EditControls.png did not load";
    EXPECT_EQ(logo->m_bmpImage.GetSize(), QSize(32, 32));
    EXPECT_TRUE(logo->Window()->isVisible());

    // The timer ticks once a second: the label counts and the bar fills.
    auto* clock = ControlOf<CStdTimerCtrl>(form, "clock");
    ASSERT_TRUE(clock && clock->Window());
    EXPECT_FALSE(clock->Window()->isVisible()) << "a running screen hides the timer";
    CCtrlBase* ticks = form->FindControl(QStringLiteral("tickLabel"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(ticks) == QStringLiteral("Ticks: 2"); }, 8000)) << TextOf(ticks).toStdString();
    auto* progress = ControlOf<CStdProgressCtrl>(form, "progress");
    ASSERT_TRUE(progress && progress->Window());
    EXPECT_GE(progress->Window()->value(), 2);

    // A key on the slider moves it and the label beside it follows.
    auto* slider = ControlOf<CStdSliderCtrl>(form, "slider");
    ASSERT_TRUE(slider && slider->Window());
    // The focus needs the screen's window active, which another window of the running
    // terminal may take at any time (a message the double pushes pops up): the window is
    // made active again until the slider holds the focus.
    ASSERT_TRUE(WaitUntil([&] {
        slider->Window()->window()->activateWindow();
        slider->Window()->setFocus();
        return slider->Window()->hasFocus();
    }));
    PressKey(Qt::Key_End);
    EXPECT_EQ(PropertyOf(slider, "CurPos"), QStringLiteral("100"));
    CCtrlBase* sliderLabel = form->FindControl(QStringLiteral("sliderLabel"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(sliderLabel) == QStringLiteral("Slider: 100"); })) << TextOf(sliderLabel).toStdString();

    // A click on a headline names it: once one is wholly in sight the mouse rests on it,
    // which holds the strip still, and clicks.
    QWidget* strip = news->Window();
    QString headline;
    ASSERT_TRUE(WaitUntil([&] {
        for (const MarqueeWalk::Place& place : news->Walk().shown) {
            if (place.rect.left < 0 || place.rect.right >= strip->contentsRect().width())
                continue;
            const QPoint at = strip->contentsRect().topLeft()
                              + QPoint((place.rect.left + place.rect.right) / 2, strip->height() / 2 - 1);
            QTest::mouseMove(strip, at);
            if (!news->m_bMouseOver)
                return false;
            QTest::mouseClick(strip, Qt::LeftButton, {}, at);
            headline = news->m_arrTexts.at(place.index);
            return true;
        }
        return false;
    })) << "no headline wholly in sight";
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status).endsWith(headline); })) << TextOf(status).toStdString() << " / " << headline.toStdString();
    EXPECT_TRUE(TextOf(status).startsWith(QStringLiteral("News "))) << TextOf(status).toStdString();

    // The order's fields: the quantity shows its thousands, the account its mask, the
    // server address its dots; each reaches the screen's script.
    CCtrlBase* qty = form->FindControl(QStringLiteral("qty"));
    QTest::keyClick(qty ? qty->GetCtrlWindow() : nullptr, Qt::Key_A, Qt::ControlModifier);
    TypeInto(qty, QStringLiteral("12345"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Quantity 12345"); })) << TextOf(status).toStdString();
    EXPECT_EQ(PropertyOf(qty, "Text"), QStringLiteral("12345"));
    CCtrlBase* serverIp = form->FindControl(QStringLiteral("serverIp"));
    ASSERT_TRUE(serverIp);
    TypeInto(serverIp, QStringLiteral("10.1.2.3"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status).startsWith(QStringLiteral("Server 10.1.2.3")); }))
        << TextOf(status).toStdString();

    // The slip prints the order on one page, its fields as the user left them; the page
    // number is printed in lower case.
    auto* frame = dynamic_cast<CChildFrame*>(screen);
    CScreenShellView* view = frame ? frame->GetActiveView() : nullptr;
    ASSERT_TRUE(view);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("slip.pdf"));
    ASSERT_TRUE(PrintScreenForm(screen, pdf));
    const QStringList pages = PdfPageTexts(pdf, true);
    ASSERT_EQ(pages.size(), 1);
    const QString& printed = pages.first();
    // The standard page head around it: the title and, from the sample's application script,
    // the texts at its left and right and in its foot.
    for (const char* expected : {"Order", "Quantity", "12345", "Account", "123-4567", "Server", "10.1.2.3", "page 1 of 1",
                                 "Edit Controls", "Kavra terminal", "Page 1", "Printed by testid"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(expected))) << expected << "\n" << printed.toStdString();
}

// The order date of the same screen: eight digits typed into the date picker make its date
// (the focus going on to the next field), and the buttons beside the slip step it a day
// and a month on and clear it, each change shown in the status line by the screen's script.
TEST(EditControls, TheOrderDateTakesTypedDigitsAndItsButtonsStepAndClearIt)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0203"),
                                                     QStringLiteral("Edit Controls"));
    ASSERT_TRUE(screen);
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* orderDate = form->FindControl(QStringLiteral("orderDate"));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(orderDate && status);

    // The user clicks into the date, goes to its start and types the new one over it.
    const auto typeDate = [&](const QString& digits) {
        TypeInto(orderDate, QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        for (const QChar c : digits)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    };
    typeDate(QStringLiteral("20240105"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Date 20240105"); })) << TextOf(status).toStdString();
    EXPECT_EQ(PropertyOf(orderDate, "Text"), QStringLiteral("20240105"));
    QWidget* picker = orderDate->GetCtrlWindow();
    CCtrlBase* valueDate = form->FindControl(QStringLiteral("valueDate"));
    ASSERT_TRUE(valueDate);
    EXPECT_TRUE(WaitUntil([&] {
        QWidget* focus = QApplication::focusWidget();
        return focus && !picker->isAncestorOf(focus) && valueDate->GetCtrlWindow()->isAncestorOf(focus);
    })) << "the full date hands the focus on to the value date";

    const auto click = [&](const char* name) {
        CCtrlBase* button = form->FindControl(QString::fromLatin1(name));
        ASSERT_TRUE(button && button->GetCtrlWindow() && button->GetCtrlWindow()->isVisible()) << name;
        QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(10, 10));
    };
    click("nextDay");
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Date 20240106"); })) << TextOf(status).toStdString();
    EXPECT_EQ(PropertyOf(orderDate, "Text"), QStringLiteral("20240106"));

    // A month on from 31 January is the first of March: February has no 31st.
    typeDate(QStringLiteral("20240131"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Date 20240131"); })) << TextOf(status).toStdString();
    click("nextMonth");
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Next month 2024-03-01"); }))
        << TextOf(status).toStdString();
    EXPECT_EQ(PropertyOf(orderDate, "Text"), QStringLiteral("20240131")) << "the month on is only shown";

    click("clearDate");
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Date cleared"); })) << TextOf(status).toStdString();
    EXPECT_EQ(PropertyOf(orderDate, "Text"), QString());
}
