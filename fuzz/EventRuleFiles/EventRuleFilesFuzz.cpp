// The event rule dialog's files of any bytes, as a user or another program may leave them
// in an event folder ("<name>_EventHistoryList.inf" and "EventHistoryCate.inf", INI text in
// code page 949 or, after FF FE, UTF-16LE), one of them an input (an even size a rule list,
// an odd one a category file). As a rule list the bytes load into at most a
// chart's ten rules, each taking the chart it is loaded for; saved and loaded again they
// give the same texts and whole numbers and each number as its "%f" text reads, and from
// then on a save and a load change nothing (the same rules, the same bytes). As a category
// file they give list names that are never empty, never over 49 characters and never leave
// the event folder; the names written into a new category file read back in order, and
// removing one takes its own entry. A name taken from the bytes that could leave the folder
// is refused and writes nothing.
// Seeds: the rule and category files of the ChartDialogs event rule tests, written with
// Python's codecs in code page 949 and UTF-16LE.
#include "FuzzSupport.h"

#include "ChartDialogs/EventRuleFiles.h"
#include "ChartDialogs/EventRules.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

struct EventRuleFilesRun {
    EventRuleFilesRun() { QDir().mkpath(ResolvePath(GetPath_Event(root.path()))); }
    QString Folder() const { return root.path(); }
    QString File(const char* name) const { return ResolvePath(GetPath_Event(root.path()) + QString::fromLatin1(name)); }

    QTemporaryDir root;
    // The files and the folder every input uses, resolved once (the folder holds no other
    // spellings of their names: each resolves to itself).
    const QString ruleList = File("fuzz_EventHistoryList.inf");
    const QString savedList = File("saved_EventHistoryList.inf");
    const QString category = File("EventHistoryCate.inf");
    const QString copy = File("copy.inf");
    const QString eventFolder = QFileInfo(File("x")).absolutePath();
};

EventRuleFilesRun& TheEventRuleFilesRun()
{
    static EventRuleFilesRun* run = new EventRuleFilesRun;
    return *run;
}

bool SameEventRuleNumber(double a, double b)
{
    return a == b || (a != a && b != b);
}

// Every field a list file keeps, and the chart the rule was loaded for.
bool SameStoredEventRule(const tagEventHistoryInfo& a, const tagEventHistoryInfo& b)
{
    return a.nChartIndex == b.nChartIndex && a.nOrderCheck == b.nOrderCheck && a.nEventKind == b.nEventKind
           && a.nObjectKind == b.nObjectKind && a.strObjectName == b.strObjectName && a.nElmIndex1 == b.nElmIndex1
           && a.strElmName1 == b.strElmName1 && a.nElmIndex2 == b.nElmIndex2 && a.strElmName2 == b.strElmName2
           && a.nLogicValueType == b.nLogicValueType && SameEventRuleNumber(a.dLogicValue, b.dLogicValue)
           && SameEventRuleNumber(a.dCommonValue1, b.dCommonValue1)
           && SameEventRuleNumber(a.dCommonValue2, b.dCommonValue2);
}

// A number saved as its "%f" text and read again.
double SavedEventRuleNumber(double value)
{
    return event_rules::RuleNumberValue(event_rules::RuleNumberText(value));
}

QList<tagEventHistoryInfo> LoadedEventRules(const QString& path, int chart)
{
    QList<tagEventHistoryInfo> rules;
    FUZZ_CHECK(event_rules::ReadEventRuleList(path, chart, &rules));
    return rules;
}

void CheckRuleList(EventRuleFilesRun& run, const QByteArray& input)
{
    const QString& path = run.ruleList;
    FUZZ_CHECK(WriteFileAtomically(path, input));
    const QList<tagEventHistoryInfo> first = LoadedEventRules(path, 1);
    FUZZ_CHECK(first.size() <= event_rules::kMostRulesPerChart);
    for (const tagEventHistoryInfo& rule : first) {
        FUZZ_CHECK(rule.nChartIndex == 1);
        FUZZ_CHECK(rule.strObjectName.size() <= event_rules::kMostNameLength);
        FUZZ_CHECK(rule.strElmName1.size() <= event_rules::kMostNameLength);
        FUZZ_CHECK(rule.strElmName2.size() <= event_rules::kMostNameLength);
    }

    const QString& saved = run.savedList;
    FUZZ_CHECK(event_rules::WriteEventRuleList(saved, first));
    const QList<tagEventHistoryInfo> second = LoadedEventRules(saved, 1);
    FUZZ_CHECK(second.size() == first.size());
    for (qsizetype i = 0; i < first.size(); ++i) {
        tagEventHistoryInfo expected = first[i];
        expected.dLogicValue = SavedEventRuleNumber(expected.dLogicValue);
        expected.dCommonValue1 = SavedEventRuleNumber(expected.dCommonValue1);
        expected.dCommonValue2 = SavedEventRuleNumber(expected.dCommonValue2);
        FUZZ_CHECK(SameStoredEventRule(second[i], expected));
    }
    const QByteArray savedBytes = FuzzFileBytes(saved);
    FUZZ_CHECK(event_rules::WriteEventRuleList(saved, second));
    FUZZ_CHECK(FuzzFileBytes(saved) == savedBytes);
    const QList<tagEventHistoryInfo> third = LoadedEventRules(saved, 1);
    FUZZ_CHECK(third.size() == second.size());
    for (qsizetype i = 0; i < second.size(); ++i)
        FUZZ_CHECK(SameStoredEventRule(third[i], second[i]));
}

void CheckCategory(EventRuleFilesRun& run, const QByteArray& input)
{
    const QString& path = run.category;
    FUZZ_CHECK(WriteFileAtomically(path, input));
    const QStringList names = event_rules::ReadEventListNames(path);
    FUZZ_CHECK(event_rules::ReadEventListNames(path) == names);
    const QString& eventFolder = run.eventFolder;
    for (const QString& name : names) {
        FUZZ_CHECK(!name.isEmpty() && name.size() <= event_rules::kMostNameLength);
        const QString file = ResolvePath(event_rules::EventListFile(run.Folder(), name));
        FUZZ_CHECK(QFileInfo(file).absolutePath() == eventFolder);
    }

    // The names (the first four: each write reads and writes the whole file) into a new
    // category file.
    const QString& copy = run.copy;
    QFile::remove(copy);
    const QStringList kept = names.mid(0, 4);
    for (const QString& name : kept)
        FUZZ_CHECK(event_rules::AppendEventListName(copy, name));
    FUZZ_CHECK(event_rules::ReadEventListNames(copy) == kept);
    if (!kept.isEmpty()) {
        const QString gone = kept.at(kept.size() / 2);
        FUZZ_CHECK(event_rules::RemoveEventListName(copy, gone));
        QStringList left = kept;
        left.removeOne(gone);
        FUZZ_CHECK(event_rules::ReadEventListNames(copy) == left);
    }

    // A name taken from the bytes: refused unless it stays in the folder.
    const QString candidate = QString::fromUtf8(input.left(48)).section(QLatin1Char('\n'), 0, 0);
    const QByteArray before = FuzzFileBytes(copy);
    if (!event_rules::IsEventListName(candidate)) {
        FUZZ_CHECK(event_rules::EventListFile(run.Folder(), candidate).isEmpty());
        FUZZ_CHECK(!event_rules::AppendEventListName(copy, candidate));
        FUZZ_CHECK(FuzzFileBytes(copy) == before);
    } else {
        const QString file = ResolvePath(event_rules::EventListFile(run.Folder(), candidate));
        FUZZ_CHECK(QFileInfo(file).absolutePath() == eventFolder);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EventRuleFilesRun& run = TheEventRuleFilesRun();
    const QByteArray input = FuzzBytes(data, size);
    // The rule list or the category file, as the input's size picks.
    if (size % 2 == 0)
        CheckRuleList(run, input);
    else
        CheckCategory(run, input);
    return 0;
}
