// Swing points on the sample chart screen, end to end: on screen 0501 the function tool of
// the turning points opens the swing dialog; the turn ratio typed there shows on the chart
// with "적용" and with "확인", and only "확인" keeps it in the screen's "SwingPoints.inf"
// (section "SWINGPOINT", the ratio with three decimals); opened again, the dialog starts from
// the ratio the chart shows.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDialogs/LogicObjectDialogIds.h"
#include "ChartDialogs/ObjectDialogIds.h"
#include "ChartDialogs/ObjectSwingDlg.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/BasicBlock.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

namespace {

void Click(CObjectSwingDlg& dialog, UINT id)
{
    if (auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)))
        button->click();
}

TEST(ChartSwingPoints, TheTurnRatioIsKeptInTheScreensFileOnlyWithOk)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString file =
        ResolvePath(GetPath_Local(s.chart->GetPathChtUser(), QStringLiteral("0501"))) + QStringLiteral("SwingPoints.inf");
    QFile::remove(file);
    struct Case {
        const char* what;
        UINT button;
        const char* ratio;
        const char* kept;   // the file's text, none when it is not written
        const char* opened; // the ratio the dialog shows when it opens, none when not checked
    } cases[] = {{"적용", object_dialog_ids::IDC_LOGIC_BUTTON_APPLY, "3.5", nullptr, nullptr},
                 // Opened again, the dialog starts from what the chart shows.
                 {"확인", object_dialog_ids::IDC_LOGIC_BUTTON_SAVE, "2.5", "2.500", "3.50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool seen = false;
        QString opened;
        QTimer::singleShot(0, [&] {
            auto* dialog = OpenDialog<CObjectSwingDlg>();
            if (!dialog)
                return;
            seen = true;
            auto* value = qobject_cast<QLineEdit*>(dialog->GetDlgItem(logic_dialog_ids::IDC_SWING_EDIT_VALUE));
            if (value)
                opened = value->text();
            Click(*dialog, logic_dialog_ids::IDC_SWING_RADIO_RATIO);
            if (value)
                value->setText(QString::fromLatin1(c.ratio));
            Click(*dialog, c.button);
            if (dialog->isVisible())
                Click(*dialog, object_dialog_ids::IDC_LOGIC_BUTTON_CANCEL);
        });
        s.chart->ChangeFUNCToolType(126, 1, 0);
        ASSERT_TRUE(seen) << "the swing tool opened no dialog";
        if (c.opened)
            EXPECT_EQ(opened, QString::fromLatin1(c.opened));
        int shown = 0;
        const tagSwingPointInfo swing = s.pane->GetSwingPointInfo(shown);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(swing.SwingValue, QByteArray(c.ratio).toDouble()) << "the chart does not show it";
        EXPECT_EQ(QFile::exists(file), c.kept != nullptr);
        if (c.kept)
            EXPECT_EQ(GetPrivateProfileString(QStringLiteral("SWINGPOINT"), QStringLiteral("SwingValue"), QString(), file),
                      QString::fromLatin1(c.kept));
    }
}

} // namespace
