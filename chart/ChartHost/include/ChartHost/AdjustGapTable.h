#pragma once

#include "platform/Export.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cfloat>

// One roll-over gap of a continuous futures contract: at that date the prices jump by the
// rate (in price units).
struct tagRATEAdjustInfo {
    int nFlag = 1;
    QString strCode;
    double dDate = DBL_MAX; // YYYYMMDD as a number
    double dRate = 0.0;
};

// The roll-over gaps of the chart control, read from the user's gap file and kept sorted by
// date (oldest first). Item codes are compared ignoring case; every lookup of a code without
// gaps gives its empty result (0, 0.0 or DBL_MAX).
class KAVRA_EXPORT CAdjustGapTable {
public:
    // "ChartGap_G.dat" for a global-market screen, else "ChartGap_D.dat".
    static QString FileName(bool globalScreen);
    // Splits a text at its first and its last comma: the text before the first, between the
    // two (empty when they are the same comma) and after the last. -1 without a comma, the
    // outputs then untouched; 1 otherwise.
    static int GetItemListFromCommaSub(const QString& text, QString& first, QString& second, QString& third);
    // Empties the table and reads the file; a missing or unreadable file leaves it empty.
    void Load(const QString& path);
    // The lines of a gap file (UTF-8 text); lines without the fields or with a zero rate
    // are skipped.
    void LoadText(const QByteArray& text);
    void Clear() { m_arRateAdjustInfo.clear(); }

    int GetSize() const { return int(m_arRateAdjustInfo.size()); }
    const tagRATEAdjustInfo& GetAt(int i) const { return m_arRateAdjustInfo.at(i); }

    // 1 when the oldest gap's flag is not 0 and some gap has the code.
    int IsEnableAdjustGap(const QString& code) const;
    // The sum of the code's gap rates dated before the date.
    double GetAdjustDataSumRate(const QString& code, double date) const;
    // The sum of the code's gap rates within [from, to] (either order) on or after the date.
    double GetAdjustDataNextSumRate(const QString& code, double date, int from, int to) const;
    // The first gap of the code after the date, and the oldest one before it.
    double GetAdjustNextDate(const QString& code, double date) const;
    double GetAdjustPrevDate(const QString& code, double date) const;
    double GetAdjustPrevDataRate(const QString& code, double date) const;

private:
    bool Matches(const tagRATEAdjustInfo& gap, const QString& code) const
    {
        return gap.strCode.compare(code, Qt::CaseInsensitive) == 0;
    }
    const tagRATEAdjustInfo* FirstPrev(const QString& code, double date) const;

    QList<tagRATEAdjustInfo> m_arRateAdjustInfo;
};
