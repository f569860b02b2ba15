// The account combo's buttons, number-field placement and search dialog.
#include "AcctFixture.h"
#include "BuildPaths.h"
#include "FakeComDialog.h"
#include "ResourceStore/ResourceFactory.h"
#include "platform/GdiColor.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

using AcctLook = AcctFixture;

TEST_F(AcctLook, ButtonsSitAtTheRightAndTheNumberFieldTakesTheRest)
{
    // The combo is 170 pixels wide: buttons of 23, the field 3 pixels in from each side.
    const struct {
        int search;
        int history;
        QRect searchRect;
        QRect historyRect;
        int fieldRight;
    } cases[] = {
        {1, 1, QRect(147, 0, 23, 23), QRect(125, 0, 23, 23), 121},
        {0, 1, QRect(), QRect(147, 0, 23, 23), 143},
        {1, 0, QRect(147, 0, 23, 23), QRect(), 143},
        {0, 0, QRect(), QRect(), 166},
    };
    Start();
    for (const auto& c : cases) {
        acct.GetTypeInfo(QStringLiteral("UseAcctSearchBtn"))->setPropAsString(&acct, QString::number(c.search));
        acct.GetTypeInfo(QStringLiteral("UseHistoryBtn"))->setPropAsString(&acct, QString::number(c.history));
        acct.ComboWnd()->repaint();
        EXPECT_EQ(acct.m_rcSearch, c.searchRect) << c.search << c.history;
        EXPECT_EQ(acct.m_rcHistory, c.historyRect) << c.search << c.history;
        EXPECT_EQ(Edit()->geometry().left(), 3);
        EXPECT_EQ(Edit()->geometry().right(), c.fieldRight) << c.search << c.history;
    }
}

TEST_F(AcctLook, ListRowsFollowTheVerticalZoom)
{
    Start();
    EXPECT_EQ(acct.ItemHeightZoomed(), 17);
    form.zoom = CZoomRate(1.0, 1.5);
    EXPECT_EQ(acct.ItemHeightZoomed(), 28);
    EXPECT_EQ(acct.ButtonWidth(), 23);
    form.zoom = CZoomRate(2.0, 1.0);
    EXPECT_EQ(acct.ButtonWidth(), 46);
}

TEST_F(AcctLook, TheFrameTakesTheDisabledColourWhenTheComboIsOff)
{
    // The sample's first theme gives the frame colours their values.
    ASSERT_TRUE(CResourceFactory::DoThemeChange(RootFile(QStringLiteral("sample/Data/I18N/vi/Resource0.xml"))));
    const auto resetTheme = qScopeGuard([] { CResourceFactory::ResetTheme(); });
    Start();
    ASSERT_NE(COLORREF(acct.m_BorderColor), COLORREF(acct.m_Color7)) << "the colours cannot be told apart";
    const auto framePixel = [&] {
        const QImage image = acct.ComboWnd()->grab().toImage();
        return image.pixelColor(0, image.height() / 2);
    };
    EXPECT_EQ(framePixel(), ColorFromRef(acct.m_BorderColor));
    acct.m_bEnable = 0;
    EXPECT_EQ(framePixel(), ColorFromRef(acct.m_Color7));
}

class AcctSearch : public AcctFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("FormSystem"), folder.path());
        CMemoryImpl::SetValue(QStringLiteral("AcctCtrl"), QStringLiteral("Grid"), QStringLiteral("AcctSearch.xml"));
        QFile file(folder.filePath(QStringLiteral("AcctSearch.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Form/>");
        file.close();
        app.fileDialog = &dialog;
        Start();
        acct.SetAccount(QStringLiteral("123456789012"));
        script.calls.clear();
    }
    void ClickSearch()
    {
        const QPoint at = acct.m_rcSearch.center();
        QTest::mousePress(acct.ComboWnd(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(acct.ComboWnd(), Qt::LeftButton, Qt::NoModifier, at);
    }

    QTemporaryDir folder;
    FakeComDialog dialog;
};

TEST_F(AcctSearch, AConfirmedSearchSetsTheReturnedAccount)
{
    dialog.modalResult = 1;
    dialog.strings.insert(QStringLiteral("ReturnValue"), QStringLiteral("555-0-000001-01"));
    ClickSearch();
    ASSERT_EQ(dialog.modalRuns, 1);
    EXPECT_EQ(app.dialogFiles, QStringList{folder.filePath(QStringLiteral("AcctSearch.xml"))});
    EXPECT_EQ(dialog.strings.value(QStringLiteral("Args")), QStringLiteral("0"));
    EXPECT_EQ(dialog.strings.value(QStringLiteral("Title")), QStringLiteral("AcctNo Search"));
    EXPECT_EQ(dialog.longs.value(QStringLiteral("Left")), acct.ComboWnd()->mapToGlobal(QPoint(0, 0)).x());
    EXPECT_EQ(app.destroyedDialogs, QList<IComDialog*>{&dialog});
    EXPECT_EQ(Events().last(), QStringLiteral("OnSelchange(555000000101,O'Brien)"));
}

TEST_F(AcctSearch, ACancelledSearchOrADisabledComboLeavesTheAccount)
{
    dialog.modalResult = 2;
    dialog.strings.insert(QStringLiteral("ReturnValue"), QStringLiteral("555000000101"));
    ClickSearch();
    EXPECT_EQ(dialog.modalRuns, 1);
    EXPECT_EQ(acct.m_strAcctText, QStringLiteral("123456789012"));

    acct.GetTypeInfo(QStringLiteral("Enable"))->setPropAsString(&acct, QStringLiteral("0"));
    acct.m_bEnable = 0;
    dialog.modalResult = 1;
    ClickSearch();
    EXPECT_EQ(dialog.modalRuns, 1);
    EXPECT_EQ(acct.m_strAcctText, QStringLiteral("123456789012"));
    EXPECT_TRUE(Events().isEmpty());
}

TEST_F(AcctSearch, NearTheMainWindowsBottomTheDialogOpensAbove)
{
    QWidget main;
    main.setGeometry(0, 0, 600, 120);
    app.mainWnd = &main;
    main.show();
    dialog.modalResult = 2;
    ClickSearch();
    const QPoint top = acct.ComboWnd()->mapToGlobal(QPoint(0, 0));
    const int bottom = main.mapToGlobal(QPoint(0, main.height())).y();
    const int expected =
        top.y() + acct.ComboWnd()->height() + 150 > bottom ? top.y() - 150 : top.y() + acct.ComboWnd()->height();
    EXPECT_EQ(dialog.longs.value(QStringLiteral("Top")), expected);
    EXPECT_EQ(expected, top.y() - 150) << "the main window is too low for the test";
}

} // namespace
