// Every file of the chart records the terminal writes for the user reads back as written:
// the sample installation's files and the fuzz targets' saved inputs of each kind (chart
// records in the full form: statuses and styles; in the short form: tool sets and trend
// lines; workspaces; each property record; the formula manager's items; event rule lists)
// are loaded and saved, and what is saved loads and saves to the same bytes, a file as the
// terminal writes it to its own bytes.
#include "ChartDialogs/CharTotProperty.h"
#include "ChartDialogs/EventRuleFiles.h"
#include "ChartDialogs/PropertyANAL.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/PropertyDATA.h"
#include "ChartDialogs/PropertyDRAW.h"
#include "ChartDialogs/PropertyEVENT.h"
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyFRAME.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyPRICE.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"
#include "ChartDialogs/PropertyVOLUME.h"
#include "ChartDialogs/PropertyXLAYER.h"
#include "ChartDialogs/PropertyYLAYER.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubFUNCT.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"

#include "TestMain/SavedFiles.h"

#include "platform/Archive.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>

namespace {

qint32 StoredVersion(const QByteArray& bytes)
{
    return bytes.size() >= 4 ? qFromLittleEndian<qint32>(bytes.constData()) : -1;
}

// A record of the class loaded from the bytes and stored again; none when refused. A chart
// record in the short form when objectsOnly.
template <class Record> std::optional<QByteArray> RecordSaved(const QByteArray& bytes, bool objectsOnly = false)
{
    Record record;
    // The short form (tool sets, trend lines) is read as its writers write it: the analysis
    // tools kept, the objects and the data part left out; the form is not in the file.
    if constexpr (std::is_same_v<Record, CProperty_BASE>) {
        record.m_objectsOnly = objectsOnly;
        if (objectsOnly)
            record.m_dataLeftOut = 0;
    }
    CArchive in(bytes);
    record.Serialize(in);
    if (!in.IsOk() || in.BytesLeft() != 0)
        return std::nullopt;
    CArchive out;
    record.Serialize(out);
    return out.Data();
}


template <class Record> RoundTripFormat RecordFormat(const char* name, QList<SavedFile> files, bool objectsOnly = false)
{
    return {name, std::move(files), [objectsOnly](const QByteArray& bytes) { return RecordSaved<Record>(bytes, objectsOnly); },
            true, [](const QByteArray& bytes) { return StoredVersion(bytes) == Record::kCurrentVersion; }};
}

template <class Record> RoundTripFormat LogicFormat(const char* name, const QString& extension)
{
    QList<SavedFile> files = SampleFiles(QStringLiteral("Data/Chart/Logic"), {QStringLiteral("*.") + extension});
    for (const SavedFile& input : FuzzInputs(QStringLiteral("LogicRecords")))
        if (input.name.endsWith(QLatin1Char('.') + extension))
            files.append(input);
    // A function of an older program's 8-bit texts is saved in wide texts; a password kept in
    // clear is saved as its hash.
    return RecordFormat<Record>(name, WrittenElsewhere(files, {QStringLiteral("_narrow.fct"), QStringLiteral("function_clear_password.fct")}));
}

TEST(RecordFiles, EveryRecordFileSavesWhatItLoaded)
{
    const MessageBoxHook before = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
    QTemporaryDir folder;
    const auto eventRules = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        const QString path = folder.filePath(QStringLiteral("rules_EventHistoryList.inf"));
        if (!WriteFileAtomically(path, bytes))
            return std::nullopt;
        QList<tagEventHistoryInfo> rules;
        if (!event_rules::ReadEventRuleList(path, 1, &rules) || rules.isEmpty())
            return std::nullopt;
        const QString saved = folder.filePath(QStringLiteral("saved_EventHistoryList.inf"));
        if (!event_rules::WriteEventRuleList(saved, rules))
            return std::nullopt;
        QFile file(saved);
        return file.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(file.readAll()) : std::nullopt;
    };
    QList<SavedFile> ruleLists, categories;
    for (const SavedFile& input : FuzzInputs(QStringLiteral("EventRuleFiles")))
        (input.name.contains(QLatin1String("category")) || (!input.asWritten && input.bytes.size() % 2 == 1) ? categories
                                                                                                            : ruleLists)
            .append(input);
    // A category file is read for its list names and written a name at a time.
    const auto eventCategories = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        const QString path = folder.filePath(QStringLiteral("EventHistoryCate.inf"));
        if (!WriteFileAtomically(path, bytes))
            return std::nullopt;
        const QStringList names = event_rules::ReadEventListNames(path);
        if (names.isEmpty())
            return std::nullopt;
        const QString saved = folder.filePath(QStringLiteral("saved/EventHistoryCate.inf"));
        QDir().mkpath(QFileInfo(saved).path());
        QFile::remove(saved);
        for (const QString& name : names)
            if (!event_rules::AppendEventListName(saved, name))
                return std::nullopt;
        QFile file(saved);
        return file.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(file.readAll()) : std::nullopt;
    };
    // Statuses and workspaces an earlier chart control wrote, whose price layer kept a period
    // type of its own (the chart's data part gives it now), and a workspace whose reserved
    // field another program filled; 8-bit texts of an older program.
    const QStringList earlierCharts{QStringLiteral("compare-today-minutes.lcs"), QStringLiteral("two-frames.lcw"),
                                    QStringLiteral("four-frames.lcw"), QStringLiteral("maximised-with-three-tabs.lcw"),
                                    QStringLiteral("workspace_reserved.bin"), QStringLiteral("_narrow.bin")};

    const QList<RoundTripFormat> formats{
        RecordFormat<CProperty_BASE>("charts: statuses and styles",
                                     WrittenElsewhere(SampleFiles(QStringLiteral("UserData"), {QStringLiteral("*.lcs")})
                                                          + FuzzInputs(QStringLiteral("ChartRecordChart"))
                                                          + FuzzInputs(QStringLiteral("ChartStatus"))
                                                          + FuzzInputs(QStringLiteral("ChartPropertyFiles")),
                                                      earlierCharts)),
        RecordFormat<CProperty_BASE>("charts' drawings: tool sets and trend lines",
                                     FuzzInputs(QStringLiteral("ChartRecordChartShort"))
                                         + FuzzInputs(QStringLiteral("ChartPropertyFiles")),
                                     true),
        RecordFormat<CCharTotProperty>("workspaces",
                                       WrittenElsewhere(SampleFiles(QStringLiteral("UserData"), {QStringLiteral("*.lcw")})
                                                            + FuzzInputs(QStringLiteral("ChartRecordWorkspace"))
                                                            + FuzzInputs(QStringLiteral("ChartWorkspaceFiles")),
                                                        earlierCharts)),
        RecordFormat<CProperty_DATA>("data records", FuzzInputs(QStringLiteral("ChartRecordData"))),
        RecordFormat<CProperty_DRAW>("drawing records", FuzzInputs(QStringLiteral("ChartRecordDraw"))),
        RecordFormat<CProperty_EVENT>("event records", FuzzInputs(QStringLiteral("ChartRecordEvent"))),
        RecordFormat<CProperty_FRAME>("frame records", FuzzInputs(QStringLiteral("ChartRecordFrame"))),
        RecordFormat<CProperty_XLAYER>("X axis records",
                                       WrittenElsewhere(FuzzInputs(QStringLiteral("ChartRecordXLayer")), earlierCharts)),
        RecordFormat<CProperty_ANAL>("analysis tool records",
                                     WrittenElsewhere(FuzzInputs(QStringLiteral("ChartRecordAnal")), earlierCharts)),
        RecordFormat<CProperty_VOLUME>("volume records", FuzzInputs(QStringLiteral("ChartRecordVolume"))),
        RecordFormat<CProperty_INDICA>("indicator records", FuzzInputs(QStringLiteral("ChartRecordIndica"))),
        RecordFormat<CProperty_OPTIMIZE>("strategy records", FuzzInputs(QStringLiteral("ChartRecordOptimize"))),
        RecordFormat<CProperty_PATTERN>("pattern records", FuzzInputs(QStringLiteral("ChartRecordPattern"))),
        RecordFormat<CProperty_SIGNAL>("signal records", FuzzInputs(QStringLiteral("ChartRecordSignal"))),
        RecordFormat<CProperty_REGION>("region records", FuzzInputs(QStringLiteral("ChartRecordRegion"))),
        RecordFormat<CProperty_FILL>("fill records", FuzzInputs(QStringLiteral("ChartRecordFill"))),
        RecordFormat<CProperty_YLAYER>("Y layer records", FuzzInputs(QStringLiteral("ChartRecordYLayer"))),
        RecordFormat<CProperty_PRICE>("price records", FuzzInputs(QStringLiteral("ChartRecordPrice"))),
        LogicFormat<CDBSubINDICA>("indicators (.ind)", QStringLiteral("ind")),
        LogicFormat<CDBSubSIGNAL>("signals (.sgl)", QStringLiteral("sgl")),
        LogicFormat<CDBSubREGION>("regions (.rgn)", QStringLiteral("rgn")),
        LogicFormat<CDBSubPATTERN>("candle patterns (.ptn)", QStringLiteral("ptn")),
        LogicFormat<CDBSubOPTIMIZE>("strategies (.opt)", QStringLiteral("opt")),
        LogicFormat<CDBSubFILL>("fills (.fll)", QStringLiteral("fll")),
        LogicFormat<CDBSubFUNCT>("functions (.fct)", QStringLiteral("fct")),
        // Numbers are saved as their "%f" texts: the first save is the list's settled form.
        {"event rule lists", ruleLists, eventRules, false},
        // The names are what a category file holds for the terminal, which adds and removes
        // one at a time; an empty entry is not read.
        {"event rule categories", categories, eventCategories, false},
    };
    CheckRoundTrips(formats, [](bool ok, const char* format, const QString& file, const char* what) {
        EXPECT_TRUE(ok) << format << ": " << file.toStdString() << ": " << what;
    });
    SetMessageBoxHook(before);
}

} // namespace
