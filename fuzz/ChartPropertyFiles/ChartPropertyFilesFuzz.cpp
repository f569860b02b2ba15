// Chart style files (".tmp") of any bytes, as a style folder may hold them (another program
// or version wrote them, or a copy was cut short): the chart style dialog reads the style's
// comment (GetTemplComment) through a whole load of the full-form chart record. Either the
// file loads and the comment is the record's header text, with nothing said to the user; or
// the load fails, the comment is empty and the chart control is asked once to tell the
// user "설정파일을 읽을수 없습니다". A record that loads stores to bytes that load again to
// an equal record (the same header text) and store to the same bytes.
// The same bytes as a trend-line manager's tool set ("<title>.sap" in the screen's save
// folder, the short form of a chart record): the manager lists it with the title's fields,
// its market's name and the record's tool count and date when the record loads and holds
// tools; leaves it unlisted and in place when it loads without tools; and when it does not
// load deletes it and tells the chart control once, naming the file's full path.
// Seeds: the chart images of the ChartDialogs tests (default, every object kind, 101 Y
// layers, the short form), written by chart/ChartDialogs/tests/chart_images.py --write, a
// style with a comment (chart(chart_text="내 스타일") of the same script), and the tool sets
// of chart/ChartDialogs/tests/tool_set_images.py --write.
#include "FuzzSupport.h"

#include "RecordingWindow.h"

#include "ChartDialogs/AnalysisManagerDlg.h"
#include "ChartDialogs/AnalysisManagerIds.h"
#include "ChartDialogs/ChartStyleDlg.h"
#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/ToolSetFiles.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "ChartKernel/ValueFormat.h"

#include "ChartWidgets/OddColorListCtrl.h"

#include "platform/Archive.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The chart control: keeps the texts it is asked to show.
class StyleCommentOwner : public RecordingWindow {
public:
    QStringList userMessages;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_USER_MESSAGE) {
            FUZZ_CHECK(wParam == 1);
            userMessages << QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam));
        }
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
};

// The comment reader of the dialog, opened to the target.
class StyleCommentDialog : public CChartStyleDlg {
public:
    using CChartStyleDlg::GetTemplComment;
};

// A system chart folder whose Templ folder holds the style "fuzz", and the dialog on it with
// its owner; made once.
struct StyleCommentRun {
    StyleCommentRun()
    {
        // A chart of more than 100 Y layers says so in a box; nobody is there to close it.
        SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        QDir().mkpath(root.path() + QStringLiteral("/Templ"));
        dialog.SetPathChtSys(root.path());
        dialog.m_pOwner = &owner;
    }

    // The style's file, resolved once: the folder is there and the file always has this name.
    const QString& StylePath()
    {
        if (stylePath.isEmpty())
            stylePath = ResolvePath(GetPath_Templ(root.path()) + QStringLiteral("fuzz.tmp"));
        return stylePath;
    }

    QTemporaryDir root;
    QString stylePath;
    StyleCommentOwner owner;
    StyleCommentDialog dialog;
};

StyleCommentRun& TheStyleCommentRun()
{
    FuzzApplication<QApplication>();
    static StyleCommentRun* run = new StyleCommentRun;
    return *run;
}

// The trend-line manager over a save folder holding one tool set, with the chart control
// that hears of a damaged one; made once.
struct ToolSetListingRun {
    ToolSetListingRun()
    {
        QDir().mkpath(ResolvePath(GetPath_Local_Save(root.path(), QStringLiteral("5301"))));
        manager.SetPathChtInfo(root.path());
        manager.SetChtTRNumber(QStringLiteral("5301"));
        manager.SetParentCtrl(&control);
        chart_dialogs::DllInstanceSwitcher switcher;
        FUZZ_CHECK(manager.Create(analysis_manager::IDD_ANALYSIS_MANAGER_DLG, nullptr));
        realSetPath = ResolvePath(SetPath());
    }
    QString SetPath() const { return tool_sets::ToolSetFile(manager.SaveFolder(), QStringLiteral("14_101_K200_분_5")); }

    QTemporaryDir root;
    StyleCommentOwner control;
    CAnalysisManagerDlg manager;
    // Resolved once, as the folder is there and the set always has this name.
    QString realSetPath;
};

ToolSetListingRun& TheToolSetListingRun()
{
    FuzzApplication<QApplication>();
    static ToolSetListingRun* run = new ToolSetListingRun;
    return *run;
}

void CheckToolSetListing(const QByteArray& input)
{
    ToolSetListingRun& run = TheToolSetListingRun();
    const QString path = run.SetPath();
    const QString& real = run.realSetPath;
    {
        QFile file(real);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(input) == input.size());
    }
    run.control.userMessages.clear();
    run.manager.LoadAnalysisFileList(-1);
    const COddColorListCtrl* list = run.manager.List();
    FUZZ_CHECK(list);

    // The record as the chart window writes sets: objects only, the price layer's tools kept.
    CProperty_BASE set;
    set.m_objectsOnly = 1;
    set.m_dataLeftOut = 0;
    CArchive in(input);
    set.Serialize(in);
    if (!in.IsOk()) {
        FUZZ_CHECK(list->GetItemCount() == 0);
        FUZZ_CHECK(!QFile::exists(real));
        FUZZ_CHECK(run.control.userMessages == QStringList{tool_sets::DamagedToolSetNotice(path)});
        return;
    }
    FUZZ_CHECK(run.control.userMessages.isEmpty());
    FUZZ_CHECK(QFile::exists(real));
    qsizetype tools = set.m_price.m_analTools.size();
    for (qsizetype i = 0; i < set.m_yLayers.size(); ++i)
        tools += set.m_yLayers[i].m_analTools.size();
    if (tools == 0) {
        FUZZ_CHECK(list->GetItemCount() == 0);
        return;
    }
    FUZZ_CHECK(list->GetItemCount() == 1);
    const QStringList expected{QStringLiteral("KOSPI선물"), QStringLiteral("101"), QStringLiteral("K200"),
                               QStringLiteral("5분"), QString::number(tools),
                               GetXPacketDateString(set.m_referenceDate, 0)};
    for (int column = 0; column < int(expected.size()); ++column)
        FUZZ_CHECK(list->GetItemText(0, column) == expected.at(column));
    FUZZ_CHECK(run.manager.RowTitle(0) == QStringLiteral("14_101_K200_분_5"));
}

QByteArray storedStyle(CProperty_BASE& style)
{
    CArchive ar;
    style.Serialize(ar);
    FUZZ_CHECK(ar.IsOk());
    return ar.Data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StyleCommentRun& run = TheStyleCommentRun();
    const QByteArray input = FuzzBytes(data, size);
    {
        QFile file(run.StylePath());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(input) == input.size());
    }
    CheckToolSetListing(input);

    run.owner.userMessages.clear();
    const QString comment = run.dialog.GetTemplComment(QStringLiteral("fuzz"));

    CProperty_BASE style;
    CArchive in(input);
    style.Serialize(in);
    if (!in.IsOk()) {
        FUZZ_CHECK(comment.isEmpty());
        FUZZ_CHECK(run.owner.userMessages == QStringList{QStringLiteral("설정파일을 읽을수 없습니다")});
        return 0;
    }
    FUZZ_CHECK(run.owner.userMessages.isEmpty());
    FUZZ_CHECK(comment == style.m_chartText);

    const QByteArray stored = storedStyle(style);
    CProperty_BASE again;
    CArchive reread(stored);
    again.Serialize(reread);
    FUZZ_CHECK(reread.IsOk());
    FUZZ_CHECK(reread.BytesLeft() == 0);
    FUZZ_CHECK(again.CompareProperty(&style, 1, 1, 1) == 0);
    FUZZ_CHECK(again.m_chartText == style.m_chartText);
    FUZZ_CHECK(storedStyle(again) == stored);
    return 0;
}
