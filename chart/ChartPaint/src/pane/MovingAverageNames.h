#pragma once

#include <QString>

// The three moving-average objects, whose lines and parameters the user chooses.
inline QString PriceAverageName()
{
    return QStringLiteral("가격이동평균");
}
inline QString VolumeAverageName()
{
    return QStringLiteral("거래량이동평균");
}
inline QString AverageRibbonName()
{
    return QStringLiteral("이평그물지표");
}
inline bool IsAverageFamily(const QString& name)
{
    return name == PriceAverageName() || name == VolumeAverageName() || name == AverageRibbonName();
}
