#include "DerivFixtures.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

// Nothing is answered from here. The result is 1 for any request, and a test that wants a response
// delivers it itself after setting rqTrCode. The owner window is not recorded.
int RecordingDataLink::DoRequest(HWND, int channel, const QString& trCode, const QByteArray& body)
{
    calls.append({QStringLiteral("request"), channel, trCode, body, 0});
    return 1;
}

// Registrations share the Call record with requests: the real-time type goes into trCode and the
// code into body, with channel left at 0.
void RecordingDataLink::DoRegister(HWND, const QByteArray& realType, const QByteArray& code, int flag)
{
    calls.append({QStringLiteral("register"), 0, QString::fromLatin1(realType), code, flag});
}

void RecordingDataLink::DoUnRegister(HWND, const QByteArray& realType, const QByteArray& code, int flag)
{
    calls.append({QStringLiteral("unregister"), 0, QString::fromLatin1(realType), code, flag});
}

QList<RecordingDataLink::Call> RecordingDataLink::Requests() const
{
    QList<Call> out;
    for (const Call& call : calls) {
        if (call.what == QLatin1String("request"))
            out << call;
    }
    return out;
}

// Gives the entries of one sort in call order. A type KA with code 101 becomes "KA:101", and the
// flag is left out; only a closing call shows it, so flag 1 gives "end:1".
QStringList RecordingDataLink::Registrations(const QString& what) const
{
    QStringList out;
    for (const Call& call : calls) {
        if (call.what != what)
            continue;
        // Both parts must be empty for a closing call; a type with an empty code is still listed
        // as "KA:".
        if (call.trCode.isEmpty() && call.body.isEmpty())
            out << QStringLiteral("end:%1").arg(call.flag);
        else
            out << call.trCode + QLatin1Char(':') + QString::fromLatin1(call.body);
    }
    return out;
}

// The rows cover lookup edge cases: an account number containing a quote, one series with day and
// night rows, and strikes stored as text, where 1000 sorts before 245. The recursive insert counts
// from 1 to 12 and yields KR4901 to KR4912.
MasterDatabase::MasterDatabase()
{
    // The tables as the sample installation creates them, and rows the tests look up.
    const QString sql = QStringLiteral(
        "CREATE TABLE AcntTbl(acct_no TEXT PRIMARY KEY, acct_nm TEXT, nick_nm TEXT, group_nm TEXT,"
        " acnt_heg_sect TEXT, acct_pswd TEXT);"
        "INSERT INTO AcntTbl VALUES('0001-1234567','김민수','','','0','pw1');"
        "INSERT INTO AcntTbl VALUES('O''Neil-01','오닐 박','','','1','pw2');"
        "INSERT INTO AcntTbl VALUES('0009-9999999','헤지 계좌','','','2','pw3');"
        "CREATE TABLE series(series TEXT, cme_tp TEXT, real_code TEXT, kospi_key TEXT, p_dec TEXT,"
        " under_name TEXT, fo_tp TEXT, strike_p TEXT, exp_ym TEXT, PRIMARY KEY(series, cme_tp));"
        "INSERT INTO series VALUES('KR4101','day','K4101D','101','2','코스피200','F','','202503');"
        "INSERT INTO series VALUES('KR4101','night','K4101N','1N','2','코스피200','F','','202503');"
        "INSERT INTO series VALUES('KR4101W6ABCDEF','day','K41XX','7','2','코스피200 미니','F','','202506');"
        "INSERT INTO series VALUES('KR4102','day','K4102D','101','2','코스피200','F','','202506');"
        "INSERT INTO series VALUES('2KR41C250','day','O2C250D','201','2','코스피200','O','250','20250313');"
        "INSERT INTO series VALUES('2KR41C245','day','O2C245D','201','2','코스피200','O','245','20250313');"
        "INSERT INTO series VALUES('2KR41C255','day','O2C255D','201','2','코스피200','O','255','20250313');"
        "INSERT INTO series VALUES('2KR41C1000','day','O2C1000D','201','0','코스피200','O','1000','20250313');"
        "INSERT INTO series VALUES('2KR42C250','day','O2X250D','201','2','코스피200','O','250','20250613');"
        // Twelve futures of one underlying, for the request of a full list.
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)"
        " INSERT INTO series SELECT printf('KR49%02d', i), 'day', printf('K49%02dD', i), '105', '2', '달러',"
        " 'F', '', '202503' FROM n;"
        "CREATE TABLE FUCODE(code TEXT, NAME TEXT, ExchName TEXT, VenderCode TEXT, pind TEXT, tsiz TEXT,"
        " yymm TEXT, sect TEXT, lmon TEXT, comd TEXT);"
        "INSERT INTO FUCODE VALUES('ESH5','E-mini S&P 500 선물','EUREX','FE','2','25','202503','IDX','1','ES');"
        "CREATE TABLE OPCODE(code TEXT, strk TEXT, pind TEXT, ExchName TEXT, VenderCode TEXT, comd TEXT,"
        " trdf TEXT, basecomd TEXT, yymm TEXT, otyp TEXT);"
        "INSERT INTO OPCODE VALUES('OESH5C5000','5000','2','CBOEX','OESC5000','OES','0','ES','202503','C');");
    // Without a temporary directory ok() stays false and app() stays null, so a test has to check
    // ok() before it uses the database.
    if (!m_dir.isValid())
        return;
    const ToolRun run = runExternalTool(QStringLiteral("sqlite3"), {path(), sql});
    // A fatal assertion cannot be used in a constructor because it returns a value-less result
    // from the function, so the failure is recorded here and also kept in m_ok.
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    m_ok = run.ok();
    m_app = std::make_unique<SqliteFileApplication>(path());
}

QByteArray DomesticListResponse(const QByteArray& reference, const QList<ListRecord>& records,
                                const QByteArray& countText)
{
    // The body gets its full size in blanks first, so fields that are not written stay blank. Each
    // field must fit its slot, since put does not cut: a code has 12 bytes before the real-time
    // code starts.
    QByteArray body(23 + 452 * records.size(), ' ');
    const auto put = [&body](int offset, const QByteArray& text) { body.replace(offset, text.size(), text); };
    // Two records give "0002". A given countText is written unchanged instead, which lets a test
    // send a count that disagrees with the records.
    put(0, countText.isEmpty() ? QByteArray::number(records.size()).rightJustified(4, '0') : countText);
    put(4, reference);
    for (qsizetype i = 0; i < records.size(); ++i) {
        // The second record starts at 23 + 452 = 475, which puts its price at 532.
        const int at = 23 + 452 * int(i);
        put(at, records[i].code);
        put(at + 12, records[i].realCode);
        put(at + 57, records[i].price);
        put(at + 66, records[i].change);
    }
    return body;
}
