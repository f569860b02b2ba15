#pragma once

#include "MarketRecords/RecordDecoders.h"

#include <QMap>
#include <QString>

#include <cstdint>

// Every member of a decoded record as text, by its path ("level[3].value1Sign"), in the forms
// record_fixtures.py writes its expectations in: char texts as the hex of all their bytes,
// char16 texts as the hex of their UTF-8 form up to the terminator, characters and whole
// numbers in decimal, floats and doubles as "f:" / "d:" and the hex of their bits.
class MemberDump {
public:
    template <int N>
    void add(const QString& path, const char (&text)[N])
    {
        values[path] = QString::fromLatin1(QByteArray(text, N).toHex());
    }
    template <int N>
    void add(const QString& path, const char16_t (&text)[N])
    {
        addWide(path, text, N);
    }
    void add(const QString& path, char value) { values[path] = QString::number(uint8_t(value)); }
    void add(const QString& path, char16_t value) { values[path] = QString::number(unsigned(value)); }
    void add(const QString& path, int32_t value) { values[path] = QString::number(value); }
    void add(const QString& path, uint32_t value) { values[path] = QString::number(value); }
    void add(const QString& path, int16_t value) { values[path] = QString::number(value); }
    void add(const QString& path, uint16_t value) { values[path] = QString::number(value); }
    void add(const QString& path, float value);
    void add(const QString& path, double value);

    QMap<QString, QString> values;

private:
    void addWide(const QString& path, const char16_t* text, int n);
};

void Dump(MemberDump& d, const QString& at, const SISE_17& r);
void Dump(MemberDump& d, const QString& at, const SISE_40& r);
void Dump(MemberDump& d, const QString& at, const SISE_25& r);
void Dump(MemberDump& d, const QString& at, const SISE_18& r);
void Dump(MemberDump& d, const QString& at, const SISE_41F& r);
void Dump(MemberDump& d, const QString& at, const SISE_SNAP& r);
void Dump(MemberDump& d, const QString& at, const dso_301010Output& r);
void Dump(MemberDump& d, const QString& at, const dso_360010Output& r);
void Dump(MemberDump& d, const QString& at, const dso_602041Output& r);
void Dump(MemberDump& d, const QString& at, const dso_660020Output& r);
void Dump(MemberDump& d, const QString& at, const dso_ListAOutput& r);
void Dump(MemberDump& d, const QString& at, const dso_ListBOutput& r);
void Dump(MemberDump& d, const QString& at, const BOARD_ITEM& r);
