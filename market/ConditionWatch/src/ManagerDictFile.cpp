// The condition file: a 4-byte header (0xFEFF, little-endian) and one dictionary text per
// condition item, in UTF-16LE, each line ending in a line feed; packed as a whole by the
// application's file compression. It is expanded in memory when read, and packed in memory
// and written whole beside the old one, which it replaces only once it is on the disk: a
// failed write or a crash never leaves a half-written list behind.
#include "ConditionWatch/ConditionWatchManager.h"

#include "ConditionWatch/DataBase.h"
#include "LogService/Log.h"
#include "PackCodec/ICompress.h"
#include "RuntimeInterfaces/IApplication.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace {

const QByteArray kDictHeader("\xFF\xFE\x00\x00", 4);

// The packed form of the plain bytes, as the application packs a file: the bytes and one
// zero byte after them. A null array when they could not be packed.
QByteArray packInMemory(IApplication* app, const QByteArray& plain)
{
    ICompress* compress = app ? app->GetCompress() : nullptr;
    if (!compress)
        return {};
    const QByteArray content = plain + '\0';
    BYTE* packed = nullptr;
    UINT length = 0;
    QByteArray result;
    if (compress->Compress(&packed, &length, reinterpret_cast<const BYTE*>(content.constData()), UINT(content.size()))
        && packed)
        result = QByteArray(reinterpret_cast<const char*>(packed), qsizetype(length));
    std::free(packed);
    return result;
}

// The plain form of a packed file; a null array when the bytes are not packed.
QByteArray expandInMemory(IApplication* app, const QByteArray& packed)
{
    ICompress* compress = app ? app->GetCompress() : nullptr;
    if (!compress || packed.isEmpty())
        return {};
    BYTE* plain = nullptr;
    UINT length = 0;
    QByteArray result;
    if (compress->Decompress(&plain, &length, reinterpret_cast<const BYTE*>(packed.constData()),
                             UINT(packed.size()))
        && plain) {
        // Packing added one zero byte after the content.
        if (length > 0 && plain[length - 1] == 0)
            --length;
        result = QByteArray(reinterpret_cast<const char*>(plain), int(length));
    }
    std::free(plain);
    return result;
}

} // namespace

QByteArray ConditionWatchManager::EncodeDict() const
{
    QList<CDataBase*> items;
    GetData(typeItemAll, typeControlCondition, QString(), items);
    if (items.isEmpty())
        return {};
    QString text;
    for (const CDataBase* item : std::as_const(items))
        text += item->Dictionary().ToString() + QLatin1Char('\n');
    QByteArray bytes = kDictHeader;
    for (const QChar unit : std::as_const(text)) {
        const ushort code = unit.unicode();
        bytes.append(char(code & 0xFF));
        bytes.append(char(code >> 8));
    }
    return bytes;
}

void ConditionWatchManager::DecodeDict(const QByteArray& plain)
{
    // The header's value is not checked.
    if (plain.size() <= kDictHeader.size())
        return;
    QString text;
    text.reserve((plain.size() - kDictHeader.size()) / 2);
    for (qsizetype at = kDictHeader.size(); at + 1 < plain.size(); at += 2)
        text.append(QChar(ushort(uchar(plain[at]) | (uchar(plain[at + 1]) << 8))));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        CDictionary dict;
        dict.FromString(line);
        auto* item = new CDataCondition(CDataBase::GetEnumItemType(dict.Lookup(QStringLiteral("ItemType"))),
                                        typeControlCondition);
        item->SetCSManager(this);
        item->UpdateDataFromDict(&dict);
        // Lines without code or with an unknown item type are not stored.
        if (!AddData(item, 0, 0))
            delete item;
    }
}

void ConditionWatchManager::ReadDict()
{
    m_nLoaded = 0;
    if (!m_strDictPath.isEmpty()) {
        const QString path = ResolvePath(m_strDictPath);
        QFile file(path);
        if (!file.exists()) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            WriteFileAtomically(path, QByteArray());
        } else if (file.open(QIODevice::ReadOnly)) {
            const QByteArray stored = file.readAll();
            file.close();
            QByteArray plain = expandInMemory(m_pApp, stored);
            // A list written without the compression (no application object) reads as it is.
            if (plain.isNull() && stored.startsWith(kDictHeader))
                plain = stored;
            if (plain.isNull() && !stored.isEmpty()) {
                m_bKeepUnreadFile = true;
                CLog::SetInfo(__LINE__, "ConditionWatchManager", 4);
                CLog::Log("The condition file %s cannot be read; it is left as it is", path);
            }
            DecodeDict(plain);
        }
    }
    QList<CDataBase*> items;
    GetAllData(items);
    m_nSeq = GetMaxSeq(items);
    for (int itemType = 0; itemType < kItemTypeCount; ++itemType) {
        QStringList codes;
        GetAllCode(itemType, codes);
        if (!codes.isEmpty())
            SendData(itemType, codes);
    }
    m_nLoaded = 1;
}

void ConditionWatchManager::WriteDict()
{
    if (!m_nLoaded || m_strDictPath.isEmpty())
        return;
    m_bKeepUnreadFile = false;
    const QString path = ResolvePath(m_strDictPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray plain = EncodeDict();
    // An empty list stays an empty, unpacked file; a list without the compression (no
    // application object) is written plain.
    QByteArray stored = plain;
    bool ok = true;
    if (!plain.isEmpty() && m_pApp) {
        stored = packInMemory(m_pApp, plain);
        ok = !stored.isNull();
    }
    QString error;
    if (ok)
        ok = WriteFileAtomically(path, stored, &error);
    if (!ok) {
        CLog::SetInfo(__LINE__, "ConditionWatchManager", 4);
        CLog::Log("The condition file %s could not be written (%s); the previous one is kept", path, error);
    }
}
