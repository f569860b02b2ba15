// The content tickers on real network data sources and real-time controls, made by their
// modules on a fake form: the index request carries the configured codes and waits for
// the master data; the watch list asks for its group's stocks and futures apart; the order
// ticker's three order controls.
#include "ShellTestSupport.h"

#include "ScreenShell/IndexTicker.h"
#include "ScreenShell/OrderTicker.h"
#include "ScreenShell/TickerBar.h"
#include "ScreenShell/WatchListTicker.h"

#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "SqliteTestApplication.h"

#include "FormControls/CtrlBase.h"
#include "LiveUpdates/LiveUpdatesImpl.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"

#include <QPainter>

namespace {

// A request of the record "dsquorix1": its input fields, then one row per code out with
// the code field and the four values.
QByteArray RequestDefinition(const char* name, const char* inputFields, const char* codeField, int codeWidth)
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<request name="%1">
  <input>
    <record name="Inbound0" type="1" size="0" sizetype="0">%2</record>
  </input>
  <output>
    <record name="Occurs_list" type="0" size="0" sizetype="0">
      <field name="%3" type="1" size="%4"></field>
      <field name="last" type="1" size="10"></field>
      <field name="change" type="1" size="8"></field>
      <field name="rate" type="1" size="6"></field>
      <field name="volume" type="1" size="15"></field>
    </record>
  </output>
</request>
)")
        .arg(QLatin1String(name), QLatin1String(inputFields), QLatin1String(codeField), QString::number(codeWidth))
        .toUtf8();
}

const char kCodeList[] = R"(<field name="codelist" type="1" size="600"></field>)";
const char kCodeListAndCount[] =
    R"(<field name="codelist" type="1" size="600"></field><field name="idatakey" type="1" size="4"></field>)";

class TickerOnSources : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Request/gen/380013.xml"),
                                      RequestDefinition("380013", kCodeList, "idxcode", 4)));
        for (const char* tr : {"100012", "100015"})
            ASSERT_TRUE(install.writeFile(QStringLiteral("Data/Request/gen/%1.xml").arg(QLatin1String(tr)),
                                          RequestDefinition(tr, kCodeListAndCount, "stkcd", 12)));
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Request"),
                              install.path(QStringLiteral("Data/Request")));
        application.forms.append(&form);
        bar.m_pApp = &application;
    }

    SqliteTestApplication application;
    FakeFormCtrl form;
    CTickerBar bar;
};

} // namespace

TEST_F(TickerOnSources, IndexRequestCarriesTheCodesAndWaitsForMasterData)
{
    bar.m_bMasterReady = 0;
    CIndexTicker ticker(&bar.DataCell());
    ticker.SetBar(&bar);
    ticker.SetPlace(0, 2);
    ticker.LoadConfig(QStringLiteral("1010,4321,001|VN-Index,0002|HNX,7|short,broken"));
    ASSERT_TRUE(ticker.m_pSource1) << boxes.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(ticker.m_pUpdate1);
    IDataSource* source = CTickerBase::DataSourceOf(ticker.m_pSource1);
    ASSERT_TRUE(source);

    IField* codelist = source->GetField(QStringLiteral("dsquorix1.Inbound0.codelist"));
    ASSERT_TRUE(codelist);
    EXPECT_EQ(codelist->GetAtStr(0), QStringLiteral("001 002 7   "));
    EXPECT_EQ(ticker.m_nCodeCount, 4) << "every entry counts, also one the request leaves out";
    EXPECT_TRUE(ticker.m_pCodeField && ticker.m_pValueFields[0] && ticker.m_pValueFields[3]);
    EXPECT_EQ(QList<int>(ticker.m_nColumnOrder, ticker.m_nColumnOrder + 4), (QList<int>{3, 2, 1, 0}));
    EXPECT_EQ(QList<int>(ticker.m_bColumnShown, ticker.m_bColumnShown + 4), (QList<int>{1, 0, 1, 0}));
    EXPECT_EQ(ticker.m_bRequested, 0) << "no request before the master data is ready";

    QString key;
    auto* real = dynamic_cast<CLiveUpdatesImpl*>(ticker.m_pUpdate1);
    ASSERT_TRUE(real);
    real->getSelectedKey(key);
    EXPECT_EQ(key, QStringLiteral("25"));

    QImage back(400, 23, QImage::Format_RGB32);
    QPainter dc(&back);
    ticker.SetCellRect(CRect(0, 0, 400, 23));
    ticker.DrawFrame(&dc);
    EXPECT_EQ(ticker.m_bRequested, 0);
    bar.m_bMasterReady = 1;
    ticker.SetDirty(1);
    ticker.DrawFrame(&dc);
    EXPECT_EQ(ticker.m_bRequested, 1) << "the first drawing after the master data asks";
}

TEST_F(TickerOnSources, ControlsBelongToTheHiddenFormNotToANoticeThatOpenedFirst)
{
    // An emergency notice that came during the login opened before the frame's hidden form.
    // The tickers' controls keep their form and its engine for their whole life: they take
    // the hidden form, which stays open as long as the frame, and not the notice, whose form
    // and engine go when the user closes it while index records keep coming.
    FakeScript hiddenEngine;
    form.script = &hiddenEngine;
    auto noticeEngine = std::make_unique<FakeScript>();
    auto notice = std::make_unique<FakeFormCtrl>();
    notice->script = noticeEngine.get();
    application.forms.prepend(notice.get());
    bar.m_pHostForm = &form;

    CIndexTicker ticker(&bar.DataCell());
    ticker.SetBar(&bar);
    ticker.SetPlace(0, 2);
    ticker.LoadConfig(QStringLiteral("1010,4321,001|VN-Index"));
    ASSERT_TRUE(ticker.m_pSource1 && ticker.m_pUpdate1) << boxes.join(QLatin1Char('\n')).toStdString();
    for (ITypeImpl* control : {ticker.m_pSource1, ticker.m_pUpdate1}) {
        auto* ctrl = dynamic_cast<CCtrlBase*>(control);
        ASSERT_TRUE(ctrl);
        EXPECT_EQ(ctrl->GetFormCtrl(), &form);
        EXPECT_EQ(ctrl->GetScript(), &hiddenEngine);
    }

    // The user closes the notice: the real-time control still runs on the hidden form's engine.
    application.forms.removeOne(notice.get());
    notice.reset();
    noticeEngine.reset();
    auto* real = dynamic_cast<CLiveUpdatesImpl*>(ticker.m_pUpdate1);
    ASSERT_TRUE(real);
    EXPECT_TRUE(real->IsRunMode());

    // A bar without an open host form takes the first open form, as screens' tickers did.
    FakeFormCtrl screen;
    application.forms.prepend(&screen);
    bar.m_pHostForm = nullptr;
    EXPECT_EQ(ticker.HostForm(), &screen);
    application.forms.removeOne(&form);
    bar.m_pHostForm = &form;
    EXPECT_EQ(ticker.HostForm(), &screen) << "a host form that has closed is not taken";
    application.forms.removeOne(&screen);
    EXPECT_EQ(ticker.HostForm(), nullptr);
    application.forms.append(&form);
}

TEST_F(TickerOnSources, WatchListAsksForStocksAndFuturesApart)
{
    ASSERT_TRUE(application.Run(
        "CREATE TABLE InterestCategories (grp_no TEXT, grp_nm TEXT, item_code TEXT, item_nm TEXT);"
        "INSERT INTO InterestCategories VALUES ('01', 'Mine', 'VNM', 'Vinamilk');"
        "INSERT INTO InterestCategories VALUES ('01', 'Mine', 'VN30F2412', 'VN30 Dec');"
        "INSERT INTO InterestCategories VALUES ('01', 'Mine', '', 'blank');"
        "INSERT INTO InterestCategories VALUES ('02', 'Other', 'ACB', 'ACB');"));
    CWatchListTicker ticker(&bar.DataCell());
    ticker.SetBar(&bar);
    ticker.SetPlace(0, 3);
    ticker.LoadConfig(QStringLiteral("1111,1234,0,1"));
    ASSERT_TRUE(ticker.m_pSource1 && ticker.m_pUpdate1) << boxes.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(ticker.m_pSource2 && ticker.m_pUpdate2);
    EXPECT_EQ(ticker.m_nStockCount, 1);
    EXPECT_EQ(ticker.m_nFuturesCount, 1);

    const auto request = [](ITypeImpl* object, const char* field) {
        IDataSource* source = CTickerBase::DataSourceOf(object);
        IField* value = source ? source->GetField(QStringLiteral("dsquorix1.Inbound0.") + QLatin1String(field)) : nullptr;
        return value ? value->GetAtStr(0) : QStringLiteral("<none>");
    };
    EXPECT_EQ(request(ticker.m_pSource1, "codelist"), QStringLiteral("VNM         "));
    EXPECT_EQ(request(ticker.m_pSource1, "idatakey"), QStringLiteral("1"));
    EXPECT_EQ(request(ticker.m_pSource2, "codelist"), QStringLiteral("VN30F2412   "));
    EXPECT_EQ(request(ticker.m_pSource2, "idatakey"), QStringLiteral("1"));
    EXPECT_TRUE(ticker.m_pCodeField && ticker.m_pFuturesCodeField);
    EXPECT_NE(ticker.m_pCodeField, ticker.m_pFuturesCodeField);

    QString key;
    dynamic_cast<CLiveUpdatesImpl*>(ticker.m_pUpdate1)->getSelectedKey(key);
    EXPECT_EQ(key, QStringLiteral("17"));
    dynamic_cast<CLiveUpdatesImpl*>(ticker.m_pUpdate2)->getSelectedKey(key);
    EXPECT_EQ(key, QStringLiteral("40"));
    ASSERT_FALSE(application.statements.isEmpty());
    EXPECT_EQ(application.statements.last().values, (QVariantList{QStringLiteral("01")}));
}

TEST_F(TickerOnSources, OrderTickerMakesItsThreeOrderControls)
{
    COrderTicker ticker(&bar.DataCell());
    ticker.SetBar(&bar);
    ticker.SetPlace(0, 4);
    ticker.LoadConfig(QStringLiteral("S,1111,11,11111,090807060504030201,111111111"));
    ASSERT_TRUE(ticker.m_pSource1) << boxes.join(QLatin1Char('\n')).toStdString();
    ITypeImpl* orders[] = {ticker.m_pOrder1, ticker.m_pOrder2, ticker.m_pOrder3};
    const char* letters[] = {"M", "A", "R"};
    for (int i = 0; i < 3; ++i) {
        auto* real = dynamic_cast<CLiveUpdatesImpl*>(orders[i]);
        ASSERT_TRUE(real) << letters[i];
        QString value;
        real->getSelectedKey(value);
        EXPECT_EQ(value, QString::fromLatin1(letters[i]));
        real->getMaxRows(value);
        EXPECT_EQ(value, QStringLiteral("10"));
    }
    IDataSource* source = CTickerBase::DataSourceOf(ticker.m_pSource1);
    ASSERT_TRUE(source);
    EXPECT_EQ(QString::fromUtf16(static_cast<const char16_t*>(source->GetDSData(QStringLiteral("routing")))),
              QStringLiteral("99000900"));

    // A second load releases the first controls and makes them anew.
    ticker.LoadConfig(QStringLiteral("S"));
    EXPECT_TRUE(ticker.m_pSource1 && ticker.m_pOrder1 && ticker.m_pOrder2 && ticker.m_pOrder3);
}
