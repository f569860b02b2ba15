/*
 * Tests how a control's named items are bound to fields of data sources, with fakes for the form,
 * the application, the script engine and the list dialog. Bindings come in through direct calls,
 * properties, loaded XML, script methods, design-time drops and the context menu; the outcome is
 * read back from the control and from the subscriptions the fake data sources count. The recurring
 * invariant is one subscription per control and data source, held just as long as a binding needs
 * it. Tests that resolve names call Place first, because the lookup goes through the form; tests
 * that pass a field pointer do without it. The engine's enabled flag separates the designer from
 * run time.
 */
#include "BindableTestControls.h"

#include "CommonKit/ContextMenu.h"
#include "CommonKit/TypeInfo.h"
#include "CommonKit/XmlParser.h"
#include "FakeApplication.h"
#include "FakeComDialog.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FormControls/BindInfo.h"
#include "LogCapture.h"
#include "RuntimeInterfaces/DesignBindDrag.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

// The name under which SetUp registers the fake dialog. The control has to ask the application for
// exactly this name, or it gets no dialog and a drop on several items binds nothing.
const QString kListDialog = QStringLiteral("Design.ListBoxSelDlg.1");

// A form with two data sources: ds1 with the output record "out" (price, qty, code) and
// the input record "in" (key); ds2 with "out" (price, qty). The script engine runs or not
// as a test sets it; the application hands out a list dialog.
class Binding : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the subscription counts and call lists
    // start empty every time.
    void SetUp() override
    {
        // The order of the fields matters: a record binding pairs item i with field i. Three
        // fields here against two in ds2 let one two-item control be refused by ds1 and accepted
        // by ds2.
        ds1.source.AddRecord(QStringLiteral("out"), {QStringLiteral("price"), QStringLiteral("qty"), QStringLiteral("code")});
        ds1.source.AddRecord(QStringLiteral("in"), {QStringLiteral("key")}, false);
        ds2.source.AddRecord(QStringLiteral("out"), {QStringLiteral("price"), QStringLiteral("qty")});
        form.controls.insert(QStringLiteral("ds1"), &ds1);
        form.controls.insert(QStringLiteral("ds2"), &ds2);
        // A control that the form finds by name but that is no data source, so a lookup has to
        // check the kind of what it found as well as whether it found something.
        form.controls.insert(QStringLiteral("label1"), &plain);
        form.application = &app;
        form.script = &engine;
        engine.enabled = 0; // the designer
        app.dialogs.insert(kListDialog, &listDialog);
    }

    // A control of the form with these items, in the designer.
    void Place(CCtrlBindableBase& ctrl)
    {
        ctrl.SetName(QStringLiteral("edit1"));
        ctrl.SetFormCtrl(&form);
        // The qualified call picks CTypeImpl's SetScript, whatever a derived class overrides or
        // hides under the same name.
        ctrl.CTypeImpl::SetScript(&engine);
    }

    // Tests compare GetBind's result with this pointer, so they check the identity of the field
    // object. ds1 and ds2 both have out.price, and a comparison by field name could not tell them
    // apart.
    FakeField* Field(TestDataSourceCtrl& ds, const char* record, const char* field)
    {
        return ds.source.Field(QString::fromLatin1(record), QString::fromLatin1(field));
    }

    // Builds the payload of a designer drag as UTF-8 text. Where a test passes DragData(...).get()
    // straight into OnDrop, the temporary lives until the end of that full expression, which
    // covers the call.
    static std::unique_ptr<QMimeData> DragData(const QString& text, const QString& type = kDesignBindMimeType)
    {
        auto data = std::make_unique<QMimeData>();
        data->setData(type, text.toUtf8());
        return data;
    }

    FakeFormCtrl form;
    FakeApplication app;
    FakeScript engine;
    FakeComDialog listDialog;
    // Controls local to a test body are destroyed before the fixture's members, so their
    // destructors still find both data sources alive when they unsubscribe.
    TestDataSourceCtrl ds1{QStringLiteral("ds1")};
    TestDataSourceCtrl ds2{QStringLiteral("ds2")};
    CCtrlBase plain;
};

// Returns what SaveXMLChild writes at the given depth as a string. The depth is the number of tabs
// before the outer element; its children get one more.
QString SavedChild(CCtrlBindableBase& ctrl, int depth)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_EQ(ctrl.SaveXMLChild(buffer, depth), 1);
    const QByteArray bytes = buffer.data();
    // The saved bytes are UTF-16, and fromUtf16 counts 16-bit units, hence the division: a single
    // tab is 2 bytes and 1 unit. The result is a copy, so the buffer may go out of scope.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

} // namespace

TEST_F(Binding, NewControlIsBindableAndUnbound)
{
    // Text is given twice, so the name list must come out with two entries and not three.
    TestBindableCtrl ctrl({QStringLiteral("Text"), QStringLiteral("Value"), QStringLiteral("Text")});
    EXPECT_TRUE(ctrl.GetControlType() & CTL_TYPE_BINDABLE);
    EXPECT_EQ(ctrl.GetBindable(), static_cast<IBindable*>(&ctrl));
    EXPECT_EQ(ctrl.GetBindableNames(), QStringList({"Text", "Value"})) << "a known name is added once";
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), nullptr);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Nope")), nullptr);
    // An unknown item name has to be refused before the data source is touched; the empty list of
    // subscribe calls below proves that order.
    EXPECT_EQ(ctrl.SetBind(QStringLiteral("Nope"), Field(ds1, "out", "price")), 0);
    EXPECT_EQ(ctrl.DeleteBind(QStringLiteral("Nope")), 0);
    EXPECT_EQ(ds1.source.subscribeCalls.size(), 0);

    CPoint anywhere;
    // Without a default item the names come back joined by commas, in item order. With one, a
    // single name is left, so a drop has nothing to ask the user.
    EXPECT_EQ(ctrl.FindBindablesByPoint(anywhere), QStringLiteral("Text,Value"));
    TestBindableCtrl withDefault({QStringLiteral("Text"), QStringLiteral("Value")}, true);
    EXPECT_EQ(withDefault.FindBindablesByPoint(anywhere), QStringLiteral("Text"));
}

TEST_F(Binding, FieldBindingsHoldOneSubscriptionPerDataSource)
{
    TestBindableCtrl ctrl({QStringLiteral("A"), QStringLiteral("B")});
    // The data sources know their subscribers through this interface, so the counts are asked for
    // with the IBindable pointer and not the control's own.
    IBindable* self = &ctrl;

    EXPECT_EQ(ctrl.SetBind(QStringLiteral("A"), Field(ds1, "out", "price")), 1);
    EXPECT_EQ(ds1.source.SubscriptionCount(self), 1);
    EXPECT_EQ(ctrl.SetBind(QStringLiteral("B"), Field(ds1, "out", "qty")), 1);
    EXPECT_EQ(ds1.source.SubscriptionCount(self), 1) << "the same source is never subscribed twice";
    // The count alone would also be 1 after an unsubscribe and a second subscribe; the call list
    // shows that binding B made no call at all.
    EXPECT_EQ(ds1.source.subscribeCalls.size(), 1);

    // Rebinding A to the other source: ds1 stays for B, ds2 comes.
    ctrl.SetBind(QStringLiteral("A"), Field(ds2, "out", "price"));
    EXPECT_EQ(ds1.source.SubscriptionCount(self), 1);
    EXPECT_EQ(ds2.source.SubscriptionCount(self), 1);
    // Rebinding B too: the last binding to ds1 goes, and with it the subscription.
    ctrl.SetBind(QStringLiteral("B"), Field(ds2, "out", "qty"));
    EXPECT_EQ(ds1.source.SubscriptionCount(self), 0);
    EXPECT_EQ(ds2.source.SubscriptionCount(self), 1);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("B")), Field(ds2, "out", "qty"));

    // DeleteBind by field finds the item; by data source every item of it.
    EXPECT_EQ(ctrl.DeleteBind(static_cast<IField*>(Field(ds2, "out", "qty"))), 1);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("B")), nullptr);
    EXPECT_EQ(ctrl.DeleteBind(static_cast<IField*>(Field(ds2, "out", "qty"))), 0) << "no longer bound";
    // Only B was unbound. A still holds ds2.out.price, so the subscription has to stay.
    EXPECT_EQ(ds2.source.SubscriptionCount(self), 1);
    // This overload answers 0 although the call does unbind A, so the effect is judged by the
    // state read below and not by the return value.
    EXPECT_EQ(ctrl.DeleteBind(static_cast<IDataSource*>(&ds2.source)), 0);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("A")), nullptr);
    EXPECT_EQ(ds2.source.SubscriptionCount(self), 0);

    // ClearAllBinding and the destructor leave no subscription behind.
    auto* other = new TestBindableCtrl({QStringLiteral("A"), QStringLiteral("B")});
    // Converted while the object is alive. After the delete the pointer serves only to ask the
    // data sources about leftover subscriptions.
    IBindable* gone = other;
    other->SetBind(QStringLiteral("A"), Field(ds1, "out", "price"));
    other->SetBind(QStringLiteral("B"), Field(ds2, "out", "price"));
    other->ClearAllBinding();
    EXPECT_EQ(ds1.source.SubscriptionCount(gone), 0);
    EXPECT_EQ(ds2.source.SubscriptionCount(gone), 0);
    other->SetBind(QStringLiteral("A"), Field(ds1, "out", "price"));
    // The control now holds two kinds of subscription: one to ds1 through item A and one to ds2 as
    // its own data source, with no item bound to it. The destructor has to release both.
    other->SetDataSource(&ds2.source);
    EXPECT_EQ(ds2.source.SubscriptionCount(gone), 1);
    delete other;
    EXPECT_EQ(ds1.source.SubscriptionCount(gone), 0);
    EXPECT_EQ(ds2.source.SubscriptionCount(gone), 0);
}

TEST_F(Binding, RecordBindingChecksTheFieldCountAndSubscribesOnce)
{
    QStringList messages;
    // The hook takes the place of the real message box, which would wait for a click, and collects
    // the texts so that the test can compare them.
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        messages.append(text);
        return IDOK;
    });
    TestBindableCtrl two({QStringLiteral("A"), QStringLiteral("B")});
    Place(two);
    // The value 1 stands for byRecord, the second entry of the property's list. From here on
    // SetBind takes a whole data source and looks up the record by the name set next.
    two.setBindType(QStringLiteral("1"));
    two.setRecord(QStringLiteral("out"));
    // The record has three fields and the control two items. The count is checked before anything
    // is bound or subscribed, so a refusal leaves no half-made binding to undo.
    EXPECT_EQ(two.SetBind(&ds1.source), 0);
    EXPECT_EQ(messages, QStringList({"Bindable Item required count is 3"}));
    EXPECT_EQ(two.GetBind(QStringLiteral("A")), nullptr);
    EXPECT_EQ(two.GetDataSource(), nullptr);
    EXPECT_EQ(ds1.source.subscribeCalls.size(), 0) << "nothing changes";

    // ds2's record has two fields: item i takes field i.
    IBindable* self = &two;
    EXPECT_EQ(two.SetBind(&ds2.source), 1);
    EXPECT_EQ(two.GetBind(QStringLiteral("A")), Field(ds2, "out", "price"));
    EXPECT_EQ(two.GetBind(QStringLiteral("B")), Field(ds2, "out", "qty"));
    EXPECT_EQ(two.GetDataSource(), &ds2.source);
    // Binding the same source again succeeds, but must not add a second Subscribe call.
    EXPECT_EQ(two.SetBind(&ds2.source), 1);
    EXPECT_EQ(ds2.source.SubscriptionCount(self), 1) << "the same data source is not subscribed twice";
    EXPECT_EQ(ds2.source.subscribeCalls.size(), 1);
    EXPECT_EQ(two.IsNeedUpdate(), 1) << "byRecord always wants the update";

    // A record that the data source does not have binds nothing.
    two.setRecord(QStringLiteral("missing"));
    EXPECT_EQ(two.SetBind(&ds1.source), 0);
    // A failed SetBind leaves the earlier binding alone: ds2 from above is still the data source.
    EXPECT_EQ(two.GetDataSource(), &ds2.source);

    // Deleting the record's data source forgets it with its names.
    two.setDataSource(QStringLiteral("ds2"));
    two.setRecord(QStringLiteral("out"));
    EXPECT_EQ(two.DeleteBind(&ds2.source), 0);
    EXPECT_EQ(ds2.source.SubscriptionCount(self), 0);
    EXPECT_EQ(two.GetDataSource(), nullptr);
    QString text;
    two.getDataSource(text);
    EXPECT_EQ(text, QString());
    two.getRecord(text);
    EXPECT_EQ(text, QString());
    // The hook refers to the local list of messages, so the previous one has to be back in place
    // before this function returns.
    SetMessageBoxHook(previous);
}

TEST_F(Binding, DataSourcePropertyResolvesThroughTheForm)
{
    LogCapture log;
    TestBindableCtrl ctrl({QStringLiteral("A"), QStringLiteral("B")});
    Place(ctrl);
    IBindable* self = &ctrl;

    // While this flag is set, a new name is stored but not looked up. The end of the test shows
    // the other half: FindBindables resolves the stored names once loading is over.
    form.loading = 1;
    ctrl.setDataSource(QStringLiteral("ds2"));
    EXPECT_EQ(ds2.source.subscribeCalls.size(), 0) << "not while the form loads";
    form.loading = 0;
    // The same name as during loading. A setter that skipped unchanged values would leave the
    // control without its data source here.
    ctrl.setDataSource(QStringLiteral("ds2"));
    EXPECT_EQ(ctrl.GetDataSource(), &ds2.source);
    EXPECT_EQ(ds2.source.SubscriptionCount(self), 1);
    ctrl.setDataSource(QStringLiteral("ds1"));
    EXPECT_EQ(ds2.source.SubscriptionCount(self), 0) << "the new source replaces the old";
    EXPECT_EQ(ds1.source.SubscriptionCount(self), 1);

    // A name that is no data source of the form: logged, unbound.
    ctrl.setDataSource(QStringLiteral("label1"));
    EXPECT_EQ(ctrl.GetDataSource(), nullptr);
    EXPECT_EQ(ds1.source.SubscriptionCount(self), 0);
    ctrl.setDataSource(QStringLiteral("nothere"));
    EXPECT_EQ(log.Texts(QStringLiteral("CtrlBindableBase")),
              QStringList({"undeinfed data source name", "undeinfed data source name"}));

    // byRecord after loading: the form calls FindBindables.
    form.loading = 1;
    // Three setters in a row with no lookup between them; bind type, source and record are only
    // used together, when FindBindables runs.
    ctrl.setBindType(QStringLiteral("1"));
    ctrl.setDataSource(QStringLiteral("ds2"));
    ctrl.setRecord(QStringLiteral("out"));
    form.loading = 0;
    ctrl.FindBindables();
    // B is the second item and qty the second field of ds2's record, so this checks the pairing by
    // position as well.
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("B")), Field(ds2, "out", "qty"));
    EXPECT_EQ(ds2.source.SubscriptionCount(self), 1);
}

TEST_F(Binding, BindsElementIsWrittenExactly)
{
    TestBindableCtrl ctrl({QStringLiteral("Text"), QStringLiteral("Value"), QStringLiteral("Code")});
    EXPECT_EQ(SavedChild(ctrl, 2), QStringLiteral("\t\t<binds>\r\n\t\t</binds>\r\n")) << "items but no binding";

    // Code is bound before Text, yet the output below lists Text first: entries follow the order
    // of the items, not of the binding. Value has no binding and gets no entry.
    ctrl.SetBind(QStringLiteral("Code"), Field(ds1, "out", "code"));
    ctrl.SetBind(QStringLiteral("Text"), Field(ds2, "out", "price"));
    // The comparison covers the line ends too: the lines of the outer element end in CR LF, those
    // of the single entries in LF alone. The value is data source, record and field joined by
    // dots.
    EXPECT_EQ(SavedChild(ctrl, 1), QStringLiteral("\t<binds>\r\n"
                                                  "\t\t<bind key=\"Text\" value=\"ds2.out.price\" />\n"
                                                  "\t\t<bind key=\"Code\" value=\"ds1.out.code\" />\n"
                                                  "\t</binds>\r\n"));

    // Names that would break the element are escaped.
    TestBindableCtrl odd({QStringLiteral("a\"b")});
    odd.SetBind(QStringLiteral("a\"b"), Field(ds1, "out", "qty"));
    EXPECT_EQ(SavedChild(odd, 0), QStringLiteral("<binds>\r\n\t<bind key=\"a&quot;b\" value=\"ds1.out.qty\" />\n"
                                                 "</binds>\r\n"));

    // No items, or a record binding: nothing.
    TestBindableCtrl none;
    EXPECT_EQ(SavedChild(none, 1), QString());
    // The items are the same ones that were written above, so the empty result comes from the bind
    // type alone.
    ctrl.setBindType(QStringLiteral("1"));
    EXPECT_EQ(SavedChild(ctrl, 1), QString());
}

TEST_F(Binding, FormFileBindingsAreBoundAfterLoading)
{
    CXmlParser parser;
    // Two entries are good. The others name an unknown data source, a missing field and an unknown
    // item; each must be skipped without stopping the rest. The bad entry for Text follows the
    // good one, so it also shows that a failed lookup does not undo an earlier success.
    ASSERT_TRUE(parser.loadXML(QStringLiteral(
        "<Edit Name=\"edit1\"><binds>"
        "<bind key=\"Text\" value=\"ds1.out.price\" />"
        "<bind key=\"Value\" value=\"ds2.out.qty\" />"
        "<bind key=\"Value2\" value=\"nothere.out.qty\" />"
        "<bind key=\"Text\" value=\"ds1.out.missing\" />"
        "<bind key=\"Unknown\" value=\"ds1.out.qty\" />"
        "</binds></Edit>")));
    TestBindableCtrl ctrl({QStringLiteral("Text"), QStringLiteral("Value"), QStringLiteral("Value2")});
    Place(ctrl);
    // Loading only collects the pairs of item and field name. Nothing is looked up until
    // FindBindables, so the data sources need not exist at this point.
    EXPECT_EQ(ctrl.LoadXMLChild(parser.GetRoot()), 1);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), nullptr) << "pending until FindBindables";
    ctrl.FindBindables();
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), Field(ds1, "out", "price")) << "a missing field is skipped";
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Value")), Field(ds2, "out", "qty"));
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Value2")), nullptr);
    EXPECT_EQ(ds1.source.SubscriptionCount(&ctrl), 1);
    EXPECT_EQ(ds2.source.SubscriptionCount(&ctrl), 1);

    CBindInfo info;
    // A leftover entry from an earlier use. The empty list at the end shows that GetBindables
    // resets the object it is given and does not append to it.
    info.m_arrChildren.append(new CBindInfo);
    EXPECT_EQ(ctrl.GetBindables(info), 1);
    EXPECT_EQ(info.m_pOwner, &ctrl);
    EXPECT_EQ(info.m_arrNames, QStringList({"Text", "Value", "Value2"}));
    // Names and fields run in parallel, so an unbound item needs its nullptr; leaving it out would
    // shift the fields of the items after it.
    EXPECT_EQ(info.m_arrFields,
              QList<IField*>({Field(ds1, "out", "price"), Field(ds2, "out", "qty"), nullptr}));
    EXPECT_TRUE(info.m_arrChildren.isEmpty());
}

TEST_F(Binding, ScriptMethodsAndProperties)
{
    FakeScriptBridge bridge;
    TestBindableCtrl ctrl({QStringLiteral("Text"), QStringLiteral("Value")});
    Place(ctrl);
    engine.enabled = 1;
    // Calls a script method the way the engine would: look up the member by name, then pass the
    // arguments with the member's own format string. An unknown name gives -1, which differs from
    // the 0 and 1 the methods answer.
    auto call = [&](const char* name, QVariantList args) {
        CTypeInfo* info = ctrl.GetTypeInfo(QString::fromLatin1(name));
        EXPECT_TRUE(info && info->IsMethod()) << name;
        void* result = nullptr;
        return info ? info->doFunction(&ctrl, &args, info->GetFormat(), result) : -1;
    };

    // The members after the control base's.
    const unsigned count = ctrl.GetTypeCount();
    // The count is unsigned, so with fewer than six members count - 6 would wrap round to a huge
    // index. The fatal assertion stops the test before the loop.
    ASSERT_GE(count, 6u);
    const QStringList expected = {"BindType", "DataSource", "Record", "RemoveAllBinds", "AppendBind",
                                  "AttachDataSource"};
    QStringList last;
    // Members are reached by index, so their order is checked along with their names. Counting
    // from the end keeps the test independent of how many members the control base has.
    for (unsigned i = count - 6; i < count; ++i)
        last.append(ctrl.GetNameOfIdx(i));
    EXPECT_EQ(last, expected);
    const CTypeInfo* bindType = ctrl.GetTypeInfo(QStringLiteral("BindType"));
    EXPECT_EQ(bindType->GetCategory(), QStringLiteral("Binding"));
    EXPECT_EQ(bindType->GetEditKind(), 3);
    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("Record"))->GetEditKind(), 4);
    // The position of a line is the value of the property: byField is 0 and byRecord is 1, which
    // is the value set as a string further down.
    EXPECT_EQ(bindType->GetListText(), QStringLiteral("byField\nbyRecord"));
    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("AppendBind"))->GetFormat(), QStringLiteral("ss"));
    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("AttachDataSource"))->GetHelp(),
              QStringLiteral("Associate the binding information with the data source."));

    EXPECT_EQ(call("AppendBind", {QStringLiteral("Text"), QStringLiteral("ds1.out.code")}), 1);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), nullptr) << "nothing binds before AttachDataSource";
    EXPECT_EQ(call("AttachDataSource", {}), 1);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), Field(ds1, "out", "code"));

    {
        LogCapture log;
        // The format asks for two strings and gets one. The method answers 0 and logs, and adds
        // nothing to the pending list.
        EXPECT_EQ(call("AppendBind", {QStringLiteral("Text")}), 0);
        EXPECT_EQ(log.Texts(QStringLiteral("CtrlBindableBase")), QStringList({"Argument Parsing Error"}));
    }

    EXPECT_EQ(call("RemoveAllBinds", {}), 1);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), nullptr);
    // Attaching with an empty pending list is still a success. The unbound item shows that
    // RemoveAllBinds cleared the stored names too; otherwise this call would bring the binding
    // back.
    EXPECT_EQ(call("AttachDataSource", {}), 1);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), nullptr) << "the pending list went too";
    EXPECT_EQ(ds1.source.SubscriptionCount(&ctrl), 0);

    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("BindType"))->setPropAsString(&ctrl, QStringLiteral("1")), 1);
    EXPECT_EQ(ctrl.GetBindType(), 1);
    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("Record"))->setPropAsString(&ctrl, QStringLiteral("out")), 1);
    EXPECT_EQ(ctrl.GetTypeInfo(QStringLiteral("Record"))->getPropAsString(&ctrl), QStringLiteral("out"));
}

TEST_F(Binding, UpdatesReachTheControl)
{
    TestBindableCtrl ctrl({QStringLiteral("Text")});
    ctrl.SetBind(QStringLiteral("Text"), Field(ds1, "out", "price"));
    EXPECT_EQ(ctrl.IsNeedUpdate(), 0) << "no bound field changed";
    ds1.source.NotifyReceived();
    // The notice alone is not enough. The control is updated only if one of its bound fields has
    // changed, which SetAt brings about below.
    EXPECT_EQ(ctrl.updates, 0);
    Field(ds1, "out", "price")->SetAt(0, QStringLiteral("100"));
    ds1.source.NotifyReceived();
    EXPECT_EQ(ctrl.updates, 1);
    // Live data and timer ticks are called on the control directly, without a changed field, and
    // must get through all the same. The first argument arrives as the kind.
    ctrl.UpdateRealBinded(1, nullptr, 0);
    ctrl.UpdateRealTimer();
    EXPECT_EQ(ctrl.liveKinds, QList<int>({1}));
    EXPECT_EQ(ctrl.realTimerTicks, 1);
}

TEST_F(Binding, DesignerDropsBindByName)
{
    LogCapture log;
    // With a default item the drops below bind at once and need no dialog.
    TestBindableCtrl ctrl({QStringLiteral("Text")}, true);
    Place(ctrl);
    const CPoint at(3, 4);

    // The effect depends on the mode and the keys, not on the data, which is null here: move by
    // default, copy with Ctrl held.
    EXPECT_EQ(ctrl.OnDragEnter(nullptr, nullptr, 0, at), DROPEFFECT_MOVE);
    EXPECT_EQ(ctrl.OnDragOver(nullptr, nullptr, MK_CONTROL, at), DROPEFFECT_COPY);

    // A field by its full name binds the default item.
    EXPECT_EQ(ctrl.OnDrop(nullptr, DragData(QStringLiteral("FIELD=ds1.out.qty")).get(), DROPEFFECT_MOVE, at), TRUE);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), Field(ds1, "out", "qty"));
    EXPECT_EQ(ds1.source.SubscriptionCount(&ctrl), 1);
    EXPECT_EQ(log.Texts(QStringLiteral("CtrlBindableBase")), QStringList({"Field ds1.out.qty is Bind with Text"}));

    // Refused: no field name, a name outside the form's data sources, a number (no
    // address is ever taken from drag data), text of another type.
    const struct {
        QString text;
        QString type;
        BOOL answer;
    } refused[] = {
        {QStringLiteral("FIELD="), kDesignBindMimeType, FALSE},
        {QStringLiteral("FIELD=ds1.out.nothere"), kDesignBindMimeType, FALSE},
        {QStringLiteral("FIELD=label1.out.qty"), kDesignBindMimeType, FALSE},
        {QStringLiteral("FIELD=140737488355328"), kDesignBindMimeType, FALSE},
        {QStringLiteral("RECORD=ds1.nothere"), kDesignBindMimeType, FALSE},
        {QStringLiteral("RECORD=ds9.out"), kDesignBindMimeType, FALSE},
        {QStringLiteral("FIELD=ds2.out.qty"), QStringLiteral("text/plain"), TRUE},
        {QStringLiteral("no equals sign"), kDesignBindMimeType, TRUE},
        {QStringLiteral("OTHER=ds2.out.qty"), kDesignBindMimeType, TRUE},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(ctrl.OnDrop(nullptr, DragData(r.text, r.type).get(), DROPEFFECT_MOVE, at), r.answer)
            << r.text.toStdString();
        EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), Field(ds1, "out", "qty")) << r.text.toStdString();
        // A refused RECORD drop must not leave the control switched to byRecord, so the names have
        // to be resolved before the type changes.
        EXPECT_EQ(ctrl.GetBindType(), CCtrlBindableBase::BindByField) << r.text.toStdString();
    }
    EXPECT_EQ(ctrl.OnDrop(nullptr, nullptr, DROPEFFECT_MOVE, at), TRUE) << "no data, no '='";

    // A record binds the control by record.
    TestBindableCtrl pair({QStringLiteral("A"), QStringLiteral("B")});
    Place(pair);
    // Drops the entries of the earlier attempts, so the comparison below sees only what this drop
    // logs.
    log.Clear();
    EXPECT_EQ(pair.OnDrop(nullptr, DragData(QStringLiteral("RECORD=ds2.out")).get(), DROPEFFECT_MOVE, at), TRUE);
    EXPECT_EQ(pair.GetBindType(), CCtrlBindableBase::BindByRecord);
    EXPECT_EQ(pair.GetDataSource(), &ds2.source);
    EXPECT_EQ(pair.GetBind(QStringLiteral("B")), Field(ds2, "out", "qty"));
    EXPECT_EQ(log.Texts(QStringLiteral("CtrlBindableBase")), QStringList({"Record ds2.out is binded"}));

    // At run time nothing is dropped.
    engine.enabled = 1;
    EXPECT_EQ(ctrl.OnDragEnter(nullptr, nullptr, 0, at), DROPEFFECT_NONE);
    EXPECT_EQ(ctrl.OnDrop(nullptr, DragData(QStringLiteral("FIELD=ds2.out.qty")).get(), DROPEFFECT_MOVE, at), FALSE);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), Field(ds1, "out", "qty"));
}

TEST_F(Binding, SeveralItemsAskTheListDialog)
{
    LogCapture log;
    TestBindableCtrl ctrl({QStringLiteral("Text"), QStringLiteral("Value")});
    Place(ctrl);
    const CPoint at(0, 0);

    // The dialog runs inside OnDrop, so its answer has to be ready before the drop.
    listDialog.strings.insert(QString(), QStringLiteral("Value"));
    EXPECT_EQ(ctrl.OnDrop(nullptr, DragData(QStringLiteral("FIELD=ds1.out.code")).get(), DROPEFFECT_MOVE, at), TRUE);
    EXPECT_EQ(listDialog.shownStrings, QStringList({"Text", "Value"}));
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Value")), Field(ds1, "out", "code"));
    EXPECT_EQ(app.createdDialogs, QStringList({kListDialog}));
    // The dialog belongs to the application: the control has to hand back the very object it was
    // given, once it is done with it.
    EXPECT_EQ(app.destroyedDialogs, QList<IComDialog*>({&listDialog}));

    // Cancelled, or an answer that is not in the list: nothing is bound.
    listDialog.modalResult = 2;
    ctrl.OnDrop(nullptr, DragData(QStringLiteral("FIELD=ds1.out.price")).get(), DROPEFFECT_MOVE, at);
    listDialog.modalResult = 1;
    listDialog.strings.insert(QString(), QStringLiteral("Other"));
    ctrl.OnDrop(nullptr, DragData(QStringLiteral("FIELD=ds1.out.price")).get(), DROPEFFECT_MOVE, at);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), nullptr);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Value")), Field(ds1, "out", "code"));

    // Without the dialog library nothing is bound either; without items nothing to bind.
    app.dialogs.clear();
    // A missing dialog is treated like a cancel and the drop still counts as handled. A control
    // without items answers FALSE instead and logs the reason.
    EXPECT_EQ(ctrl.OnDrop(nullptr, DragData(QStringLiteral("FIELD=ds1.out.price")).get(), DROPEFFECT_MOVE, at), TRUE);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), nullptr);
    TestBindableCtrl empty;
    Place(empty);
    log.Clear();
    EXPECT_EQ(empty.OnDrop(nullptr, DragData(QStringLiteral("FIELD=ds1.out.price")).get(), DROPEFFECT_MOVE, at),
              FALSE);
    EXPECT_EQ(log.Texts(QStringLiteral("CtrlBindableBase")), QStringList({"Nothing to bind"}));
}

TEST_F(Binding, DeleteBindingFromTheContextMenu)
{
    TestBindableCtrl ctrl({QStringLiteral("Text"), QStringLiteral("Value")});
    Place(ctrl);
    ctrl.SetBind(QStringLiteral("Text"), Field(ds1, "out", "price"));
    ctrl.SetBind(QStringLiteral("Value"), Field(ds2, "out", "qty"));
    CPoint at(1, 1);
    {
        CContextMenu menu;
        ctrl.OnContextMenu(&menu, at);
        // Fatal, since the lines below read entry 0.
        ASSERT_EQ(menu.GetCount(), 1);
        EXPECT_EQ(menu.GetText(0), QStringLiteral("Delete Binding..."));
        EXPECT_EQ(menu.GetCommand(0), 10);
        // The dialog offers lines of the form item=field, and the chosen line has to lead back to
        // its item, here Value.
        listDialog.strings.insert(QString(), QStringLiteral("Value=ds2.out.qty"));
        EXPECT_TRUE(menu.Invoke(10, at));
    }
    EXPECT_EQ(listDialog.shownStrings, QStringList({"Text=ds1.out.price", "Value=ds2.out.qty"}));
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Value")), nullptr);
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), Field(ds1, "out", "price"));
    // Value was the only item bound to ds2, so its subscription goes with it, while Text and ds1
    // stay as they were.
    EXPECT_EQ(ds2.source.SubscriptionCount(&ctrl), 0);

    // No items, or a record binding without a data source: no entry.
    TestBindableCtrl none;
    CContextMenu empty;
    none.OnContextMenu(&empty, at);
    EXPECT_EQ(empty.GetCount(), 0);
    TestBindableCtrl pair({QStringLiteral("A"), QStringLiteral("B")});
    Place(pair);
    pair.setBindType(QStringLiteral("1"));
    // The same menu is used again below. It stays empty here, so the single entry found later can
    // only come from the second call.
    CContextMenu recordMenu;
    pair.OnContextMenu(&recordMenu, at);
    EXPECT_EQ(recordMenu.GetCount(), 0);

    // With a record binding the entry removes it outright.
    pair.setRecord(QStringLiteral("out"));
    pair.SetBind(&ds2.source);
    pair.OnContextMenu(&recordMenu, at);
    ASSERT_EQ(recordMenu.GetCount(), 1);
    recordMenu.Invoke(10, at);
    EXPECT_EQ(pair.GetDataSource(), nullptr);
    EXPECT_EQ(ds2.source.SubscriptionCount(&pair), 0);
}

TEST_F(Binding, WindowTakesDropsThroughItsDropTarget)
{
    TestWindowedBindableCtrl ctrl({QStringLiteral("Text")}, true);
    Place(ctrl);
    // The events below need a real window, so the test stops if none could be created.
    ASSERT_TRUE(ctrl.Create(0, &form, 5));
    ctrl.RegisterDnd();
    EXPECT_TRUE(ctrl.acceptDrops());

    // Drag events keep only a pointer to the data, so it is held in a variable that outlives all
    // three events.
    const auto data = DragData(QStringLiteral("FIELD=ds2.out.price"));
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                          Qt::ControlModifier);
    // sendEvent delivers before it returns, so the event's answer can be read on the next line.
    QApplication::sendEvent(&ctrl, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction) << "Ctrl copies";
    // No modifier this time, so the drop is a move; the binding does not depend on copy or move.
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ctrl, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(ctrl.GetBind(QStringLiteral("Text")), Field(ds2, "out", "price"));

    // At run time the window refuses the drag.
    engine.enabled = 1;
    QDragEnterEvent refused(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(&ctrl, &refused);
    EXPECT_FALSE(refused.isAccepted());
}
