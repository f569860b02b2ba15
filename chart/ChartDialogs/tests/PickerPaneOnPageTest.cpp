// The picker panes and the find box hosted by the objects page: what they pick reaches the
// page's object tree and the edited chart through the page's own addition, by a double-click,
// a drag onto the tree with the mouse, and Enter in the find box.
#include "DialogTestSupport.h"
#include "ObjectsPageSupport.h"

#include "ChartDialogs/ConfigSubObjPanes.h"
#include "ChartKernel/OutlookTLCtrl.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace {

class PickerPaneOnPage : public objects_tests::ObjectsPageTest {
protected:
    void SetUp() override
    {
        ObjectsPageTest::SetUp();
        ASSERT_TRUE(dialog_tests::WriteTextWithPython(
            m_sys.path() + QStringLiteral("/Logic/Indica/New_indica.dat"),
            QStringLiteral("[System]\r\nCount=4\r\nName0=가격이동평균\r\nScale0=0\r\nName1=MACD\r\nScale1=4\r\n"
                           "Name2=RSI\r\nScale2=4\r\nName3=Stochastic\r\nScale3=4\r\n"),
            "utf-16-le"));
    }

    // The page's named object in its tree: "pane label/object label".
    QStringList Objects() const
    {
        QStringList objects;
        for (int r = 0; r < Tree().topLevelItemCount(); ++r) {
            for (int c = 0; c < Root(r)->childCount(); ++c)
                objects << QStringLiteral("%1/%2").arg(r).arg(Child(r, c)->text(0));
        }
        return objects;
    }
};

} // namespace

TEST_F(PickerPaneOnPage, ADoubleClickADropAndTheFindBoxAddThroughThePage)
{
    CConfigSubIndicate& page = MakeDefaultPage();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_host));
    const QStringList before = Objects();
    ASSERT_FALSE(before.join(QLatin1Char(' ')).contains(QStringLiteral("MACD"))) << before.join(' ').toStdString();

    // The indicator pane is filled with the page and shown in the first folder.
    CConfigSubObjIndica* indicators = page.GetPickers().GetIndicaPane();
    ASSERT_NE(indicators, nullptr);
    QTreeWidget* picker = indicators->GetTreeCtrl();
    QTreeWidgetItem* group = picker->topLevelItem(1); // "모멘텀지표"
    ASSERT_EQ(group->text(0), QStringLiteral("모멘텀지표"));
    group->setExpanded(true);
    ASSERT_EQ(group->childCount(), 3);

    // A double-click adds MACD in a pane of its own.
    QTreeWidgetItem* macd = group->child(0);
    QTest::mouseDClick(picker->viewport(), Qt::LeftButton, {}, picker->visualItemRect(macd).center());
    EXPECT_TRUE(Objects().contains(QStringLiteral("%1/MACD").arg(Tree().topLevelItemCount() - 1)))
        << Objects().join(' ').toStdString();
    EXPECT_NE(Chart().find("MACD"), std::string::npos) << Chart();
    EXPECT_EQ(Pending(), 4);

    // RSI dragged onto the price pane's item goes into the price pane.
    QTreeWidgetItem* rsi = group->child(1);
    const QPoint press = picker->visualItemRect(rsi).center();
    dialog_tests::SendMouse(picker->viewport(), QEvent::MouseButtonPress, press, Qt::LeftButton);
    dialog_tests::SendMouse(picker->viewport(), QEvent::MouseMove, press + QPoint(30, 3), Qt::LeftButton);
    ASSERT_TRUE(indicators->IsDragging());
    const QPoint over = Tree().viewport()->mapToGlobal(Tree().visualItemRect(Root(0)).center());
    CConfigSubObjPane* grabber = indicators;
    dialog_tests::SendMouse(grabber, QEvent::MouseMove, grabber->mapFromGlobal(over), Qt::LeftButton);
    dialog_tests::SendMouse(grabber, QEvent::MouseButtonRelease, grabber->mapFromGlobal(over), Qt::NoButton);
    EXPECT_FALSE(indicators->IsDragging());
    EXPECT_TRUE(Objects().contains(QStringLiteral("0/RSI"))) << Objects().join(' ').toStdString();

    // The find box: typing shows the results; Enter opens the indicator folder, selects the
    // item there and adds it.
    auto* edit = qobject_cast<QLineEdit*>(page.GetDlgItem(indicate_page::IDC_FIND_EDIT));
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("stoch"));
    QWidget* list = page.GetDlgItem(indicate_page::IDC_FIND_LIST);
    EXPECT_TRUE(list->isVisible());
    // The bar moved below the shown list.
    EXPECT_GT(page.GetOutlookBar()->y(), list->y() + list->height());
    page.GetOutlookBar()->SetCurFolder(1, false);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(page.GetOutlookBar()->m_nCurFolder, 0);
    ASSERT_NE(picker->currentItem(), nullptr);
    EXPECT_EQ(picker->currentItem()->text(0), QStringLiteral("Stochastic"));
    EXPECT_TRUE(Objects().join(QLatin1Char(' ')).contains(QStringLiteral("/Stochastic"))) << Objects().join(' ').toStdString();
    EXPECT_EQ(m_host.keys, 0);

    edit->clear();
    EXPECT_FALSE(list->isVisible());
}
