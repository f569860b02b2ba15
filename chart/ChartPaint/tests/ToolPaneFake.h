#pragma once

// A pane for the drawing-tool tests: white background, black text, folders as given.
#include "ChartPaint/ANALToolPane.h"
#include "ChartPaint/ToolSettings.h"

class FakeToolPane : public ANALToolPane {
public:
    int GetBackGroundType() const override { return backgroundType; }
    double Get1StepYValue(int blockIndex) const override { return blockIndex == 1 ? 0.5 : 100.0; }
    QString GetPathChtUser() const override { return environment.userFolder; }
    QString GetPathChtSys() const override { return environment.systemFolder; }
    int GetBaseMarket() const override { return environment.baseMarket; }
    int Get1TickBSImpType() const override { return 2; }
    QString GetBlockFontName() const override { return QStringLiteral("Sans"); }
    int GetBlockFontSize() const override { return 9; }
    int GetBlockFontWeight() const override { return 400; }
    COLORREF GetBlockBGColor() const override { return background; }
    COLORREF GetBlockTextColor() const override { return 0; }
    int GetBlockFirstFloatPoint(int) const override { return 2; }

    int backgroundType = 0;
    COLORREF background = 0xFFFFFF;
    ANALToolEnvironment environment;
};
