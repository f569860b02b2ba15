#include "BundleMaker/VersionNumber.h"

#include <QRegularExpression>

namespace {
constexpr int kLastMinorNumber = 99;
}

QString MajorNumberOf(const QDate& day)
{
    return QString::asprintf("%4d%02d%02d", day.year(), day.month(), day.day());
}

std::optional<CVersionNumber> ComputeVersionNumber(const CVersionNumber& loaded, const QDate& today)
{
    const QString major = MajorNumberOf(today);
    if (major.compare(loaded.major, Qt::CaseInsensitive) != 0)
        return CVersionNumber{major, QStringLiteral("01")};
    // A third digit would make the number eleven characters long, which no table or
    // stamp holds, and every later build of the day would share it.
    const int next = loaded.minor.trimmed().toInt() + 1;
    if (next > kLastMinorNumber)
        return std::nullopt;
    return CVersionNumber{major, QString::asprintf("%02d", next)};
}

bool IsVersionNumber(const CVersionNumber& number)
{
    static const QRegularExpression major(QStringLiteral("^[0-9]{8}$"));
    static const QRegularExpression minor(QStringLiteral("^(0[1-9]|[1-9][0-9])$"));
    return major.match(number.major).hasMatch() && minor.match(number.minor).hasMatch()
           && QDate::fromString(number.major, QStringLiteral("yyyyMMdd")).isValid();
}
