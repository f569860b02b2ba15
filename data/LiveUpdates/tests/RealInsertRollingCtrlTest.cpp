// The insert and rolling controls on a running form: what they write into the bound
// fields for the records the manager hands them.
#include "LiveUpdates/RealInsertCtrl.h"
#include "LiveUpdates/RealRollingCtrl.h"
#include "FakeDataSource.h"
#include "FakeField.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "LogCapture.h"
#include "MemberTable.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Keeps both flags as plain numbers, so a test can pose as another writer that is changing rows,
// and can read afterwards what the control left behind.
class FlagSource : public FakeDataSource {
public:
    int IsRowsChange() override { return rowsChange; }
    void SetRowsChange(int on) override { rowsChange = on; }
    void SetIsNeedFullUpdate(int on) override { needFullUpdate = on; }
    int rowsChange = 0;
    int needFullUpdate = 0;
};

// A record of fields named by their binding names, all of one data source.
class Fields {
public:
    Fields(const QStringList& bindings, IDataSource* source)
    {
        for (const QString& binding : bindings) {
            auto field = std::make_unique<FakeField>(binding);
            field->SetBindingName(binding);
            field->SetRecordInfo(&info);
            field->SetDataSource(source);
            // The record holds bare pointers while the vector owns the fields. Each field sits in
            // its own allocation, so the pointers stay valid when the vector grows.
            info.m_arrFields.append(field.get());
            fields.push_back(std::move(field));
        }
        // The list points at this object's own record, so a Fields object must stay where it was
        // built; a moved one would still refer to the old place.
        list.append(&info);
    }
    FakeField* at(int i) { return fields.at(size_t(i)).get(); }
    void Set(const QStringList& values)
    {
        // A null QString leaves the field with no value at all, while an empty string would give
        // it one empty value. Fields beyond the end of the list keep what they had, and more
        // values than fields make at() throw.
        for (int i = 0; i < values.size(); ++i)
            at(i)->values = values.at(i).isNull() ? QStringList() : QStringList{values.at(i)};
    }

    CRecordInfo info;
    std::vector<std::unique_ptr<FakeField>> fields;
    QList<CRecordInfo*> list;
};

// A control on a running form whose key field is bound, with the incoming binding names
// "Code", "Time", "Price" bound to the screen's grid.
template <typename Control>
class Running : public Control {
public:
    Running(FakeFormCtrl* form, FakeScript* script, IField* keyField)
    {
        // The base class depends on the template parameter, so its members are found only through
        // "this->".
        this->SetFormCtrl(form);
        this->SetScript(script);
        // A made-up handle that only has to be non-null; no window stands behind it.
        this->m_hParentWnd = HWND(1);
        this->m_pKeyField = keyField;
    }
    // Adds the name first and then ties the field to it. The tests also use it for
    // "BaseRecordField", a name that the incoming record does not carry.
    void Bind(const QString& name, IField* field)
    {
        this->AddBindable(name, 0);
        this->SetBind(name, field);
    }
    void SetMarketField(IField* field) { this->m_pMarketField = field; }
    void SetMax(int rows) { this->m_nMaxRows = rows; }
};

// Answers the "OnFilter" events from a list, one answer per call; "fail" fails the call.
class FilterScript : public FakeScript {
public:
    int CallFunctionArgs(const QString& function, const QString& self, void* args, void** result) override
    {
        // The base records the call first, so that calls.size() - 1 below is the index of this
        // call, 0 for the first. It gets a null result because the answer is handed out here.
        FakeScript::CallFunctionArgs(function, self, args, nullptr);
        // Calls past the end of the list are answered "1", so an empty list accepts everything.
        // The index follows the recorded calls, so a test has to clear them before it sets new
        // answers.
        const QString answer = answers.value(calls.size() - 1, QStringLiteral("1"));
        if (answer == QLatin1String("fail"))
            return 0;
        if (result)
            *result = NewOwnedValue(answer);
        return 1;
    }
    QStringList answers;
};

class LiveControls : public ::testing::Test {
protected:
    FakeScriptBridge bridge;
    FakeFormCtrl form;
    // The sources are declared before the records that point to them, so they are built first and
    // destroyed last. Keeping the key's source apart from the grid's shows which of the two a
    // control has flagged.
    FlagSource keySource;
    FlagSource gridSource;
    Fields keys{{QStringLiteral("KeyField")}, &keySource};
    Fields grid{{QStringLiteral("GCode"), QStringLiteral("GTime"), QStringLiteral("GPrice")}, &gridSource};
    Fields incoming{{QStringLiteral("Code"), QStringLiteral("Time"), QStringLiteral("Price")}, nullptr};

    template <typename Control>
    void BindGrid(Running<Control>& control)
    {
        control.Bind(QStringLiteral("Code"), grid.at(0));
        control.Bind(QStringLiteral("Time"), grid.at(1));
        control.Bind(QStringLiteral("Price"), grid.at(2));
    }
};

} // namespace

TEST_F(LiveControls, InsertPutsEachRecordOnTopAndKeepsMaxRowsPlusOne)
{
    FakeScript script;
    Running<CRealInsertCtrl> control(&form, &script, keys.at(0));
    BindGrid(control);
    control.Bind(QStringLiteral("BaseRecordField"), grid.at(0));
    // 200 rows fill the grid to its default maximum. The first insert makes 201, which is allowed;
    // the second would make 202, so one row has to go.
    for (int i = 0; i < 200; ++i)
        for (int f = 0; f < 3; ++f)
            grid.at(f)->values.append(QStringLiteral("old%1").arg(i));

    incoming.Set({QStringLiteral("005930"), QStringLiteral("09:30:15"), QStringLiteral("71000")});
    ASSERT_EQ(control.HandleRecords(QStringLiteral("17"), QStringLiteral("005930"), QString(), &incoming.list), 1);
    EXPECT_EQ(grid.at(0)->values.size(), 201);
    EXPECT_EQ(grid.at(0)->values.first(), QStringLiteral("005930"));
    // The time loses its colons on the way into the grid, while code and price arrive unchanged.
    EXPECT_EQ(grid.at(1)->values.first(), QStringLiteral("093015"));
    EXPECT_EQ(grid.at(2)->values.first(), QStringLiteral("71000"));
    EXPECT_EQ(grid.at(2)->values.at(1), QStringLiteral("old0"));
    EXPECT_EQ(gridSource.rowsChange, 0) << "the flag is given back";
    EXPECT_EQ(keySource.needFullUpdate, 1);

    incoming.Set({QStringLiteral("005930"), QStringLiteral("09:30:16"), QStringLiteral("71100")});
    ASSERT_EQ(control.HandleRecords(QStringLiteral("17"), QStringLiteral("005930"), QString(), &incoming.list), 1);
    EXPECT_EQ(grid.at(2)->values.size(), 201);
    // The inner parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(grid.at(2)->values.mid(0, 2), (QStringList{QStringLiteral("71100"), QStringLiteral("71000")}));
}

TEST_F(LiveControls, InsertRefusals)
{
    FakeScript script;
    Running<CRealInsertCtrl> control(&form, &script, keys.at(0));
    BindGrid(control);
    incoming.Set({QStringLiteral("005930"), QStringLiteral("093015"), QStringLiteral("71000")});
    // Every step sends the same record, so only the state changed in between decides the result.
    // The market is null unless a step names one.
    const auto handle = [&](const QString& market = QString()) {
        return control.HandleRecords(QStringLiteral("17"), QStringLiteral("005930"), market, &incoming.list);
    };

    // Without "BaseRecordField": logged, nothing inserted.
    {
        LogCapture log;
        EXPECT_EQ(handle(), 0);
        EXPECT_TRUE(log.Texts(QStringLiteral("LiveUpdatesManager"))
                        .contains(QStringLiteral("No size filed for insert update")));
    }
    control.Bind(QStringLiteral("BaseRecordField"), grid.at(0));

    // A target whose rows are still changing: skipped and logged, not waited for.
    gridSource.rowsChange = 1;
    {
        LogCapture log;
        EXPECT_EQ(handle(), 0);
        // The three bound fields share one source, yet the refusal is logged once for the record.
        // Each capture has its own block, so texts from an earlier step are not counted.
        EXPECT_EQ(log.Texts(QStringLiteral("LiveUpdatesManager")).size(), 1);
    }
    EXPECT_TRUE(grid.at(0)->values.isEmpty());
    EXPECT_EQ(gridSource.rowsChange, 1) << "the other writer's flag stays";
    gridSource.rowsChange = 0;

    // A record of another market than the control's.
    Fields market({QStringLiteral("MarketField")}, &keySource);
    market.Set({QStringLiteral("K")});
    control.SetMarketField(market.at(0));
    EXPECT_EQ(handle(QStringLiteral("Q")), 0);
    EXPECT_EQ(handle(QStringLiteral("K")), 1);
    EXPECT_EQ(handle(QString()), 1) << "a record without market passes";
    // Two rows, from the "K" record and the one without a market; the refused calls added nothing.
    EXPECT_EQ(grid.at(0)->values.size(), 2);

    // Design mode: nothing.
    script.enabled = 0;
    EXPECT_EQ(handle(), 0);
}

TEST_F(LiveControls, RealFilterScriptMethodNarrowsTheInsert)
{
    FakeScript script;
    Running<CRealInsertCtrl> control(&form, &script, keys.at(0));
    BindGrid(control);
    control.Bind(QStringLiteral("BaseRecordField"), grid.at(0));
    control.SetMax(-1);

    // Eleven values to match the eleven "s" of the format: the market, the codes separated by
    // commas, and nine zeros.
    QVariantList pack{QStringLiteral("K"), QStringLiteral("000660,035720")};
    for (int i = 0; i < 9; ++i)
        pack.append(QStringLiteral("0"));
    void* result = nullptr;
    ASSERT_EQ(control.fnRealFilter(&pack, QStringLiteral("s, s, s, s, s, s, s, s, s, s, s"), result), 1);
    EXPECT_TRUE(control.Filter().IsOn());

    incoming.Set({QStringLiteral("005930"), QStringLiteral("093015"), QStringLiteral("71000")});
    EXPECT_EQ(control.HandleRecords(QStringLiteral("17"), QStringLiteral("005930"), QString(), &incoming.list), 0);
    // The record still carries 005930 in its "Code" field. It passes because the filter looks at
    // the code given to HandleRecords, not at the field.
    EXPECT_EQ(control.HandleRecords(QStringLiteral("17"), QStringLiteral("000660"), QString(), &incoming.list), 1);
    EXPECT_EQ(grid.at(0)->values.size(), 1);

    // Arguments that do not parse leave the filter as it was.
    QVariantList bad{QStringLiteral("A")};
    // One value cannot satisfy eleven formats, so the call fails as a whole and the market stays
    // "K" instead of becoming "A".
    EXPECT_EQ(control.fnRealFilter(&bad, QStringLiteral("s, s, s, s, s, s, s, s, s, s, s"), result), 0);
    EXPECT_EQ(control.Filter().Market(), QStringLiteral("K"));
}

TEST_F(LiveControls, RollingWritesTheRingRowAndAsksOnFilter)
{
    FilterScript script;
    Running<CRealRollingCtrl> control(&form, &script, keys.at(0));
    BindGrid(control);
    ASSERT_EQ(control.setRollingCount(QStringLiteral("3")), 1);

    const QStringList prices{QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("102"),
                             QStringLiteral("103")};
    // With a ring of three the row is the number of records accepted so far modulo 3, so the four
    // prices go to rows 0, 1, 2 and 0 again.
    for (const QString& price : prices) {
        incoming.Set({QStringLiteral("005930"), QString(), price});
        ASSERT_EQ(control.HandleRecords(QStringLiteral("17"), QStringLiteral("005930"), QString(), &incoming.list), 1);
    }
    // The fourth record overwrote row 0; the time had no value and was not written.
    EXPECT_EQ(grid.at(2)->values, (QStringList{QStringLiteral("103"), QStringLiteral("101"), QStringLiteral("102")}));
    EXPECT_TRUE(grid.at(1)->values.isEmpty());
    ASSERT_FALSE(script.calls.isEmpty());
    EXPECT_EQ(script.calls.first().function, QStringLiteral("OnFilter"));
    EXPECT_EQ(script.calls.first().args, (QVariantList{QStringLiteral("Code"), QStringLiteral("005930")}));

    // "0" for the code, "1" for the price: taken after two events, at row 1.
    script.calls.clear();
    // The time has no value and raises no event, so the two answers go to code and price. One "1"
    // is enough to take the record, and four accepted before it give row 4 % 3 = 1.
    script.answers = {QStringLiteral("0"), QStringLiteral("1")};
    incoming.Set({QStringLiteral("005930"), QString(), QStringLiteral("104")});
    ASSERT_EQ(control.HandleRecords(QStringLiteral("17"), QStringLiteral("005930"), QString(), &incoming.list), 1);
    EXPECT_EQ(script.calls.size(), 2);
    EXPECT_EQ(grid.at(2)->values.at(1), QStringLiteral("104"));

    // Refused everywhere: the ring stays.
    script.calls.clear();
    script.answers = {QStringLiteral("0"), QStringLiteral("0")};
    incoming.Set({QStringLiteral("005930"), QString(), QStringLiteral("105")});
    control.HandleRecords(QStringLiteral("17"), QStringLiteral("005930"), QString(), &incoming.list);
    // Still the four prices of the loop plus 104. A refused record must not advance the count, or
    // the next accepted one would skip a row.
    EXPECT_EQ(control.Ring().Accepted(), 5);
    EXPECT_FALSE(grid.at(2)->values.contains(QStringLiteral("105")));
}

TEST_F(LiveControls, RollingCountBelowOneIsRefused)
{
    FakeScript script;
    Running<CRealRollingCtrl> control(&form, &script, keys.at(0));
    LogCapture log;
    // Zero, a negative number and text that is no number are refused alike. Each leaves the
    // default of 20 in place and logs one line, hence the three texts below.
    for (const char* text : {"0", "-3", "x"})
        EXPECT_EQ(control.setRollingCount(QString::fromLatin1(text)), 0) << text;
    QString count;
    control.getRollingCount(count);
    EXPECT_EQ(count, QStringLiteral("20"));
    EXPECT_EQ(log.Texts(QStringLiteral("LiveUpdatesManager")).size(), 3);
    EXPECT_EQ(control.setRollingCount(QStringLiteral("7")), 1);
    control.getRollingCount(count);
    EXPECT_EQ(count, QStringLiteral("7"));
}

TEST_F(LiveControls, RollingAddsItsCountAndFilterEventToTheBaseMembers)
{
    CRealRollingCtrl control;
    // Each member is one row of tab-separated columns, so the expected texts must match in every
    // column, the empty ones included.
    const QStringList rows = MemberTableRows(control);
    EXPECT_TRUE(rows.contains(QStringLiteral("property\tRollingCount\tLiveUpdates\ti\t1\t\t\tRolling Count")))
        << rows.join(u'\n').toStdString();
    EXPECT_TRUE(
        rows.contains(QStringLiteral("event\tOnFilter\t(self, Filter, Value)\tInvoked for checking filtering data")));
    // After the base's members.
    const auto indexOf = [&](const QString& prefix) {
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).startsWith(prefix))
                return i;
        return -1;
    };
    EXPECT_GT(indexOf(QStringLiteral("property\tRollingCount")), indexOf(QStringLiteral("method\tRealFilter")));
    // A missing method would give -1 and let the comparison above pass for any row found, so its
    // presence is checked on its own.
    EXPECT_GE(indexOf(QStringLiteral("method\tRealFilter")), 0);
}
