// The drawing tools' defaults kept by the chart area: what a tool dialog's OK writes into the
// user's "ANALToolProperty.atp" comes back through the tools' own settings reader, the file
// reads as Python's configparser reads it, only the OK writes, and a folder that cannot be
// written keeps its file.
#include "ChartAreaHost.h"
#include "IniByPython.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/ToolSettings.h"
#include "pane/DrawBlock.h"

#include "TestMain/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

#include <unistd.h>

namespace {

// A chart area whose user chart folder is a temporary folder of its own.
struct ToolDefaultsArea {
    // Members are built in declaration order, so root has its folder before host asks for a path
    // inside it. host receives the path of "user" while that folder does not exist yet; the body
    // makes it.
    ToolDefaultsArea() : host(QString(), root.filePath(QStringLiteral("user")))
    {
        // The folders have to exist before a save or Write, because opening a QFile for writing
        // creates a file but no missing folder.
        QDir(root.path()).mkpath(QStringLiteral("user"));
        QDir(root.path()).mkpath(QStringLiteral("system"));
    }
    QString File() const { return root.filePath(QStringLiteral("user/") + QLatin1String(ANAL_TOOL_SETTINGS_FILE)); }
    // An absent file and an empty one both answer an empty array, so a caller that must tell them
    // apart has to ask QFile::exists as well.
    QByteArray Bytes() const
    {
        QFile file(File());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A fatal assertion needs a function returning void, and it leaves only this function: the
    // calling test goes on. The file is opened without the Text flag, so the "\r\n" in the bytes
    // reaches the disk unchanged, and the QFile destructor closes it before a caller can read it
    // back.
    void Write(const QByteArray& bytes) const
    {
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // The saved defaults of a kind as a new tool of it takes them.
    CANALToolSettings Loaded(int kind) const
    {
        // The reader finds the file through userFolder, the same folder File() points into, so
        // Loaded sees what the chain has saved there.
        ANALToolEnvironment environment;
        environment.userFolder = root.filePath(QStringLiteral("user"));
        environment.systemFolder = root.filePath(QStringLiteral("system"));
        CANALToolSettings settings;
        // Init comes first because it fills in the starting values of the kind; run after Load, it
        // would put them over what was read from the file.
        settings.InitANALTool(ENANALToolType(kind), environment);
        settings.LoadANALTool(ENANALToolType(kind), environment);
        return settings;
    }

    // Declared before host, and so destroyed after it: the folder is removed only when the chart
    // area that uses it has gone.
    QTemporaryDir root;
    ChartAreaHost host;
};

// Weight 700 and italic 1 differ from the 400 and 0 of a new record, so a font that was never
// saved or read cannot pass for this one. The name is taken as UTF-8 because the tests pass Korean
// font names.
tagANALFontInfo ToolDefaultsFont(const char* name, int size)
{
    tagANALFontInfo font;
    font.strFontName = QString::fromUtf8(name);
    font.nFontSize = size;
    font.nFontWeight = 700;
    font.nFontItalic = 1;
    return font;
}

} // namespace

TEST(ToolDefaultsFile, EveryKindComesBackThroughTheToolsReader)
{
    // One round trip: save fills a record and hands it to the chain as a dialog would, then check
    // looks at a fresh settings object read from the file. The two share no state but the file, so
    // a value can reach check in no other way.
    struct Row {
        const char* what;
        int kind; // the kind whose defaults a new tool reads
        std::function<void(CBlockChain&)> save;
        std::function<void(const CANALToolSettings&)> check;
    };
    const Row rows[] = {
        {"arrow down", ANAL_TOOL_ARROW_DOWN,
         [](CBlockChain& c) {
             tagANALArrowInfo r;
             r.nDirection = 1;
             // The three colour bytes differ, so swapped channels would show up as another number.
             r.crTextColor = 0x123456;
             r.nLeftRatio = 1;
             // The second argument is the dialog's result. Only 1 writes the file, as
             // OnlyTheDialogsOkWritesAndEveryResultApplies shows.
             c.ChangeANALInfo_Arrow(&r, 1);
         },
         [](const CANALToolSettings& s) {
             EXPECT_EQ(s.m_crTextColor, 0x123456u);
             EXPECT_EQ(s.m_nLeftRatio, 1);
         }},
        {"the order line's arrow kind", ANAL_TOOL_ORDER_LINE,
         [](CBlockChain& c) {
             tagANALArrowInfo r;
             // The direction selects the section. Direction 4 is not a further arrow but the order
             // line, whose defaults go to ORDER and are read under ANAL_TOOL_ORDER_LINE.
             r.nDirection = 4;
             r.crTextColor = 0x00AA00;
             r.nLeftRatio = 3;
             c.ChangeANALInfo_Arrow(&r, 1);
         },
         [](const CANALToolSettings& s) {
             EXPECT_EQ(s.m_crTextColor, 0x00AA00u);
             EXPECT_EQ(s.m_nLeftRatio, 3);
         }},
        {"free line", ANAL_TOOL_FREE_LINE,
         [](CBlockChain& c) {
             tagANALFreePointInfo r;
             // The record has a single line, and its colour, style and width come back in element
             // 0 of the settings.
             r.crColor = 0x0000AB;
             r.nStyle = 2;
             r.nWidth = 4;
             c.ChangeANALInfo_M(&r, 1);
         },
         [](const CANALToolSettings& s) {
             EXPECT_EQ(s.m_elements[0].crColor, 0x0000ABu);
             EXPECT_EQ(s.m_elements[0].nStyle, 2);
             EXPECT_EQ(s.m_elements[0].nWidth, 4);
         }},
        {"Fibonacci fan lines", ANAL_TOOL_FIBO_FAN,
         [](CBlockChain& c) {
             tagANALNPointInfo r;
             r.nKind = ANAL_TOOL_FIBO_FAN;
             r.nLineCount = 3;
             // Ratios are written with three decimals (0.5 becomes 0.500), so samples with no more
             // than three come back exactly and EXPECT_EQ can compare them. 61.8 shows that a
             // ratio above 1 is neither scaled nor cut.
             const double ratios[3] = {0.382, 0.5, 61.8};
             for (int i = 0; i < 3; ++i) {
                 r.nShow[i] = i % 2;
                 r.dRatio[i] = ratios[i];
                 r.crColor[i] = COLORREF(0x10 + i);
                 r.nStyle[i] = i;
                 r.nWidth[i] = i + 1;
             }
             r.nFillRegion = 1;
             r.nLeftExtend = 1;
             r.nIndexInterval = 7;
             r.dValueInterval = 12.5;
             // Slot 3 is the last of the four snap slots, so this also covers the end of the snap
             // list.
             r.points.nSnapType[3] = ANAL_SNAP_CLOSE;
             c.ChangeANALInfo_N(&r, 1);
         },
         [](const CANALToolSettings& s) {
             // A wrong count ends this check at once, since the comparisons below rely on three
             // lines having been read.
             ASSERT_EQ(s.m_nElementCount, 3);
             EXPECT_EQ(s.m_elements[0].dRatio, 0.382);
             EXPECT_EQ(s.m_elements[2].dRatio, 61.8);
             EXPECT_EQ(s.m_elements[1].nShow, 1);
             EXPECT_EQ(s.m_elements[2].crColor, 0x12u);
             EXPECT_EQ(s.m_elements[2].nWidth, 3);
             EXPECT_EQ(s.m_nFillRegion, 1);
             EXPECT_EQ(s.m_nLeftExtend, 1);
             EXPECT_EQ(s.m_nIndexInterval, 7);
             EXPECT_EQ(s.m_dValueInterval, 12.5);
             EXPECT_EQ(s.m_nSnapType[3], ANAL_SNAP_CLOSE);
         }},
        {"trend line font", ANAL_TOOL_TREND_LINE,
         [](CBlockChain& c) {
             tagANALNPointInfo r;
             r.nKind = ANAL_TOOL_TREND_LINE;
             // This record carries its font inside the alert part, unlike the price change line
             // and the symbol, whose records have a font of their own. The Korean name also has to
             // survive the encoding of the file.
             r.alert.font = ToolDefaultsFont("바탕체", 12);
             c.ChangeANALInfo_N(&r, 1);
         },
         [](const CANALToolSettings& s) {
             EXPECT_EQ(s.m_textFont.strFontName, QStringLiteral("바탕체"));
             EXPECT_EQ(s.m_textFont.nFontSize, 12);
             EXPECT_EQ(s.m_textFont.nFontItalic, 1);
         }},
        {"the auto trend line's swing ratio and run-on lines", ANAL_TOOL_AUTO_TREND,
         [](CBlockChain& c) {
             tagANALNPointInfo r;
             r.nKind = ANAL_TOOL_AUTO_TREND;
             r.nLineCount = 3;
             // A new tool of this kind starts at 0.05, so 3.0 can only have come from the file.
             r.dValueInterval = 3.0;
             r.nRightExtend = 1;
             // The record's nFullExtend is m_nFullRegExtend in the settings.
             r.nFullExtend = 1;
             c.ChangeANALInfo_N(&r, 1);
         },
         [](const CANALToolSettings& s) {
             EXPECT_EQ(s.m_dValueInterval, 3.0) << "the swing ratio the user chose, not the default 5";
             EXPECT_EQ(s.m_nRightExtend, 1);
             EXPECT_EQ(s.m_nFullRegExtend, 1);
         }},
        {"the turn fan's swing ratio", ANAL_TOOL_TURN_FAN,
         [](CBlockChain& c) {
             tagANALNPointInfo r;
             r.nKind = ANAL_TOOL_TURN_FAN;
             r.nLineCount = 6;
             // Value intervals are written with six decimals (2.25 becomes 2.250000), so a ratio
             // as small as 0.02 keeps its value; at one decimal it would turn into 0.
             r.dValueInterval = 0.02;
             c.ChangeANALInfo_N(&r, 1);
         },
         [](const CANALToolSettings& s) { EXPECT_EQ(s.m_dValueInterval, 0.02); }},
        {"a retracement with a line without a level", ANAL_TOOL_FIBO_HRETRACE,
         [](CBlockChain& c) {
             tagANALNPointInfo r;
             r.nKind = ANAL_TOOL_FIBO_HRETRACE;
             r.nLineCount = 3;
             r.dRatio[0] = 0.0;
             r.dRatio[1] = DBL_MAX;
             r.dRatio[2] = 0.618;
             c.ChangeANALInfo_N(&r, 1);
         },
         [](const CANALToolSettings& s) {
             ASSERT_EQ(s.m_nElementCount, 3);
             EXPECT_EQ(s.m_elements[0].dRatio, 0.0) << "a level at 0 stays at 0";
             EXPECT_EQ(s.m_elements[1].dRatio, DBL_MAX) << "no level stays no level, not a level at 0";
             EXPECT_EQ(s.m_elements[2].dRatio, 0.618);
         }},
        {"trend line alert", ANAL_TOOL_TREND_LINE,
         [](CBlockChain& c) {
             tagANALNPointInfo r;
             r.nKind = ANAL_TOOL_TREND_LINE;
             r.nIndexInterval = 5; // what the dialog left in the interval field
             // For a trend line the order type and the index interval share one slot of the
             // settings, m_nIndexInterval. The order type has to win: 2 is expected back, not the
             // 5 set above.
             r.alert.nOrderType = 2;
             r.alert.bOrderPos = 1;
             r.alert.bOrderEvent = 0;
             c.ChangeANALInfo_N(&r, 1);
         },
         [](const CANALToolSettings& s) {
             EXPECT_EQ(s.m_nIndexInterval, 2) << "the order type the user chose";
             // The order flags borrow slots too: bOrderPos comes back in m_nDrawAngleType and
             // bOrderEvent in m_nFullMoving. One is 1 and the other 0, so exchanging them would
             // fail.
             EXPECT_EQ(s.m_nDrawAngleType, 1);
             EXPECT_EQ(s.m_nFullMoving, 0);
         }},
        {"price change line", ANAL_TOOL_PRICE_CHANGE,
         [](CBlockChain& c) {
             tagANALNExPointInfo r;
             r.nKind = ANAL_TOOL_PRICE_CHANGE;
             r.crColor = 0x3300;
             r.nLeftExtend = 1;
             // Right is 0 between two options that are 1, so an extension stored under its
             // neighbour's key is noticed.
             r.nRightExtend = 0;
             r.nFullExtend = 1;
             r.font = ToolDefaultsFont("돋움", 11);
             r.points.nSnapType[1] = ANAL_SNAP_LOW;
             c.ChangeANALInfo_NEX(&r, 1);
         },
         [](const CANALToolSettings& s) {
             EXPECT_EQ(s.m_elements[0].crColor, 0x3300u);
             EXPECT_EQ(s.m_nLeftExtend, 1);
             EXPECT_EQ(s.m_nRightExtend, 0);
             EXPECT_EQ(s.m_nFullRegExtend, 1);
             EXPECT_EQ(s.m_textFont.strFontName, QStringLiteral("돋움"));
             EXPECT_EQ(s.m_nSnapType[1], ANAL_SNAP_LOW);
         }},
        {"horizontal line with its order keys", ANAL_TOOL_HORZ_LINE,
         [](CBlockChain& c) {
             tagANALOnePointInfo r;
             r.nKind = ANAL_TOOL_HORZ_LINE;
             r.crColor = 0x4400;
             r.nWidth = 3;
             r.nFullExtend = 1;
             // As with the trend line, the order type returns in m_nIndexInterval and the order
             // event in m_nFullMoving. A change to how either slot is loaded has to keep both
             // kinds working.
             r.alert.nOrderType = 2;
             r.alert.bOrderEvent = 1;
             r.points.nSnapType[0] = ANAL_SNAP_HIGH;
             c.ChangeANALInfo_One(&r, 1);
         },
         [](const CANALToolSettings& s) {
             EXPECT_EQ(s.m_elements[0].crColor, 0x4400u);
             EXPECT_EQ(s.m_elements[0].nWidth, 3);
             EXPECT_EQ(s.m_nFullRegExtend, 1);
             EXPECT_EQ(s.m_nIndexInterval, 2) << "OrderType";
             EXPECT_EQ(s.m_nFullMoving, 1) << "OrderEvent";
             EXPECT_EQ(s.m_nSnapType[0], ANAL_SNAP_HIGH);
         }},
        {"polyline with boxes", ANAL_TOOL_POINTS_INFO,
         [](CBlockChain& c) {
             tagANALPointsInfo r;
             r.crColor = 0x5500;
             r.nWidth = 2;
             // The settings have no members of their own for these two flags: the date and time
             // flag comes back in m_nLeftRatio and the volume flag in m_nLeftExtend. They are set
             // to opposite values so that a mix-up shows.
             r.bDateTime = 0;
             r.bVolume = 1;
             r.crBackColor = 0xEEEEEE;
             r.nFillBack = 1;
             c.ChangeANALInfo_Points(&r, 1);
         },
         [](const CANALToolSettings& s) {
             EXPECT_EQ(s.m_elements[0].crColor, 0x5500u);
             EXPECT_EQ(s.m_elements[0].nWidth, 2);
             EXPECT_EQ(s.m_nLeftRatio, 0) << "DateTime";
             EXPECT_EQ(s.m_nLeftExtend, 1) << "Volume";
             EXPECT_EQ(s.m_crBackColor, 0xEEEEEEu);
             EXPECT_EQ(s.m_nFillRegion, 1);
         }},
        {"trading signal", ANAL_TOOL_SIGNAL,
         [](CBlockChain& c) {
             tagANALSignalInfo r;
             // A signal reuses general slots throughout: its colour arrives as the back colour,
             // its type as the fill region, the value line as the fill style and the order type as
             // the right extension. The values 2, 0, 1 and 3 all differ, so each slot can be told
             // from the others.
             r.crSignalColor = 0x6600;
             r.nSignalType = 2;
             r.bDateTime = 0;
             r.bValueLine = 1;
             r.nOrderType = 3;
             r.points.nSnapType[0] = ANAL_SNAP_OPEN;
             c.ChangeANALInfo_Signal(&r, 1);
         },
         [](const CANALToolSettings& s) {
             EXPECT_EQ(s.m_crBackColor, 0x6600u) << "SignalColor";
             EXPECT_EQ(s.m_nFillRegion, 2) << "SignalType";
             EXPECT_EQ(s.m_nLeftRatio, 0) << "DateTime";
             EXPECT_EQ(s.m_nFillStyle, 1) << "ValueLine";
             EXPECT_EQ(s.m_nRightExtend, 3) << "OrderType";
             EXPECT_EQ(s.m_nSnapType[0], ANAL_SNAP_OPEN);
         }},
        {"symbol", ANAL_TOOL_SYMBOL,
         [](CBlockChain& c) {
             tagANALSymbolInfo r;
             r.crTextColor = 0x7700;
             r.nFillBack = 1;
             r.font = ToolDefaultsFont("궁서", 20);
             // The second argument is again the dialog's result. The third does not decide whether
             // the file is written: the next test passes 0 there and still finds the section.
             c.ChangeANALInfo_Symbol(&r, 1, 1);
         },
         [](const CANALToolSettings& s) {
             EXPECT_EQ(s.m_crTextColor, 0x7700u);
             EXPECT_EQ(s.m_nFillRegion, 1);
             EXPECT_EQ(s.m_textFont.nFontSize, 20);
         }},
        {"text box", ANAL_TOOL_TEXT,
         [](CBlockChain& c) {
             tagANALTextInfo r;
             r.crBorderColor = 0x8800;
             r.nTextMemo = 1;
             // A border flag of 1 must come back as 1; the file has a BorderShow key and a
             // FillBack key side by side, and only the border is set here.
             r.nBorderShow = 1;
             r.points.nSnapType[0] = ANAL_SNAP_AXIS_MAX;
             c.ChangeANALInfo_Text(&r, 1);
         },
         [](const CANALToolSettings& s) {
             EXPECT_EQ(s.m_crBorderColor, 0x8800u);
             EXPECT_EQ(s.m_nBorderShow, 1) << "a framed box stays framed";
             EXPECT_EQ(s.m_nTextMemo, 1);
             EXPECT_EQ(s.m_nSnapType[0], ANAL_SNAP_AXIS_MAX);
         }},
        {"position information", ANAL_TOOL_POSITION_INFO,
         [](CBlockChain& c) {
             tagANALValueInfo r;
             r.nKind = ANAL_TOOL_POSITION_INFO;
             // The first three flags, 0, 1, 1, come back as DateTime, Compare and Ratio, and the
             // last one, 1, as Volume. Close is expected to be 0, like the fourth and fifth
             // entries.
             const BYTE items[6] = {0, 1, 1, 0, 0, 1};
             std::copy(items, items + 6, r.bItem);
             r.nTextMemo = 0;
             r.nFixPosition = 1;
             c.ChangeANALInfo_Value(&r, 1);
         },
         [](const CANALToolSettings& s) {
             EXPECT_EQ(s.m_nLeftRatio, 0) << "DateTime";
             EXPECT_EQ(s.m_nRightValue, 1) << "Compare";
             EXPECT_EQ(s.m_nFullRegExtend, 1) << "Ratio";
             EXPECT_EQ(s.m_nFullMoving, 0) << "Close";
             EXPECT_EQ(s.m_nRightExtend, 1) << "Volume";
             EXPECT_EQ(s.m_nTextMemo, 0);
             EXPECT_EQ(s.m_nPositionFix, 1);
         }},
        {"region information", ANAL_TOOL_REGION_INFO,
         [](CBlockChain& c) {
             tagANALValueInfo r;
             r.nKind = ANAL_TOOL_REGION_INFO;
             // The flags line up with the item keys of INFO_REGION in their file order: DiffPeriod
             // 1, DiffValue 0, Max 1, Min 1, Avg 0, Volume 1. Max is the one the check leaves out.
             const BYTE items[6] = {1, 0, 1, 1, 0, 1};
             std::copy(items, items + 6, r.bItem);
             c.ChangeANALInfo_Value(&r, 1);
         },
         [](const CANALToolSettings& s) {
             // The same slots mean something else than for position information: m_nLeftRatio was
             // DateTime there and is DiffPeriod here, so a slot can only be read together with its
             // kind.
             EXPECT_EQ(s.m_nLeftRatio, 1) << "DiffPeriod";
             EXPECT_EQ(s.m_nRightValue, 0) << "DiffValue";
             EXPECT_EQ(s.m_nLeftExtend, 1) << "Min";
             EXPECT_EQ(s.m_nFullMoving, 0) << "Avg";
             EXPECT_EQ(s.m_nRightExtend, 1) << "Volume";
         }},
    };
    // A new area for each row means a new folder, so the file holds only what this row saved and
    // no earlier row can supply a missing value.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ToolDefaultsArea area;
        row.save(area.host.Chain());
        // Without a file the settings would keep their starting values, and a check whose expected
        // value happens to equal one of them would pass. Being fatal, this also ends the test for
        // the rows after it.
        ASSERT_FALSE(area.Bytes().isEmpty());
        row.check(area.Loaded(row.kind));
    }
}

// Several saves go into one file, which is then read by Python rather than by the tools' reader. A
// mistake that the writer and the reader share, and that a round trip would hide, is seen here.
TEST(ToolDefaultsFile, SectionsAndKeysAsPythonReadsThem)
{
    ToolDefaultsArea area;
    // Keys and sections of others stay as they are.
    area.Write("[SYMBOL]\r\nBorderShow=1\r\n[Other]\r\nKey=kept\r\n");
    // The saves below share this one file, so each has to merge its section into what is there; a
    // save that rewrote the file from scratch would lose [Other] and the earlier sections.
    CBlockChain& chain = area.host.Chain();

    tagANALNPointInfo lines;
    lines.nKind = ANAL_TOOL_FIBO_HRETRACE;
    lines.nLineCount = 2;
    lines.dRatio[0] = DBL_MAX;
    lines.dRatio[1] = 0.5;
    lines.dValueInterval = 2.25;
    chain.ChangeANALInfo_N(&lines, 1);
    tagANALNPointInfo none;
    none.nKind = ANAL_TOOL_DOUBLE_TREND;
    // A count of zero still makes a section: LineCount=0 is written, with no line keys after it.
    none.nLineCount = 0;
    chain.ChangeANALInfo_N(&none, 1);
    tagANALNPointInfo tooMany;
    tooMany.nKind = ANAL_TOOL_GANN_FAN;
    // More lines than the ten that are kept. The count is cut to 10 before it is written, so the
    // line keys end at index 9.
    tooMany.nLineCount = 40;
    chain.ChangeANALInfo_N(&tooMany, 1);

    tagANALValueInfo region;
    region.nKind = ANAL_TOOL_REGION_INFO;
    chain.ChangeANALInfo_Value(&region, 1);
    tagANALValueInfo other;
    // A value record whose kind is not region information goes to INFO_VALUE, even with the text
    // kind: the sections listed below contain no TEXT.
    other.nKind = ANAL_TOOL_TEXT;
    other.font = ToolDefaultsFont("바탕", 9);
    chain.ChangeANALInfo_Value(&other, 1);
    tagANALSymbolInfo symbol;
    symbol.nSymbolIndex = 12;
    chain.ChangeANALInfo_Symbol(&symbol, 1, 0);
    tagANALArrowInfo order;
    order.nDirection = 4;
    chain.ChangeANALInfo_Arrow(&order, 1);
    // Neither a command kind nor an arrow kind beyond the order line has a section.
    tagANALOnePointInfo command;
    command.nKind = ANAL_TOOL_DELETE;
    chain.ChangeANALInfo_One(&command, 1);
    tagANALArrowInfo beyond;
    // 5 is the first direction after the order line's 4, and it must be dropped without adding a
    // section or touching ORDER.
    beyond.nDirection = 5;
    chain.ChangeANALInfo_Arrow(&beyond, 1);

    const IniSections file = IniByPython(area.File());
    // The list is complete, in code point order. Seven of the saves made a section, [Other] was
    // there before, and the last two saves left nothing, which gives eight.
    EXPECT_EQ(file.keys(), (QStringList{"INFO_REGION", "INFO_VALUE", "ORDER", "Other", "SYMBOL", "간-팬", "이중추세선",
                                        "피보나치-수평조정대"}));
    const IniKeys& retrace = file.value(QStringLiteral("피보나치-수평조정대"));
    // Names are compared in file order and as a whole, so a missing, additional or moved key
    // fails. Two lines give two groups of five keys between LineCount and FillRegion.
    EXPECT_EQ(IniKeyNames(retrace),
              (QStringList{"LineCount", "LineShow_0", "LineRatio_0", "LineColor_0", "LineStyle_0", "LineWeight_0",
                           "LineShow_1", "LineRatio_1", "LineColor_1", "LineStyle_1", "LineWeight_1", "FillRegion",
                           "FillStyle", "LeftExt", "RightExt", "FullExt", "LeftRatio", "RightValue", "IndexInterval",
                           "ValueInterval", "StartYSnap", "EndYSnap", "ThirdYSnap", "FourthYSnap"}));
    EXPECT_EQ(IniValue(retrace, QStringLiteral("LineRatio_0")), QStringLiteral("N/A"));
    EXPECT_EQ(IniValue(retrace, QStringLiteral("LineRatio_1")), QStringLiteral("0.500"));
    EXPECT_EQ(IniValue(retrace, QStringLiteral("ValueInterval")), QStringLiteral("2.250000"));
    // The record left its snaps alone, and -1, the value for a point that is not snapped, is
    // written out rather than omitted.
    EXPECT_EQ(IniValue(retrace, QStringLiteral("StartYSnap")), QStringLiteral("-1"));

    const IniKeys& noLines = file.value(QStringLiteral("이중추세선"));
    EXPECT_EQ(IniValue(noLines, QStringLiteral("LineCount")), QStringLiteral("0"));
    EXPECT_FALSE(IniKeyNames(noLines).contains(QStringLiteral("LineShow_0")));
    const IniKeys& clamped = file.value(QStringLiteral("간-팬"));
    EXPECT_EQ(IniValue(clamped, QStringLiteral("LineCount")), QStringLiteral("10"));
    // Index 9 present and index 10 absent pin the cut to exactly ten lines; the count alone would
    // not show how many groups were written.
    EXPECT_TRUE(IniKeyNames(clamped).contains(QStringLiteral("LineWeight_9")));
    EXPECT_FALSE(IniKeyNames(clamped).contains(QStringLiteral("LineShow_10")));

    EXPECT_EQ(IniKeyNames(file.value(QStringLiteral("INFO_REGION"))),
              (QStringList{"FontName", "FontSize", "FontWeight", "FontItalic", "TextColor", "BackColor", "BorderColor",
                           "BorderShow", "FillBack", "DiffPeriod", "DiffValue", "Max", "Min", "Avg", "Volume"}));
    const IniKeys& value = file.value(QStringLiteral("INFO_VALUE"));
    // Besides the shared font, colour and box keys, this kind gets Volume as its only item key,
    // where the region has six.
    EXPECT_EQ(IniKeyNames(value), (QStringList{"FontName", "FontSize", "FontWeight", "FontItalic", "TextColor",
                                               "BackColor", "BorderColor", "BorderShow", "FillBack", "Volume"}));
    EXPECT_EQ(IniValue(value, QStringLiteral("FontName")), QStringLiteral("바탕"));
    // Colours are stored as decimal numbers: 16777215 is 0xFFFFFF, white.
    EXPECT_EQ(IniValue(value, QStringLiteral("BackColor")), QStringLiteral("16777215"));

    // BorderShow=1 was in the file beforehand and the symbol save does not write that key, so it
    // keeps its value and its place at the front. The other keys are added after it, with the
    // defaults of a new record apart from the index 12.
    EXPECT_EQ(file.value(QStringLiteral("SYMBOL")),
              (IniKeys{{"BorderShow", "1"}, {"SymbolIndex", "12"}, {"FontName", "굴림"}, {"FontSize", "9"},
                       {"FontWeight", "400"}, {"FontItalic", "0"}, {"TextColor", "0"}, {"BackColor", "16777215"},
                       {"FillBack", "0"}, {"StartYSnap", "-1"}}));
    // An order line saves just these two keys; 255 is the red a new arrow record starts with.
    EXPECT_EQ(file.value(QStringLiteral("ORDER")), (IniKeys{{"TextColor", "255"}, {"LeftRatio", "0"}}));
    EXPECT_EQ(file.value(QStringLiteral("Other")), (IniKeys{{"Key", "kept"}}));
}

TEST(ToolDefaultsFile, OnlyTheDialogsOkWritesAndEveryResultApplies)
{
    // 0, -1 and 2 stand for results other than OK. With 2 in the list, a test for "not zero" or
    // "greater than zero" in place of "equal to 1" would fail.
    for (const int save : {0, -1, 2, 1}) {
        SCOPED_TRACE(save);
        ToolDefaultsArea area;
        CBasicBlock& pane = area.host.Pane();
        tagANALTextInfo placed;
        placed.nBlock = 0;
        placed.strText = QStringLiteral("메모");
        pane.AddANALToolTextInfo(placed, 1);
        // Makes sure the tool really is at index 0 of block 0 before it is selected and changed;
        // otherwise the checks below would say nothing about it.
        ASSERT_EQ(pane.GetANALTextInfo(0, 0).strText, placed.strText);
        // The user has selected it.
        pane.GetDrawBlock(0)->m_nSelTool = 0;

        // Starts from the placed tool's own record, so the colour is the only difference the chain
        // is given.
        tagANALTextInfo changed = pane.GetANALTextInfo(0, 0);
        changed.crTextColor = 0x00BEEF;
        area.host.Chain().ChangeANALInfo_Text(&changed, save);
        EXPECT_EQ(pane.GetANALTextInfo(0, 0).crTextColor, 0x00BEEFu) << "the selected tool takes the record";
        // The area starts without a settings file, so its mere existence tells whether this result
        // wrote one.
        EXPECT_EQ(QFile::exists(area.File()), save == 1);
    }
}

TEST(ToolDefaultsFile, AFolderThatCannotBeWrittenKeepsItsFile)
{
    ToolDefaultsArea area;
    const QByteArray earlier("[TEXT]\r\nTextColor=7\r\n");
    area.Write(earlier);
    const QString folder = area.root.filePath(QStringLiteral("user"));
    // Write permission is taken from the folder and not from the file, so no new file can be
    // created beside the old one. The execute bit stays, because without it the file inside could
    // not be reached at all.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        // Permissions do not stop root: a limit on file sizes stands in.
        std::unique_ptr<FileSizeLimit> limit;
        // For other users the pointer stays null and the permissions do the work. For root the
        // limit of 8 is below even the 21 bytes of the earlier file, and it ends with this block,
        // before the checks run.
        if (geteuid() == 0)
            limit = std::make_unique<FileSizeLimit>(8);
        tagANALTextInfo text;
        text.crTextColor = 99;
        // The direct call has to report the failure. The same record then goes through the chain
        // as an OK, which must leave the file alone as well.
        EXPECT_FALSE(CBlockChain::SetANALToolInfo_Text(area.File(), &text));
        area.host.Chain().ChangeANALInfo_Text(&text, 1);
    }
    // Write permission has to come back before the test ends, or QTemporaryDir could not remove
    // the file from this folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(area.Bytes(), earlier);
    // Hidden files are listed too, so a leftover whose name starts with a dot would also be found.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QLatin1String(ANAL_TOOL_SETTINGS_FILE)})
        << "no temporary file is left";
    // The earlier 7 is still what a new tool reads, not the 99 of the failed saves.
    EXPECT_EQ(area.Loaded(ANAL_TOOL_TEXT).m_crTextColor, 7u);
}
