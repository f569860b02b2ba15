/*
 * Runs a period control end to end: a fake trade record goes in through ProcessRealRecord, rows
 * appear in the bound screen fields, and the script receives insert or update events. The fixture
 * keeps two data sources apart, one for the incoming trade and one for the screen. It places the
 * control on the form before setting its period and field names. Tests then push trades and
 * compare the rows and recorded script calls.
 */
#include "FakeDataSource.h"
#include "FakeField.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "LiveUpdates/RealPeriodCtrl.h"

#include <gtest/gtest.h>

namespace {

// A period control placed on a running form: its key field and bindings set as a loaded
// form's binding would set them.
class PlacedPeriodCtrl : public CRealPeriodCtrl {
public:
    void Place(IFormCtrl* form, IScript* script, IField* key)
    {
        m_pFormCtrl = form;
        m_hParentWnd = HWND(1);
        m_pKeyField = key;
        SetScript(script);
        SetName(QStringLiteral("period"));
        SetRealTimer(0);
    }
    // Fills the name-to-field map directly, so the control can find a screen field by its binding
    // name.
    void Bind(const QString& name, IField* field) { m_mapBind.insert(name, field); }
};

// Trades of type 17 (Time, Price, Volume) reaching a five-minute period table.
class RunningPeriodControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        trade = real.AddRecord(QStringLiteral("OutBlock"), {"Code", "Time", "Price", "Volume"});
        // Binding names are made equal to field names, so the names given to the control below,
        // such as "Price", match on both sides.
        for (IField* field : trade->m_arrFields)
            field->SetBindingName(field->GetFieldName());
        screen.AddRecord(QStringLiteral("OutBlock"), {"Code", "Time", "Price", "Volume", "Period_Open", "Period_High",
                                                      "Period_Low", "Period_Qty"});
        // The screen's key holds the same code that Push sends with its trades.
        screen.Field("OutBlock", "Code")->values = {"005930"};
        for (const char* name :
             {"Time", "Price", "Volume", "Period_Open", "Period_High", "Period_Low", "Period_Qty"})
            control.Bind(QString::fromLatin1(name), screen.Field("OutBlock", QString::fromLatin1(name)));
        form.script = &script;
        control.Place(&form, &script, screen.Field("OutBlock", "Code"));
        control.setTimePeriod(QStringLiteral("5"));
        control.setTimeField(QStringLiteral("Time"));
        control.setPriceField(QStringLiteral("Price"));
        control.setQtyField(QStringLiteral("Volume"));
    }

    int Push(const char* time, const char* price, const char* volume)
    {
        // Values are replaced, not appended, so the one record is reused and carries a single
        // trade at a time. Volume is the day's running total, not the size of the trade.
        real.Field("OutBlock", "Time")->values = {time};
        real.Field("OutBlock", "Price")->values = {price};
        real.Field("OutBlock", "Volume")->values = {volume};
        QList<CRecordInfo*> records{trade};
        return control.ProcessRealRecord(QStringLiteral("17"), QStringLiteral("005930"), QString(), &records, nullptr,
                                         0);
    }

    QStringList PeriodEvents() const
    {
        QStringList names;
        // Keeps only calls whose name starts with OnPeriod, in the order they were raised, so
        // other script calls do not disturb the comparison.
        for (const auto& call : script.calls) {
            if (call.function.startsWith(QLatin1String("OnPeriod")))
                names << call.function;
        }
        return names;
    }

    FakeScriptBridge bridge;
    FakeScript script;
    FakeFormCtrl form;
    FakeDataSource real{QStringLiteral("real17")};
    FakeDataSource screen{QStringLiteral("screen")};
    CRecordInfo* trade = nullptr;
    PlacedPeriodCtrl control;
};

TEST_F(RunningPeriodControl, TradesBuildPeriodsAndRaiseInsertOrUpdate)
{
    EXPECT_EQ(Push("090317", "100", "1000"), 1);
    EXPECT_EQ(Push("090402", "103", "1100"), 1);
    EXPECT_EQ(Push("090805", "101", "1300"), 1);
    EXPECT_EQ(PeriodEvents(), QStringList({"OnPeriodInsert", "OnPeriodUpdate", "OnPeriodInsert"}));
    // The first period starts at 09:03, so 09:04 stays inside it and 09:08 opens the next. Rows
    // run newest first, and the quantities come from the totals: 1100 - 0 = 1100, then 1300 - 1100
    // = 200.
    EXPECT_EQ(screen.Field("OutBlock", "Time")->values, QStringList({"090800", "090317"}));
    EXPECT_EQ(screen.Field("OutBlock", "Period_High")->values, QStringList({"101", "103"}));
    // Without an earlier row the first period counts from the day's cumulative zero.
    EXPECT_EQ(screen.Field("OutBlock", "Period_Qty")->values, QStringList({"200", "1100"}));
}

TEST_F(RunningPeriodControl, StoppedFormAppliesNothingAndRaisesNoEvent)
{
    // Stopping the script is enough to turn the trade away: the result is 0 rather than 1, and
    // neither a row nor an event follows.
    script.enabled = 0;
    EXPECT_EQ(Push("090317", "100", "1000"), 0);
    EXPECT_TRUE(PeriodEvents().isEmpty());
    EXPECT_TRUE(screen.Field("OutBlock", "Time")->values.isEmpty());
}

} // namespace
