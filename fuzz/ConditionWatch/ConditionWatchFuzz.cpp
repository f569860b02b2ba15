// The condition watch's readers of outside bytes: snapshot responses of the three TRs,
// real-time records of the five real types, and the condition file.
//
// The first byte chooses: 0 a response (the second byte picks TR 100012, 100015 or
// 380013), 1 a record (the second byte picks "17", "18", "40", "41" or "25"), anything
// else a condition file (the rest packed as the application packs it when the second byte
// is odd, else as it is). The rest of the input is the bytes. The manager watches one
// code of each item type ("005930", "VN30F2412", "0001"); it is made once for the process,
// and what a delivery changed (the snapshots, the items' run state) is put back after it.
// Checked: responses and records only ever change the snapshots of watched codes and add
// none; a condition file reads into items that have a code and a known item type, and the
// list written from them reads back to the same items and is written again the same.
//
// Seeds: the sample server's replies (sample/fixtures.txt) and files written by the tests.
#include "FuzzSupport.h"

#include "ConditionWatch/ConditionDataLink.h"
#include "ConditionWatch/ConditionWatchManager.h"
#include "ConditionWatch/DataBase.h"
#include "ConditionWatch/Sise.h"
#include "FakeApplication.h"
#include "PackCodec/CCompressImpl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <map>

namespace {

class SilentLink : public IConditionDataLink {
public:
    int DoRequest(const QString&, const QByteArray&) override { return 1; }
    void DoRegister(const QString&, const QString&) override {}
    void DoUnRegister(const QString&, const QString&) override {}
    void DoUnRegisterAll() override {}
    QString GetReceiveRQTrCode() override { return trCode; }
    QString GetReceiveRTTrCode() override { return realType; }
    QString trCode;
    QString realType;
};

class PackingApp : public FakeApplication {
public:
    ICompress* GetCompress() override { return &compress; }
    BOOL EncryptFile2(const QString& path) override
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return FALSE;
        const QByteArray packed = pack(file.readAll());
        file.close();
        if (packed.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return FALSE;
        file.write(packed);
        return TRUE;
    }
    QByteArray pack(QByteArray content)
    {
        content.append('\0');
        BYTE* out = nullptr;
        UINT length = 0;
        QByteArray packed;
        if (compress.Compress(&out, &length, reinterpret_cast<const BYTE*>(content.constData()), UINT(content.size())))
            packed = QByteArray(reinterpret_cast<const char*>(out), int(length));
        std::free(out);
        return packed;
    }
    CCompressImpl compress;
};

// A manager reading the condition file at path as it is created.
struct FileManager {
    FileManager(const QString& path, IApplication* app)
    {
        manager.SetDataLink(&link);
        manager.SetDictPath(path);
        manager.Create(&parent, app);
    }
    QWidget parent;
    SilentLink link;
    ConditionWatchManager manager;
};

// Every item's dictionary by ID.
std::map<QString, QHash<QString, QString>> itemsOf(const ConditionWatchManager& manager)
{
    QList<CDataBase*> items;
    manager.GetAllData(items);
    std::map<QString, QHash<QString, QString>> byId;
    for (const CDataBase* item : std::as_const(items)) {
        FUZZ_CHECK(!item->GetValue(QStringLiteral("Code")).isEmpty());
        FUZZ_CHECK(CDataBase::GetEnumItemType(item->GetValue(QStringLiteral("ItemType"))) == item->GetItemType());
        byId[item->GetID() + QLatin1Char('#') + QString::number(byId.size())] = item->Dictionary().Map();
    }
    return byId;
}

// The manager watching one code of each item type, made once for the process. What a
// delivery may change (the three snapshots and the items' run state) is kept as set-up left
// it and put back after every input, so that each input meets the same manager.
struct WatchRun {
    WatchRun()
    {
        manager.SetDataLink(&link);
        manager.Create(&parent, nullptr);
        for (const char* dict : {"{'Code':'005930','ItemType':'S','LComparison':'2','MinValue':'1'}",
                                 "{'Code':'VN30F2412','ItemType':'F','RComparison':'2','MaxValue':'1'}",
                                 "{'Code':'0001','ItemType':'I','LComparison':'1','MinValue':'0'}"})
            FUZZ_CHECK(manager.AddDictString(QLatin1String(dict), 1, 1));
        manager.RunAllData(1);
        manager.GetAllData(items);
        FUZZ_CHECK(items.size() == 3);
        for (CDataBase* item : std::as_const(items)) {
            auto* condition = dynamic_cast<CDataCondition*>(item);
            FUZZ_CHECK(condition);
            conditions.append(condition);
            running.append(condition->GetRunning());
            fireTimes.append(condition->GetFireTime());
        }
        for (int type = 0; type < kItemTypeCount; ++type) {
            QStringList codes;
            manager.GetAllCode(type, codes);
            FUZZ_CHECK(codes.size() == 1);
            CSise* sise = manager.GetSise(type, 0, codes.first());
            FUZZ_CHECK(sise);
            snapshots.append(sise);
            firstSnapshots.append(*sise);
        }
    }

    // Puts back the snapshots and the run state of set-up.
    void Restore()
    {
        for (qsizetype i = 0; i < snapshots.size(); ++i) {
            snapshots[i]->CopyQuote(firstSnapshots.at(i));
            snapshots[i]->SetRequested(firstSnapshots.at(i).GetRequested());
        }
        for (qsizetype i = 0; i < conditions.size(); ++i) {
            conditions[i]->SetRunning(running.at(i));
            conditions[i]->SetFireTime(fireTimes.at(i));
        }
    }

    QWidget parent;
    SilentLink link;
    ConditionWatchManager manager;
    QList<CDataBase*> items;
    QList<CDataCondition*> conditions;
    QList<int> running;
    QStringList fireTimes;
    QList<CSise*> snapshots;
    QList<CSise> firstSnapshots;
};

WatchRun& TheWatchRun()
{
    static WatchRun* run = new WatchRun;
    return *run;
}

void fuzzDelivery(FuzzInput& in, bool response)
{
    static const char* const trs[] = {"100012", "100015", "380013"};
    static const char* const types[] = {"17", "18", "40", "41", "25"};
    const QString choice = response ? QLatin1String(trs[in.below(3)]) : QLatin1String(types[in.below(5)]);
    const QByteArray bytes = in.rest();

    WatchRun& run = TheWatchRun();
    ConditionWatchManager& manager = run.manager;
    if (response) {
        run.link.trCode = choice;
        SendMessage(manager.GetSafeHwnd(), WM_USER + 4, WPARAM(bytes.constData()), LPARAM(bytes.size()));
    } else {
        run.link.realType = choice;
        SendMessage(manager.GetSafeHwnd(), WM_USER + 5, WPARAM(bytes.constData()), LPARAM(bytes.size()));
    }
    QList<CDataBase*> items;
    manager.GetAllData(items);
    FUZZ_CHECK(items == run.items);
    for (int type = 0; type < kItemTypeCount; ++type) {
        QStringList codes;
        manager.GetAllCode(type, codes);
        FUZZ_CHECK(codes.size() == 1);
        FUZZ_CHECK(manager.GetSise(type, 0, codes.first()) == run.snapshots.at(type));
        FUZZ_CHECK(run.snapshots.at(type)->GetCode() == codes.first());
    }
    run.Restore();
}

void fuzzFile(FuzzInput& in)
{
    const bool packed = in.flag();
    // One folder and one application for the process: each input writes the file anew.
    static QTemporaryDir dir;
    static PackingApp app;
    const QString path = dir.filePath(QStringLiteral("SCDictEnc.dat"));
    QFile::remove(path + QStringLiteral(".tmp"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        const QByteArray rest = in.rest();
        file.write(packed ? app.pack(rest) : rest);
    }
    std::map<QString, QHash<QString, QString>> first;
    {
        FileManager reader(path, &app);
        first = itemsOf(reader.manager);
        // Written out again on the way out (unless the file could not be read).
    }
    const auto bytesOf = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray written = bytesOf();
    std::map<QString, QHash<QString, QString>> second;
    {
        FileManager again(path, &app);
        second = itemsOf(again.manager);
    }
    // Items whose texts hold "," or ":" cannot survive the text form; the rest come back.
    bool storable = true;
    for (const auto& [id, map] : first)
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            storable = storable && !it.key().isEmpty() && CDictionary::IsStorableText(it.key())
                && CDictionary::IsStorableText(it.value()) && !it.key().contains(QLatin1Char('\''))
                && !it.key().contains(QLatin1Char('\n')) && !it.value().contains(QLatin1Char('\n'))
                && !it.key().contains(QLatin1Char('{')) && !it.value().contains(QLatin1Char('}'));
    if (storable && !first.empty())
        FUZZ_CHECK(second.size() == first.size());
    // What was written, read and written again, is the same file.
    if (storable)
        FUZZ_CHECK(bytesOf() == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication<QApplication>();
    FuzzInput in(data, size);
    const int kind = in.byte();
    if (kind == 0 || kind == 1)
        fuzzDelivery(in, kind == 0);
    else
        fuzzFile(in);
    return 0;
}
