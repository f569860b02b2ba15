/*
 * Tests a data source from its definition to its answers: who is notified and in what order, what
 * a submit clears and sends, and how rows are sorted, checked and printed. Most tests load the
 * small definition below, fill fields by hand and call OnReceived or OnError directly, so no
 * server is involved. Recording helpers note the calls they get as text, and the tests compare
 * whole lists, so an extra or reordered call fails as well as a missing one. A submit ends in a
 * recorded SendAndReceive whose answer the test can choose.
 */
#include "FeedSourceTestSupport.h"

#include "CommonKit/XmlParser.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/ILiveUpdates.h"

#include <gtest/gtest.h>

namespace {

// One input and one output record with two fields each. Only "code" carries an expression, six
// digits exactly, which is what the validity test relies on.
const char* const kDefinition = R"xml(<request name="t" descript="">
	<input><record name="In" type="1">
		<field name="code" type="1" size="6" validre="^[0-9]{6}$"></field>
		<field name="qty" type="2" size="4"></field>
	</record></input>
	<output><record name="Out" type="0">
		<field name="name" type="1" size="20"></field>
		<field name="price" type="2" size="4"></field>
	</record></output>
</request>)xml";

// A failed ASSERT leaves only this helper, not the test that called it; the test then goes on with
// a source that has no definition.
void Load(CDataSourceImpl& source)
{
    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(QString::fromUtf8(kDefinition)));
    source.LoadXMLChild(parser.GetRoot());
    ASSERT_NE(source.GetParseInfo(), nullptr);
}

QStringList Values(IField* field)
{
    QStringList values;
    for (int row = 0; row < field->GetCount(); ++row)
        values.append(field->GetAtStr(row));
    return values;
}

// Emptied first, so that the field ends with exactly the given rows whatever it held before.
void Fill(IField* field, const QStringList& values)
{
    field->RemoveAll();
    for (const QString& value : values)
        field->Add(value);
}

// A source without a definition is usable: looking up a field gives null, and opening and closing
// still succeed.
TEST(DataSourceTest, IsAControlOfTypeDataSource)
{
    TestDataSource source;
    EXPECT_EQ(source.GetControlType(), 5);
    EXPECT_EQ(source.AsDataSource(), static_cast<IDataSource*>(&source));
    EXPECT_EQ(source.GetDataSourceName(), QStringLiteral("ds1"));
    EXPECT_EQ(source.GetParseInfo(), nullptr);
    EXPECT_EQ(source.GetField(QStringLiteral("ds1.Out.name")), nullptr);
    EXPECT_EQ(source.Open(), 1);
    EXPECT_EQ(source.m_bOpened, 1);
    EXPECT_EQ(source.Close(), 1);
    EXPECT_EQ(source.m_bOpened, 0);
}

// One answer has to reach four kinds of listeners: bound controls, callbacks, the event sink and,
// through the modified mark, the fields themselves.
TEST(DataSourceTest, ReceivedResponseReachesControlsCallbacksAndSink)
{
    TestDataSource source;
    Load(source);
    RecordingBindable wants, ignores;
    ignores.needUpdate = 0;
    RecordingSink sink;
    source.Subscribe(&wants, 1);
    source.Subscribe(&wants, 1); // once is enough
    source.Subscribe(&ignores, 1);
    source.SetEventReal(&sink);
    QStringList order;
    // The lambda captures nothing, so that it can be passed as a plain function pointer; the list
    // travels through the user value instead.
    auto callBack = [](IDataSource* from, LPARAM user) {
        reinterpret_cast<QStringList*>(user)->append(from->GetDataSourceName());
    };
    source.AddOnReceiveCallBack(callBack, reinterpret_cast<LPARAM>(&order));

    IField* price = source.GetField(QStringLiteral("ds1.Out.price"));
    price->SetAt(0, QStringLiteral("100"));
    source.OnReceived();

    // The double subscription must not double the calls. BeforeUpdate goes to both controls, and
    // UpdateBinded only to the one that wants an update.
    EXPECT_EQ(wants.calls, QStringList({"BeforeUpdate", "UpdateBinded"}));
    EXPECT_EQ(ignores.calls, QStringList({"BeforeUpdate"}));
    EXPECT_EQ(order, QStringList({"ds1"}));
    EXPECT_EQ(sink.calls, QStringList({"Received"}));
    EXPECT_EQ(price->IsModified(), 0) << "the controls have taken the values";

    // One removal is enough although the control was subscribed twice, because the second
    // subscription added nothing.
    source.Subscribe(&wants, 0);
    wants.calls.clear();
    source.OnReceived();
    EXPECT_TRUE(wants.calls.isEmpty());
}

// Gives a value to each kind of state a request or an answer can leave, resets, and checks that
// this is gone while the set-up still works.
TEST(DataSourceTest, AResetLeavesTheSetUpAndDropsWhatRequestsAndAnswersLeft)
{
    TestDataSource source;
    Load(source);
    RecordingBindable control;
    source.Subscribe(&control, 1);
    int received = 0;
    source.AddOnReceiveCallBack([](IDataSource*, LPARAM user) { ++*reinterpret_cast<int*>(user); },
                                reinterpret_cast<LPARAM>(&received));
    // Part of the set-up: this property has to read 0 again after the reset.
    source.setShowLogMessage(QStringLiteral("0"));

    Fill(source.GetField(QStringLiteral("In.code")), {QStringLiteral("005930")});
    Fill(source.GetField(QStringLiteral("Out.name")), {QStringLiteral("a"), QStringLiteral("b")});
    source.GetField(QStringLiteral("Out.price"))->SetAt(0, QStringLiteral("100"));
    source.SetError('E', -9997, QStringLiteral("wrong"));
    source.SetNextKey(QStringLiteral("next"));
    source.SetPrevKey(QStringLiteral("prev"));
    source.SetNextPacket("abc", 3);
    source.SetSeqNo(7);
    source.SetIsUpdate(1);
    source.SetIsOrder(1);
    source.SetRowsChange(1);
    source.Open();

    source.Reset();

    EXPECT_EQ(source.GetMsgType(), 0);
    EXPECT_EQ(source.GetErrCode(), 0);
    EXPECT_TRUE(source.GetErrText().isEmpty());
    EXPECT_TRUE(source.GetNextKey().isEmpty());
    EXPECT_TRUE(source.GetPrevKey().isEmpty());
    EXPECT_EQ(source.GetSeqNo(), 0);
    EXPECT_EQ(source.IsUpdate(), 0);
    EXPECT_EQ(source.IsOrder(), 0);
    EXPECT_EQ(source.IsRowsChange(), 0);
    EXPECT_EQ(source.m_bOpened, 0);
    // Input and output fields are both emptied, and the emptying itself must not leave them marked
    // as modified.
    for (const char* name : {"In.code", "Out.name", "Out.price"}) {
        IField* field = source.GetField(QString::fromLatin1(name));
        EXPECT_EQ(field->GetCount(), 0) << name;
        EXPECT_EQ(field->IsModified(), 0) << name;
    }
    // The set-up stays: the definition, the properties, the subscriber and the callback.
    EXPECT_EQ(source.IsShowLogMessage(), 0);
    source.GetField(QStringLiteral("Out.name"))->SetAt(0, QStringLiteral("c"));
    source.OnReceived();
    // The list was not cleared since subscribing, so it also shows that Reset itself notified no
    // control.
    EXPECT_EQ(control.calls, QStringList({"BeforeUpdate", "UpdateBinded"}));
    EXPECT_EQ(received, 1);
}

// A real-time control keyed on the source: it hears Register(1) after each answer and
// nothing once it has left.
class RecordingLiveUpdates : public ILiveUpdates {
public:
    int Register(int flag) override
    {
        calls << flag;
        return 1;
    }
    void SetRealSource(IDataSource*, IBindable*) override {}
    IField* GetRecordField(const QString&) override { return nullptr; }
    int Release() override { return 1; }
    QList<int> calls;
};

// Each answer registers again, hence two entries of 1 after two answers. Leaving with flag 0 adds
// no entry of its own, and the third answer no longer reaches the control.
TEST(DataSourceTest, AnAnswerSubscribesTheRealTimeControlsKeyedOnIt)
{
    TestDataSource source;
    RecordingLiveUpdates live;
    source.SetLiveUpdates(&live, 1);
    source.OnReceived();
    source.OnReceived();
    EXPECT_EQ(live.calls, QList<int>({1, 1}));
    source.SetLiveUpdates(&live, 0);
    source.OnReceived();
    EXPECT_EQ(live.calls.size(), 2);
}

TEST(DataSourceTest, ControlsMayUnsubscribeWhileTheyUpdate)
{
    TestDataSource source;
    RecordingBindable first, second;
    // The first control removes the second in the middle of the notification. The second must then
    // hear not even BeforeUpdate, so the source cannot simply run through a list taken at the
    // start without looking whether a control is still subscribed.
    first.onUpdate = [&] { source.Subscribe(&second, 0); };
    source.Subscribe(&first, 1);
    source.Subscribe(&second, 1);
    source.OnReceived();
    EXPECT_EQ(first.calls, QStringList({"BeforeUpdate", "UpdateBinded"}));
    EXPECT_TRUE(second.calls.isEmpty());
}

// A control that wants no update normally gets BeforeUpdate only. The full update request
// overrides that for one round and is then used up.
TEST(DataSourceTest, RealTimeUpdatesAreFullOnlyWhenAsked)
{
    TestDataSource source;
    Load(source);
    RecordingBindable control;
    control.needUpdate = 0;
    source.Subscribe(&control, 1);

    source.UpdateFieldReal();
    EXPECT_EQ(control.calls, QStringList({"BeforeUpdate"}));
    control.calls.clear();
    source.SetIsNeedFullUpdate(1);
    source.UpdateFieldReal();
    EXPECT_EQ(control.calls, QStringList({"BeforeUpdate", "UpdateRealBinded(1)"}));
    control.calls.clear();
    source.UpdateFieldReal();
    EXPECT_EQ(control.calls, QStringList({"BeforeUpdate"})) << "the full update is asked once";

    // With the control wanting updates and no full update pending, it is called with 0 instead of
    // 1.
    control.needUpdate = 1;
    control.calls.clear();
    source.OrderFieldReal();
    EXPECT_EQ(control.calls, QStringList({"BeforeUpdate", "UpdateRealBinded(0)"}));
}

TEST(DataSourceTest, ErrorsReachCallbacksSinkAndScript)
{
    FakeScriptBridge bridge;
    FakeScript script;
    TestDataSource source;
    source.SetScript(&script);
    RecordingSink sink;
    source.SetEventReal(&sink);
    int errors = 0;
    source.AddOnErrorCallBack([](IDataSource*, LPARAM user) { ++*reinterpret_cast<int*>(user); },
                              reinterpret_cast<LPARAM>(&errors));

    // SetError stores the error and OnError passes it on, so the order of these two calls matters.
    source.SetError('E', -9998, QStringLiteral("Same input Error"));
    source.OnError();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(sink.calls, QStringList({"Message(-9998,Same input Error)"}));
    EXPECT_EQ(source.GetErrMsg('E', -9998), QStringLiteral("Same input Error"));
    // The stored text is given out only for the code it belongs to; another code yields an empty
    // text.
    EXPECT_EQ(source.GetErrMsg('E', -1), QString());
    bool fired = false;
    // The script may have been called for other events too, so the list is searched for OnError
    // instead of being compared as a whole.
    for (const auto& call : script.calls) {
        if (call.function == QLatin1String("OnError")) {
            fired = true;
            EXPECT_EQ(call.self, QStringLiteral("ds1"));
            EXPECT_EQ(call.args, QVariantList({-9998, QStringLiteral("Same input Error")}));
        }
    }
    EXPECT_TRUE(fired);
}

// The pairs show that the type outranks the code: 'U' with 12 and 'G' with -1 are no errors, while
// 'X', which has no special meaning in the check, is one with -1.
TEST(DataSourceTest, IsErrorFollowsTheLastResult)
{
    FakeScriptBridge bridge;
    FakeScript script;
    TestDataSource source;
    source.SetScript(&script);
    const struct {
        char type;
        int code;
        const char* answer;
    } cases[] = {{'E', -1, "1"}, {'E', 0, "0"}, {'U', 12, "0"}, {'G', -1, "0"}, {'X', -1, "1"}, {0, 0, "0"}};
    for (const auto& c : cases) {
        source.SetError(c.type, c.code, QString());
        void* result = nullptr;
        source.fnIsError(nullptr, QString(), result);
        EXPECT_EQ(FakeScript::ValueOf(result).toString(), QString::fromLatin1(c.answer)) << c.type << c.code;
    }
}

// Follows one source through the submit variants. The recorded SendAndReceive shows the keep flag
// first and then the direction: 0 for a plain submit, 1 for next, -1 for previous.
TEST(DataSourceTest, SubmitRunsTheHookClearsTheOutputAndSends)
{
    TestDataSource source;
    Load(source);
    IField* name = source.GetField(QStringLiteral("ds1.Out.name"));
    IField* code = source.GetField(QStringLiteral("ds1.In.code"));
    Fill(name, {"a", "b"});
    Fill(code, {"005930"});

    // Keep wins over clear: both are 1 here and the output stays.
    EXPECT_EQ(source.DoSubmit(1, 1), 1);
    EXPECT_EQ(Values(name), QStringList({"a", "b"})) << "keep leaves the output";
    EXPECT_EQ(source.DoSubmit(0, 0), 1);
    EXPECT_EQ(Values(name), QStringList({"a", "b"})) << "clear 0 leaves the output";
    // DoSubmitNext has no clear argument; with keep 0 it empties the output.
    EXPECT_EQ(source.DoSubmitNext(0), 1);
    EXPECT_TRUE(Values(name).isEmpty());
    EXPECT_EQ(Values(code), QStringList({"005930"})) << "the input stays";
    source.DoSubmitPrev(1);
    EXPECT_EQ(source.calls, QStringList({"BeforeSubmit", "SendAndReceive(1,0)", "BeforeSubmit", "SendAndReceive(0,0)",
                                         "BeforeSubmit", "SendAndReceive(0,1)", "BeforeSubmit",
                                         "SendAndReceive(1,-1)"}));

    source.ClearInputRecord(1);
    EXPECT_TRUE(Values(code).isEmpty());

    // A request that was not sent is answered 0 by every submit.
    source.sendAnswer = 0;
    // The return value of sending is handed through, so a caller can tell that no request went
    // out.
    EXPECT_EQ(source.DoSubmit(0, 1), 0);
    EXPECT_EQ(source.DoSubmitNext(0), 0);
    EXPECT_EQ(source.DoSubmitPrev(0), 0);
}

// Sorting by one field must move the rows of the other field along. By price the old rows 1, 3, 0,
// 2 come in turn, which turns the names c, a, d, b into a, b, c, d. Compared as text, "100" would
// have come first.
TEST(DataSourceTest, SortingKeepsRowsTogether)
{
    TestDataSource source;
    Load(source);
    IField* name = source.GetField(QStringLiteral("ds1.Out.name"));
    IField* price = source.GetField(QStringLiteral("ds1.Out.price"));
    Fill(name, {"c", "a", "d", "b"});
    Fill(price, {"30", "9", "100", "9"});

    source.SortRecord(QStringLiteral("Out"), QStringLiteral("price"), 1);
    EXPECT_EQ(Values(price), QStringList({"9", "9", "30", "100"})) << "numbers by value";
    EXPECT_EQ(Values(name), QStringList({"a", "b", "c", "d"})) << "equal keys keep their order";

    source.SortRecord(QStringLiteral("Out"), QStringLiteral("name"), 0);
    EXPECT_EQ(Values(name), QStringList({"d", "c", "b", "a"}));
    EXPECT_EQ(Values(price), QStringList({"100", "30", "9", "9"}));

    // An unknown field or record name is ignored without disturbing the rows.
    source.SortRecord(QStringLiteral("Out"), QStringLiteral("missing"), 1);
    source.SortRecord(QStringLiteral("Nope"), QStringLiteral("name"), 1);
    EXPECT_EQ(Values(name), QStringList({"d", "c", "b", "a"}));
}

TEST(DataSourceTest, InputValuesAreCheckedAgainstTheirExpressions)
{
    TestDataSource source;
    Load(source);
    IField* code = source.GetField(QStringLiteral("ds1.In.code"));
    Fill(code, {"005930", "000660"});
    EXPECT_EQ(source.ValidError(), 0);
    // The value is too short and ends in the letter O, so it fails the six digit expression. It
    // stands in the second row, which shows that the check goes beyond the first.
    code->SetAt(1, QStringLiteral("66O"));
    EXPECT_EQ(source.ValidError(), 1);
    EXPECT_EQ(source.GetMsgType(), 'E');
    EXPECT_EQ(source.GetErrCode(), -9997);
    // The message names the refused value and the full field name, including the data source.
    EXPECT_EQ(source.GetErrText(), QStringLiteral("Not Valid Value : 66O [ds1.In.code]"));
}

// Runs each property through its setter and getter by member pointers. The numbers come back
// unchanged, while OrderTR set to "5" comes back as "1" because flags are reduced to 0 or 1.
TEST(DataSourceTest, PropertiesReadBackAsSet)
{
    TestDataSource source;
    const struct {
        int (CDataSourceImpl::*set)(const QString&);
        int (CDataSourceImpl::*get)(QString&);
        QString value;
        QString readBack;
    } cases[] = {
        {&CDataSourceImpl::setType, &CDataSourceImpl::getType, "1", "1"},
        {&CDataSourceImpl::setOpenMode, &CDataSourceImpl::getOpenMode, "2", "2"},
        {&CDataSourceImpl::setAutoSubmit, &CDataSourceImpl::getAutoSubmit, "1", "1"},
        {&CDataSourceImpl::setAutoClear, &CDataSourceImpl::getAutoClear, "0", "0"},
        {&CDataSourceImpl::setShowLogMessage, &CDataSourceImpl::getShowLogMessage, "0", "0"},
        {&CDataSourceImpl::setOrderTR, &CDataSourceImpl::getOrderTR, "5", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((source.*c.set)(c.value), 1);
        QString out;
        (source.*c.get)(out);
        EXPECT_EQ(out, c.readBack);
    }
}

TEST(DataSourceTest, SimplePrintScriptListsTheOutput)
{
    TestDataSource source;
    Load(source);
    Fill(source.GetField(QStringLiteral("ds1.Out.name")), {"a", "b"});
    Fill(source.GetField(QStringLiteral("ds1.Out.price")), {"1"});
    // Fields with different numbers of rows are listed independently, and the input record does
    // not appear.
    EXPECT_EQ(source.MakeSimpleScript(), QStringLiteral("ds1.Out.name : a, b\nds1.Out.price : 1\n"));
}

} // namespace
