// The mini chart's single-page object dialog and its objects' items: the catalogue's file
// names from libraries Python wrote, the line names with the variables' values, "초기화"
// putting the definition back and dropping the user's default, "기본값저장" writing defaults
// that equal byte for byte the kernel writer's image of the expected record (one definition
// built byte by byte by Python), and the file faults that leave the dialog, the record and
// the files as they were.
#include "MiniIndicatorSupport.h"

#include "TestMain/FileSizeLimit.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace mini_indicator_defaults_test {

using namespace mini_indicate_ids;
using namespace mini_indicator_tests;
using namespace object_fields;

namespace {

// A signal item written byte by byte by Python's struct, as the archive format lays it out:
// the head (version 0, name, value 1, no number, no password, flag 0), title on, name off,
// red, type 3, position 0, formula, description, one variable ("기간", whole, 9), -1.
bool WriteHandBuiltSignal(const QString& path)
{
    const QString script = QStringLiteral(
        "import struct, sys\n"
        "def text(t):\n"
        "    b = t.encode('utf-16-le')\n"
        "    return b'\\xff\\xfe\\xff' + bytes([len(b) // 2]) + b\n"
        "data = struct.pack('<i', 0) + text('Cross') + struct.pack('<id', 1, 1.7976931348623157e308)\n"
        "data += text('') + struct.pack('<i', 0)\n"
        "data += struct.pack('<iiIii', 1, 0, 0x0000FF, 3, 0) + text('CrossUp(C, ma(C, 기간))') + text('골든크로스')\n"
        "data += struct.pack('<i', 1) + text('기간') + struct.pack('<id', 0, 9.0) + struct.pack('<i', -1)\n"
        "open(sys.argv[1], 'wb').write(data)\n");
    return runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path}).ok();
}

// The logic folder's files other than the item files named.
QStringList OtherFiles(const QString& folder, const QStringList& known)
{
    QStringList others = QDir(folder).entryList(QDir::Files);
    for (const QString& name : known)
        others.removeAll(name);
    return others;
}

} // namespace

// The library lookups: the shipped section only, entries up to the first empty name, names
// without regard to case; a market item by its category and the first category of a name.
TEST_F(MiniIndicatorDialog, CatalogueGivesTheItemFileNames)
{
    ASSERT_TRUE(mini_tests::WriteIniWithPython(SysItem("Indica", QStringLiteral("New_indica.dat")),
                                               QStringLiteral("[System]\nCount=3\nName0=macd\nFName0=\nName1=RSI\n"
                                                              "FName1=rsi_file\nName2=Later\nFName2=later_file\n"
                                                              "[User]\nCount=1\nName0=Mine\nFName0=mine_file\n"),
                                               "cp949"));
    ASSERT_TRUE(mini_tests::WriteIniWithPython(SysItem("Signal", QStringLiteral("New_signal.dat")),
                                               QStringLiteral("[System]\nCount=2\nName0=\nName1=Cross\nFName1=cross_file\n"),
                                               "cp949"));
    ASSERT_TRUE(mini_tests::WriteIniWithPython(
        SysItem("Market", QStringLiteral("New_Markets.dat")),
        QStringLiteral("[Category]\nCount=3\nCate0=투자자\nFCate0=Investor\nCate1=파생\nFCate1=\nCate2=투자자\n"
                       "FCate2=Later\nName0=연기금\nFName0=in_category\n"
                       "[Investor]\nCount=4\nName0=개인\nFName0=p\nName1=외국인\nFName1=f\nName2=기관\nFName2=i\n"
                       "Name3=연기금\nFName3=pension\n[Later]\nCount=1\nName0=연기금\nFName0=later\n"
                       "[파생]\nCount=1\nName0=풋콜\nFName0=pc\n"),
        "cp949"));
    AddIndicator(0, QStringLiteral("MACD"), {QStringLiteral("M")});
    CConfigMiniChartIndicate& dialog = Open(QStringLiteral("MACD"), 2, 0, 1);
    struct Case {
        int kind;
        const char* name;
        const char* file;
    };
    const Case files[] = {
        {2, "MACD", "MACD"},          // entry 0 in other letters, no file name: the name as passed
        {2, "rsi", "rsi_file"},
        {2, "Mine", "Mine"},          // the user's section is not read
        {9, "Cross", "Cross"},        // an empty entry 0 ends the search
        {1, "RSI", "RSI"},            // kinds without a library
        {3, "RSI", "RSI"},
    };
    for (const Case& c : files)
        EXPECT_EQ(dialog.GetObjFileNameFromDBName(c.kind, QString::fromUtf8(c.name)), QString::fromUtf8(c.file)) << c.name;
    const std::pair<const char*, const char*> marks[] = {
        {"투자자_연기금", "Investor_pension"}, // the first category of the name decides
        {"파생_풋콜", "파생_pc"},              // no file form: the display name
        {"투자자", "투자자"},                  // no underscore
        {"투자자_없음", "투자자_없음"},
        {"없는분류_연기금", "Category_in_category"}, // no category: the category section itself
    };
    for (const auto& [name, file] : marks)
        EXPECT_EQ(dialog.GetObjMarkFileNameFromDBName(QString::fromUtf8(name)), QString::fromUtf8(file)) << name;
}

// The line names: the definition's values when the dialog loads, the record's once a
// variable is typed; the record keeps the names with their placeholders, and no text is cut.
TEST_F(MiniIndicatorDialog, LineNamesShowTheVariablesValues)
{
    const QString longName = QString(110, QLatin1Char('L')) + QStringLiteral("%단기%");
    const QStringList templates = {QStringLiteral("MACD(%단기%,%장기%)"), QStringLiteral("%%"), QStringLiteral("a%b%c%"),
                                   QStringLiteral("%방법%/%가격%"), longName, QStringLiteral("%기타%")};
    DefineIndicator(QStringLiteral("MACD"), templates,
                    {{"단기", 0, 12}, {"장기", 1, 26}, {"방법", 2, 2}, {"가격", 3, 4}, {"기타", 2, 99}});
    CProperty_INDICA& object = AddIndicator(0, QStringLiteral("MACD"), templates,
                                            {{"단기", 0, 5}, {"장기", 1, 6}, {"방법", 2, 0}, {"가격", 3, 0}, {"기타", 2, 99}});
    Open(QStringLiteral("MACD"), 2, 0, 1);
    // A method no table entry names keeps its placeholder, and its combo no selection.
    EXPECT_EQ(Rows(IDC_LINE_LIST), (QStringList{QStringLiteral("MACD(12,26.00)"), QStringLiteral("%"),
                                                QStringLiteral("a%b%c%"), QStringLiteral("단순이평/(고+저)/2"),
                                                QString(110, QLatin1Char('L')) + QStringLiteral("12"),
                                                QStringLiteral("%기타%")}));
    EXPECT_EQ(Index(IDC_VAR_METHOD[4]), -1);
    Type(IDC_VAR_EDIT[0], QStringLiteral("9"));
    Type(IDC_VAR_EDIT[1], QStringLiteral("12.5"));
    EXPECT_EQ(Rows(IDC_LINE_LIST), (QStringList{QStringLiteral("MACD(9,12.50)"), QStringLiteral("%"),
                                                QStringLiteral("a%b%c%"), QStringLiteral("지수이평/종가"),
                                                QString(110, QLatin1Char('L')) + QStringLiteral("9"),
                                                QStringLiteral("%기타%")}))
        << "the record's values now";
    for (int i = 0; i < templates.size(); ++i)
        EXPECT_EQ(object.m_lines[i].m_lineName, templates[i]);
    // A combo's choice stores its value and leaves the names.
    Choose(IDC_VAR_METHOD[2], 2);
    EXPECT_EQ(object.m_params[2].m_value, 2.0);
    EXPECT_EQ(Rows(IDC_LINE_LIST)[3], QStringLiteral("지수이평/종가"));
}

// "초기화": the definition's settings over the object's (lines and variables by position, the
// signal line, the base lines replaced), the user's default dropped, the controls loaded
// again; what the reset does not name keeps its value.
TEST_F(MiniIndicatorDialog, ResetPutsTheDefinitionBackAndDropsTheUserDefault)
{
    CDBSubINDICA& macd = DefineIndicator(QStringLiteral("MACD"), {QStringLiteral("MACD"), QStringLiteral("Sig")},
                                         {{"단기", 0, 12}, {"장기", 0, 26}});
    CDBSubINDICA_ELM& line = macd.m_lines[0];
    line.m_color = 0x111111;
    line.m_lineStyle = 2;
    line.m_drawType = 3;
    line.m_subType1 = 2;
    line.m_secondColor = 0x222222;
    line.m_lateOption = 1;
    macd.m_decimalPlaces = 2;
    macd.m_showTitle = 0;
    TitleObjDsp(macd) = 3;
    FillBand(macd) = 1;
    PeriodSignal(macd) = 1;
    macd.m_lineSettings = {9, 0x00FF00, 1, 2, 3, 4, 1};
    macd.m_baseLines = {{0, 25.0, 1, 0x333333, 0, 1}};
    WriteDefinition(QStringLiteral("MACD"));
    CProperty_INDICA& object = AddIndicator(0, QStringLiteral("MACD"), {});
    logic_tests::EditIndicator(object, QStringLiteral("MACD"));
    MARatio(object) = 1;
    const QString userDefault = UserItem("Indica", QStringLiteral("New_MACD.ind"));
    ASSERT_TRUE(logic_tests::WriteBytes(userDefault, "saved"));
    Open(QStringLiteral("MACD"), 2, 0, 1);
    Click(IDC_RESET_OBJECT);

    EXPECT_FALSE(QFileInfo::exists(userDefault));
    EXPECT_EQ(object.m_floatingPoint, 2);
    EXPECT_EQ(object.m_showTitle, 0);
    EXPECT_EQ(object.m_titleDisplayType, 3);
    EXPECT_EQ(PeriodSignal(object), 1);
    EXPECT_EQ(object.m_lines[0].m_lineName, QStringLiteral("MACD"));
    EXPECT_EQ(object.m_lines[0].m_color, COLORREF(0x111111));
    EXPECT_EQ(object.m_lines[0].m_style, 2);
    EXPECT_EQ(object.m_lines[0].m_drawType, 3);
    EXPECT_EQ(Bar1(object.m_lines[0]), 0x222222);
    EXPECT_EQ(ShowYValue(object.m_lines[0]), 1);
    EXPECT_EQ(object.m_lines[2].m_lineName, QStringLiteral("obj2")) << "a line the definition lacks keeps its own";
    EXPECT_EQ(object.m_signalPeriod, 9);
    EXPECT_EQ(object.m_signalColor, COLORREF(0x00FF00));
    EXPECT_EQ(object.m_signalBuySell, 1);
    EXPECT_EQ(object.m_params[0].m_value, 12.0);
    EXPECT_EQ(object.m_params[2].m_value, 102.0);
    ASSERT_EQ(object.m_baseLines.size(), 1);
    EXPECT_EQ(object.m_baseLines[0].m_value, 25.0);
    EXPECT_EQ(BandUp(object), COLORREF(0x111111)) << "the band colours are not part of the reset";
    EXPECT_EQ(MARatio(object), 1);
    EXPECT_EQ(Text(IDC_VAR_EDIT[0]), QStringLiteral("12.0000"));
    EXPECT_EQ(Rows(IDC_LINE_LIST).value(0), QStringLiteral("MACD"));
    EXPECT_EQ(Rows(IDC_BASE_LIST), Texts({"25.000"}));

    // A definition in the user's chart folder only: read from there, the default still dropped.
    QFile::rename(SysItem("Indica", QStringLiteral("MACD.ind")), UserItem("Indica", QStringLiteral("MACD.ind")));
    ASSERT_TRUE(logic_tests::WriteBytes(userDefault, "saved"));
    object.m_floatingPoint = 5;
    Click(IDC_RESET_OBJECT);
    EXPECT_FALSE(QFileInfo::exists(userDefault));
    EXPECT_EQ(object.m_floatingPoint, 2);

    // A candle pattern: its candles and mark from the definition, its mark position kept.
    CDBSubPATTERN hammer;
    hammer.m_color = 0x00FF00;
    hammer.m_candles.emplace_back().m_values = {5, 20, 0, 15};
    hammer.m_linePoints.emplace_back().m_value = 30;
    logic_tests::WriteItem(SysItem("Pattern", QStringLiteral("Hammer.ptn")), hammer);
    CProperty_PATTERN& pattern = Layer(1).m_patterns.append();
    pattern.m_logicName = QStringLiteral("Hammer");
    SignalPos(pattern) = 2;
    pattern.m_candles = {{1, 2, 3, 4}};
    Open(QStringLiteral("Hammer"), 10, 1, 0);
    Click(IDC_RESET_OBJECT);
    EXPECT_EQ(pattern.m_color, COLORREF(0x00FF00));
    EXPECT_EQ(pattern.m_candles[0].m_candleValue2, 20);
    EXPECT_EQ(pattern.m_candles[0].m_candleValue4, 30) << "the line point's value wins";
    EXPECT_EQ(SignalPos(pattern), 2);
    EXPECT_EQ(Level(), -1);
}

// "기본값저장": the definition read, the object's settings of the dialog's field set over it,
// the user's default written as the kernel writer images that record, the stale default of
// the system chart folder removed.
TEST_F(MiniIndicatorDialog, SaveWritesTheWritersImageOfTheExpectedDefaults)
{
    CDBSubINDICA& macd = DefineIndicator(QStringLiteral("MACD"), {QStringLiteral("M0"), QStringLiteral("M1")},
                                         {{"단기", 0, 12}, {"장기", 0, 26}});
    macd.m_description = QStringLiteral("이동평균수렴확산");
    for (CDBSubINDICA_ELM& l : macd.m_lines) {
        l.m_option = 70;
        l.m_secondColor = 0x700000;
    }
    WriteDefinition(QStringLiteral("MACD"));
    const QString stale = SysItem("Indica", QStringLiteral("New_MACD.ind"));
    ASSERT_TRUE(logic_tests::WriteBytes(stale, "stale"));
    CProperty_INDICA& object = AddIndicator(0, QStringLiteral("MACD"), {});
    logic_tests::EditIndicator(object, QStringLiteral("MACD"));
    Open(QStringLiteral("MACD"), 2, 0, 1);
    Click(IDC_SAVE_DEFAULT);

    CDBSubINDICA expected;
    logic_tests::ReadItem(SysItem("Indica", QStringLiteral("MACD.ind")), expected);
    expected.m_decimalPlaces = 3;
    expected.m_showTitle = 0;
    TitleObjDsp(expected) = 4;
    FillBand(expected) = 1;
    PeriodSignal(expected) = 1;
    expected.m_lineSettings = {9, 0, 5, 1, 2, 0, 0};
    expected.m_zoneColors = {0, 0};
    expected.m_lineStyleBlock = {0, 0, 0, 1, 0};
    SignalYValue(expected) = 1;
    for (int i = 0; i < 2; ++i) {
        // The line's basic settings; its third option and bar colours stay the definition's.
        CDBSubINDICA_ELM& l = expected.m_lines[i];
        l.m_lineName = QStringLiteral("obj%1").arg(i);
        l.m_color = COLORREF(0x10 + i);
        l.m_lineStyle = 2;
        l.m_lineThickness = 3;
        l.m_drawType = 4;
        l.m_subType1 = 5;
        l.m_subType2 = 6;
        l.m_lateOption = 1;
    }
    expected.m_variables[0].m_value = 100.0;
    expected.m_variables[1].m_value = 101.0;
    expected.m_baseLines = {{1, 70.0, 2, 0x333333, 1, 2}, {2, 30.0, 1, 0x444444, 3, 1}};
    EXPECT_EQ(logic_tests::Bytes(UserItem("Indica", QStringLiteral("New_MACD.ind"))), logic_tests::Image(expected));
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_EQ(Message(), QString()) << "a save tells nothing when it succeeds";
    EXPECT_EQ(Level(), -1);

    // The price average after "3개": its three lines in place of the definition's five.
    const QString average = QStringLiteral("가격이동평균");
    DefineIndicator(average, {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("60"),
                              QStringLiteral("120")});
    AddIndicator(1, average, {QStringLiteral("5")});
    Open(average, 2, 1, 0);
    Click(IDC_MA_PRESET[1]);
    Click(IDC_SAVE_DEFAULT);
    CDBSubINDICA averages;
    logic_tests::ReadItem(SysItem("Indica", average + QStringLiteral(".ind")), averages);
    // The object's header and signal line go with its lines (a new record's values here).
    TitleObjDsp(averages) = 0;
    averages.m_zoneColors = {0, 0};
    averages.m_lineStyleBlock = {0, 0, 0, 1, 0};
    averages.m_lines.clear();
    const COLORREF colours[] = {0x0000FF, 0x000000, 0x0099FF};
    const char* periods[] = {"5", "20", "60"};
    for (int i = 0; i < 3; ++i) {
        CDBSubINDICA_ELM& l = averages.m_lines.emplace_back();
        l.m_lineName = QString::fromLatin1(periods[i]);
        l.m_color = colours[i];
        l.m_lineStyle = 0;
        l.m_lineThickness = 1;
        l.m_secondColor = l.m_thirdColor = 0;
        l.m_trailingOption1 = 0;
    }
    EXPECT_EQ(logic_tests::Bytes(UserItem("Indica", QStringLiteral("New_가격이동평균.ind"))), logic_tests::Image(averages));

    // A signal whose item Python built byte by byte.
    const QString cross = SysItem("Signal", QStringLiteral("Cross.sgl"));
    ASSERT_TRUE(WriteHandBuiltSignal(cross));
    CProperty_SIGNAL& signal = Layer(1).m_signals.append();
    signal.m_logicName = QStringLiteral("Cross");
    signal.m_params.append({QStringLiteral("기간"), 0, 9.0});
    ShowSignalName(signal) = 0;
    SignalType(signal) = 4;
    Open(QStringLiteral("Cross"), 9, 1, 0);
    EXPECT_EQ(Text(IDC_DESCRIPTION), QStringLiteral("골든크로스")) << "the hand-built item reads";
    EXPECT_EQ(VariableRows(), Texts({"기간:e"}));
    Type(IDC_VAR_EDIT[0], QStringLiteral("15"));
    Click(IDC_TITLE);
    Click(IDC_SIGNAL_NAME);
    Choose(IDC_SIGNAL_POSITION, 2);
    PickColour(IDC_LINE_COLOUR, 0x00FF00);
    Click(IDC_SAVE_DEFAULT);
    CDBSubSIGNAL saved;
    logic_tests::ReadItem(cross, saved);
    EXPECT_EQ(saved.m_description, QStringLiteral("골든크로스"));
    saved.m_showTitle = 0;
    saved.m_showName = 1;
    saved.m_color = 0x00FF00;
    saved.m_signalType = 4;
    saved.m_position = 2;
    saved.m_variables[0].m_value = 15.0;
    EXPECT_EQ(logic_tests::Bytes(UserItem("Signal", QStringLiteral("New_Cross.sgl"))), logic_tests::Image(saved));
}

// Faults leave the record, the controls and the files as they were: one chart folder for
// both (the default just written is not taken for a stale one), a default that cannot be
// written (the earlier one kept whole), a truncated item file.
TEST_F(MiniIndicatorDialog, FileFaultsLeaveTheDialogAndTheFilesAsTheyWere)
{
    DefineIndicator(QStringLiteral("MACD"), {QStringLiteral("M")}, {{"n", 0, 12}});
    CProperty_INDICA& object = AddIndicator(0, QStringLiteral("MACD"), {QStringLiteral("M")}, {{"n", 0, 5}});

    // One folder for the system and the user.
    Prepare(QStringLiteral("MACD"), 2, 0, 1, nullptr).SetPathChtUser(m_sys.path());
    ASSERT_TRUE(m_dialog->Create(IDD_CONFIG_MINI_CHART_INDICATE, &m_host));
    m_dialog->show();
    Click(IDC_SAVE_DEFAULT);
    EXPECT_TRUE(QFileInfo::exists(SysItem("Indica", QStringLiteral("New_MACD.ind"))));
    QFile::remove(SysItem("Indica", QStringLiteral("New_MACD.ind")));

    // A default that cannot be written: the old one stays, no temporary file is left.
    const QString userDefault = UserItem("Indica", QStringLiteral("New_MACD.ind"));
    const QByteArray old(200, 'o');
    ASSERT_TRUE(logic_tests::WriteBytes(userDefault, old));
    Open(QStringLiteral("MACD"), 2, 0, 1);
    m_sounds.Clear();
    {
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsSet());
        Click(IDC_SAVE_DEFAULT);
    }
    EXPECT_EQ(Message(), QStringLiteral("파일 저장 오류"));
    EXPECT_EQ(m_sounds.BeepCount(), 1);
    EXPECT_EQ(logic_tests::Bytes(userDefault), old);
    EXPECT_EQ(OtherFiles(m_user.path() + QStringLiteral("/Logic/Indica"), {QStringLiteral("New_MACD.ind")}), QStringList());

    // A truncated item file: the reset and the save stop before anything is deleted or
    // written, and a dialog that opens on it loads nothing.
    const QString item = SysItem("Indica", QStringLiteral("MACD.ind"));
    const QByteArray whole = logic_tests::Bytes(item);
    ASSERT_TRUE(logic_tests::WriteBytes(item, whole.left(whole.size() - 5)));
    const QByteArray chart = logic_tests::Image(m_chart);
    for (const UINT button : {IDC_RESET_OBJECT, IDC_SAVE_DEFAULT}) {
        SCOPED_TRACE(button);
        HideMessage();
        m_sounds.Clear();
        Click(button);
        EXPECT_EQ(Message(), QStringLiteral("파일 열기 오류"));
        EXPECT_EQ(m_sounds.BeepCount(), 1);
        EXPECT_EQ(logic_tests::Bytes(userDefault), old);
        EXPECT_EQ(logic_tests::Image(m_chart), chart);
    }
    EXPECT_EQ(object.m_params[0].m_value, 5.0);
    Open(QStringLiteral("MACD"), 2, 0, 1);
    EXPECT_EQ(Message(), QStringLiteral("파일 열기 오류"));
    EXPECT_EQ(m_dialog->GetCurIndica(), nullptr);
    EXPECT_EQ(Rows(IDC_LINE_LIST), QStringList());
    Type(IDC_VAR_EDIT[0], QStringLiteral("7"));
    EXPECT_EQ(object.m_params[0].m_value, 5.0) << "nothing shown, nothing edited";

    // No item file at all.
    QFile::remove(item);
    HideMessage();
    Click(IDC_SAVE_DEFAULT);
    Click(IDC_RESET_OBJECT);
    EXPECT_EQ(logic_tests::Bytes(userDefault), old);
}

} // namespace mini_indicator_defaults_test
