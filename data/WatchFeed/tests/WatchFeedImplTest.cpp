// The watch data source on its market's manager: the factory, the record rows made by the
// manager's notices, the script events and the script methods.
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "WatchTestSupport.h"

#include "CommonKit/XmlNode.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IField.h"
#include "WatchFeed/WatchDataManager.h"
#include "WatchFeed/WatchFeedEntry.h"
#include "WatchFeed/WatchFeedImpl.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The record "other" stands before "output" and has neither code nor price, so the tests find
// their fields only if the record is chosen by name and not by position.
const char* const kWatchDom = R"(<?xml version="1.0" encoding="utf-8"?>
<request Name="WATCHDOM" Descript="Price watch">
  <input><record name="input" type="1"><field name="code" type="1" size="12"></field></record></input>
  <output>
    <record name="other" type="0"><field name="x" type="1" size="4"></field></record>
    <record name="output" type="0">
      <field name="code" type="1" size="12"></field>
      <field name="price" type="1" size="12"></field>
    </record>
  </output>
</request>
)";

// Data sources of both markets on the process's managers, whose data windows are replaced
// by stand-ins; the lists start empty.
class WatchFeedSource : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every message box is answered with IDOK at once, so none can hold up the test run.
        m_previousBox = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        ASSERT_TRUE(m_folder.isValid());
        QFile file(m_folder.filePath(QStringLiteral("WATCHDOM.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kWatchDom);
        file.close();
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Request"), m_folder.path());
        // The managers outlive a single test, so items and switches left by one test would show up
        // in the next. The hub is a member of the fixture, which is new for each test, so it has
        // to be linked again. The index is rebuilt after the list is emptied, so that no key
        // refers to a removed position.
        for (CWatchDataManager* manager : {GetDomManager(), GetGlbManager()}) {
            manager->SetDataLink(&m_hub);
            manager->SetApplication(nullptr);
            manager->Items().RemoveAll();
            manager->RebuildRealIndex();
            manager->m_bWatch = 0;
            manager->m_bBroadcastAlert = 0;
        }
    }
    void TearDown() override
    {
        // Sources go back through the factory that made them, while the script and hub members
        // still exist. The message box hook is restored last, so boxes raised during the
        // destruction are still answered.
        for (CCtrlBase* source : std::as_const(m_sources))
            DestroyFormControl(u"DataSource.Watch.1", source);
        SetMessageBoxHook(m_previousBox);
    }

    // Makes a source ready for use: name, script and market type are set before Create. Market
    // type 0 ends on the domestic manager and 1 on the overseas one. The source is entered in
    // `m_sources`, which makes TearDown destroy it, so a test must not destroy it itself.
    CWatchFeedImpl* NewSource(const QString& name, int marketType = 0)
    {
        auto* source = static_cast<CWatchFeedImpl*>(static_cast<CCtrlBase*>(CreateFormControl(u"DataSource.Watch.1")));
        m_sources << source;
        source->SetName(name);
        source->SetScript(&m_script);
        source->setMarketType(QString::number(marketType));
        EXPECT_EQ(source->LoadXMLChild(CXmlNode()), 1);
        EXPECT_EQ(source->Create(0, nullptr, 1), 1);
        return source;
    }

    // The events fired so far as "<object> <event> <arguments>"; emptied.
    QStringList Events()
    {
        // Posted events are delivered first, so that notices which were queued and not sent
        // directly are counted too.
        QCoreApplication::sendPostedEvents();
        QStringList out;
        for (const auto& call : std::as_const(m_script.calls)) {
            QStringList args;
            for (const QVariant& arg : call.args)
                args << arg.toString();
            out << call.self + QLatin1Char(' ') + call.function + QLatin1Char(' ') + args.join(QLatin1Char(','));
        }
        // Emptying the calls makes each later check see only what happened since the previous one.
        m_script.calls.clear();
        return out;
    }

    static QStringList Values(CWatchFeedImpl* source, const QString& field)
    {
        IField* f = source->GetField(QStringLiteral("output.") + field);
        QStringList values;
        for (int row = 0; f && row < f->GetCount(); ++row)
            values << f->GetAtStr(row);
        // A missing field gives a marker text, so it cannot be mistaken for a field with no rows.
        return f ? values : QStringList{QStringLiteral("no field")};
    }

    FakeScriptBridge m_bridge;
    FakeScript m_script;
    FakeHub m_hub;
    QTemporaryDir m_folder;
    QList<CCtrlBase*> m_sources;
    MessageBoxHook m_previousBox;
};

TEST_F(WatchFeedSource, TheFactoryMakesOnlyItsExactTypeId)
{
    // The type id is compared with its case, so the lower-case form makes nothing.
    EXPECT_EQ(CreateFormControl(u"datasource.watch.1"), nullptr);
    EXPECT_EQ(CreateFormControl(nullptr), nullptr);
    ITypeImpl* source = CreateFormControl(u"DataSource.Watch.1");
    ASSERT_TRUE(source);
    EXPECT_EQ(source->GetClassNameW(), "DataSource.Watch.1");
    EXPECT_EQ(source->GetClassID(), "{AB5D004F-C8F4-469C-879B-9BFB7D1CC5BC}");
    EXPECT_EQ(source->GetControlType(), 5);
    DestroyFormControl(u"Other.1", source); // left alone
    DestroyFormControl(u"DataSource.Watch.1", source);
}

// Notice code 2 (changed) is collected until FlushUpdates, while 1 (inserted) and 3 (removed) fire
// their event at once and change the number of rows.
TEST_F(WatchFeedSource, RowsFollowTheNoticesAndUpdatesAreFlushedOncePerRow)
{
    CWatchFeedImpl* source = NewSource(QStringLiteral("watch1"));
    CWatchDataManager* manager = source->GetManager();
    ASSERT_EQ(manager, GetDomManager());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(source->AddData(QStringLiteral("1|C%1|0|1|2|3|").arg(i)), 1);
    EXPECT_EQ(manager->Items().GetCount(), 6);

    // The rows of the output record: one per item, empty.
    EXPECT_EQ(source->SendAndReceive(0, 0), 1);
    EXPECT_EQ(Values(source, QStringLiteral("price")), QStringList(6, QString()));
    // Drops the events of the setup, so the checks below start from none.
    Events();

    manager->NotifyUpdate(3, 2);
    manager->NotifyUpdate(5, 2);
    manager->NotifyUpdate(3, 2);
    EXPECT_TRUE(Events().isEmpty());
    // The pending list keeps the repeated 3. Duplicates fall away only at the flush, which fires
    // one event for row 3 and one for row 5, in the order of first arrival.
    EXPECT_EQ(source->PendingUpdates(), (QStringList{"3", "5", "3"}));
    manager->FlushUpdates();
    EXPECT_EQ(Events(), (QStringList{"watch1 OnLiveUpdates 2,3", "watch1 OnLiveUpdates 2,5"}));
    EXPECT_TRUE(source->PendingUpdates().isEmpty());
    manager->FlushUpdates();
    EXPECT_TRUE(Events().isEmpty());

    manager->NotifyUpdate(0, 1);
    EXPECT_EQ(Events(), QStringList{"watch1 OnLiveUpdates 1,0"});
    // The notice alone adds the row: the record now has seven rows although the manager still
    // lists six items.
    EXPECT_EQ(Values(source, QStringLiteral("code")).size(), 7);
    manager->NotifyUpdate(2, 3);
    EXPECT_EQ(Events(), QStringList{"watch1 OnLiveUpdates 3,2"});
    EXPECT_EQ(Values(source, QStringLiteral("code")).size(), 6);

    // An index that names no item is answered with 0: the window leaves the manager.
    manager->NotifyUpdate(6, 2);
    // The items have the indexes 0 to 5, so 6 is the first that names none.
    EXPECT_FALSE(manager->Windows().contains(source->GetHwnd()));
}

TEST_F(WatchFeedSource, AlertsAreFormattedForTheDomesticMarketOnly)
{
    CWatchFeedImpl* domestic = NewSource(QStringLiteral("dom"), 0);
    CWatchFeedImpl* overseas = NewSource(QStringLiteral("glb"), 1);
    ASSERT_EQ(overseas->GetManager(), GetGlbManager());
    // Nine pieces: code, decimals, condition, reference price, threshold above, threshold below,
    // quantity, quantity threshold and an empty end. The event leaves out the decimals, so
    // "KR4101|3|0|..." arrives as "KR4101|0|...".
    const QString text = QStringLiteral("KR4101|3|0|12500|12500||1234||");
    for (CWatchFeedImpl* source : {domestic, overseas}) {
        // The array is zero-filled and one unit longer than the text, which leaves the terminator
        // in place. The receiver frees the buffer, so each post needs its own.
        auto* buffer = new char16_t[text.size() + 1]();
        std::copy(text.utf16(), text.utf16() + text.size(), buffer);
        PostMessage(source->GetHwnd(), WM_WATCH_ALERT, 4, LPARAM(buffer));
    }
    // Seven pieces are no alert; the buffer is freed all the same.
    const QString shortText = QStringLiteral("A|3|0|1|2|3|4");
    auto* buffer = new char16_t[shortText.size() + 1]();
    std::copy(shortText.utf16(), shortText.utf16() + shortText.size(), buffer);
    PostMessage(domestic->GetHwnd(), WM_WATCH_ALERT, 0, LPARAM(buffer));
    // The 4 posted with the message becomes the first argument of the event. The prices and the
    // quantity are grouped for the domestic source and passed on unchanged for the overseas one.
    EXPECT_EQ(Events(), (QStringList{"dom OnAlert 4,KR4101|0|12,500|12,500||1,234||",
                                     "glb OnAlert 4,KR4101|0|12500|12500||1234||"}));
}

TEST_F(WatchFeedSource, ScriptMethodsAndSwitches)
{
    // Both sources are on the domestic market and so share one manager, its items and its
    // switches.
    CWatchFeedImpl* first = NewSource(QStringLiteral("first"));
    CWatchFeedImpl* second = NewSource(QStringLiteral("second"));
    CWatchDataManager* manager = first->GetManager();

    EXPECT_EQ(first->AddData(QStringLiteral("1|A1|1|10|20|30|")), 1);
    // Five pieces are too few: the text is refused and no item A2 is listed.
    EXPECT_EQ(first->AddData(QStringLiteral("1|A2|0|1|")), 0);
    // A1 is already listed, so its settings are replaced and the count stays 1. The text after the
    // sixth separator is not used.
    EXPECT_EQ(first->AddData(QStringLiteral("0|A1|2|11|21|31|extra")), 1);
    ASSERT_EQ(manager->Items().GetCount(), 1);
    const CWatchData* item = manager->Items().GetAt(0);
    // The name "Bid" is not in the added text; it follows from condition 2.
    EXPECT_EQ(QStringList({item->m_strCheck, item->m_strPriceCond, item->m_strPriceCondName, item->m_strAbovePrice,
                           item->m_strBelowPrice, item->m_strAboveQty}),
              QStringList({"0", "2", "Bid", "11", "21", "31"}));

    // ChkData takes the whole text as the code.
    EXPECT_EQ(first->ChkData(QStringLiteral("A1|1")), 1);
    // ChkData returned 1 although no code matched, so only the check itself tells whether an item
    // was toggled.
    EXPECT_EQ(item->m_strCheck, "0");
    EXPECT_EQ(first->ChkData(QStringLiteral("A1")), 1);
    EXPECT_EQ(item->m_strCheck, "1");

    // A switch set on one screen is heard by the others.
    Events();
    EXPECT_EQ(first->setWatch(QStringLiteral("1")), 1);
    EXPECT_EQ(first->setSoundFile(QStringLiteral("ding.wav")), 1);
    // The source that sets the switch hears nothing itself. Status 1 stands for the monitoring
    // switch and 4 for the sound file.
    EXPECT_EQ(Events(), (QStringList{"second OnStatus 1", "second OnStatus 4"}));
    QString out;
    second->getWatch(out);
    EXPECT_EQ(out, "1");
    second->getSoundFile(out);
    EXPECT_EQ(out, "ding.wav");

    // SetFunc through the script: the test quantity and the bid of 25 meet the thresholds
    // above 11 and 31; below 21 is not met and stays empty.
    CWatchData* listed = manager->Items().GetAt(0);
    // Condition 2 compares the bid with the price thresholds, so the bid must be set before the
    // test quantity triggers the check.
    listed->m_strBid = QStringLiteral("25");
    void* result = nullptr;
    QVariantList args{QStringLiteral("qty"), QStringLiteral("31")};
    EXPECT_EQ(first->fnSetFunc(&args, QStringLiteral("ss"), result), 1);
    const QStringList events = Events();
    // Other notices may be in the same list, so the alert is searched for and the list is not
    // compared whole.
    EXPECT_TRUE(events.contains(QStringLiteral("first OnAlert 0,A1|2|25|11||31|31|"))) << events.join('\n').toStdString();
    // The broadcast flag is off, so the alert goes to one window only.
    EXPECT_FALSE(events.filter(QStringLiteral("second OnAlert")).size());

    // Empty list: SetFunc does nothing; a method without its arguments returns 0.
    EXPECT_EQ(first->DelData(QStringLiteral("A1")), 1);
    EXPECT_EQ(first->SetFunc(QStringLiteral("price"), QStringLiteral("1")), 1);
    QVariantList none;
    EXPECT_EQ(first->fnSetFunc(&none, QStringLiteral("ss"), result), 0);
}

} // namespace
