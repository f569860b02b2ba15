#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "ExternalTool.h"
#include "PackCodec/CCompressImpl.h"
#include "ReleaseTables/ReleaseGroups.h"
#include "ReleaseTables/ReleaseRecord.h"
#include "ReleaseTables/ReleaseSignature.h"
#include "ReleaseTables/ReleaseTrust.h"
#include "ReleaseTables/VersionTable.h"

#include <QDateTime>

#include <zlib.h>

// A release on a server folder as the builder uploads it (the six tables at the top with
// their manifests and signatures, the release record over them, each file at its row's
// path) and an installation folder beside it that holds the release key's public half. The
// key pair is made by openssl.
class ReleaseFixture {
public:
    ReleaseFixture()
    {
        QDir().mkpath(Server());
        for (const char* folder : {"Bin10", "Data", "Request", "image"})
            QDir().mkpath(Install() + QLatin1Char('/') + QLatin1String(folder));
        MakeKeyPair(PrivateKey(), Install() + QStringLiteral("/Data/ReleaseKey.pem"));
    }

    // A new Ed25519 key pair in two PEM files.
    static void MakeKeyPair(const QString& privateKey, const QString& publicKey)
    {
        runExternalTool(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                    QStringLiteral("ed25519"), QStringLiteral("-out"), privateKey});
        runExternalTool(QStringLiteral("openssl"),
                        {QStringLiteral("pkey"), QStringLiteral("-in"), privateKey, QStringLiteral("-pubout"),
                         QStringLiteral("-out"), publicKey});
    }

    // The installation takes the keys of a root's key list instead of its one key: the
    // fixture's key is the list's release key in force (serial 1, on the server); the
    // installation holds the root's public half alone.
    void UseRootKey()
    {
        MakeKeyPair(RootKey(), Install() + QStringLiteral("/Data/ReleaseRoot.pem"));
        QFile::remove(Install() + QStringLiteral("/Data/ReleaseKey.pem"));
        MakeKeyPair(PrivateKey(), m_dir.filePath(QStringLiteral("release-public.pem")));
        PublishKeyList(1, {m_dir.filePath(QStringLiteral("release-public.pem"))}, {});
    }
    // The root's key list on the server.
    void PublishKeyList(quint64 serial, const QStringList& inForce, const QStringList& revoked)
    {
        CReleaseKeyList list{serial, {}, {}};
        for (const QString& key : inForce)
            list.inForce << PublicKeyIdOfFile(key);
        for (const QString& key : revoked)
            list.revoked << PublicKeyIdOfFile(key);
        const QByteArray bytes = WriteReleaseKeyList(list);
        Write(Server() + QLatin1Char('/') + ReleaseKeyListName(), bytes);
        Write(Server() + QLatin1Char('/') + ReleaseSignatureName(ReleaseKeyListName()),
              SignReleaseKeyList(RootKey(), {}, bytes).value_or(QByteArray()));
    }

    QString Server() const { return m_dir.filePath(QStringLiteral("server")); }
    QString RootKey() const { return m_dir.filePath(QStringLiteral("root-private.pem")); }
    QString Install() const { return m_dir.filePath(QStringLiteral("install")); }
    QString PrivateKey() const { return m_dir.filePath(QStringLiteral("release-private.pem")); }

    static QString Crc(const QByteArray& bytes)
    {
        return CrcText(quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()),
                                     uInt(bytes.size()))));
    }

    static bool Write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // A file of a group: stored packed (".bz" added to the name) unless it is .xml; the
    // row carries crc when given, else the content's CRC.
    void AddFile(const QString& group, const QString& path, const QString& name, const QByteArray& bytes,
                 const QString& crc = {})
    {
        const bool packed = !name.endsWith(QLatin1String(".xml"));
        const QString stored = packed ? name + QStringLiteral(".bz") : name;
        const QString place = Server() + QLatin1Char('/') + path.toLower().replace(QLatin1Char('\\'), QLatin1Char('/'))
                              + QLatin1Char('/') + stored;
        if (packed) {
            const QString plain = m_dir.filePath(QStringLiteral("plain"));
            Write(plain, bytes);
            QDir().mkpath(QFileInfo(place).path());
            CCompressImpl compress;
            compress.CompressGZFile(QFile::encodeName(place).constData(), QFile::encodeName(plain).constData());
        } else {
            Write(place, bytes);
        }
        const QString rowCrc = crc.isEmpty() ? Crc(bytes) : crc;
        AddRow(group, {stored, path, QStringLiteral("0"), rowCrc, {}});
        const QString plain = m_dir.filePath(QStringLiteral("plain"));
        Write(plain, bytes);
        const QString manifestPlace = ReleaseManifestPlace(path.toLower(), stored);
        m_digests[group].insert(manifestPlace, Sha256HexOfFile(plain));
        if (rowCrc != QLatin1String("0"))
            m_files.append({group, manifestPlace, rowCrc, place, bytes});
    }
    void AddRow(const QString& group, const CVersionRow& row) { m_rows[group].append(row); }
    // A packed file stored on the server as it is given (".bz" added to its name), which the
    // row and the record say installs as `installed`.
    void AddStoredFile(const QString& group, const QString& path, const QString& name, const QByteArray& stored,
                       const QByteArray& installed)
    {
        const QString storedName = name + QStringLiteral(".bz");
        const QString place = Server() + QLatin1Char('/') + path.toLower().replace(QLatin1Char('\\'), QLatin1Char('/'))
                              + QLatin1Char('/') + storedName;
        Write(place, stored);
        AddRow(group, {storedName, path, QStringLiteral("0"), Crc(installed), {}});
        m_files.append({group, ReleaseManifestPlace(path.toLower(), storedName), Crc(installed), place, installed});
    }

    // Writes the six tables for the version, each signed with the fixture's key, and the
    // release record over them and their files as they lie on the server now.
    void Publish(const QString& version = QStringLiteral("2026121901"), quint64 release = 1)
    {
        for (const QString& group : ReleaseGroupTables()) {
            WriteVersionTable(Server() + QLatin1Char('/') + group, version, m_rows.value(group), false);
            WriteReleaseSignature(Server(), group, m_digests.value(group), PrivateKey());
        }
        PublishRecord(release);
    }

    // The release record of what the server holds, signed with the key, expiring then.
    void PublishRecord(quint64 release, const QDateTime& expires = QDateTime::currentDateTimeUtc().addDays(30),
                       const QString& key = {})
    {
        CReleaseRecord record;
        record.release = release;
        record.expires = QDateTime::fromSecsSinceEpoch(expires.toSecsSinceEpoch(), Qt::UTC);
        for (const QString& group : ReleaseGroupTables()) {
            const QByteArray table = Read(Server() + QLatin1Char('/') + group);
            record.tables.append({group, table.size(), Sha256HexOfBytes(table)});
        }
        for (const FileOnServer& file : m_files) {
            const QByteArray stored = Read(file.stored);
            record.files.append({file.group, file.place, file.crc, stored.size(), Sha256HexOfBytes(stored),
                                 file.installed.size(), Sha256HexOfBytes(file.installed)});
        }
        const QByteArray bytes = WriteReleaseRecord(record);
        Write(Server() + QLatin1Char('/') + ReleaseRecordName(), bytes);
        Write(Server() + QLatin1Char('/') + ReleaseSignatureName(ReleaseRecordName()),
              SignReleaseRecord(key.isEmpty() ? PrivateKey() : key, {}, bytes).value_or(QByteArray()));
    }

    // A file a row names, as the record lists it.
    struct FileOnServer {
        QString group;
        QString place;
        QString crc;
        QString stored;       // its path on the server
        QByteArray installed; // what it installs
    };

    QTemporaryDir m_dir;
    QMap<QString, QList<CVersionRow>> m_rows;
    QMap<QString, ReleaseDigests> m_digests;
    QList<FileOnServer> m_files;
};
