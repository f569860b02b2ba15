// The library's entry: the ten ids compared exactly, in table order.
#include "ChartSetup/ChartSetupEntry.h"
#include "FormDialogs/ComDialogBase.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

TEST(ChartSetupEntry, MakesTheTenDialogsByTheirExactIds)
{
    const char16_t* const made[] = {
        u"ChartBox.AppendGraph.1",      u"ChartBox.ChartProperty.1",   u"ChartBox.XAxisPropertyDlg.1",
        u"ChartBox.YAxisPropertyDlg.1", u"ChartBox.MiscSetChartDlg.1", u"ChartBox.CandlePatternDlg.1",
        u"ChartBox.SysTradeSetDlg.1",   u"ChartBox.SysTradeWizardDlg.1", u"ChartBox.ChartSet.1",
        u"ChartBox.UserIndicator.1",
    };
    for (const char16_t* id : made) {
        IComDialog* first = CreateComDialog(id, nullptr);
        IComDialog* second = CreateComDialog(id, nullptr);
        EXPECT_TRUE(first) << QString::fromUtf16(id).toStdString();
        EXPECT_NE(first, second) << "a fresh dialog each time";
        DestroyComDialog(id, first);
        DestroyComDialog(id, second);
    }
    const char16_t* const refused[] = {u"chartbox.systradesetdlg.1", u"ChartBox.SysTradeSetDlg",
                                       u"ChartBox.SysTradeSetDlg.2", u"Design.SelectColor.1", u""};
    for (const char16_t* id : refused)
        EXPECT_EQ(CreateComDialog(id, nullptr), nullptr) << QString::fromUtf16(id).toStdString();
    EXPECT_EQ(CreateComDialog(nullptr, nullptr), nullptr);
}

} // namespace
