#pragma once

#include "platform/Export.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class CRecordInfo;

// The "RealFilter" settings of an insert control: a market with its code set and three
// numeric checks on positions of the incoming record (field 19 against a value, field 26
// against a value, field 19 against field 13, 15 or 17 of the same record or a fixed
// value). Fields are counted from 0 in the first incoming record; a field's value is its
// first formatted value read as a decimal integer.
class KAVRA_EXPORT CRealInsertFilter {
public:
    // Comparison operations, the record value on the left: 0 >=, 1 >, 2 ==, 3 <, 4 <=;
    // any other operation passes.
    static bool Compare(int operation, long value, long setting);
    // The leading decimal integer of a text (blanks and a sign allowed first); 0 when none.
    static long LeadingInteger(const QString& text);

    struct Check {
        bool on = false;
        int operation = 0;
        long value = 0;
    };

    // The eleven script texts: market, code list, then on/operation/value of VND, Tick
    // and Cur. False (and nothing changes) unless there are exactly eleven.
    bool Set(const QStringList& arguments);

    // Whether a record with this key passes. Without a "RealFilter" every record does.
    bool Accepts(const QString& key, const QList<CRecordInfo*>* records) const;

    bool IsOn() const { return m_bOn; }
    const QString& Market() const { return m_strMarket; }
    const QSet<QString>& Codes() const { return m_setCodes; }
    const Check& Vnd() const { return m_vnd; }
    const Check& Tick() const { return m_tick; }
    const Check& Cur() const { return m_cur; }

    static constexpr int kVndField = 19;
    static constexpr int kTickField = 26;

private:
    bool m_bOn = false;
    QString m_strMarket;
    QSet<QString> m_setCodes;
    Check m_vnd;
    Check m_tick;
    Check m_cur; // value: the selector (0, 1, 2 pick field 13, 15, 17)
};
