#pragma once

#include <QString>

// A marker's key (the order number or another identifier of the grid manager) and type.
struct SHWKEYANDTYPE {
    QString m_strKey;
    int m_nType = 0;

    friend bool operator==(const SHWKEYANDTYPE& a, const SHWKEYANDTYPE& b)
    {
        return a.m_nType == b.m_nType && a.m_strKey == b.m_strKey;
    }
};
