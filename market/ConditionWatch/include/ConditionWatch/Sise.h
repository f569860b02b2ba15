#pragma once

#include "ConditionWatch/ConditionTypes.h"
#include "platform/Export.h"

#include <QString>

// The quote snapshot of one watched code: seven values indexed by target index (price,
// change, change rate, trade volume, volume, bid, offer) with their sign marks (the
// hexadecimal digit of the sign byte).
class KAVRA_EXPORT CSise {
public:
    CSise(typeItem itemType, const QString& code);

    typeItem GetItemType() const { return m_itemType; }
    QString GetCode() const { return m_strCode; }
    void SetCode(const QString& code) { m_strCode = code; }
    int GetRequested() const { return m_nRequested; }
    void SetRequested(int requested) { m_nRequested = requested; }

    double GetValue(int index) const;
    void SetValue(int index, double value);
    QString GetMark(int index) const;
    void SetMark(int index, const QString& mark);
    // Takes code, values and marks of another snapshot (not the requested flag).
    void CopyQuote(const CSise& other);

    // 2 decimals for the change rate; 0 for the volumes; else 2 for index and futures
    // codes and 0 for stock codes.
    int GetPrecision(int index) const;
    // The value with its precision, integer digits grouped in threes with ",".
    QString GetDisplayText(int index) const;
    // Groups the integer digits of a number text in threes ("-1234.50" -> "-1,234.50");
    // a leading sign is kept, leading zeros dropped but one "0" kept before the point.
    static QString GroupDigits(const QString& number);

private:
    typeItem m_itemType;
    QString m_strCode;
    int m_nRequested = 0;
    double m_values[kTargetCount] = {};
    QString m_marks[kTargetCount];
};
