#pragma once

#include "platform/Export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The release record: one signed file over a whole release, beside the group tables.
//
// It binds the group tables that make up one release (each with its size and SHA-256) and
// every file those tables let the updater fetch (its stored size and SHA-256, checked
// before it is unpacked, and its installed size and SHA-256), under a release number that
// only goes up and an expiry time. The updater takes a record only when its number is
// higher than that of the release it installed last (the same number only for the same
// record), before its expiry, and signed by a release key in force; a table or a file that
// is not what the record says refuses the whole release. So neither an older release, nor
// tables of two releases, nor a release a server keeps serving past its expiry passes.
//
// "ReleaseRecord.txt", UTF-8 lines ending in "\n", in this order:
//   KAVRA RELEASE RECORD 1
//   release <n>                        from 1
//   expires <yyyy-MM-ddTHH:mm:ssZ>     UTC
//   table <name> <size> <sha256>       one per group table of the release, in group order
//   file <table> <crc> <size> <sha256> <installed size> <installed sha256> <place>
// A file line per row whose CRC text is not "0": its table, the row's CRC text, the stored
// file (as on the server), the installed file (a ".bz" row's unpacked content) and the row's
// place (ReleaseManifestPlace: PATH with "/" between folders, "/", NAME), in the order of the
// tables and then of the places. Digests are 64 lower-case hexadecimal digits.
// "ReleaseRecord.txt.sig" holds a release key's signature of "KAVRA RELEASE RECORD
// SIGNATURE 1\n" followed by the record's bytes.

struct CReleaseTableEntry {
    QString name;
    qint64 size = 0;
    QByteArray sha256;

    bool operator==(const CReleaseTableEntry&) const = default;
};

struct CReleaseFileEntry {
    QString table;
    QString place;
    QString crc;
    qint64 size = 0;
    QByteArray sha256;
    qint64 installedSize = 0;
    QByteArray installedSha256;

    bool operator==(const CReleaseFileEntry&) const = default;
};

struct KAVRA_EXPORT CReleaseRecord {
    quint64 release = 0;
    QDateTime expires; // UTC, whole seconds
    QList<CReleaseTableEntry> tables;
    QList<CReleaseFileEntry> files;

    const CReleaseTableEntry* Table(const QString& name) const;
    const CReleaseFileEntry* File(const QString& table, const QString& place) const;
    bool operator==(const CReleaseRecord&) const = default;
};

KAVRA_EXPORT QString ReleaseRecordName();

// The record's bytes: tables in group order, files by table and place.
KAVRA_EXPORT QByteArray WriteReleaseRecord(const CReleaseRecord& record);
// Nothing, with the reason, for bytes that are no record as WriteReleaseRecord writes it.
KAVRA_EXPORT std::optional<CReleaseRecord> ReadReleaseRecord(QByteArrayView bytes, QString* error = nullptr);

// The signed message of a record's bytes.
KAVRA_EXPORT QByteArray ReleaseRecordMessage(QByteArrayView record);
