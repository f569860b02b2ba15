#pragma once

#include "LadderDerivBase.h"

// The three option boards: each owns the option grid manager that matches it, chooses its
// columns, loads the strikes of one underlying and contract month and asks for their
// quotes, a call and a put entry per strike.
namespace LadderDeriv {

// Domestic options, calls and puts beside each strike with their open orders and
// positions (control type 3).
class KAVRA_EXPORT CLadderDerivOpt : public CLadderDerivBase {
public:
    using CLadderDerivBase::CLadderDerivBase;
    void SetSubType(int subType) override;
    void SetUnderlying(const QString& sortOption, const QString& underlying, const QString& yearMonth) override;
    // Not 0: change and current price shown, order columns hidden; 0 the other way round.
    void SetCurPriceMode(int mode) override;
    void RequestQuotes() override;
};

// Domestic options as a value board (control type 6).
class KAVRA_EXPORT CLadderDerivOpt_Power : public CLadderDerivBase {
public:
    using CLadderDerivBase::CLadderDerivBase;
    void SetSubType(int subType) override;
    void SetUnderlying(const QString& sortOption, const QString& underlying, const QString& yearMonth) override;
    void RequestQuotes() override;

protected:
    // One pass of strikes (calls, then puts, paired by position); false when a row is short.
    virtual bool QueryStrikes(bool calls, const QString& sortOption, const QString& yearMonth, QString* text,
                              int* rows);
    virtual bool PlaceStrikes(const QString& text);
};

// Overseas options as a value board (control type 8).
class KAVRA_EXPORT CLadderDerivOpt_PowerOS : public CLadderDerivOpt_Power {
public:
    using CLadderDerivOpt_Power::CLadderDerivOpt_Power;
    void SetSubType(int subType) override;
    void RequestQuotes() override;

protected:
    bool QueryStrikes(bool calls, const QString& sortOption, const QString& yearMonth, QString* text,
                              int* rows) override;
    bool PlaceStrikes(const QString& text) override;
};

// The strike text of a domestic master row: strike_p with p_dec decimal places.
KAVRA_EXPORT QString StrikeText(const QString& strike, const QString& decimals);

} // namespace LadderDeriv
