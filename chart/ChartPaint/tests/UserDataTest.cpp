// The host's own objects and data: formula objects found again by their key, indicators
// built from a settings record, user data objects and series, the removals by kind,
// position and name, user lines, label texts and the date-change lists.
#include "LogicFolderFixture.h"

#include "ChartKernel/DBSubINDICA.h"
#include "platform/Sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Each test starts from one block holding a single price object, three daily bars and a formula
// file named Close, so a block count of 1 and an object count of 1 are the baseline for the
// numbers below.
class UserData : public LogicFolderFixture {
protected:
    void SetUp() override
    {
        LogicFolderFixture::SetUp();
        CDBSubINDICA definition;
        definition.m_category = 4;
        CDBSubINDICA_ELM line;
        line.m_lineName = QStringLiteral("line");
        line.m_formula = QStringLiteral("C");
        definition.m_lines.append(line);
        WriteDefinition(SysIndica() + "Close.ind", definition);
        f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
        // The bars take rows 0 to 2, so a next bar would be row 3; the date-change expectations
        // depend on that count.
        f.Bars({20240102, 20240103, 20240104}, {10, 11, 12});
    }
    static tagLogicIndicaDB Record(int yScale, int lines, int signalStyle)
    {
        tagLogicIndicaDB record;
        record.strName = QStringLiteral("Host");
        record.nSettings[LIS_YSCALE_TYPE] = yScale;
        record.nSettings[LIS_SIGNAL_STYLE] = signalStyle;
        record.nLineCount = lines;
        for (int i = 0; i < lines; ++i) {
            record.lines[size_t(i)].strName = QStringLiteral("L%1").arg(i);
            record.lines[size_t(i)].crColor = COLORREF(0x10 + i);
        }
        record.nParamCount = 1;
        record.params[0].strName = QStringLiteral("Period");
        record.params[0].dValue = 5;
        return record;
    }
    // The price object is counted too, so a result of 1 means that no added object is left. The
    // cast keeps the comparisons with plain integers signed.
    int Objects(int block) { return int(f.Block(block).m_arrObject.size()); }
};

// Several objects may share the formula name Close. The key passed when adding, read back through
// GetCalcObj_Type, is what tells them apart when one is changed or removed.
TEST_F(UserData, AHostFormulaObjectIsFoundAgainByItsKey)
{
    tagFuctionParam params[2];
    params[0].dValue = 20;
    f.pane.AddFMChartObjectIndex(QStringLiteral("Close"), OBJECT_KIND_INDICATOR, YSCALE_ANY, 150, 7, 0, 0xFF, 0, 1,
                                 2, 2, params);
    ASSERT_EQ(f.pane.GetBlockCount(), 2) << "an index of 100 or more appends a block";
    // The pointer is taken once and read again after the change, so the checks rely on the object
    // being edited in place and not replaced.
    CObjectIndex* object = f.Block(1).GetIndexObject(0);
    EXPECT_EQ(object->GetObjYScaleType(), 4);
    EXPECT_EQ(object->GetCalcObj_Type(), 7);
    // The object was added with two parameters and the change passes one, so both the value and
    // the count have to follow: 20 becomes 30 and the count reads 1.
    params[0].dValue = 30;
    EXPECT_EQ(f.pane.ChangeFMObjectPropertyIndex(0, QStringLiteral("Close"), 7, 0xAA, 2, 3, 1, params), 1);
    EXPECT_EQ(object->GetPrice_ObjPropertyInfo(10, 0), 0xAA);
    EXPECT_EQ(object->GetPrice_ObjPropertyInfo(12, 0), 3);
    EXPECT_EQ(object->GetLogicVarCount(), 1);
    EXPECT_EQ(object->GetLogicFuncParam(0).dValue, 30);
    // The name matches but no object has key 8, so the call reports 0.
    EXPECT_EQ(f.pane.ChangeFMObjectPropertyIndex(0, QStringLiteral("Close"), 8, 0xAA, 2, 3, 1, params), 0);

    // An index of -1 puts the object in the price block, at position 1 behind the price. A count
    // of 0 goes with the null parameter list.
    f.pane.AddFMChartObjectIndex(QStringLiteral("Close"), OBJECT_KIND_INDICATOR, YSCALE_PRICE, -1, 9, 0, 0xFF, 0, 1,
                                 2, 0, nullptr);
    // A second Close at position 2 gets its key by hand. Removing key 3 must then leave key 9 at
    // position 1, which a match by name alone would not.
    f.Add(0, OBJECT_KIND_INDICATOR, 0, QStringLiteral("Close"))->SetCalcObj_Type(3);
    ASSERT_EQ(Objects(0), 3);
    f.pane.DelFMChartObjectIndex(QStringLiteral("Close"), OBJECT_KIND_INDICATOR, 3, 0);
    ASSERT_EQ(Objects(0), 2) << "the object of key 3 only";
    EXPECT_EQ(f.Block(0).GetIndexObject(1)->GetCalcObj_Type(), 9);
    // Key 7 lives in block 1, so the removal has to look beyond block 0 and pass over the Close
    // with key 9 there.
    f.pane.DelFMChartObjectIndex(QStringLiteral("Close"), OBJECT_KIND_INDICATOR, 7, 0);
    EXPECT_EQ(f.pane.GetBlockCount(), 1) << "the block of its only object goes with it";
}

// All four ways of adding are tried, and each has to give one beep and one message and leave the
// price object alone.
TEST_F(UserData, ASpecialChartPaneRefusesUserIndicatorsWithABeep)
{
    f.pane.SetAnalysisChart(1);
    // The recorder has to exist before the calls whose beeps it counts.
    CSoundRecorder sounds;
    f.pane.AddFMChartObjectIndex(QStringLiteral("Close"), OBJECT_KIND_INDICATOR, YSCALE_ANY, -1, 7, 0, 0, 0, 1, 2, 0,
                                 nullptr);
    f.pane.AddUserChartObj(QStringLiteral("mine"), OBJECT_KIND_INDICATOR, YSCALE_ANY, -1, 0, 0, 0, 1, 2);
    f.pane.AddUserChartObj(-1, tagUserIndicaDB());
    f.pane.AddUserObjectElement(QStringLiteral("mine"), OBJECT_KIND_INDICATOR, -1, -1, 0, QStringLiteral("e"), 0, 1,
                                2, 0, 1, 2);
    EXPECT_EQ(sounds.BeepCount(), 4);
    EXPECT_EQ(Messages(), QStringList(4, QStringLiteral("현재 차트에서 사용자 지표는 지원되지 않습니다!")));
    EXPECT_EQ(Objects(0), 1);
}

// Walks through the scales of the record: 4 opens a block, 0 joins the price block and 6 is
// ignored. The counts build on each other, so the order of the steps matters.
TEST_F(UserData, AnIndicatorFromItsSettingsRecord)
{
    tagLogicIndicaDB three = Record(4, 3, 0);
    f.pane.AddFMUserChartObj(0, &three, 1, 1);
    ASSERT_EQ(f.pane.GetBlockCount(), 2);
    const CObjectIndex* own = f.Block(1).GetIndexObject(0);
    ASSERT_EQ(own->GetObjElementCount(), 3);
    EXPECT_EQ(own->GetObjElement(2)->GetElmLogicName(), QStringLiteral("L2"));
    EXPECT_EQ(own->GetObjElement(1)->GetLineColor(), COLORREF(0x11));
    // The signal style is 0 here as well, but a signal element goes only with a single line, and
    // this record has three.
    EXPECT_EQ(own->GetObjSigElement(), nullptr);
    EXPECT_EQ(own->GetLogicFuncParam(0).dValue, 5);
    // The new object went to block 1, so the selection of the price block stays empty.
    EXPECT_EQ(f.Block(0).m_nSelObject, -1);

    tagLogicIndicaDB one = Record(0, 1, 0);
    f.pane.AddFMUserChartObj(0, &one, 0, 1);
    ASSERT_EQ(Objects(0), 2);
    EXPECT_NE(f.Block(0).GetIndexObject(1)->GetObjSigElement(), nullptr) << "one line and a drawn signal";
    EXPECT_EQ(f.Block(0).m_nSelObject, 1) << "the price block selects its new object";
    tagLogicIndicaDB hidden = Record(0, 1, 5);
    f.pane.AddFMUserChartObj(0, &hidden, 0, 0);
    EXPECT_EQ(f.Block(0).GetIndexObject(2)->GetObjSigElement(), nullptr) << "pen style 5: no signal";
    tagLogicIndicaDB other = Record(6, 1, 0);
    f.pane.AddFMUserChartObj(0, &other, 0, 0);
    EXPECT_EQ(Objects(0), 3);
    EXPECT_EQ(f.pane.GetBlockCount(), 2) << "scale 6 adds nothing";

    // A settings record with nothing selected adds its indicator: a moving-average family
    // from the record's own lines.
    for (int b = 0; b < f.pane.GetBlockCount(); ++b)
        f.Block(b).SetSelectedObject(-1);
    // The loop above is needed because the price block still has an object selected from the
    // earlier steps. Style 5 with two lines gives an object of exactly two elements.
    tagLogicIndicaDB ribbon = Record(4, 2, 5);
    ribbon.strName = QStringLiteral("이평그물지표");
    f.pane.ChangeLogicIndicaDB(&ribbon);
    ASSERT_EQ(f.pane.GetBlockCount(), 3);
    const CObjectIndex* added = f.Block(2).GetIndexObject(0);
    EXPECT_EQ(added->GetObjLogicName(), QStringLiteral("이평그물지표"));
    EXPECT_EQ(added->GetObjElementCount(), 2);
}

TEST_F(UserData, RemovalsByKindOrdinalAndName)
{
    f.Add(0, OBJECT_KIND_SIGNAL, 0, QStringLiteral("s1"));
    f.Add(0, OBJECT_KIND_INDICATOR, 0, QStringLiteral("i"));
    f.Add(0, OBJECT_KIND_SIGNAL, 0, QStringLiteral("s2"));
    // The ordinal counts objects of the given kind, not positions. With price, s1, i and s2 in the
    // block, signal 0 is s1 at position 1, and s2 then moves from position 3 to 2.
    EXPECT_EQ(f.pane.DelFMKindObj(OBJECT_KIND_SIGNAL, -1, 0, 0), 1);
    ASSERT_EQ(Objects(0), 3);
    EXPECT_EQ(f.Block(0).GetIndexObject(2)->GetObjLogicName(), QStringLiteral("s2"));
    // The negative ordinal overrides the kind: the indicator goes along with the remaining signal.
    // Two objects are removed and the result is still 1, so it reports success and not a count.
    EXPECT_EQ(f.pane.DelFMKindObj(OBJECT_KIND_SIGNAL, -1, -1, 0), 1);
    EXPECT_EQ(Objects(0), 1) << "a negative ordinal keeps only the price";

    f.pane.CreateDrawBlock(1, 0);
    f.Add(1, OBJECT_KIND_COMPARE, 5, QStringLiteral("c"));
    EXPECT_EQ(f.pane.DelFMKindObj(OBJECT_KIND_INDICATOR, 1, 0, 0), 0) << "its only object is of another kind";
    f.pane.CreateDrawBlock(2, 0);
    f.Add(2, OBJECT_KIND_INDICATOR, 4, QStringLiteral("only"));
    // Block 2 disappears with its only object, taking the count from 3 to 2.
    EXPECT_EQ(f.pane.DelFMKindObj(OBJECT_KIND_INDICATOR, 2, 0, 1), 1);
    EXPECT_EQ(f.pane.GetBlockCount(), 2);
    EXPECT_EQ(f.pane.DelFMKindObj(OBJECT_KIND_INDICATOR, 7, 0, 0), 0) << "no such block";
    // Here the emptied block stays. The later count of 3 after appending one more block includes
    // it.
    EXPECT_EQ(f.pane.DelFMChartObj(1, 0, 0), 1);
    EXPECT_EQ(Objects(1), 0);

    f.pane.AddUserChartObj(QStringLiteral("mine"), OBJECT_KIND_INDICATOR, YSCALE_ANY, -1, 0, 0, 0, 1, 2);
    const CObjectIndex* mine = f.Block(0).GetIndexObject(1);
    EXPECT_EQ(mine->GetObjDataKindType(), 6);
    EXPECT_EQ(mine->GetObjYScaleType(), 4);
    f.pane.DelUserChartObj(QStringLiteral("mine"), 0, 1);
    EXPECT_EQ(Objects(0), 1);
    // 100 is the lowest index that appends a block; -1 above used the price block.
    f.pane.AddUserChartObj(QStringLiteral("alone"), OBJECT_KIND_INDICATOR, YSCALE_ANY, 100, 0, 0, 0, 1, 2);
    EXPECT_EQ(f.pane.GetBlockCount(), 3);
    f.pane.DelUserChartObj(QStringLiteral("alone"), 0, 1);
    EXPECT_EQ(f.pane.GetBlockCount(), 2) << "the block of its only object goes";
}

TEST_F(UserData, UserSeriesLinesAndTexts)
{
    f.pane.AddUserChartObj(QStringLiteral("Mine"), OBJECT_KIND_INDICATOR, YSCALE_ANY, -1, 0, 0, 0, 1, 2);
    tagPacketCoreData bar;
    bar.dDateTime = 20240102;
    bar.dClose = 5;
    EXPECT_EQ(f.pane.AddUserDataBasic(QStringLiteral("mine"), 0, bar, 0, 0, 0), -1) << "names are case-sensitive";
    EXPECT_GE(f.pane.AddUserDataBasic(QStringLiteral("Mine"), 0, bar, 0, 0, 0), 0);
    // The last argument asks for the adjusted form, which lines the series up with the main one;
    // the result is then the element's row count and not a row index.
    const int adjusted = f.pane.AddUserDataValue(QStringLiteral("Mine"), 0, 6.0, 0, 0, 1);
    EXPECT_EQ(adjusted, f.Block(0).GetIndexObject(1)->GetObjPacketCount(0, PDT_CLOSE)) << "adjusted: the element's count";
    // The loop's bar hides the record of the same name, which is visible again for the call after
    // the loop.
    for (int bar = 0; bar < f.pane.GetPacketSize(0); ++bar)
        EXPECT_EQ(f.Block(0).GetIndexObject(1)->GetObjLogicData(0, PDT_DATETIME, bar),
                  f.pane.GetPacket(0)->GetValue(PDT_DATETIME, bar))
            << "the element follows the main series' dates, row " << bar;
    // This overload addresses the object by number, and there is no object 5.
    EXPECT_EQ(f.pane.AddUserDataBasic(5, 0, 0, bar, 0, 0, 0), -1);
    const int priceRows = f.pane.GetPacketSize(0);
    f.pane.AddUserObjectData(0, 99.0, 0, 1);
    EXPECT_EQ(f.pane.GetPacketSize(0), priceRows) << "line 0 is the price";
    EXPECT_EQ(f.Block(0).GetIndexObject(1)->GetObjPacketCount(0, PDT_CLOSE), adjusted);
    f.pane.AddUserObjectData(1, 7.0, 1, 1);
    const CObjectIndex* mine = f.Block(0).GetIndexObject(1);
    EXPECT_EQ(mine->GetObjLogicData(0, PDT_CLOSE, 0), 7.0) << "the front flag inserts at row 0";
    // Only the rows are cleared; the object stays in its block, so the pointer can still be read.
    f.pane.ClearUserDataPacket(QStringLiteral("Mine"));
    EXPECT_EQ(mine->GetObjPacketCount(0, PDT_CLOSE), 0);

    EXPECT_EQ(f.pane.AddUserSubLine(1, QStringLiteral("a name of twenty chars"), 1.5, 0xFF, 0, 1, 1), 1);
    // The stored name is cut to 14 characters.
    EXPECT_EQ(f.pane.GetUserLineInfo(1).strName.Text(), QStringLiteral("a name of twen"));
    // The number 1 is already taken, so the second line is refused and the first stays. Negative
    // numbers are refused too, which leaves one line in the list.
    EXPECT_EQ(f.pane.AddUserSubLine(1, QStringLiteral("again"), 2.5, 0xFF, 0, 1, 1), 0);
    EXPECT_EQ(f.pane.AddUserSubLine(-1, QStringLiteral("x"), 2.5, 0xFF, 0, 1, 1), 0);
    EXPECT_EQ(f.pane.GetUserLineInfoCount(), 1);
    EXPECT_EQ(f.pane.DelUserLineInfo(2), 0);
    EXPECT_EQ(f.pane.DelUserLineInfo(1), 1);

    EXPECT_EQ(f.pane.AddUserXDTString(QStringLiteral("b"), 0), 0);
    // With flag 1 the text goes to the front and the result is the new number of texts, 2 here,
    // whereas the append above returned index 0.
    EXPECT_EQ(f.pane.AddUserXDTString(QStringLiteral("a"), 1), 2);
    EXPECT_EQ(f.pane.GetUserXDTString(0), QStringLiteral("a"));
    EXPECT_EQ(f.pane.AddUserYDTString(QStringLiteral("y"), 1), 1);

    // The list keeps the order of the calls and is not sorted by row: the entries hold rows 3, 10
    // and 0.
    f.pane.AddDateChangeInfo(-1, 20240105);
    f.pane.AddDateChangeInfo(10, 20240106);
    f.pane.AddDateChangeInfo(0, 20240101);
    f.pane.AddHourChangeInfo(-1, 20240105);
    EXPECT_EQ(f.pane.GetDateChangeIndex(0), 3) << "-1 records the row the next bar takes";
    // The hour list stores -1 as given, unlike the date list.
    EXPECT_EQ(f.pane.GetHourChangeInfo(0).nIndex, -1);
    // Shifts the recorded rows by 50: 3 becomes 53 and 10 becomes 60.
    f.pane.AddContinueDateChangeInfo(50);
    EXPECT_EQ(f.pane.GetDateChangeIndex(0), 53);
    EXPECT_EQ(f.pane.GetDateChangeIndex(1), 60);
    EXPECT_EQ(f.pane.GetDateChangeIndex(2), 0) << "a change at row 0 stays";
}

// The special price kinds' calculation settings: the point-and-figure section of the two
// texts and the given period, the others' kind section with the pane's period.
TEST(UserDataSpecialSettings, PricePropertyEntriesOrTheKindsDefaults)
{
    QTemporaryDir dir;
    // The folder name ends in the number given to SetChtTRNumber below; the settings file is
    // looked up there.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Local0101"))));
    PaneFixture p;
    p.pane.SetPathChtUser(dir.path());
    p.pane.SetChtTRNumber(QStringLiteral("0101"));
    auto* special = new CObjectIndex(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
    p.pane.CreateCalcBlock(0, 0)->AddChartObject(special);
    p.pane.SetPacketPeriodType(4);

    p.pane.ChangePriceKindType(13);
    // The settings file does not exist yet, so these values are the defaults.
    p.pane.AdjustCalcObjD_Info({}, {}, ENPacketPeriodType(4));
    EXPECT_EQ(special->GetCalcObjI_Info(), 1) << "daily Renko without entries";
    EXPECT_DOUBLE_EQ(special->GetCalcObjD_Info(), 0.015);
    // Only the pane's period changes while the argument stays 4, and the ratio drops from 0.015 to
    // 0.001, so the default follows the pane.
    p.pane.SetPacketPeriodType(2);
    p.pane.AdjustCalcObjD_Info({}, {}, ENPacketPeriodType(4));
    EXPECT_DOUBLE_EQ(special->GetCalcObjD_Info(), 0.001);

    const QString file = dir.filePath(QStringLiteral("Local0101/PriceProperty.inf"));
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The first section name ends in the two texts passed below, A and B, and each key ends in a
    // period number. Period 6 has only a ratio, so its type and size have to come from elsewhere.
    const QString text = QStringLiteral("[P&&F차트_A_B]\r\nCalcType_5=4\r\nCalcSize_5=2\r\nCalcRatio_5=2.5\r\n"
                                        "CalcRatio_6=0.5\r\n[역시계곡선]\r\nCalcPeriod_4=30\r\n");
    // The file is UTF-16 little endian with its byte order mark, which the Korean section names
    // need; each code unit is written as two bytes.
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    ini.write(bytes);
    // Closing flushes the text to disk before the pane reads it.
    ini.close();

    p.pane.SetPacketPeriodType(4);
    p.pane.ChangePriceKindType(11);
    // The pane's period is 4 but the argument is 5, and the entries ending in 5 are the ones read.
    p.pane.AdjustCalcObjD_Info(QStringLiteral("A"), QStringLiteral("B"), ENPacketPeriodType(5));
    EXPECT_EQ(special->GetCalcObj_Type(), 4);
    EXPECT_EQ(special->GetCalcObjI_Info(), 2);
    EXPECT_DOUBLE_EQ(special->GetCalcObjD_Info(), 2.5);
    // The ratio 0.5 is below 1.0, which gives type 6. There is no size entry for period 6, so the
    // size is the default 3 and not the 2 read before.
    p.pane.AdjustCalcObjD_Info(QStringLiteral("A"), QStringLiteral("B"), ENPacketPeriodType(6));
    EXPECT_EQ(special->GetCalcObj_Type(), 6) << "a box below 1.0 switches the daily type to 6";
    EXPECT_EQ(special->GetCalcObjI_Info(), 3);

    p.pane.ChangePriceKindType(12);
    // The argument is 0, yet the entry ending in 4 is read.
    p.pane.AdjustCalcObjD_Info({}, {}, ENPacketPeriodType(0));
    EXPECT_EQ(special->GetCalcObjI_Info(), 30) << "the pane's period names the key";
    EXPECT_EQ(special->GetCalcObj_Type(), 2);
}

} // namespace
