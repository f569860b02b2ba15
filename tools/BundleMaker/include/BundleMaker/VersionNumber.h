#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The release version number: the build date "%4d%02d%02d" (the major number) and the
// day's two-digit sequence (the minor number), ten characters in all.
struct CVersionNumber {
    QString major;
    QString minor;

    QString Text() const { return major + minor; }
};

// The date part of a day.
QString MajorNumberOf(const QDate& day);

// The number that follows the loaded one on `today`: a new day starts at "01", the same
// day advances the minor number by one. Nothing when 99 builds of the day are used up.
std::optional<CVersionNumber> ComputeVersionNumber(const CVersionNumber& loaded, const QDate& today);

// True for eight digits of a date followed by a sequence from "01" to "99".
bool IsVersionNumber(const CVersionNumber& number);
