// Every file the chart window and control write for the user reads back as written, through
// the chart itself: the sample installation's files and the fuzz targets' saved inputs are
// taken by a real chart (a workspace restored by the control; a last status, a style, a
// period file and the item's trend lines taken by a chart window) and written again; what is
// written is taken and written again to the same bytes. Beside them the files the chart
// keeps without a chart's state: the favourite indicators, the request sizes and the tool
// wizards' lists. A file the chart record refuses is left out.
#include "ControlFixture.h"
#include "StatusHost.h"
#include "UserToolLists.h"

#include "ConcernIndicaRegistry.h"

#include "ChartHost/CommPropertyFile.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/ToolRecordRead.h"
#include "ChartPaint/ToolSettings.h"

#include "TestMain/SavedFiles.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(ResolvePath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the chart record takes the bytes (in the full or the short form).
bool RecordTakes(const QByteArray& bytes, bool objectsOnly)
{
    CProperty_BASE record;
    record.m_objectsOnly = objectsOnly;
    record.m_dataLeftOut = objectsOnly ? 0 : 1;
    CArchive archive(bytes);
    record.Serialize(archive);
    return archive.IsOk();
}


class ChartFilesRoundTrip : public StatusHost {
protected:
    void SetUp() override
    {
        // The sample installation's system chart folder: its indicator definitions are the
        // ones the sample's and the saved files' charts were built on.
        const QString shipped = RootFile(QStringLiteral("sample/Data/Chart"));
        QDirIterator files(shipped, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile::remove(sys.path() + QLatin1Char('/') + QDir(shipped).relativeFilePath(path));
            QDir().mkpath(QFileInfo(sys.path() + QLatin1Char('/') + QDir(shipped).relativeFilePath(path)).path());
            QFile::copy(path, sys.path() + QLatin1Char('/') + QDir(shipped).relativeFilePath(path));
        }
        m_boxes = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        QLoggingCategory::setFilterRules(QStringLiteral("kavra.chart.host.warning=false"));
    }
    void TearDown() override
    {
        QLoggingCategory::setFilterRules(QString());
        SetMessageBoxHook(m_boxes);
    }
    MessageBoxHook m_boxes;
};

TEST_F(ChartFilesRoundTrip, EveryChartFileSavesWhatItLoaded)
{
    // A workspace restored by a real control and saved by it.
    HostWindow controlHost;
    controlHost.resize(800, 500);
    auto* chart = static_cast<CChartCtrl*>(MakeChartCtrl(&controlHost));
    const QString root = user.path() + QStringLiteral("/control");
    chart->SetPathChtUserRoot(root + QStringLiteral("/Users"));
    chart->SetPathChtUser(root + QStringLiteral("/Users/kim"));
    chart->SetPathChtSys(sys.path());
    chart->SetChartTRNumber(kScreen);
    chart->CreateDirectoryW();
    chart->resize(600, 400);
    chart->InitChartCtrl(0);
    const QString last = ResolvePath(chart->GetLinkPath_Local_Save()) + QStringLiteral("LastChartWorkSpace.lcw");
    QDir().mkpath(QFileInfo(last).path());
    const auto workspace = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        CCharTotProperty record;
        CArchive archive(bytes);
        record.Serialize(archive);
        if (!archive.IsOk() || record.GetChartCount() <= 0 || !WriteFileAtomically(last, bytes))
            return std::nullopt;
        chart->SerializeChart(u"", 1, -1, 0);
        if (chart->SerializeChart(u"", 0, -1, 0) != 1)
            return std::nullopt;
        return FileBytes(last);
    };

    // Each file is taken by a chart frame of its own with bars, as a chart that starts takes
    // it (a frame that took other files before keeps some of their state).
    std::unique_ptr<CChartManager> frame;
    const auto fresh = [&]() -> CChartWnd& {
        frame.reset();
        frame = Start(0);
        FeedBars(*frame->GetChartWindow());
        return *frame->GetChartWindow();
    };
    const QString status = StatusPath("LastChartStatus.lcs");
    const auto lastStatus = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        if (!RecordTakes(bytes, false) || !WriteFileAtomically(status, bytes))
            return std::nullopt;
        CChartWnd& window = fresh();
        window.LoadChartStatus(0, 0, 1, 0);
        window.SaveChartProperty(QStringLiteral("LastChartStatus.lcs"));
        return FileBytes(status);
    };
    const auto style = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        CProperty_BASE record;
        CArchive archive(bytes);
        record.Serialize(archive);
        CChartWnd& window = fresh();
        if (!archive.IsOk() || !WriteFileAtomically(GetPath_Templ(user.path()) + QStringLiteral("style.tmp"), bytes)
            || !window.LoadChartTemplEvent(QStringLiteral("style"), -1, 0)
            || !window.SaveChartTempl(QStringLiteral("style"), record.m_chartText))
            return std::nullopt;
        return FileBytes(GetPath_Templ(user.path()) + QStringLiteral("style.tmp"));
    };
    const QString period = SaveFolder() + QStringLiteral("/4_LastChartPeriod.lcp");
    const auto periodFile = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        CChartWnd& window = fresh();
        if (!RecordTakes(bytes, false) || !WriteFileAtomically(period, bytes) || !window.LoadChartPropertyFile(period, 0, 0)
            || !window.SaveChartPropertyFile(period))
            return std::nullopt;
        return FileBytes(period);
    };
    const auto trendLines = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        CChartWnd& window = fresh();
        CBasicBlock& pane = *window.GetBasicBlock();
        const QString file = window.TrendLinePath(QStringLiteral("lines"));
        if (!RecordTakes(bytes, true) || !WriteFileAtomically(file, bytes) || !window.LoadAutoAnalTools(QStringLiteral("lines"))
            || pane.GetANALToolCount() == 0)
            return std::nullopt;
        window.SaveAutoAnalTools(QStringLiteral("lines"));
        return FileBytes(file);
    };

    // A user's table taken as the chart's user data (csv) and the chart's data exported as
    // csv; the export taken again by a new chart exports the same.
    const QString exported = user.path() + QStringLiteral("/Saved/data.csv");
    QDir().mkpath(QFileInfo(exported).path());
    const CChartWnd::ExportFileDialog oldDialog = CChartWnd::SetExportFileDialog(
        [&](const QString&, const QString&, const QString&) { return exported; });
    const auto userData = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        CChartWnd& window = fresh();
        const QString table = user.path() + QStringLiteral("/table.csv");
        if (!WriteFileAtomically(table, bytes))
            return std::nullopt;
        // Taken as the chart's prices without asking (no import wizard).
        window.GetBasicBlock()->SetDataImportSelect(0);
        window.GetBasicBlock()->SetImportEventType(0);
        window.GetBasicBlock()->GetPacket(ENPacketMemoryType(0))->ClearPacket();
        window.LoadChartUserData(table, QString(), 0);
        if (window.GetBasicBlock()->GetPacketTotSize() < 1)
            return std::nullopt;
        QFile::remove(exported);
        window.SaveChartData(0, 0);
        return FileBytes(exported);
    };

    // The drawing tools' defaults of a trend line and a horizontal line read from the file,
    // read back from a tool into the tool dialog's record and kept as the dialog keeps them.
    const QString toolFolder = user.path() + QStringLiteral("/Tools");
    QDir().mkpath(toolFolder);
    const auto toolDefaults = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        const QString saved = user.path() + QStringLiteral("/Saved/") + QLatin1String(ANAL_TOOL_SETTINGS_FILE);
        QFile::remove(saved);
        if (!WriteFileAtomically(toolFolder + QLatin1Char('/') + QLatin1String(ANAL_TOOL_SETTINGS_FILE), bytes))
            return std::nullopt;
        ANALToolEnvironment environment;
        environment.userFolder = toolFolder;
        environment.systemFolder = toolFolder + QStringLiteral("/none");
        CANALDraw trend(nullptr, nullptr, ANAL_TOOL_TREND_LINE, 1);
        trend.CANALToolSettings::InitANALTool(ANAL_TOOL_TREND_LINE, environment);
        trend.CANALToolSettings::LoadANALTool(ANAL_TOOL_TREND_LINE, environment);
        const tagANALNPointInfo trendRecord = ReadANALNPointInfo(trend);
        CANALDraw level(nullptr, nullptr, ANAL_TOOL_HORZ_LINE, 1);
        level.CANALToolSettings::InitANALTool(ANAL_TOOL_HORZ_LINE, environment);
        level.CANALToolSettings::LoadANALTool(ANAL_TOOL_HORZ_LINE, environment);
        const tagANALOnePointInfo levelRecord = ReadANALOnePointInfo(level);
        if (!CBlockChain::SetANALToolInfo_N(saved, &trendRecord) || !CBlockChain::SetANALToolInfo_One(saved, &levelRecord))
            return std::nullopt;
        return FileBytes(saved);
    };

    // The files kept without a chart's state.
    const QString favouritesFile = user.path() + QStringLiteral("/Saved/ConcernIndica.inf");
    QDir().mkpath(QFileInfo(favouritesFile).path());
    const auto favourites = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        const QStringList entries = concern_registry::ParseEntries(bytes);
        QFile::remove(favouritesFile);
        int registered = 0;
        for (const QString& entry : entries)
            registered += concern_registry::Register(favouritesFile, entry);
        if (registered == 0)
            return std::nullopt;
        return FileBytes(favouritesFile);
    };
    const auto requestSizes = [](const QByteArray& bytes) -> std::optional<QByteArray> {
        tagCommRequest read;
        const CommPropertyLines lines = ReadCommPropertyText(DecodeText(bytes), read);
        if (!lines.tot && !lines.view && !lines.prdValue)
            return std::nullopt;
        return ToAnsi(CommPropertyText(read));
    };
    const QString listsFile = user.path() + QStringLiteral("/Saved/UserToolLists.utl");
    const auto toolLists = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        const QString input = user.path() + QStringLiteral("/UserToolLists.utl");
        if (!WriteFileAtomically(input, bytes))
            return std::nullopt;
        user_tools::ToolWizardLists tools;
        tools.Load(input);
        user_tools::ScrollWizardLists scroll;
        scroll.Load(input);
        QFile::remove(listsFile);
        if (!tools.Save(listsFile) || !scroll.Save(listsFile))
            return std::nullopt;
        return FileBytes(listsFile);
    };

    // Statuses an earlier chart control wrote (its price layer kept a period type of its
    // own); favourites (line feeds alone, blank lines, bytes that are no text) and request
    // sizes written by hand.
    const QStringList earlier{QStringLiteral("compare-today-minutes.lcs"), QStringLiteral("two-frames.lcw"),
                              QStringLiteral("four-frames.lcw"), QStringLiteral("maximised-with-three-tabs.lcw"),
                              QStringLiteral("favourites.inf"), QStringLiteral("blank-lines.inf"), QStringLiteral("binary.inf"),
                              QStringLiteral("later-lines-and-noise.cfg"), QStringLiteral("short-lines.cfg")};
    const QList<RoundTripFormat> formats{
        {"workspaces",
         SampleFiles(QStringLiteral("UserData"), {QStringLiteral("*.lcw")}) + FuzzInputs(QStringLiteral("ChartWorkspaceFiles")),
         workspace, false},
        // A workspace and a chart window's files hold the control's place, the item and counts:
        // the first save is the chart's.
        {"last statuses", SampleFiles(QStringLiteral("UserData"), {QStringLiteral("*.lcs")}) + FuzzInputs(QStringLiteral("ChartStatus")),
         lastStatus, false},
        {"styles", FuzzInputs(QStringLiteral("ChartPropertyFiles")), style, false},
        {"period files", FuzzInputs(QStringLiteral("ChartPeriodFiles")), periodFile, false},
        {"trend lines", FuzzInputs(QStringLiteral("ChartPeriodFiles")) + FuzzInputs(QStringLiteral("ChartPropertyFiles")),
         trendLines, false},
        {"favourite indicators",
         WrittenElsewhere(SampleFiles(QStringLiteral("UserData"), {QStringLiteral("ConcernIndica.inf")}) + FuzzInputs(QStringLiteral("ChartFavourites")), earlier),
         favourites},
        {"request sizes", WrittenElsewhere(FuzzInputs(QStringLiteral("ChartCommProperty")), earlier), requestSizes},
        // The chart writes its bars in its own form: the first export is the chart's.
        {"user data", SampleFiles(QStringLiteral("Data/ChartSamples"), {QStringLiteral("*.csv")})
                          + FuzzInputs(QStringLiteral("ChartUserImport")),
         userData, false},
        // Written key by key from the dialog's records: the first save is the dialog's.
        {"drawing tools' defaults", FuzzInputs(QStringLiteral("ToolSettings")), toolDefaults, false},
        // The wizards' lists are written a key at a time into the file they read.
        {"tool wizards' lists", FuzzInputs(QStringLiteral("ChartToolLists")), toolLists, false},
    };
    CheckRoundTrips(formats, [](bool ok, const char* format, const QString& file, const char* what) {
        EXPECT_TRUE(ok) << format << ": " << file.toStdString() << ": " << what;
    });
    CChartWnd::SetExportFileDialog(oldDialog);
    frame.reset();
    DeleteChartCtrl(chart);
}

} // namespace
