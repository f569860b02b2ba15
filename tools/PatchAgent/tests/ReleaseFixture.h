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
#include "ReleaseTables/ReleaseSignature.h"
#include "ReleaseTables/VersionTable.h"

#include <zlib.h>

// A release on a server folder as the builder uploads it (the six tables at the top with
// their manifests and signatures, each file at its row's path) and an installation folder
// beside it that holds the release key's public half. The key pair is made by openssl.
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

    QString Server() const { return m_dir.filePath(QStringLiteral("server")); }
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
        AddRow(group, {stored, path, QStringLiteral("0"), crc.isEmpty() ? Crc(bytes) : crc, {}});
        const QString plain = m_dir.filePath(QStringLiteral("plain"));
        Write(plain, bytes);
        m_digests[group].insert(ReleaseManifestPlace(path.toLower(), stored), Sha256HexOfFile(plain));
    }
    void AddRow(const QString& group, const CVersionRow& row) { m_rows[group].append(row); }

    // Writes the six tables for the version, each signed with the fixture's key.
    void Publish(const QString& version = QStringLiteral("2026121901"))
    {
        for (const QString& group : ReleaseGroupTables()) {
            WriteVersionTable(Server() + QLatin1Char('/') + group, version, m_rows.value(group), false);
            WriteReleaseSignature(Server(), group, m_digests.value(group), PrivateKey());
        }
    }

    QTemporaryDir m_dir;
    QMap<QString, QList<CVersionRow>> m_rows;
    QMap<QString, ReleaseDigests> m_digests;
};
