// Chart style files (".tmp") of any bytes, as a style folder may hold them (another program
// or version wrote them, or a copy was cut short): the chart style dialog reads the style's
// comment (GetTemplComment) through a whole load of the full-form chart record. Either the
// file loads and the comment is the record's header text, with nothing said to the user; or
// the load fails, the comment is empty and the chart control is asked once to tell the
// user "설정파일을 읽을수 없습니다". A record that loads stores to bytes that load again to
// an equal record (the same header text) and store to the same bytes.
// Seeds: the chart images of the ChartDialogs tests (default, every object kind, 101 Y
// layers, the short form), written by chart/ChartDialogs/tests/chart_images.py --write, and
// a style with a comment (chart(chart_text="내 스타일") of the same script).
#include "FuzzSupport.h"

#include "RecordingWindow.h"

#include "ChartDialogs/ChartStyleDlg.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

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

    QString StylePath() const { return ResolvePath(GetPath_Templ(root.path()) + QStringLiteral("fuzz.tmp")); }

    QTemporaryDir root;
    StyleCommentOwner owner;
    StyleCommentDialog dialog;
};

StyleCommentRun& TheStyleCommentRun()
{
    FuzzApplication<QApplication>();
    static StyleCommentRun* run = new StyleCommentRun;
    return *run;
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
