#pragma once

#include "LadderDerivBase.h"

// The four futures boards: each owns the futures grid manager that matches it, chooses
// its columns, loads the series of an underlying from the local master and asks for
// their quotes.
namespace LadderDeriv {

// Domestic futures, one row per series (control type 4).
class KAVRA_EXPORT CLadderDerivFut : public CLadderDerivBase {
public:
    using CLadderDerivBase::CLadderDerivBase;
    void SetSubType(int subType) override;
    void SetUnderlying(const QString& sortOption, const QString& underlying, const QString& yearMonth) override;
    void RequestQuotes() override;
};

// Overseas futures of a sector, one row per series (control type 10).
class KAVRA_EXPORT CLadderDerivFutOS : public CLadderDerivFut {
public:
    using CLadderDerivFut::CLadderDerivFut;
    void SetSubType(int subType) override;
    void SetUnderlying(const QString& sortOption, const QString& underlying, const QString& yearMonth) override;
    void RequestQuotes() override;
};

// Domestic futures as a month matrix (control type 7).
class KAVRA_EXPORT CLadderDerivFut_Power : public CLadderDerivBase {
public:
    using CLadderDerivBase::CLadderDerivBase;
    void SetSubType(int subType) override;
    void SetUnderlying(const QString& sortOption, const QString& underlying, const QString& yearMonth) override;
    void RequestQuotes() override;
};

// Overseas futures of a commodity as a month matrix (control type 9).
class KAVRA_EXPORT CLadderDerivFut_PowerOS : public CLadderDerivFut_Power {
public:
    using CLadderDerivFut_Power::CLadderDerivFut_Power;
    void SetSubType(int subType) override;
    void SetUnderlying(const QString& sortOption, const QString& underlying, const QString& yearMonth) override;
    void RequestQuotes() override;
};

} // namespace LadderDeriv
