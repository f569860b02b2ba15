// The event rules as the rule dialog keeps them: the rule texts, the rule set of all chart
// frames, the rule-list and category files (written by Python's codecs in code page 949
// and UTF-16LE, read back by Python's configparser) and the indicator lines read from a
// saved definition.
#include "DataRulesTestSupport.h"

#include "ChartDialogs/EventRuleFiles.h"
#include "ChartDialogs/EventRuleObjects.h"
#include "ChartDialogs/EventRules.h"
#include "ChartDialogs/ItemFiles.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"

#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>


namespace {

using data_rules_tests::EventRuleFolders;
using data_rules_tests::PriceEventRule;

using namespace event_rules;

// An indicator rule for chart 0. A named first line gets index 1 and a missing one 0; for the
// second line these are 2 and -1. The value type 6 stands for a value typed by the user, and
// DBL_MAX means that none was entered.
tagEventHistoryInfo IndicatorRule(int kind, const QString& name, const QString& a = {}, const QString& b = {},
                              int valueType = 6, double value = DBL_MAX)
{
    tagEventHistoryInfo rule;
    rule.nChartIndex = 0;
    rule.nEventKind = kind;
    rule.nObjectKind = 2;
    rule.strObjectName = name;
    rule.strElmName1 = a;
    rule.nElmIndex1 = a.isEmpty() ? 0 : 1;
    rule.strElmName2 = b;
    rule.nElmIndex2 = b.isEmpty() ? -1 : 2;
    rule.nLogicValueType = valueType;
    rule.dLogicValue = value;
    return rule;
}

// Every field the list files keep.
void ExpectSameStoredRule(const tagEventHistoryInfo& a, const tagEventHistoryInfo& b, const std::string& what)
{
    // The chart index is left out, because the file does not keep it: a loaded rule gets the chart
    // passed to the reader.
    EXPECT_EQ(a.nOrderCheck, b.nOrderCheck) << what;
    EXPECT_EQ(a.nEventKind, b.nEventKind) << what;
    EXPECT_EQ(a.nObjectKind, b.nObjectKind) << what;
    EXPECT_EQ(a.strObjectName, b.strObjectName) << what;
    EXPECT_EQ(a.nElmIndex1, b.nElmIndex1) << what;
    EXPECT_EQ(a.strElmName1, b.strElmName1) << what;
    EXPECT_EQ(a.nElmIndex2, b.nElmIndex2) << what;
    EXPECT_EQ(a.strElmName2, b.strElmName2) << what;
    EXPECT_EQ(a.nLogicValueType, b.nLogicValueType) << what;
    // Compared exactly although the file has six decimals; the values used here, such as 20 and
    // 0.5, come back unchanged.
    EXPECT_EQ(a.dLogicValue, b.dLogicValue) << what;
    EXPECT_EQ(a.dCommonValue1, b.dCommonValue1) << what;
    EXPECT_EQ(a.dCommonValue2, b.dCommonValue2) << what;
}

} // namespace

TEST(EventRules, TextsPutInTheObjectLinesValuesAndTimes)
{
    // The name already ends in the word for a region, so the text must have that word once, not
    // twice.
    tagEventHistoryInfo region;
    region.nEventKind = 9;
    region.nObjectKind = 11;
    region.strObjectName = QStringLiteral("박스구간");
    // Number formats differ by rule: a rate has two fixed decimals, 1.5 giving 1.50; a price drops
    // needless ones; a volume is rounded, 1500.6 giving 1501. Hours and minutes are padded to two
    // digits, and missing minutes read 00. Without a value the @ of the pattern stays.
    const struct {
        const char* what;
        tagEventHistoryInfo rule;
        const char* text;
    } cases[] = {
        {"lines A and B", IndicatorRule(6, "K", "K1", "K2"), "K지표 K1선 K2선 골드크로스"},
        {"a user value", IndicatorRule(0, "K", {}, {}, 6, 20), "K지표 20값 상향돌파"},
        {"a user value with decimals", IndicatorRule(5, "K", "K1", {}, 6, 0.5), "K지표 K1선 0.5값 하향돌파"},
        {"a price series", IndicatorRule(1, "K", {}, {}, 2), "K지표 고가 하향돌파"},
        {"no value entered", IndicatorRule(0, "K"), "K지표 @값 상향돌파"},
        {"a region named ...구간", region, "박스구간 진입 발생"},
        {"a change rate", PriceEventRule(0, 62, 1.5), "전일종가 대비율 1.50% 상향돌파"},
        {"a price", PriceEventRule(0, 52, 1234.25), "현재가 1234.25값 상향돌파"},
        {"a volume, no decimals", PriceEventRule(0, 64, 1500.6), "거래량 1501값 상향돌파"},
        {"the watch start", PriceEventRule(0, 70, 9, 5), "이벤트 감시 시작 09:05"},
        {"a watch end without minutes", PriceEventRule(0, 71, 15), "이벤트 감시 종료 15:00"},
        {"an event without a value", PriceEventRule(0, 30, 7), "전일시가 상향돌파"},
        {"no event", PriceEventRule(0, -1), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeEventHistoryName(c.rule), QString::fromUtf8(c.text)) << c.what;
}

TEST(EventRules, RuleSetKeepsEachChartsRulesInOrder)
{
    tagEventHistoryCate set;
    // The charts are mixed on purpose: a rule's position counts within its own chart, while the
    // set keeps one common list in the order of adding.
    for (const auto& [chart, kind] : {std::pair{0, 30}, {1, 31}, {2, 32}, {1, 33}, {0, 34}, {1, 35}})
        AddEventHistoryData(set, PriceEventRule(chart, kind));
    EXPECT_EQ(GetEventHistorySize(set, 1), 3);
    EXPECT_EQ(GetEventHistorySize(set, -1), 6);
    // Chart 1 holds the kinds 31, 33 and 35, so its position 2 is kind 35, the last of all six.
    EXPECT_EQ(GetEventHistoryData(set, 1, 2).nEventKind, 35);
    // Chart 2 has one rule, at position 0. Asking past the end gives a default rule with event
    // kind -1, so a caller can tell it from a real one.
    EXPECT_EQ(GetEventHistoryData(set, 2, 1).nEventKind, -1) << "no such rule: a default one";

    // Takes out kind 31, the first rule of chart 1 but the second of the set; the rest keep their
    // order.
    DelEventHistoryData(set, 1, 0);
    QList<int> kinds;
    for (const tagEventHistoryInfo& rule : set.arEventHistory)
        kinds << rule.nEventKind;
    EXPECT_EQ(kinds, (QList<int>{30, 32, 33, 34, 35}));

    // Chart 1 now holds 33 and 35, so position 1 is kind 35, found at index 4 of the whole set.
    tagEventHistoryInfo ticked = GetEventHistoryData(set, 1, 1);
    ticked.nOrderCheck = 1;
    // There is no chart argument: the chart is taken from the rule itself, and the number is the
    // position within that chart.
    SetEventHistoryData(set, 1, ticked);
    EXPECT_EQ(set.arEventHistory[4].nOrderCheck, 1) << "the second rule of chart 1";
    SetEventHistoryData(set, 5, ticked);
    // A position past the end is ignored, not turned into a new rule.
    EXPECT_EQ(GetEventHistorySize(set, -1), 5) << "no sixth rule: nothing changes";

    // Equal rules: the same chart, event and values; another value or chart is another rule.
    AddEventHistoryData(set, PriceEventRule(0, 52, 100));
    // An equal rule gives 100 and none gives -1. The 100 is no position: the match stands at index
    // 5.
    EXPECT_EQ(CheckEventHistoryExist(set, PriceEventRule(0, 52, 100)), 100);
    EXPECT_EQ(CheckEventHistoryExist(set, PriceEventRule(0, 52, 101)), -1);
    EXPECT_EQ(CheckEventHistoryExist(set, PriceEventRule(1, 52, 100)), -1);
    AddEventHistoryData(set, IndicatorRule(6, "MACD", "MACD", "Signal"));
    EXPECT_EQ(CheckEventHistoryExist(set, IndicatorRule(6, "MACD", "MACD", "Signal")), 100);
    EXPECT_EQ(CheckEventHistoryExist(set, IndicatorRule(6, "MACD", "macd", "Signal")), -1) << "line names keep their case";

    InitEventHistoryData(set, 0);
    EXPECT_EQ(GetEventHistorySize(set, 0), 0);
    // Chart 0 loses four rules, the kinds 30, 34, 52 and the indicator rule; 32, 33 and 35 of the
    // other charts stay.
    EXPECT_EQ(GetEventHistorySize(set, -1), 3);
    // Chart -1 empties the whole set, so an unset chart index must not reach this call by
    // accident.
    InitEventHistoryData(set, -1);
    EXPECT_TRUE(set.arEventHistory.isEmpty());
}

TEST(EventRules, ListFileWrittenIsReadByConfigparserAndLoadsTheSameRules)
{
    EventRuleFolders folders;
    QList<tagEventHistoryInfo> rules;
    rules << IndicatorRule(6, QStringLiteral("이평 채널"), QStringLiteral("상단"), QStringLiteral("하단"));
    // Profile reading strips outer spaces and a pair of quotes from a value, so this name and the
    // quoted one below come back whole only if the writer protects them.
    rules << IndicatorRule(0, QStringLiteral(" 공백 "), {}, {}, 6, 20);
    rules.last().nOrderCheck = 1;
    rules << PriceEventRule(0, 70, 9, 5);
    rules << PriceEventRule(0, 52, 0.5);
    rules.last().strObjectName = QStringLiteral("\"인용\"");
    const QString path = EventListFile(folders.User(), QStringLiteral("내목록"));
    ASSERT_TRUE(WriteEventRuleList(path, rules));

    const QJsonObject ini = dialog_tests::ReadIniWithPython(ResolvePath(path));
    const QJsonObject event = ini.value(QStringLiteral("EVENT")).toObject();
    ASSERT_FALSE(event.isEmpty()) << QJsonDocument(ini).toJson().toStdString();
    EXPECT_EQ(event.value(QStringLiteral("Count")).toString(), QStringLiteral("4"));
    EXPECT_EQ(event.value(QStringLiteral("ObjectName0")).toString(), QStringLiteral("이평 채널"));
    // ElmName20 is the field ElmName2 of rule 0, not a field of rule 20.
    EXPECT_EQ(event.value(QStringLiteral("ElmName20")).toString(), QStringLiteral("하단"));
    // DBL_MAX, the mark for no value, is written as an empty text and becomes DBL_MAX again on
    // loading.
    EXPECT_EQ(event.value(QStringLiteral("LogicValue0")).toString(), QString()) << "no value: an empty text";
    EXPECT_EQ(event.value(QStringLiteral("LogicValue1")).toString(), QStringLiteral("20.000000"));
    EXPECT_EQ(event.value(QStringLiteral("OrderCheck1")).toString(), QStringLiteral("1"));
    // CommonValue12 and CommonValue22 are the hour and the minutes of rule 2, the watch start at
    // 09:05.
    EXPECT_EQ(event.value(QStringLiteral("CommonValue12")).toString(), QStringLiteral("9.000000"));
    EXPECT_EQ(event.value(QStringLiteral("CommonValue22")).toString(), QStringLiteral("5.000000"));
    EXPECT_EQ(event.value(QStringLiteral("CommonValue13")).toString(), QStringLiteral("0.500000"));

    QList<tagEventHistoryInfo> loaded;
    // The rules were made for chart 0 and are loaded for chart 3, so the index cannot have come
    // from the file.
    ASSERT_TRUE(ReadEventRuleList(path, 3, &loaded));
    ASSERT_EQ(loaded.size(), rules.size());
    for (qsizetype i = 0; i < rules.size(); ++i) {
        ExpectSameStoredRule(loaded[i], rules[i], "rule " + std::to_string(i));
        EXPECT_EQ(loaded[i].nChartIndex, 3) << "a loaded rule takes the chart given";
    }
    EXPECT_EQ(MakeEventHistoryName(loaded[3]), QStringLiteral("현재가 0.5값 상향돌파"));
}

TEST(EventRules, ListFilesOfBothEncodingsLoadWithTheirDefaults)
{
    EventRuleFolders folders;
    // Rule 0 lacks its tick, its first index and its value type; rule 1 has a number too large and
    // a text that is no number; rule 2 has a name of 60 letters and a number with a space before
    // and a letter behind it.
    const QString text = QStringLiteral(
        "[EVENT]\r\nCount=3\r\nEventKind0=6\r\nObjectKind0=2\r\nObjectName0=MACD\r\nElmName10=MACD\r\n"
        "ElmName20=Signal\r\nElmIndex20=1\r\nLogicValue0=\r\n"
        "EventKind1=52\r\nCommonValue11=1e999\r\nLogicValue1=abc\r\n"
        "EventKind2=0\r\nObjectKind2=2\r\nObjectName2=%1\r\nLogicValue2= 42.5원\r\n")
                             .arg(QString(60, QChar(u'가')));
    // The same text goes through both encodings under the same path, the second file replacing the
    // first, and must give the same rules.
    for (const char* encoding : {"cp949", "utf-16-le"}) {
        SCOPED_TRACE(encoding);
        const QString path = EventListFile(folders.Sys(), QStringLiteral("시스템"));
        ASSERT_TRUE(dialog_tests::WriteTextWithPython(ResolvePath(path), text, encoding));
        QList<tagEventHistoryInfo> rules;
        ASSERT_TRUE(ReadEventRuleList(path, 0, &rules));
        ASSERT_EQ(rules.size(), 3);
        EXPECT_EQ(rules[0].nOrderCheck, 0);
        EXPECT_EQ(rules[0].nElmIndex1, 0) << "a missing index reads 0";
        EXPECT_EQ(rules[0].nElmIndex2, 1);
        // Unlike the missing index, a missing value type does not read 0 but 6, a value entered by
        // the user.
        EXPECT_EQ(rules[0].nLogicValueType, 6);
        EXPECT_EQ(rules[0].dLogicValue, DBL_MAX) << "an empty value is no value";
        EXPECT_EQ(MakeEventHistoryName(rules[0]), QStringLiteral("MACD지표 MACD선 Signal선 골드크로스"));
        EXPECT_EQ(rules[1].dCommonValue1, DBL_MAX) << "too large for a double";
        EXPECT_EQ(rules[1].dLogicValue, 0.0) << "a text that is no number reads 0";
        EXPECT_EQ(rules[1].dCommonValue2, DBL_MAX);
        // A longer name is cut to the limit instead of making the file unreadable.
        EXPECT_EQ(rules[2].strObjectName, QString(kMostNameLength, QChar(u'가')));
        // The space in front is skipped and reading stops at the first character that is not part
        // of the number.
        EXPECT_EQ(rules[2].dLogicValue, 42.5);
    }

    // More rules than a chart may hold load as many as it may.
    QString many = QStringLiteral("[EVENT]\r\nCount=2000000000\r\n");
    const QString path = EventListFile(folders.User(), QStringLiteral("많은"));
    ASSERT_TRUE(dialog_tests::WriteTextWithPython(ResolvePath(path), many, "cp949"));
    QList<tagEventHistoryInfo> rules;
    ASSERT_TRUE(ReadEventRuleList(path, 0, &rules));
    // The count in the file is not taken at its word: two thousand million is cut to the limit per
    // chart. The file has no rule keys, so the loaded rules hold defaults.
    EXPECT_EQ(rules.size(), kMostRulesPerChart);
    // A missing file is a failure and not an empty list.
    EXPECT_FALSE(ReadEventRuleList(EventListFile(folders.User(), QStringLiteral("없는")), 0, &rules));
}

TEST(EventRules, ListNamesThatWouldLeaveTheFolderAreRefused)
{
    EventRuleFolders folders;
    // An empty name, the parent folder, both kinds of slash, a drive prefix and a path upwards.
    for (const char* name : {"", "..", "a\\b", "a/b", "C:x", "..\\..\\x"}) {
        EXPECT_FALSE(IsEventListName(QString::fromUtf8(name))) << name;
        // The file name is refused as well as the check itself failing, so a caller that forgets
        // IsEventListName gets an empty path, not one outside the folder.
        EXPECT_TRUE(EventListFile(folders.User(), QString::fromUtf8(name)).isEmpty()) << name;
        EXPECT_FALSE(AppendEventListName(EventCategoryFile(folders.User()), QString::fromUtf8(name))) << name;
    }
    // A refused name does not even create the category file.
    EXPECT_FALSE(QFile::exists(ResolvePath(EventCategoryFile(folders.User()))));
    // Single dots and spaces inside a name are allowed; it is two dots together that are refused.
    EXPECT_TRUE(IsEventListName(QStringLiteral("장중 돌파.v2")));

    // A category file naming files outside the folder: those names are not listed.
    const QString category = EventCategoryFile(folders.Sys());
    // Names are checked on reading too, because a category file can hold anything. Of the four
    // keys here one is usable: Name1.
    ASSERT_TRUE(dialog_tests::WriteTextWithPython(
        ResolvePath(category), QStringLiteral("[EVENT]\r\nCount=4\r\nName0=..\\..\\x\r\nName1=좋은\r\nName2=\r\nName3=a/b\r\n"),
        "utf-16-le"));
    EXPECT_EQ(ReadEventListNames(category), QStringList{QStringLiteral("좋은")});
}

TEST(EventRules, RemovingAListNameTakesItsOwnKey)
{
    EventRuleFolders folders;
    const QString category = EventCategoryFile(folders.User());
    for (const char* encoding : {"cp949", "utf-16-le"}) {
        SCOPED_TRACE(encoding);
        // An empty name before the lists: the second list is not the second key.
        ASSERT_TRUE(dialog_tests::WriteTextWithPython(
            ResolvePath(category), QStringLiteral("[EVENT]\r\nCount=4\r\nName0=\r\nName1=첫째\r\nName2=둘째\r\nName3=셋째\r\n"),
            encoding));
        // The empty Name0 is left out of the listing, so 둘째 is entry 1 of the list but has the key
        // Name2. Removing by list position would take 첫째 instead.
        EXPECT_EQ(ReadEventListNames(category), (QStringList{"첫째", "둘째", "셋째"}));
        ASSERT_TRUE(RemoveEventListName(category, QStringLiteral("둘째")));
        // Python's "utf-16" reads the byte-order mark, where "utf-16-le" would leave it in the
        // text. The encoding is compared as a std::string because two char pointers would compare
        // by address.
        const QJsonObject event =
            dialog_tests::ReadIniWithPython(ResolvePath(category), encoding == std::string("cp949") ? "cp949" : "utf-16")
                .value(QStringLiteral("EVENT"))
                .toObject();
        // The key behind the removed one moves down, Name3 to Name2, and the count falls from 4 to
        // 3. The empty Name0 stays, and so does the file's encoding.
        EXPECT_EQ(event, (QJsonObject{{"Count", "3"}, {"Name0", ""}, {"Name1", "첫째"}, {"Name2", "셋째"}}));
        EXPECT_FALSE(RemoveEventListName(category, QStringLiteral("없음")));
        ASSERT_TRUE(AppendEventListName(category, QStringLiteral("넷째")));
        // The new name goes behind the last key counted, as Name3, and is listed last.
        EXPECT_EQ(ReadEventListNames(category), (QStringList{"첫째", "셋째", "넷째"}));
    }
}

TEST(EventRules, IndicatorLinesPutInTheirVariables)
{
    EventRuleFolders folders;
    // Saves an indicator with the given lines and the same five variables each time; a variable's
    // type decides how its value is written into a line name.
    const auto save = [](const QString& path, const QStringList& lines, int category) {
        CDBSubINDICA indicator;
        indicator.m_category = category;
        for (const QString& name : lines) {
            CDBSubINDICA_ELM line;
            line.m_lineName = name;
            indicator.m_lines.append(line);
        }
        // Type 0 is a whole number, cut and not rounded, so 20.7 gives 20; type 1 has two
        // decimals, 1.234 giving 1.23. Types 2 and 3 are written as words: the 2 of kind as 단순이평,
        // the 1 of Price as 시가.
        for (const auto& [name, type, value] : {std::tuple{"Period", 0, 20.7}, {"kind", 2, 2.0}, {"Price", 3, 1.0},
                                                {"Rate", 1, 1.234}, {"Big", 0, 1e12}}) {
            CDBSubINDICA_VAR variable;
            variable.m_name = QString::fromLatin1(name);
            variable.m_type = type;
            variable.m_value = value;
            indicator.m_variables.append(variable);
        }
        return SaveItemRecord(path, indicator) == ItemFileStatus::Ok;
    };
    // The system's file and the user's copy differ in their lines and their category, so the
    // results tell which one was read.
    const QString system = GetPath_Logic_Indica(folders.Sys()) + QStringLiteral("K.ind");
    const QString userCopy = GetPath_Logic_Indica(folders.User()) + QStringLiteral("New_K.ind");
    ASSERT_TRUE(save(system, {QStringLiteral("system line")}, 4));
    // The lines cover a plain variable, a doubled percent sign, an unclosed one, names in another
    // letter case, an unknown variable next to a value beyond 32 bits, and a name that is too
    // long.
    ASSERT_TRUE(save(userCopy,
                     {QStringLiteral("MA(%Period%)"), QStringLiteral("Rate %%"), QStringLiteral("Odd %Period"),
                      QStringLiteral("%KIND% %price% %rate%"), QStringLiteral("%Nobody% %Big%"),
                      QString(120, QChar(u'x'))},
                     0));

    QStringList lines;
    int compare = -1;
    // The result is the number of lines, here the six of the user's copy.
    EXPECT_EQ(ReadIndicaLines(folders.Sys(), folders.User(), QStringLiteral("K"), &lines, &compare), 6);
    // A doubled percent sign becomes one; an unclosed or unknown variable stays as written; KIND
    // finds kind. The last line is cut to the longest length allowed.
    EXPECT_EQ(lines, (QStringList{"MA(20)", "Rate %", "Odd %Period", "단순이평 시가 1.23", "%Nobody% 1000000000000",
                                  QString(kMostLineNameLength, QChar(u'x'))}));
    EXPECT_EQ(compare, 1) << "the user's copy is read first";

    // Without the user's copy the system's file is read: one line, and with its category 4 the
    // compare flag is 0.
    QFile::remove(ResolvePath(userCopy));
    lines.clear();
    EXPECT_EQ(ReadIndicaLines(folders.Sys(), folders.User(), QStringLiteral("K"), &lines, &compare), 1);
    EXPECT_EQ(lines, QStringList{"system line"});
    EXPECT_EQ(compare, 0);

    CSoundRecorder sounds;
    // A name without a file and a name that leads out of the folder end alike, with -1 and a beep
    // each.
    for (const char* name : {"Missing", "..\\K"})
        EXPECT_EQ(ReadIndicaLines(folders.Sys(), folders.User(), QString::fromLatin1(name), &lines, &compare), -1);
    EXPECT_EQ(sounds.BeepCount(), 2);
}
