#pragma once

#include "platform/WinTypes.h"

#include <QString>

// What a drawing tool reads of the pane that owns it. The pane implements it; tests fake
// it.
class ANALToolPane {
public:
    virtual ~ANALToolPane() = default;

    // 0: a plain colour; otherwise a gradient or a picture.
    virtual int GetBackGroundType() const = 0;
    // The value of one step of a Y block's scale.
    virtual double Get1StepYValue(int blockIndex) const = 0;
    // The user's and the system's chart folders.
    virtual QString GetPathChtUser() const = 0;
    virtual QString GetPathChtSys() const = 0;
    // The market of the pane's base instrument.
    virtual int GetBaseMarket() const = 0;
    // The buy or sell side a new order line takes.
    virtual int Get1TickBSImpType() const = 0;

    // The pane's font, colours and a Y block's decimals, for the tools' labels.
    virtual QString GetBlockFontName() const = 0;
    virtual int GetBlockFontSize() const = 0;
    virtual int GetBlockFontWeight() const = 0;
    virtual COLORREF GetBlockBGColor() const = 0;
    virtual COLORREF GetBlockTextColor() const = 0;
    virtual int GetBlockFirstFloatPoint(int blockIndex) const = 0;
};
