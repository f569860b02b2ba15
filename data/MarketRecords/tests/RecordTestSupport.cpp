#include "RecordTestSupport.h"

#include "BuildPaths.h"
#include "ExternalTool.h"

#include "MarketRecords/RecordDecoders.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>
#include <functional>
#include <memory>

CallerReader::CallerReader(const QByteArray& record)
    : m_bytes(new char[size_t(kLead + record.size())])
{
    std::memset(m_bytes.get(), 'x', kLead);
    std::memcpy(m_bytes.get() + kLead, record.constData(), size_t(record.size()));
    m_reader.SetReadBuffer(m_bytes.get(), long(kLead + record.size()));
    m_reader.GetString(kLead);
}

namespace {

void AddOutputs(Decoded& d, int more, const QString& result, const CPacketData* next)
{
    d.members[QStringLiteral("@more")] = QString::number(more);
    d.members[QStringLiteral("@result")] = QString::fromLatin1(result.toUtf8().toHex());
    d.members[QStringLiteral("@next")] =
        next ? QString::fromLatin1(QByteArray(next->GetData(), int(next->GetLength())).toHex()) : QString();
    d.zero[QStringLiteral("@more")] = QStringLiteral("0");
    d.zero[QStringLiteral("@result")] = QString();
    d.zero[QStringLiteral("@next")] = QString();
}

// Whether the decoders below dump the members (the long prefix runs only need the flags).
bool g_dumpMembers = true;

template <class Record>
QByteArray Raw(const Record& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

template <class Record>
void DumpBoth(Decoded& d, const Record& record)
{
    d.raw = Raw(record);
    if (!g_dumpMembers)
        return;
    MemberDump members;
    Dump(members, QString(), record);
    d.members.insert(members.values);
    MemberDump zero;
    Dump(zero, QString(), Record{});
    d.zero.insert(zero.values);
}

template <class Record>
Decoded Single(bool (*parse)(Record*, const CPacketData&), const QByteArray& bytes)
{
    CallerReader caller(bytes);
    auto record = std::make_unique<Record>();
    Decoded d;
    d.whole = parse(record.get(), caller.reader());
    d.readerUnmoved = caller.unmoved();
    DumpBoth(d, *record);
    return d;
}

template <class Record>
Decoded OrderList(QString (*parse)(Record*, const CPacketData&, int*, CPacketData*, bool*), const QByteArray& bytes)
{
    CallerReader caller(bytes);
    auto record = std::make_unique<Record>();
    Decoded d;
    int more = -1;
    CPacketData next;
    const QString result = parse(record.get(), caller.reader(), &more, &next, &d.whole);
    d.readerUnmoved = caller.unmoved();
    DumpBoth(d, *record);
    AddOutputs(d, more, result, &next);
    return d;
}

Decoded ListA(const QByteArray& bytes)
{
    CallerReader caller(bytes);
    auto record = std::make_unique<dso_ListAOutput>();
    Decoded d;
    int more = -1;
    CPacketData next;
    d.whole = ParseListA(record.get(), caller.reader(), &more, &next);
    d.readerUnmoved = caller.unmoved();
    DumpBoth(d, *record);
    AddOutputs(d, more, QString(), &next);
    return d;
}

Decoded ListB(const QByteArray& bytes)
{
    CallerReader caller(bytes);
    auto record = std::make_unique<dso_ListBOutput>();
    Decoded d;
    int more = -1;
    const QString result = ParseListB(record.get(), caller.reader(), &more, &d.whole);
    d.readerUnmoved = caller.unmoved();
    DumpBoth(d, *record);
    AddOutputs(d, more, result, nullptr);
    return d;
}

using BoardParser = QString (*)(std::vector<BOARD_ITEM>*, const CPacketData&, int, const QString&, bool*);

Decoded Board(BoardParser parse, const QByteArray& bytes)
{
    CallerReader caller(bytes);
    std::vector<BOARD_ITEM> items;
    Decoded d;
    const QString result = parse(&items, caller.reader(), 1, QString(), &d.whole);
    d.readerUnmoved = caller.unmoved();
    for (const BOARD_ITEM& item : items)
        d.raw += Raw(item);
    for (size_t i = 0; g_dumpMembers && i < items.size(); ++i) {
        const QString at = QStringLiteral("row[%1].").arg(i);
        MemberDump members;
        Dump(members, at, items[i]);
        d.members.insert(members.values);
        MemberDump zero;
        Dump(zero, at, BOARD_ITEM{});
        d.zero.insert(zero.values);
    }
    AddOutputs(d, 0, result, nullptr);
    return d;
}

const QMap<QString, std::function<Decoded(const QByteArray&)>>& Decoders()
{
    static const QMap<QString, std::function<Decoded(const QByteArray&)>> decoders{
        {QStringLiteral("ParseSise17"), [](const QByteArray& b) { return Single(ParseSise17, b); }},
        {QStringLiteral("ParseSise40"), [](const QByteArray& b) { return Single(ParseSise40, b); }},
        {QStringLiteral("ParseSise25"), [](const QByteArray& b) { return Single(ParseSise25, b); }},
        {QStringLiteral("ParseSise18"), [](const QByteArray& b) { return Single(ParseSise18, b); }},
        {QStringLiteral("ParseSise18Short"), [](const QByteArray& b) { return Single(ParseSise18Short, b); }},
        {QStringLiteral("ParseSise41F"), [](const QByteArray& b) { return Single(ParseSise41F, b); }},
        {QStringLiteral("ParseSnap"), [](const QByteArray& b) { return Single(ParseSnap, b); }},
        {QStringLiteral("Parse301010"), [](const QByteArray& b) { return Single(Parse301010, b); }},
        {QStringLiteral("Parse360010"), [](const QByteArray& b) { return Single(Parse360010, b); }},
        {QStringLiteral("Parse602041"), [](const QByteArray& b) { return OrderList(Parse602041, b); }},
        {QStringLiteral("Parse660020"), [](const QByteArray& b) { return OrderList(Parse660020, b); }},
        {QStringLiteral("ParseListA"), ListA},
        {QStringLiteral("ParseListB"), ListB},
        {QStringLiteral("ParseBoard1"), [](const QByteArray& b) { return Board(ParseBoard1, b); }},
        {QStringLiteral("ParseBoard2"), [](const QByteArray& b) { return Board(ParseBoard2, b); }},
        {QStringLiteral("ParseBoard3"), [](const QByteArray& b) { return Board(ParseBoard3, b); }},
        {QStringLiteral("ParseBoard4"), [](const QByteArray& b) { return Board(ParseBoard4, b); }},
    };
    return decoders;
}

} // namespace

Decoded DecodeWith(const QString& decoder, const QByteArray& record, bool members)
{
    g_dumpMembers = members;
    Decoded d = Decoders().value(decoder)(record);
    g_dumpMembers = true;
    return d;
}

QStringList DecoderNames()
{
    return Decoders().keys();
}

const QMap<QString, RecordFixture>& RecordFixtures()
{
    static const QMap<QString, RecordFixture> fixtures = [] {
        QMap<QString, RecordFixture> result;
        const ToolRun run =
            runExternalTool(QStringLiteral("python3"), {SourceFile(QStringLiteral("record_fixtures.py"))});
        if (!run.ok()) {
            qWarning("record_fixtures.py failed: %s", run.err.constData());
            return result;
        }
        const QJsonObject all = QJsonDocument::fromJson(run.out).object();
        for (auto it = all.begin(); it != all.end(); ++it) {
            const QJsonObject entry = it.value().toObject();
            RecordFixture fixture;
            fixture.decoder = entry.value(QLatin1String("decoder")).toString();
            fixture.bytes = QByteArray::fromHex(entry.value(QLatin1String("bytes")).toString().toLatin1());
            const QJsonObject expect = entry.value(QLatin1String("expect")).toObject();
            for (auto e = expect.begin(); e != expect.end(); ++e)
                fixture.expect[e.key()] = e.value().toString();
            result[it.key()] = fixture;
        }
        return result;
    }();
    return fixtures;
}
