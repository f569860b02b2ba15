#pragma once

#include "platform/Export.h"

#include <QString>
#include <QTypeInfo>

// One value of a field, kept as text, with the text last formatted from it for display.
//
// Assigning a new text (or a number, turned into text first) marks the cached text stale;
// assigning the text the item already holds changes nothing, so repeated real-time updates
// of the same value keep their formatted text. Numbers are read from the start of the text
// with "." as the decimal point (leading blanks and a sign allowed; no number reads as 0).
class KAVRA_EXPORT CFieldItem {
public:
    CFieldItem();
    // Copies the value, the cached text and both flags.
    CFieldItem(const CFieldItem& other);
    ~CFieldItem();

    // Copies only the value, and marks the cached text stale even when the text is equal.
    CFieldItem& operator=(const CFieldItem& other);
    // These change the value (and mark it) only when the new text differs. Numbers become
    // decimal text; floats and doubles the user's-locale text of OLE Automation (up to 7 or
    // 15 significant digits, the user's decimal separator).
    CFieldItem& operator=(const QString& text);
    CFieldItem& operator=(const char16_t* text);
    CFieldItem& operator=(int value);
    CFieldItem& operator=(long value);
    CFieldItem& operator=(float value);
    CFieldItem& operator=(double value);

    explicit operator int() const;
    explicit operator long() const;
    explicit operator float() const;
    explicit operator double() const;
    explicit operator QString() const { return m_strValue; }
    const QString& GetValue() const { return m_strValue; }

    QString GetCachedValue() const { return m_strCachedValue; }
    // Stores the formatted text and marks it current.
    void SetCachedValue(const QString& text);
    int IsChanged() const { return m_bChanged; }
    // Marks the cached text stale.
    void SetChanged() { m_bChanged = 1; }
    int IsChangedReal() const { return m_bChangedReal; }
    void SetChangedReal(int changed) { m_bChangedReal = changed; }

    // Exchanges value, cached text and the stale mark; the real-time flags stay.
    void Swap(CFieldItem& other);

private:
    void Assign(const QString& text);

    QString m_strValue;
    QString m_strCachedValue;
    int m_bChanged = 0;
    int m_bChangedReal = 0;
};

// Items move in memory as a whole, so that inserting or removing values keeps the cached
// texts and flags of the others (assignment would copy the value alone).
Q_DECLARE_TYPEINFO(CFieldItem, Q_RELOCATABLE_TYPE);
