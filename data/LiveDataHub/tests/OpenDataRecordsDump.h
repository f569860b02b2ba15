#pragma once

#include "LiveDataHub/OpenDataRecords.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstddef>

// Every field of a decoded structure by name, in the forms open_data_records.py writes its
// expectations: texts as the hex of the whole field, characters and integers as decimal
// numbers, floats and doubles as the hex of their big-endian IEEE bits.
class FieldDump {
public:
    QMap<QString, QString> values;

    template <std::size_t N>
    void add(const QString& name, const char (&text)[N])
    {
        values[name] = QString::fromLatin1(QByteArray(text, qsizetype(N)).toHex());
    }
    template <class T, std::size_t N>
    void add(const QString& name, const T (&items)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            add(QStringLiteral("%1[%2]").arg(name).arg(i), items[i]);
    }
    void add(const QString& name, WCHAR value) { values[name] = QString::number(value); }
    void add(const QString& name, char value) { values[name] = QString::number(int(value)); }
    void add(const QString& name, LONG value) { values[name] = QString::number(value); }
    void add(const QString& name, ULONG value) { values[name] = QString::number(value); }
    void add(const QString& name, WORD value) { values[name] = QString::number(value); }
    void add(const QString& name, short value) { values[name] = QString::number(value); }
    void add(const QString& name, float value);
    void add(const QString& name, double value);
};

void dumpFields(FieldDump& d, const SISE_17& s);
void dumpFields(FieldDump& d, const SISE_40& s);
void dumpFields(FieldDump& d, const SISE_18& s);
void dumpFields(FieldDump& d, const SISE_41& s);
void dumpFields(FieldDump& d, const dso_301011Output& s);
void dumpFields(FieldDump& d, const dso_360012Output& s);
void dumpFields(FieldDump& d, const dso_420001Output& s);
void dumpFields(FieldDump& d, const dso_420004Output& s);
void dumpFields(FieldDump& d, const dso_301010Output& s);
void dumpFields(FieldDump& d, const dso_360010Output& s);
