/*
 * Builds a working ladder for the tests and plays the part of the server towards it. The
 * constructor fills an SQLite file, then creates the window with a recording port in place before
 * the grid starts. A test hands in reference bytes through the deliver methods, which set the code
 * on the port and send the window message, and then reads the port's lists or the grid's markers.
 * The ladder owns the port, so the harness's pointer to it is good only while the ladder lives.
 */
#include "LadderHarness.h"

#include "BuildPaths.h"
#include "ExternalTool.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/ShowerBase.h"

#include <gtest/gtest.h>

namespace {

// AcntTbl and RaziZadiro as the terminal's master tables hold them; a code with an
// apostrophe and a product code 9999 among them.
const char* const kFixtureSql = R"(
CREATE TABLE AcntTbl (acct_no TEXT, acct_nm TEXT, acct_pswd TEXT);
INSERT INTO AcntTbl VALUES ('000123456701', 'Kim Lan', '1234');
INSERT INTO AcntTbl VALUES ('0001234567', 'Deriv Le', '5678');
INSERT INTO AcntTbl VALUES ('000123456780', 'Deriv Name', 'x');
INSERT INTO AcntTbl VALUES ('O''Neil01', 'Apostrophe', 'pw''q');
CREATE TABLE RaziZadiro (StockCode TEXT, ProductCode TEXT, MarketType TEXT);
INSERT INTO RaziZadiro VALUES ('VNM', '0001', '0');
INSERT INTO RaziZadiro VALUES ('HPG', '0001', '1');
INSERT INTO RaziZadiro VALUES ('OLD', '9999', '1');
INSERT INTO RaziZadiro VALUES ('A''B', '0001', '3');
)";

} // namespace

int RecordingPort::DoRequest(HWND, int, const char* trCode, const char* data, int length, const char* extra,
                             const char*)
{
    // The body is copied with its explicit length, so zero bytes inside it are kept and the
    // caller's buffer may go afterwards.
    requests.append({QString::fromLatin1(trCode), QByteArray(data, length),
                     extra ? QString::fromLatin1(extra) : QString()});
    // The result is the number of requests so far, 1 for the first, and so is positive and
    // different for each request.
    return int(requests.size());
}

void RecordingPort::DoRegister(HWND, const char* type, const char* key, int)
{
    calls << QStringLiteral("reg %1 %2").arg(QLatin1String(type), QLatin1String(key));
    // The call is already in the list when the hook runs, so the hook can look at it. The other
    // registration methods only record.
    if (onCall)
        onCall();
}

void RecordingPort::DoUnRegister(HWND, const char* type, const char* key, int)
{
    calls << QStringLiteral("unreg %1 %2").arg(QLatin1String(type), QLatin1String(key));
}

void RecordingPort::DoRegisterOrder(HWND, const char* type, const char* key, int)
{
    calls << QStringLiteral("regorder %1 %2").arg(QLatin1String(type), QLatin1String(key));
}

void RecordingPort::DoUnRegisterOrder(HWND, const char* type, const char* key, int)
{
    calls << QStringLiteral("unregorder %1 %2").arg(QLatin1String(type), QLatin1String(key));
}

LadderHarness::LadderHarness()
{
    const QString db = dir.filePath(QStringLiteral("master.db"));
    // The tables must exist before the application below is given the file. A failed run is
    // reported with EXPECT, since ASSERT cannot be used in a constructor.
    const ToolRun run = runExternalTool(QStringLiteral("sqlite3"), {db}, kFixtureSql);
    EXPECT_TRUE(run.ok()) << run.err.constData();
    app = std::make_unique<LadderApplication>(db);
    form.application = app.get();
    form.reply = [](int, const QString&) { return QStringLiteral("OK"); };
    host.resize(420, 640);
    LadderCreateInfo info;
    info.pFormCtrl = &form;
    ladder = std::make_unique<CLadderOrderCommon>(info);
    auto recorder = std::make_unique<RecordingPort>();
    // The plain pointer is taken before the move, after which the recorder is empty.
    port = recorder.get();
    ladder->SetDataPort(std::move(recorder));
    ladder->CreateLadder(&host, 0);
    ladder->setGeometry(0, 0, 420, 640);
    ladder->SetBoard(5);
    // The grid exists only after this call, so anything that works on the grid has to wait for it.
    ladder->InitLadder(0);
}

LadderHarness::~LadderHarness()
{
    // The ladder goes first, while the form, the host and the application it works with still
    // exist. The port pointer is dangling from here on.
    ladder.reset();
}

void LadderHarness::DeliverResponse(const QString& trCode, const QByteArray& bytes)
{
    // The code is set before the message is sent because the message carries only the address and
    // the size. SendMessage returns after the window has handled it, so a temporary byte array
    // lives long enough.
    port->rqTrCode = trCode;
    SendMessage(ladder->GetSafeHwnd(), 1028, WPARAM(bytes.constData()), LPARAM(bytes.size()));
}

void LadderHarness::DeliverReal(const QString& type, const QByteArray& bytes)
{
    port->rtType = type;
    SendMessage(ladder->GetSafeHwnd(), 1029, WPARAM(bytes.constData()), LPARAM(bytes.size()));
}

void LadderHarness::LoadStock()
{
    // The quote is requested before its snapshot is delivered, as in a real exchange, and these
    // requests and registrations stay in the port's lists. A test that counts its own must note
    // the size after this call.
    ladder->RequestQuote(QStringLiteral("VNM"), TRUE, QStringLiteral("0"), QStringLiteral("ST"));
    DeliverResponse(QStringLiteral("301010"), Reference("snap_stock"));
    ladder->SetAccount(QStringLiteral("000123456701"), FALSE);
}

QMap<QString, int> LadderHarness::Markers() const
{
    QMap<QString, int> out;
    // Without a grid, as after OnDestroy, the result is an empty map, the same as for a grid with
    // no own orders.
    const CInShowerMan* shower = Grid() ? Grid()->GetShowerMan() : nullptr;
    if (!shower)
        return out;
    QVector<SHWKEYANDTYPE> keys;
    shower->ListBySide(1, keys, 0);
    for (const SHWKEYANDTYPE& key : keys)
        if (const CShowerBase* marker = shower->FindMarker(key.m_strKey, 1))
            out.insert(key.m_strKey, marker->GetCounter(0));
    return out;
}

QByteArray LadderHarness::Reference(const char* name)
{
    // The script runs once per process, at the first call, and later calls share its result. An
    // unknown name fails the test and yields empty bytes.
    static const QMap<QByteArray, QByteArray> cases = [] {
        QByteArray error;
        auto result = runReferenceScript(SourceFile(QStringLiteral("ladder_records.py")), &error);
        EXPECT_FALSE(result.isEmpty()) << error.constData();
        return result;
    }();
    EXPECT_TRUE(cases.contains(name)) << name;
    return cases.value(name);
}
