// The objects page's "초기화" and "기본값저장" clicked on the selected object: the user copy
// equal byte for byte to the writer's image of the expected record, a save and a reset in
// turn, the troubles that leave the object and the files as they were, the net's periods,
// and the market items' INI copies read back by Python.
#include "DialogTestSupport.h"
#include "LogicObjectsSupport.h"

#include "TestMain/FileSizeLimit.h"

#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubSIGNAL.h"

#include <QFileInfo>
#include <QJsonObject>

#include <unistd.h>

// A named namespace keeps the id namespaces used below out of the files compiled with this one.
namespace object_defaults_page_test {

using namespace indicate_page;
using namespace logic_tests;
using namespace object_fields;

using ObjectDefaults = logic_tests::DefaultsPage;

// A signal item: title on, name off, red, type 3, "Up", its period 9.
void DefineCross(CDBSubSIGNAL& item)
{
    item.m_color = 0x0000FF;
    item.m_signalType = 3;
    item.m_position = 0;
    item.m_formula = QStringLiteral("CrossUp(C, ma(C, 기간))");
    item.m_description = QStringLiteral("골든크로스");
    item.m_variables.append({QStringLiteral("기간"), 0, 9.0});
}

// Each setting differs from the one DefineCross leaves (name 1 against 0, type 5 against 3,
// position 2 against 0, period 15 against 9), so a field that a save or reset fails to carry over
// shows up in the comparison.
void EditCross(CProperty_SIGNAL& signal)
{
    signal.m_logicName = QStringLiteral("Cross");
    // Together with the name this must match the arguments of DoSelectChartObject(9, "Cross", 0,
    // 0): the last one is the list position, the one before it the pane, with 0 for the price
    // pane.
    signal.m_listPosition = 0;
    signal.m_showTitle = 0;
    ShowSignalName(signal) = 1;
    signal.m_color = 0x00FF00;
    SignalType(signal) = 5;
    SignalPos(signal) = 2;
    signal.m_params.append({QStringLiteral("기간"), 0, 15.0});
}

// The expected bytes are made in three steps: read the shipped item back, overwrite just the
// fields a save takes from the object, and serialize with Image. Formulas, descriptions and other
// untouched fields thus come from the item, and one differing byte in the page's file fails the
// test.
TEST_F(ObjectDefaults, PageSaveWritesTheWritersImageOfTheExpectedRecord)
{
    // An indicator item of two lines, and an object of three whose settings differ from it.
    CDBSubINDICA macd;
    for (int i = 0; i < 2; ++i) {
        CDBSubINDICA_ELM& line = macd.m_lines.emplace_back();
        line.m_lineName = QStringLiteral("MACD%1").arg(i);
        line.m_formula = QStringLiteral("F%1").arg(i);
    }
    // The names and the starting values 12 and 26 belong to the item. The object's values are 100
    // and 101, so the saved record shows which side each part was taken from.
    macd.m_variables.append({QStringLiteral("단기"), 0, 12.0});
    macd.m_variables.append({QStringLiteral("장기"), 0, 26.0});
    macd.m_baseLines.append({0, 0.0, 0, 0x7F7F7F, 2, 1});
    macd.m_description = QStringLiteral("이동평균수렴확산");
    const QString item = Item(m_sys, "Indica", QStringLiteral("MACD.ind"));
    WriteItem(item, macd);
    ASSERT_TRUE(WriteBytes(Item(m_sys, "Indica", QStringLiteral("New_MACD.ind")), "stale"));

    CProperty_INDICA& object = objects_tests::AddIndicator(objects_tests::AddPane(m_chart), QStringLiteral("MACD"), 0);
    EditIndicator(object, QStringLiteral("MACD"));
    // The callback selects kind 2, the name "MACD", pane 1 (the one just added below the price
    // pane) and list position 0, the position given to AddIndicator. The kind check that follows
    // stops the test if this selection did not take.
    CConfigSubIndicate& page = MakePage(m_chart, [](CConfigSubIndicate& p) {
        p.DoSelectChartObject(2, QStringLiteral("MACD"), 1, 0);
    });
    const Probe probe(page);
    ASSERT_EQ(page.GetSelKind(), 2);
    probe.Click(IDC_SAVE_DEFAULT);

    // The item as read, with the saved settings in the writer's own fields.
    CDBSubINDICA expected;
    // Read from the system folder, not from the user copy, so that the expectation does not depend
    // on the file under test.
    ReadItem(item, expected);
    expected.m_decimalPlaces = 3;
    expected.m_showTitle = 0;
    expected.m_listChoice = 4;
    expected.m_option3 = 1;
    expected.m_optionColor1 = 0x111111;
    expected.m_optionColor2 = 0x222222;
    expected.m_option4 = 1;
    expected.m_lineSettings = {9, 0, 5, 1, 2, 0, 0};
    expected.m_zoneColors = {0, 0};
    expected.m_lineStyleBlock = {0, 0, 0, 1, 0};
    expected.m_lateOption = 1;
    // Two passes, although the object has three lines: the saved record keeps the item's line
    // count, and the object's third line has no place in it. The formulas F0 and F1 are left as
    // read, while the names become obj0 and obj1.
    for (int i = 0; i < 2; ++i) {
        CDBSubINDICA_ELM& line = expected.m_lines[i];
        line.m_lineName = QStringLiteral("obj%1").arg(i);
        line.m_color = COLORREF(0x10 + i);
        line.m_lineStyle = 2;
        line.m_lineThickness = 3;
        line.m_drawType = 4;
        line.m_subType1 = 5;
        line.m_subType2 = 6;
        line.m_option = 7;
        line.m_secondColor = 8;
        line.m_thirdColor = 9;
        line.m_trailingOption1 = 10;
        line.m_trailingOption2 = 11;
        line.m_lateOption = 1;
    }
    // Only the values change here; the variable names stay as the item has them.
    expected.m_variables[0].m_value = 100.0;
    expected.m_variables[1].m_value = 101.0;
    // Base lines are replaced as a whole list, unlike the indicator's lines: the item had one at
    // 0.0 and the saved record has the object's two, at 70 and 30.
    expected.m_baseLines = {{1, 70.0, 2, 0x333333, 1, 2}, {2, 30.0, 1, 0x444444, 3, 1}};
    EXPECT_EQ(Bytes(Item(m_user, "Indica", QStringLiteral("New_MACD.ind"))), Image(expected));
    // The "stale" file written beforehand under the same New_ name in the system folder has to be
    // gone after a save, leaving the user folder's copy as the one that exists.
    EXPECT_FALSE(QFileInfo::exists(Item(m_sys, "Indica", QStringLiteral("New_MACD.ind"))));

    // A strategy: its display, its entries and its variables' four values.
    CDBSubOPTIMIZE golden;
    // Colour 0 and the two 1s are placeholders that the save must replace, while the index k and
    // the rule name must survive it.
    for (int k = 0; k < 4; ++k)
        golden.m_rules.append({k, 0, 1, 1, QStringLiteral("rule%1").arg(k)});
    golden.m_variables.append({QStringLiteral("기간"), 4, 14.0, 5.0, 30.0, 1.0});
    const QString goldenItem = Item(m_sys, "Optimize", QStringLiteral("Golden.opt"));
    WriteItem(goldenItem, golden);
    CProperty_OPTIMIZE& strategy = m_chart.m_price.m_strategies.append();
    strategy.m_logicName = QStringLiteral("Golden");
    strategy.m_strategyOption3 = 1;
    strategy.m_showTitle = 0;
    ShowSignalName(strategy) = 1;
    ShowEntryExitLine(strategy) = 0;
    RiseColor(strategy) = 0x000011;
    FallColor(strategy) = 0x001100;
    LineStyle(strategy) = 2;
    LineThick(strategy) = 3;
    ShowOpenProfit(strategy) = 0;
    // One entry for each of the item's four rules, in the same order, since the save pairs them by
    // index. The three numbers vary with e, so a swapped pair would be noticed.
    for (int e = 0; e < 4; ++e)
        strategy.m_lines.append({COLORREF(0x30 + e), 6 + e, e % 3});
    strategy.m_params.append({QStringLiteral("기간"), 4, 20.0, 10.0, 40.0, 2.0});
    page.DoSelectChartObject(8, QStringLiteral("Golden"), 0, 1);
    // The page is already built, so a new selection is followed by a reload before anything is
    // clicked. The later tests use the same pair of calls, in this order, whenever they move a
    // built page to another object.
    page.ReloadIndicatePage(0);
    ASSERT_EQ(page.GetSelKind(), 8);
    probe.Click(IDC_SAVE_DEFAULT);
    // The item is read after the click, so this expectation also relies on a save leaving the
    // shipped item itself alone.
    CDBSubOPTIMIZE expectedGolden;
    ReadItem(goldenItem, expectedGolden);
    expectedGolden.m_showTitle = 0;
    expectedGolden.m_showSignalNames = 1;
    expectedGolden.m_entryExitLines = 0;
    expectedGolden.m_riseColor = 0x000011;
    expectedGolden.m_fallColor = 0x001100;
    expectedGolden.m_lineStyle = 2;
    expectedGolden.m_lineThickness = 3;
    expectedGolden.m_showOpenProfit = 0;
    // Merges both sides. For k = 2 the item gives {2, 0, 1, 1, "rule2"} and the object {0x32, 8,
    // 2}, so the saved rule is {2, 0x32, 8, 2, "rule2"}.
    for (int k = 0; k < 4; ++k)
        expectedGolden.m_rules[k] = {k, COLORREF(0x30 + k), 6 + k, k % 3, QStringLiteral("rule%1").arg(k)};
    expectedGolden.m_variables[0] = {QStringLiteral("기간"), 4, 20.0, 10.0, 40.0, 2.0};
    EXPECT_EQ(Bytes(Item(m_user, "Optimize", QStringLiteral("New_Golden.opt"))), Image(expectedGolden));
    // A successful save is silent: no beep and an empty message. The failing cases further down
    // expect exactly one beep and a text.
    EXPECT_EQ(m_sounds.BeepCount(), 0);
    EXPECT_EQ(probe.Message(), QString());
}

TEST_F(ObjectDefaults, PageSaveThenResetRoundTrips)
{
    CDBSubSIGNAL cross;
    DefineCross(cross);
    const QString item = Item(m_sys, "Signal", QStringLiteral("Cross.sgl"));
    WriteItem(item, cross);
    CProperty_SIGNAL& signal = m_chart.m_price.m_signals.append();
    EditCross(signal);
    CConfigSubIndicate& page = MakePage(m_chart, [](CConfigSubIndicate& p) {
        p.DoSelectChartObject(9, QStringLiteral("Cross"), 0, 0);
    });
    // Clears whatever building and selecting left pending. The -1 checked after the save then
    // means that the click queued nothing, and the 2 after the reset can only come from the reset.
    page.SetPropertyAfterEvent(enPropertyAfterNone);
    const Probe probe(page);
    ASSERT_EQ(page.GetSelKind(), 9);
    EXPECT_EQ(probe.Text(IDC_DESCRIPTION), QStringLiteral("골든크로스"));

    probe.Click(IDC_SAVE_DEFAULT);
    CDBSubSIGNAL saved;
    ReadItem(item, saved);
    saved.m_showTitle = 0;
    saved.m_showName = 1;
    saved.m_color = 0x00FF00;
    saved.m_signalType = 5;
    saved.m_position = 2;
    // A signal's variable is matched to the object's parameter and only its value is saved: 9
    // becomes 15, with the formula and the description kept from the item.
    saved.m_variables[0].m_value = 15.0;
    const QString copy = Item(m_user, "Signal", QStringLiteral("New_Cross.sgl"));
    EXPECT_EQ(Bytes(copy), Image(saved));
    EXPECT_EQ(int(page.GetPropertyAfterEvent()), -1) << "a save changes only files";

    // Edited again and reset: the item's settings, not the saved ones, and no user copy.
    signal.m_color = 0xFFFFFF;
    // A third value, unlike the item's 9 and the saved 15, tells the outcomes apart: 40 would mean
    // that the reset did nothing, 15 that it read the user copy, and 9 that it read the item.
    signal.m_params[0].m_value = 40.0;
    probe.Click(IDC_RESET_OBJECT);
    EXPECT_EQ(signal.m_showTitle, 1);
    EXPECT_EQ(ShowSignalName(signal), 0);
    EXPECT_EQ(signal.m_color, 0x0000FFu);
    EXPECT_EQ(SignalType(signal), 3);
    EXPECT_EQ(SignalPos(signal), 0);
    EXPECT_EQ(signal.m_params[0].m_value, 9.0);
    EXPECT_EQ(signal.m_params[0].m_name, QStringLiteral("기간"));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(int(page.GetPropertyAfterEvent()), 2);
    // The display shows the reset object.
    EXPECT_EQ(probe.Colour(IDC_LINE_COLOUR), 0x0000FFu);
    // No reload is called between the click and these checks, so the reset itself has to refresh
    // the controls.
    EXPECT_EQ(probe.Index(IDC_SIGNAL_TYPE), 3);
    EXPECT_EQ(probe.Text(IDC_VAR_EDIT[0]), QStringLiteral("9"));

    // The same for an indicator: saved, changed, reset to the item.
    objects_tests::AddIndicator(objects_tests::AddPane(m_chart), QStringLiteral("RSI"), 0);
    page.DoSelectChartObject(2, QStringLiteral("RSI"), 1, 0);
    page.ReloadIndicatePage(0);
    // Looked up by pane 1 and position 0, the same pair as in the selection. The result is a
    // pointer, so the test stops at the assertion instead of dereferencing null.
    CProperty_INDICA* rsi = page.GetProperty_Indica(1, 0);
    ASSERT_TRUE(rsi);
    // Again three distinct values: 4 is saved, 1 is set afterwards, and the reset must bring back
    // the item's -1.
    rsi->m_floatingPoint = 4;
    probe.Click(IDC_SAVE_DEFAULT);
    CDBSubINDICA kept;
    ReadItem(Item(m_user, "Indica", QStringLiteral("New_RSI.ind")), kept);
    EXPECT_EQ(kept.m_decimalPlaces, 4);
    rsi->m_floatingPoint = 1;
    probe.Click(IDC_RESET_OBJECT);
    EXPECT_EQ(rsi->m_floatingPoint, -1);
    EXPECT_FALSE(QFileInfo::exists(Item(m_user, "Indica", QStringLiteral("New_RSI.ind"))));
    EXPECT_EQ(m_sounds.BeepCount(), 0);
}

TEST_F(ObjectDefaults, PageTroublesLeaveTheObjectAndTheFiles)
{
    CDBSubSIGNAL cross;
    DefineCross(cross);
    WriteItem(Item(m_sys, "Signal", QStringLiteral("Cross.sgl")), cross);
    CDBSubPATTERN hammer;
    hammer.m_candles.append(CDBSubPATTERN_BONG{{5, 10, 0, 5}});
    WriteItem(Item(m_sys, "Pattern", QStringLiteral("Hammer.ptn")), hammer);
    CProperty_SIGNAL& signal = m_chart.m_price.m_signals.append();
    EditCross(signal);
    CProperty_PATTERN& pattern = m_chart.m_price.m_patterns.append();
    pattern.m_logicName = QStringLiteral("Hammer");
    pattern.m_listPosition = 1;
    // One candle, the same number as in the item written above.
    pattern.m_candles.resize(1);
    pattern.m_color = 0x00ABCD;
    CConfigSubIndicate& page = MakePage(m_chart, [](CConfigSubIndicate& p) {
        p.DoSelectChartObject(9, QStringLiteral("Cross"), 0, 0);
    });
    const Probe probe(page);
    const QString copy = Item(m_user, "Signal", QStringLiteral("New_Cross.sgl"));
    const QString stale = Item(m_sys, "Signal", QStringLiteral("New_Cross.sgl"));
    // Plain text, not a readable item. It is only compared as bytes, to show that a failed click
    // neither rewrites nor removes the copy that was there before.
    const QByteArray earlier("the user's earlier defaults");
    ASSERT_TRUE(WriteBytes(copy, earlier));
    ASSERT_TRUE(WriteBytes(stale, "stale"));

    struct Case {
        const char* what;
        // Returns void, which ASSERT_TRUE needs inside a lambda. A failed assertion there leaves
        // only the lambda, and the loop still goes on to the click.
        std::function<void()> arrange;
        UINT button;
        const char* message;
    };
    // Taken before the loop, because the first row renames this file; the later rows build the
    // truncated file and the restored one from these bytes.
    const QByteArray whole = Bytes(Item(m_sys, "Signal", QStringLiteral("Cross.sgl")));
    const QString userSignals = m_user.path() + QStringLiteral("/Logic/Signal");
    // Declared outside the rows so that a limit set by the last one is still in force when the
    // button is clicked, after its lambda has returned.
    std::unique_ptr<FileSizeLimit> limit;
    // The rows build on each other and must keep their order. The first moves the item away, the
    // second writes it again five bytes short, the third arranges nothing and saves against that
    // same short file, and the fourth restores it whole before blocking the folder.
    const Case cases[] = {
        {"no item file", [&] { QFile::rename(Item(m_sys, "Signal", "Cross.sgl"), Item(m_sys, "Signal", "Gone.sgl")); },
         IDC_RESET_OBJECT, "해당 파일이 존재하지 않습니다"},
        {"a truncated item file, reset",
         [&] { ASSERT_TRUE(WriteBytes(Item(m_sys, "Signal", QStringLiteral("Cross.sgl")), whole.left(whole.size() - 5))); },
         IDC_RESET_OBJECT, "파일 열기 오류"},
        {"a truncated item file, save", [] {}, IDC_SAVE_DEFAULT, "파일 열기오류"},
        {"a folder that cannot be written",
         [&] {
             ASSERT_TRUE(WriteBytes(Item(m_sys, "Signal", QStringLiteral("Cross.sgl")), whole));
             // Read and execute without write: the existing copy can still be read for the
             // comparison, but no file can be created, renamed or removed in the folder.
             QFile::setPermissions(userSignals, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             // Root is not stopped by permissions: a limit on file sizes stands in.
             if (geteuid() == 0)
                 limit = std::make_unique<FileSizeLimit>(16);
         },
         IDC_SAVE_DEFAULT, "파일 저장 오류"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The message and the beeps of the previous row are cleared first; otherwise an old text
        // or count could pass for this row's result. The texts are compared exactly, down to the
        // one space by which the two open errors differ.
        HideMessage(page);
        m_sounds.Clear();
        page.SetPropertyAfterEvent(enPropertyAfterNone);
        c.arrange();
        probe.Click(c.button);
        EXPECT_EQ(probe.Message(), QString::fromUtf8(c.message));
        EXPECT_EQ(m_sounds.BeepCount(), 1);
        // Still EditCross's values. The item cut five bytes short is readable for most of its
        // length, so a reset has to finish reading before it changes the object; copying field by
        // field would leave it half reset.
        EXPECT_EQ(signal.m_color, 0x00FF00u);
        EXPECT_EQ(signal.m_params[0].m_value, 15.0);
        EXPECT_EQ(int(page.GetPropertyAfterEvent()), -1);
        EXPECT_EQ(Bytes(copy), earlier);
        EXPECT_EQ(Bytes(stale), "stale");
    }
    // The size limit is lifted and write permission given back before the test goes on, since more
    // files are written below and the folder must be removable again.
    limit.reset();
    QFile::setPermissions(userSignals, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // also be found.
    EXPECT_EQ(QDir(userSignals).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("New_Cross.sgl")})
        << "no temporary file is left";

    // A pattern's item cut short: its own text, and the pattern stays as it was.
    ASSERT_TRUE(WriteBytes(Item(m_sys, "Pattern", QStringLiteral("Hammer.ptn")), "\x01"));
    page.DoSelectChartObject(10, QStringLiteral("Hammer"), 0, 1);
    page.ReloadIndicatePage(0);
    HideMessage(page);
    probe.Click(IDC_RESET_OBJECT);
    // The pattern's reset reports the open error without the inner space, as the signal's save
    // does and unlike the signal's reset.
    EXPECT_EQ(probe.Message(), QStringLiteral("파일 열기오류"));
    EXPECT_EQ(pattern.m_color, 0x00ABCDu);
}

TEST_F(ObjectDefaults, PageSaveInOneFolderForBothKeepsTheCopyItWrote)
{
    CDBSubSIGNAL cross;
    DefineCross(cross);
    WriteItem(Item(m_sys, "Signal", QStringLiteral("Cross.sgl")), cross);
    CProperty_SIGNAL& signal = m_chart.m_price.m_signals.append();
    EditCross(signal);
    CConfigSubIndicate& page = MakePage(m_chart, [this](CConfigSubIndicate& p) {
        // User and system folder are now the same, so the New_ file that a save clears from the
        // system folder has the very path of the copy it has just written. The clearing must leave
        // that file alone, or the user's defaults would vanish with the save.
        p.SetPathChtUser(m_sys.path());
        p.DoSelectChartObject(9, QStringLiteral("Cross"), 0, 0);
    });
    const Probe probe(page);
    probe.Click(IDC_SAVE_DEFAULT);
    const QString copy = Item(m_sys, "Signal", QStringLiteral("New_Cross.sgl"));
    ASSERT_TRUE(QFileInfo::exists(copy));
    CDBSubSIGNAL saved;
    ReadItem(copy, saved);
    EXPECT_EQ(saved.m_color, 0x00FF00u);
    // A reset drops it as the user's defaults.
    probe.Click(IDC_RESET_OBJECT);
    EXPECT_FALSE(QFileInfo::exists(copy));
    // The reset removes only the New_ copy; the shipped item beside it, which it reads from,
    // stays.
    EXPECT_TRUE(QFileInfo::exists(Item(m_sys, "Signal", QStringLiteral("Cross.sgl"))));
    EXPECT_EQ(m_sounds.BeepCount(), 0);
}

TEST_F(ObjectDefaults, PageNetSaveChecksItsPeriodsAndAveragesSaveTheirLines)
{
    CDBSubINDICA net;
    // One line in the item against three in the object. For the net the saved file takes the
    // object's three, whereas the MACD item above kept its own count.
    net.m_lines.resize(1);
    SignalDrawOption(net) = 9;
    SignalDrawOption2(net) = 50;
    SignalDrawOption3(net) = 2;
    SignalPeriod(net) = 5;
    const QString item = Item(m_sys, "Indica", QStringLiteral("이평그물지표.ind"));
    WriteItem(item, net);
    CProperty_INDICA& object = objects_tests::AddIndicator(m_chart.m_price, QStringLiteral("이평그물지표"), 1);
    for (const char* period : {"5", "10", "15"})
        object.m_lines.emplace_back().m_lineName = QString::fromLatin1(period);
    // Differs from the item's 5, which is the value expected in the saved file, so a signal period
    // taken from the object would be caught.
    object.m_signalPeriod = 30;
    CConfigSubIndicate& page = MakePage(m_chart, [](CConfigSubIndicate& p) {
        p.DoSelectChartObject(2, QStringLiteral("이평그물지표"), 0, 1);
    });
    const Probe probe(page);
    const QString endFirst = QStringLiteral("시작값이 종료값보다 클수 없습니다! 시작 종료값이 저장되지 않습니다");
    const QString stepNext = QStringLiteral("중가값이 0보다 적을수 없습니다! 시작 종료값이 저장되지 않습니다");
    struct Case {
        const char* start;
        const char* end;
        const char* step;
        QStringList boxes;
        std::array<int, 3> saved;
    };
    // Start 20 with end 20 is refused, so equal is not enough, and so is a step of 0. "x" gives no
    // usable end, which with step -1 raises both texts, in this order. "5 lines" counts as 5. A
    // refusal keeps all three of the item's periods, 9, 50 and 2. The accepted row comes last, so
    // no refused row finds its values already in the user copy.
    const Case cases[] = {
        {"20", "20", "5", {endFirst}, {9, 50, 2}},
        {"5", "60", "0", {stepNext}, {9, 50, 2}},
        {"30", "x", "-1", {endFirst, stepNext}, {9, 50, 2}},
        {"5", "60", "5 lines", {}, {5, 60, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start + std::string("/") + c.end + "/" + c.step);
        m_boxes.texts.clear();
        // The cast gives null for another widget type, so the three period controls have to be
        // QLineEdit for this test to run.
        qobject_cast<QLineEdit*>(probe.Control(IDC_MA_START))->setText(QString::fromLatin1(c.start));
        qobject_cast<QLineEdit*>(probe.Control(IDC_MA_END))->setText(QString::fromLatin1(c.end));
        qobject_cast<QLineEdit*>(probe.Control(IDC_MA_STEP))->setText(QString::fromLatin1(c.step));
        probe.Click(IDC_SAVE_DEFAULT);
        // These texts arrive as message boxes, collected in m_boxes, and the list comparison
        // checks their order as well. The save still goes through after them, as the file read
        // next shows.
        EXPECT_EQ(m_boxes.texts, c.boxes);
        CDBSubINDICA saved;
        ReadItem(Item(m_user, "Indica", QStringLiteral("New_이평그물지표.ind")), saved);
        EXPECT_EQ((std::array<int, 3>{int(SignalDrawOption(saved)), int(SignalDrawOption2(saved)),
                                      SignalDrawOption3(saved)}),
                  c.saved);
        // The net's lines are the object's; its signal line stays the item's.
        ASSERT_EQ(saved.m_lines.size(), 3);
        EXPECT_EQ(saved.m_lines.at(2).m_lineName, QStringLiteral("15"));
        EXPECT_EQ(SignalPeriod(saved), 5);
    }
}

TEST_F(ObjectDefaults, PageMarketItemsResetFromTheirIniAndSaveACopyOfIt)
{
    const QString investor = QStringLiteral("투자자별_개인");
    const QString trades = QStringLiteral("매매_내역");
    // DataGubun stands in both sections, 1 in the first and 9 in the second, so reading or writing
    // the wrong section gives a visible wrong number. The colour is decimal: 1193046 is 0x123456.
    const QString shipped = QStringLiteral(
        "[COMPARE_YSCALE]\r\nDataGubun=1\r\nUseGubun=0\r\nETCGubun=0\r\nFloatPoint=2\r\nTitle=0\r\n"
        "SUBDB_Color1=1193046\r\nSUBDB_Weight1=3\r\nBASE_CNT=1\r\nBASE_Value1=12.500000\r\n"
        "[VOLUME_YSCALE]\r\nDataGubun=9\r\n");
    for (const QString& name : {investor, trades})
        ASSERT_TRUE(dialog_tests::WriteTextWithPython(Item(m_sys, "Market", name + QStringLiteral(".ind")),
                                                      shipped, "cp949"));
    QString tradesShipped = shipped;
    // For the trade history the same key holds an account instead of a number; this text replaces
    // the file the loop has just written for it.
    tradesShipped.replace(QStringLiteral("ETCGubun=0"), QStringLiteral("ETCGubun=1234-56"));
    ASSERT_TRUE(dialog_tests::WriteTextWithPython(Item(m_sys, "Market", trades + QStringLiteral(".ind")),
                                                  tradesShipped, "cp949"));
    CProperty_YLAYER& pane = objects_tests::AddPane(m_chart);
    CProperty_INDICA& person = objects_tests::AddIndicator(pane, investor, 0, 4);
    person.m_lines.resize(1);
    // Added to the same pane while the reference to the first indicator stays in use, so the
    // pane's container must not move its elements when it grows.
    CProperty_INDICA& history = objects_tests::AddIndicator(pane, trades, 1, 4);
    history.m_lines.resize(1);
    CConfigSubIndicate& page = MakePage(m_chart);

    // Each row: the object's data options before the reset, and the code the reset leaves.
    struct Case {
        const char* what;
        CProperty_INDICA* object;
        int dataGubun;
        int useGubun;
        const char* account;
        int pending;
    };
    // The code depends on whether the object's data options already equal the file's. Data series
    // 1 against 1 leaves 0, 5 against 1 leaves 5; account 1234-56 matches and leaves 0, while
    // 9999-00 leaves 5 although the series is the same.
    const Case cases[] = {
        {"investor, as the file", &person, 1, 0, "", 0},
        {"investor, another data series", &person, 5, 0, "", 5},
        {"trade history, its account", &history, 1, 0, "1234-56", 0},
        {"trade history, another account", &history, 1, 0, "9999-00", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CProperty_INDICA& object = *c.object;
        page.DoSelectChartObject(4, object.m_logicName, 1, object.m_listPosition);
        page.ReloadIndicatePage(0);
        ASSERT_EQ(page.GetSelKind(), 4);
        // Set again in each row, because two rows share one object and the reset of the earlier
        // row has already put the file's values into it.
        InvestorMode(object) = c.dataGubun;
        AccountIndex(object) = c.useGubun;
        InvestorUnit(object) = 0;
        Account(object) = QString::fromLatin1(c.account);
        const QString copy = Item(m_user, "Market", QStringLiteral("New_") + object.m_logicName + ".ind");
        // A user copy with nothing but the section name: the values checked below can then only
        // come from the shipped file, and the copy has to be gone afterwards.
        ASSERT_TRUE(WriteBytes(copy, "[COMPARE_YSCALE]\r\n"));
        page.SetPropertyAfterEvent(enPropertyAfterNone);
        page.OnLogicButtonInit();
        EXPECT_EQ(int(page.GetPropertyAfterEvent()), c.pending);
        EXPECT_EQ(InvestorMode(object), 1);
        EXPECT_EQ(object.m_floatingPoint, 2);
        EXPECT_EQ(object.m_showTitle, 0);
        EXPECT_EQ(object.m_lines.at(0).m_color, 1193046u);
        EXPECT_EQ(object.m_lines.at(0).m_weight, 3);
        ASSERT_EQ(object.m_baseLines.size(), 1);
        // 12.5 has an exact binary form, so the text 12.500000 can be compared without a
        // tolerance.
        EXPECT_EQ(object.m_baseLines.at(0).m_value, 12.5);
        EXPECT_FALSE(QFileInfo::exists(copy));
    }

    // A save writes the object's section into a copy of the shipped file; without base lines
    // the copy has no count of them.
    page.DoSelectChartObject(4, investor, 1, 0);
    page.ReloadIndicatePage(0);
    // Series 7 and 4 decimals replace the shipped 1 and 2, so the values read back cannot be left
    // over from the shipped file.
    InvestorMode(person) = 7;
    person.m_floatingPoint = 4;
    person.m_baseLines.clear();
    page.OnLogicButtonSave();
    const QJsonObject saved =
        dialog_tests::ReadIniWithPython(Item(m_user, "Market", QStringLiteral("New_") + investor + ".ind"));
    const QJsonObject section = saved.value(QStringLiteral("COMPARE_YSCALE")).toObject();
    EXPECT_EQ(section.value(QStringLiteral("DataGubun")).toString(), QStringLiteral("7"));
    EXPECT_EQ(section.value(QStringLiteral("FloatPoint")).toString(), QStringLiteral("4"));
    EXPECT_FALSE(section.contains(QStringLiteral("BASE_CNT")));
    // The second section belongs to no edited object and has to pass through the copy unchanged,
    // still 9 beside the new 7.
    EXPECT_EQ(saved.value(QStringLiteral("VOLUME_YSCALE")).toObject().value(QStringLiteral("DataGubun")).toString(),
              QStringLiteral("9"));
    EXPECT_EQ(m_sounds.BeepCount(), 0);
}

} // namespace object_defaults_page_test
