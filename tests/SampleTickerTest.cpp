// The ticker bar of the sample user: two lines along the main window (indices, watch list
// and order notices; messages and news). The index ticker asks the double for the sample's
// indices 001 and 002 and holds their values.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "ScreenShell/TickerBar.h"

namespace {

QStringList FieldValues(IDataSource* source, const QString& name)
{
    IField* field = source ? source->GetField(name) : nullptr;
    QStringList values;
    for (int row = 0; field && row < int(field->GetCount()); ++row)
        values << field->GetAtStr(row).trimmed();
    return values;
}

TEST(SampleTicker, TheBarShowsTwoLinesAndTheIndexTickerTheDoublesIndices)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    auto* bar = terminal.frame->findChild<CTickerBar*>(QStringLiteral("TckerBar"));
    ASSERT_TRUE(bar) << "the main window has no ticker bar";
    EXPECT_TRUE(bar->isVisible());
    // Two shown lines of 23 pixels and a border each.
    EXPECT_EQ(bar->GetBarHeight(), 48);
    const QList<QList<CTickerBase*>>& lines = bar->DataCell().GetLines();
    ASSERT_EQ(lines.size(), 2);
    QList<int> kinds;
    for (const auto& line : lines)
        for (CTickerBase* ticker : line)
            kinds << ticker->GetKind();
    EXPECT_EQ(kinds, QList<int>({CTickerBase::KindIndex, CTickerBase::KindWatch, CTickerBase::KindOrder,
                                 CTickerBase::KindMessage, CTickerBase::KindNews}));

    // The answer of TR 380013: one row per index, with the values of the double. The bar is
    // rebuilt when the interest groups arrive after the login, so the index ticker and its
    // data source are looked up afresh on every check.
    auto indexSource = [&]() -> IDataSource* {
        const QList<QList<CTickerBase*>>& now = bar->DataCell().GetLines();
        if (now.isEmpty() || now.at(0).isEmpty())
            return nullptr;
        return CTickerBase::DataSourceOf(now.at(0).at(0)->m_pSource1);
    };
    auto values = [&](const char* field) {
        return FieldValues(indexSource(), QStringLiteral("dsquorix1.Occurs_list.") + QLatin1String(field));
    };
    ASSERT_TRUE(indexSource()) << "the index ticker made no data source";
    SampleServer& sample = terminal.sample;
    EXPECT_TRUE(WaitUntil([&] { return values("idxcode").size() == 2; }, 15000))
        << (sample.TakeServerLines(), sample.serverLines.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(values("idxcode"), QStringList({QStringLiteral("001"), QStringLiteral("002")}));
    // Values travel as 4-byte floats.
    const QStringList last = values("last");
    const QStringList rate = values("rate");
    ASSERT_EQ(last.size(), 2);
    ASSERT_EQ(rate.size(), 2);
    EXPECT_NEAR(last[0].toDouble(), 1250.75, 1e-3);
    EXPECT_NEAR(last[1].toDouble(), 235.10, 1e-3);
    EXPECT_NEAR(rate[0].toDouble(), 0.26, 1e-3);
    EXPECT_NEAR(rate[1].toDouble(), -0.51, 1e-3);

    // The watch-list ticker reads the stock and futures snapshots in the layout the
    // condition watch reads them: codes, last prices and volumes come through whole.
    auto watchSource = [&](bool futures) -> IDataSource* {
        const QList<QList<CTickerBase*>>& now = bar->DataCell().GetLines();
        if (now.isEmpty() || now.at(0).size() < 2)
            return nullptr;
        CTickerBase* watch = now.at(0).at(1);
        return CTickerBase::DataSourceOf(futures ? watch->m_pSource2 : watch->m_pSource1);
    };
    auto watchValues = [&](bool futures, const char* field) {
        return FieldValues(watchSource(futures), QStringLiteral("dsquorix1.Occurs_list.") + QLatin1String(field));
    };
    EXPECT_TRUE(WaitUntil([&] { return watchValues(false, "stkcd").size() == 2 && watchValues(true, "stkcd").size() == 1; },
                          15000));
    EXPECT_EQ(watchValues(false, "stkcd"), QStringList({QStringLiteral("005930"), QStringLiteral("000660")}));
    EXPECT_EQ(watchValues(false, "last"), QStringList({QStringLiteral("71000"), QStringLiteral("120000")}));
    EXPECT_EQ(watchValues(true, "stkcd"), QStringList({QStringLiteral("VN30F2412")}));
    const QStringList futuresLast = watchValues(true, "last");
    ASSERT_EQ(futuresLast.size(), 1);
    EXPECT_NEAR(futuresLast[0].toDouble(), 1301.5, 1e-3);
}

} // namespace
