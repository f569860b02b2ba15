#pragma once

#include "ChartDialogs/ToolKinds.h"
#include "ChartDialogs/ToolRecords.h"

#include <QString>

#include <memory>

// What a pane tells a new tool about itself: its chart folders (the user's settings file
// wins over the system's), its base instrument's market and its one-tick buy/sell type.
struct ANALToolEnvironment {
    QString userFolder;
    QString systemFolder;
    int baseMarket = 0;
    int oneTickBSImpType = 0;
};

// The market whose panes never use some extension and box options.
constexpr int ANAL_MARKET_WITHOUT_EXTENSIONS = 1193;

// The orange of a new tool's lines.
constexpr COLORREF ANAL_TOOL_DEFAULT_COLOR = 33023;

constexpr const char* ANAL_TOOL_SETTINGS_FILE = "ANALToolProperty.atp";

// The settings a drawing tool carries apart from its points: the line table, the nine
// option slots whose meaning depends on the kind, colours, box and text.
struct KAVRA_EXPORT CANALToolSettings {
    int m_nElementCount = 1;
    tagANALElementProperty m_elements[ANAL_LINE_COUNT_MAX];
    int m_nLeftExtend = -1;
    int m_nRightExtend = -1;
    int m_nFullRegExtend = -1;
    int m_nFillRegion = -1;
    int m_nFillStyle = -1;
    int m_nLeftRatio = -1;
    int m_nRightValue = -1;
    int m_nFullMoving = -1;
    int m_nDrawAngleType = -1;
    int m_nIndexInterval = 0;
    double m_dValueInterval = 0.0;
    COLORREF m_crTextColor = 0;
    COLORREF m_crBackColor = 16777215;
    COLORREF m_crBorderColor = 0;
    int m_nBorderShow = 0;
    tagANALFontInfo m_textFont;
    int m_nTextMemo = 0;
    int m_nPositionFix = 0;
    QString m_strItemName = QStringLiteral("기준종목");
    int m_nSnapType[4] = {ANAL_SNAP_NONE, ANAL_SNAP_NONE, ANAL_SNAP_NONE, ANAL_SNAP_NONE};

    // The defaults of a kind, from the one per-kind table.
    void InitANALTool(ENANALToolType kind, const ANALToolEnvironment& environment);
    // Lays the saved defaults of a kind from the settings file over the current ones.
    void LoadANALTool(ENANALToolType kind, const ANALToolEnvironment& environment);
};

// While one is open on a thread, the tools made there read each settings file once: the
// blocks of a new pane, or of a chart rebuilt from its record, each make a base line tool,
// and each read the user's and the system's file again (a missing file is looked for in its
// folder every time). So do the pane's swing-point and issue-mark settings, which every
// taking of the chart's record reads, and the installation's watermark settings, which every
// new pane reads. Nested ones share the outermost's reading; the files
// are read anew once it closes, so a file changed between two calls is taken by the next,
// and a mark settings file the chart area writes inside it is read again at its next look-up.
struct ANALToolKeptFiles;
class KAVRA_EXPORT ANALToolSettingsReading {
public:
    ANALToolSettingsReading();
    ~ANALToolSettingsReading();

private:
    // The files read, owned by the outermost scope (null in a nested one).
    std::unique_ptr<ANALToolKeptFiles> m_kept;
};

// A decimal real number at the start of text (after blanks), 0.0 when there is none;
// numbers beyond the double range give the largest double of their sign.
KAVRA_EXPORT double ParseANALNumber(const QString& text);
