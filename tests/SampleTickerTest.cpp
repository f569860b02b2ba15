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

    // The answer of TR 380013: one row per index, with the values of the double.
    CTickerBase* index = lines.at(0).at(0);
    IDataSource* source = CTickerBase::DataSourceOf(index->m_pSource1);
    ASSERT_TRUE(source) << "the index ticker made no data source";
    SampleServer& sample = terminal.sample;
    EXPECT_TRUE(WaitUntil([&] { return FieldValues(source, QStringLiteral("dsquorix1.Occurs_list.idxcode")).size() == 2; },
                          15000))
        << (sample.TakeServerLines(), sample.serverLines.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(FieldValues(source, QStringLiteral("dsquorix1.Occurs_list.idxcode")),
              QStringList({QStringLiteral("001"), QStringLiteral("002")}));
    EXPECT_EQ(FieldValues(source, QStringLiteral("dsquorix1.Occurs_list.last")), QStringList({QStringLiteral("1250.50"), QStringLiteral("235.10")}));
    EXPECT_EQ(FieldValues(source, QStringLiteral("dsquorix1.Occurs_list.rate")),
              QStringList({QStringLiteral("+0.99"), QStringLiteral("-0.51")}));
}

} // namespace
