// The screen-history popup of the main frame's empty screen area: a right click lists the
// screens open now and those closed before from the local table, newest first; choosing one
// opens it.
#include "ShortKeyFixture.h"

#include <QMdiArea>

namespace {

class ShortKeyScreenHistory : public ShortKeyTest {
protected:
    void SetUp() override
    {
        ShortKeyTest::SetUp();
        // Only screens take room in the MDI area.
        recorder->parentWidget()->hide();
    }
    // Rows of HistoryMenuScreen, one second apart in the order given.
    void addRows(QChar openType, int count, int firstSecond)
    {
        for (int i = 0; i < count; ++i) {
            const QString sql = QStringLiteral("INSERT INTO HistoryMenuScreen (ScreenNo, ScreenNm, OpenType, cur_time) "
                                               "VALUES ('%1', 'Screen %1', '%2', datetime('2024-05-02 09:00:00', '+%3 "
                                               "seconds'))")
                                    .arg(QStringLiteral("%1").arg(1000 + firstSecond + i, 4, 10, QLatin1Char('0')))
                                    .arg(openType)
                                    .arg(firstSecond + i);
            QString error;
            ASSERT_TRUE(app.ExecSql16(sql, &error, nullptr)) << error.toStdString();
        }
    }
    QPoint emptyPoint() const { return frame->GetMDIClient()->viewport()->rect().center(); }
    void rightClick()
    {
        QTest::mouseClick(frame->GetMDIClient()->viewport(), Qt::RightButton, Qt::NoModifier, emptyPoint());
    }
    // The popup's entries as "text" or "text=id"; separators as "-".
    static QStringList entries(QMenu* menu)
    {
        QStringList list;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                list.append(QStringLiteral("-"));
            else if (action->data().isValid())
                list.append(action->text() + QLatin1Char('=') + action->data().toString());
            else
                list.append(action->text());
        }
        return list;
    }
};

} // namespace

TEST_F(ShortKeyScreenHistory, ListsTheTenNewestOfEachGroupAndNoneForAnEmptyGroup)
{
    addRows(QLatin1Char('O'), 12, 0);
    QStringList shown;
    ASSERT_TRUE(onNextPopup([&] { rightClick(); }, [&](QMenu* menu) { shown = entries(menu); }));

    QStringList expected{QStringLiteral("<<Opened Screen>>"), QStringLiteral("-")};
    for (int i = 11; i >= 2; --i)
        expected.append(QStringLiteral("Screen %1=%2").arg(1000 + i).arg(92010 + 1000 + i));
    expected << QStringLiteral("-") << QStringLiteral("<<Previoes Screen>>") << QStringLiteral("-")
             << QStringLiteral("None");
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(app.openScreenCalls.isEmpty());
}

TEST_F(ShortKeyScreenHistory, ChoosingAnEntryOpensItsScreen)
{
    // Screens opened and closed through the frame write the table themselves.
    CChildFrame* chart = open(QStringLiteral("0103"));
    ASSERT_TRUE(chart);
    SendMessage(chart->GetSafeHwnd(), WM_CLOSE);
    processEvents();
    ASSERT_TRUE(frames().isEmpty());

    QStringList shown;
    ASSERT_TRUE(onNextPopup([&] { rightClick(); },
                            [&](QMenu* menu) {
                                shown = entries(menu);
                                for (QAction* action : menu->actions()) {
                                    if (action->text() == u"Chart")
                                        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                                          menu->actionGeometry(action).center());
                                }
                            }));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("<<Opened Screen>>"), QStringLiteral("-"), QStringLiteral("None"),
                                  QStringLiteral("-"), QStringLiteral("<<Previoes Screen>>"), QStringLiteral("-"),
                                  QStringLiteral("Chart=92113")}));
    processEvents();
    // The number keeps its leading zero.
    EXPECT_EQ(app.openScreenCalls, QStringList{QStringLiteral("0103|")});
    ASSERT_EQ(frames().size(), 1);
    EXPECT_EQ(frames().first()->GetTrCode(), u"0103");

    // A heading opens nothing.
    app.openScreenCalls.clear();
    ASSERT_TRUE(onNextPopup([&] { rightClick(); },
                            [&](QMenu* menu) {
                                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                                  menu->actionGeometry(menu->actions().first()).center());
                            }));
    processEvents();
    EXPECT_TRUE(app.openScreenCalls.isEmpty());
}

TEST_F(ShortKeyScreenHistory, AGroupWhoseQueryFailsShowsNothing)
{
    QString error;
    ASSERT_TRUE(app.ExecSql16(QStringLiteral("DROP TABLE HistoryMenuScreen"), &error, nullptr));
    QStringList shown;
    ASSERT_TRUE(onNextPopup([&] { rightClick(); }, [&](QMenu* menu) { shown = entries(menu); }));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("<<Opened Screen>>"), QStringLiteral("-"), QStringLiteral("-"),
                                  QStringLiteral("<<Previoes Screen>>"), QStringLiteral("-")}));
}

TEST_F(ShortKeyScreenHistory, NoPopupWhileAnotherWindowHoldsTheMouse)
{
    QWidget holder;
    holder.resize(50, 50);
    holder.show();
    holder.grabMouse();
    const bool shown = onNextPopup([&] { rightClick(); }, [](QMenu*) {});
    holder.releaseMouse();
    EXPECT_FALSE(shown);

    // A click on a screen is the screen's, also when the screen hands it on to the area.
    ASSERT_TRUE(open(QStringLiteral("0103")));
    QWidget* form = app.LastForm()->window;
    EXPECT_FALSE(onNextPopup([&] { QTest::mouseClick(form, Qt::RightButton, Qt::NoModifier, QPoint(5, 5)); },
                             [](QMenu*) {}));
}
