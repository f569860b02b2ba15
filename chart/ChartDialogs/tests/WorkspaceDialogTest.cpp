// The workspace dialog over a real save folder: what it lists, what each button does to the
// files, the rows, the buttons and the messages to its chart control, and the preview it
// shows of the JPEGs Python's imaging library wrote.
#include "DialogTestSupport.h"

#include "BuildPaths.h"
#include "ExternalTool.h"
#include "RecordingWindow.h"

#include "ChartDialogs/CharTotProperty.h"
#include "ChartDialogs/FrameWorkSpaceDlg.h"
#include "ChartDialogs/FrameWorkSpaceIds.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "ChartWidgets/ReportListCtrl.h"

#include "platform/Archive.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace frame_workspace;

namespace {

// Message parameters carry pointers to UTF-16 text. The text is copied, and a null pointer gives
// an empty string, so a missing argument shows as nothing in the log.
QString wide(WPARAM text)
{
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t*>(text)) : QString();
}

// The chart control: records what it is told and saves a workspace as the control does
// (the file whole, then TempWorkspace.jpg moved to the preview).
class ChartControl : public RecordingWindow {
public:
    // Both folders serve as plain prefixes: a file name is added without a separator, so each must
    // already end in one.
    QString save, images;
    QStringList sent;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Messages are logged as text in the order they arrive. The fixture's message box hook
        // adds its "box" lines to the same list, so one comparison checks questions and requests
        // together with their order.
        if (message == WM_CHART_USER_MESSAGE)
            sent << QStringLiteral("message ") + wide(WPARAM(lParam));
        if (message == WM_CHART_WORKSPACE_APPLY)
            sent << QStringLiteral("apply %1 %2").arg(wide(wParam), wide(WPARAM(lParam)));
        if (message == WM_CHART_WORKSPACE_SAVE) {
            const QString name = wide(wParam);
            sent << QStringLiteral("save %1 %2").arg(name, wide(WPARAM(lParam)));
            CCharTotProperty tot;
            tot.m_comment = wide(WPARAM(lParam));
            tot.m_charts.append();
            // EXPECT is needed here because a gtest ASSERT returns without a value and would not
            // compile in a function that returns LRESULT.
            EXPECT_TRUE(WriteArchiveFile(save + name + QStringLiteral(".lcw"), tot));
            const QString temp = images + QStringLiteral("TempWorkspace.jpg");
            if (QFile::exists(temp)) {
                // QFile::rename does not overwrite an existing file, so the old preview has to go
                // first. With no temporary picture, the workspace keeps the preview it had.
                QFile::remove(images + name + QStringLiteral(".jpg"));
                QFile::rename(temp, images + name + QStringLiteral(".jpg"));
            }
        }
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
};

class WorkspaceDialog : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        user = dir.path() + QStringLiteral("/kim");
        control.save = ResolvePath(GetPath_Local_Save(user, QStringLiteral("0501")));
        control.images = ResolvePath(GetPath_Local_Image(user, QStringLiteral("0501")));
        QDir().mkpath(control.save);
        QDir().mkpath(control.images);
        // Replaces message boxes for the whole test. The hook reads the answer member when a box
        // is shown, so a test can change the reply at any time before that.
        previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            control.sent << QStringLiteral("box ") + text;
            return answer;
        });
    }
    void TearDown() override
    {
        // The dialog goes first, while the hook is still there for any box it might show. The hook
        // captures this fixture and must not stay installed after it.
        dialog.reset();
        SetMessageBoxHook(previous);
    }

    // The file name is taken with its suffix, so that tests can write "B.LCW" or "x.lcw.lcw". The
    // comment is stored as given, including any "@1@0@1" at its end.
    void Workspace(const QString& file, const QString& comment)
    {
        CCharTotProperty tot;
        tot.m_comment = comment;
        tot.m_charts.append();
        ASSERT_TRUE(WriteArchiveFile(control.save + file, tot));
    }
    // JPEGs of one colour each, written by Python's imaging library.
    void Pictures(const QStringList& namesAndColours)
    {
        // With -c, argv[1] is the images folder and the rest are pairs such as "Trend=#d02020",
        // split at the equals sign into file name and colour.
        const ToolRun run = runExternalTool(
            QStringLiteral(KAVRA_PYTHON3),
            QStringList{QStringLiteral("-c"),
                        QStringLiteral("import sys\nfrom PIL import Image\nfor a in sys.argv[2:]:\n"
                                       "    n, c = a.split('=')\n"
                                       "    Image.new('RGB', (200, 150), c).save(sys.argv[1] + n + '.jpg', 'JPEG')\n"),
                        control.images}
                + namesAndColours);
        ASSERT_TRUE(run.ok()) << run.err.toStdString();
    }
    // The centre pixel of a JPEG as Python's imaging library decodes it.
    QColor DecodedCentre(const QString& name)
    {
        // JPEG is lossy, so the expected colour is read back from the file and not taken from the
        // one requested. Output that is not three numbers gives an invalid QColor.
        const ToolRun run = runExternalTool(
            QStringLiteral(KAVRA_PYTHON3),
            {QStringLiteral("-c"),
             QStringLiteral("import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]).convert('RGB')\n"
                            "print('%d %d %d' % im.getpixel((im.width // 2, im.height // 2)))"),
             control.images + name + QStringLiteral(".jpg")});
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        const QList<QByteArray> parts = run.out.trimmed().split(' ');
        return parts.size() == 3 ? QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()) : QColor();
    }
    // Control, user folder and screen number are given before the dialog is created, as the tests
    // look at rows, proposed name and preview right after this call.
    void Open()
    {
        dialog = std::make_unique<CFrameWorkSpaceDlg>();
        dialog->SetOwnerChart(&control);
        dialog->SetPathChtUser(user);
        dialog->SetChtTRNumber(QStringLiteral("0501"));
        ASSERT_TRUE(dialog->CreateWorkSpaceDlg(nullptr));
        dialog->show();
    }
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < dialog->List()->GetItemCount(); ++i)
            rows << dialog->List()->GetItemText(i, 0);
        // Sorted so that the tests do not depend on the order in which the dialog lists its rows.
        rows.sort();
        return rows;
    }
    QStringList Files() const
    {
        QStringList files = QDir(control.save).entryList(QDir::Files);
        files.sort();
        return files;
    }
    // Open, Save, Delete, Delete all, Save under new name: 1 enabled.
    QString Buttons() const
    {
        // For example, "01010" means that only Save and Delete all can be pressed.
        QString state;
        for (const UINT id : {IDC_WORKSPACE_OPEN, IDC_WORKSPACE_SAVE, IDC_WORKSPACE_DELETE, IDC_WORKSPACE_DELETE_ALL,
                              IDC_WORKSPACE_SAVE_NEW_NAME})
            state += dialog->GetDlgItem(id)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return state;
    }
    QLineEdit* Name() const { return qobject_cast<QLineEdit*>(dialog->GetDlgItem(IDC_WORKSPACE_NAME)); }
    QLineEdit* Description() const { return qobject_cast<QLineEdit*>(dialog->GetDlgItem(IDC_WORKSPACE_COMMENT)); }
    // The text must match the row exactly, and names read from disk are shown in lower case:
    // "Trend.lcw" is clicked as "trend". The click handler is called directly after the row is
    // made current and selected. A missing row is recorded as a failure, but the test carries on.
    void ClickRow(const QString& text)
    {
        for (int i = 0; i < dialog->List()->GetItemCount(); ++i) {
            if (dialog->List()->GetItemText(i, 0) != text)
                continue;
            QTreeWidgetItem* item = dialog->List()->Row(i);
            dialog->List()->setCurrentItem(item);
            item->setSelected(true);
            dialog->OnClickList(item);
            return;
        }
        ADD_FAILURE() << "no row " << text.toStdString();
    }

    // Members are destroyed in reverse order, so the dialog goes before the control it points to,
    // and the temporary folder goes after both.
    QTemporaryDir dir;
    QString user;
    ChartControl control;
    std::unique_ptr<CFrameWorkSpaceDlg> dialog;
    int answer = IDOK;
    MessageBoxHook previous;
};

} // namespace

// Each case sets up files, performs one action and then compares files, rows, buttons and messages
// together, so an unwanted side effect in any of them fails the case.
TEST_F(WorkspaceDialog, FilesActionsAndAnswers)
{
    struct Case {
        const char* what;
        QStringList files;                      // in the save folder before
        std::function<void(WorkspaceDialog&)> act;
        int answer;
        QStringList filesAfter;
        QStringList rows;
        const char* buttons;                    // Open Save Delete DeleteAll NewName
        QStringList sent;
    };
    // The screen's own workspace lies in the same folder but is never shown as a row, and Delete
    // all leaves it alone.
    const QString last = QStringLiteral("LastChartWorkSpace.lcw");
    const auto none = [](WorkspaceDialog&) {};
    // With no rows only Save is enabled ("01000"); listed workspaces add Delete all ("01010"), and
    // a clicked row enables all five. "x.lcw.lcw" is shown as "x" because each suffix is removed.
    // When saving, "  a:b " becomes "a_b": outer spaces go and the colon is replaced.
    const Case cases[] = {
        {"only the screen's own workspace", {last}, none, IDOK, {last}, {}, "01000", {}},
        {"every .lcw removed and names lower-cased", {QStringLiteral("Trend.lcw"), QStringLiteral("x.lcw.lcw"), last},
         none, IDOK, {last, QStringLiteral("Trend.lcw"), QStringLiteral("x.lcw.lcw")},
         {QStringLiteral("trend"), QStringLiteral("x")}, "01010", {}},
        {"save trims and replaces what a file name cannot hold", {},
         [](WorkspaceDialog& t) { t.Name()->setText(QStringLiteral("  a:b ")); t.dialog->OnButtonSave(); }, IDOK,
         {QStringLiteral("a_b.lcw")}, {QStringLiteral("a_b")}, "00010", {QStringLiteral("save a_b @1@1@1")}},
        {"save over a name, cancelled", {QStringLiteral("Trend.lcw")},
         [](WorkspaceDialog& t) { t.Name()->setText(QStringLiteral("trend")); t.dialog->OnButtonSave(); }, IDCANCEL,
         {QStringLiteral("Trend.lcw")}, {QStringLiteral("trend")}, "01010",
         {QStringLiteral("box 동일 명의 차트틀이 존재 합니다.새로 저장하시겠습니까?")}},
        {"save over a name keeps its real file", {QStringLiteral("Trend.lcw")},
         [](WorkspaceDialog& t) {
             t.Description()->setText(QStringLiteral("new"));
             // The typed name differs from the file only in case. The save goes to "Trend", the
             // name on disk, so no second file appears beside it. The description travels with the
             // three option boxes as "new@1@1@1".
             t.Name()->setText(QStringLiteral("trend"));
             t.dialog->OnButtonSave();
         },
         IDOK, {QStringLiteral("Trend.lcw")}, {QStringLiteral("trend")}, "00010",
         {QStringLiteral("box 동일 명의 차트틀이 존재 합니다.새로 저장하시겠습니까?"), QStringLiteral("save Trend new@1@1@1")}},
        {"open without a selected row", {QStringLiteral("Trend.lcw")},
         [](WorkspaceDialog& t) { t.dialog->OnButtonOpen(); }, IDOK, {QStringLiteral("Trend.lcw")},
         {QStringLiteral("trend")}, "01010", {QStringLiteral("message 차트틀이 존재 하지 않습니다")}},
        {"open the clicked row", {QStringLiteral("Trend.lcw")},
         [](WorkspaceDialog& t) { t.ClickRow(QStringLiteral("trend")); t.dialog->OnButtonOpen(); }, IDOK,
         {QStringLiteral("Trend.lcw")}, {QStringLiteral("trend")}, "11111",
         {QStringLiteral("apply Trend desc@1@1@1")}},
        {"a new name in other letter case is refused", {QStringLiteral("Trend.lcw")},
         [](WorkspaceDialog& t) {
             t.ClickRow(QStringLiteral("trend"));
             // Names are compared without regard to case, so "TREND" counts as taken even though
             // the only match is the clicked workspace itself. Nothing is moved.
             t.Name()->setText(QStringLiteral("TREND"));
             t.dialog->OnButtonSaveNewName();
         },
         IDOK, {QStringLiteral("Trend.lcw")}, {QStringLiteral("trend")}, "11111",
         {QStringLiteral("message 동일 명의 차트틀이 존재 합니다")}},
        {"save under a new name moves the file", {QStringLiteral("Trend.lcw")},
         [](WorkspaceDialog& t) {
             t.ClickRow(QStringLiteral("trend"));
             // The dialog moves the file itself, so the control is told nothing. The row takes the
             // new name as typed, with its capital letter.
             t.Name()->setText(QStringLiteral("Lines"));
             t.dialog->OnButtonSaveNewName();
         },
         IDOK, {QStringLiteral("Lines.lcw")}, {QStringLiteral("Lines")}, "11111", {}},
        {"a failed move is told and the list read again", {QStringLiteral("Trend.lcw"), QStringLiteral("b.lcw")},
         [](WorkspaceDialog& t) {
             t.ClickRow(QStringLiteral("trend"));
             // Removing the file after the click leaves the move without a source. Reading the
             // list again drops the stale row, and the buttons return to the state with nothing
             // selected.
             QFile::remove(t.control.save + QStringLiteral("Trend.lcw"));
             t.Name()->setText(QStringLiteral("Lines"));
             t.dialog->OnButtonSaveNewName();
         },
         IDOK, {QStringLiteral("b.lcw")}, {QStringLiteral("b")}, "01010",
         {QStringLiteral("message 차트틀 이름을 바꿀 수 없습니다")}},
        {"delete with no selected row moves nothing", {QStringLiteral("a.lcw"), QStringLiteral("b.lcw")},
         [](WorkspaceDialog& t) { t.dialog->OnButtonDelete(); }, IDOK, {QStringLiteral("a.lcw"), QStringLiteral("b.lcw")},
         {QStringLiteral("a"), QStringLiteral("b")}, "01010", {}},
        {"delete the clicked row", {QStringLiteral("a.lcw"), QStringLiteral("b.lcw")},
         [](WorkspaceDialog& t) { t.ClickRow(QStringLiteral("a")); t.dialog->OnButtonDelete(); }, IDOK,
         {QStringLiteral("b.lcw")}, {QStringLiteral("b")}, "11111", {}},
        {"delete all keeps the screen's own", {QStringLiteral("a.lcw"), QStringLiteral("B.LCW"), last},
         [](WorkspaceDialog& t) { t.dialog->OnButtonDeleteAll(); }, IDOK, {last}, {}, "01000",
         {QStringLiteral("box 저장된 전체 차트틀이 삭제됩니다.진행하시겠습니까?")}},
        {"delete all cancelled", {QStringLiteral("a.lcw")}, [](WorkspaceDialog& t) { t.dialog->OnButtonDeleteAll(); },
         IDCANCEL, {QStringLiteral("a.lcw")}, {QStringLiteral("a")}, "01010",
         {QStringLiteral("box 저장된 전체 차트틀이 삭제됩니다.진행하시겠습니까?")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case begins with an empty save folder, since the files of the previous case would
        // otherwise appear in its rows.
        QDir(control.save).removeRecursively();
        QDir().mkpath(control.save);
        // The stored options are 1, 0, 1, yet opening this workspace sends "desc@1@1@1": the
        // options sent are not those in the file.
        for (const QString& file : c.files)
            Workspace(file, QStringLiteral("desc@1@0@1"));
        // The control is shared by all cases, so its log is emptied before the dialog opens;
        // messages sent while opening count as part of the case.
        control.sent.clear();
        answer = c.answer;
        Open();
        c.act(*this);
        EXPECT_EQ(Files(), c.filesAfter);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Buttons(), QString::fromLatin1(c.buttons));
        EXPECT_EQ(control.sent, c.sent);
        // Closes this dialog before the next case removes the folder it works on.
        dialog.reset();
    }
}

TEST_F(WorkspaceDialog, ListAndDescriptionAndProposedName)
{
    Workspace(QStringLiteral("Trend.lcw"), QStringLiteral("my lines@1@0@1"));
    Workspace(QStringLiteral("plain.lcw"), QStringLiteral("no options"));
    // A damaged workspace: its header cut short.
    Workspace(QStringLiteral("cut.lcw"), QStringLiteral("x"));
    QFile cut(control.save + QStringLiteral("cut.lcw"));
    // Nine bytes are left. The file still has its row, and the trouble shows only when that row is
    // clicked: an empty description and one message.
    ASSERT_TRUE(cut.resize(9));
    Open();
    // The proposed number is one more than the three workspaces listed, the damaged one included.
    EXPECT_EQ(Name()->text(), QStringLiteral("차트틀4"));
    ClickRow(QStringLiteral("trend"));
    EXPECT_EQ(Name()->text(), QStringLiteral("trend"));
    // The option part from the first "@" on is not shown. A comment without options, like the next
    // one, appears whole.
    EXPECT_EQ(Description()->text(), QStringLiteral("my lines"));
    ClickRow(QStringLiteral("plain"));
    EXPECT_EQ(Description()->text(), QStringLiteral("no options"));
    ClickRow(QStringLiteral("cut"));
    EXPECT_EQ(Description()->text(), QString());
    EXPECT_EQ(control.sent, QStringList({QStringLiteral("message 설정파일을 읽을수 없습니다")}));
}

TEST_F(WorkspaceDialog, PreviewsShowTheJpegsAt492By348)
{
    Workspace(QStringLiteral("Trend.lcw"), QStringLiteral("lines"));
    Workspace(QStringLiteral("Plain.lcw"), QStringLiteral("plain"));
    Pictures({QStringLiteral("Trend=#d02020"), QStringLiteral("TempWorkspace=#2040c0")});
    // A fatal failure inside Pictures() only leaves that helper, so the test has to stop itself
    // here when the images could not be written.
    if (HasFatalFailure())
        return;
    // Each reading also checks the size: the 200 by 150 pictures must always be shown at the full
    // preview size.
    const auto centre = [&] {
        const QImage shown = dialog->Preview()->pixmap().toImage();
        EXPECT_EQ(shown.size(), QSize(kPreviewWidth, kPreviewHeight));
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    };
    // Six steps per channel leave room for differences between two JPEG decoders and for scaling,
    // while the red and the blue picture stay far apart.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6
            && std::abs(a.blue() - b.blue()) <= 6;
    };
    Open();
    // The chart as it stands when the dialog opens.
    ASSERT_TRUE(dialog->HasPreview());
    EXPECT_TRUE(near(centre(), DecodedCentre(QStringLiteral("TempWorkspace"))));
    ClickRow(QStringLiteral("trend"));
    EXPECT_TRUE(near(centre(), DecodedCentre(QStringLiteral("Trend"))));
    // A workspace without a picture leaves the last one shown.
    ClickRow(QStringLiteral("plain"));
    // The preview must still be Trend's red; clearing it or going back to the blue temporary
    // picture would fail here.
    EXPECT_TRUE(near(centre(), DecodedCentre(QStringLiteral("Trend"))));
    // Saved over, the workspace takes the picture of the chart as it stood.
    Name()->setText(QStringLiteral("trend"));
    // The click sets the name to "trend" and shows the red picture, so the blue one seen after
    // saving can only come from the save.
    ClickRow(QStringLiteral("trend"));
    dialog->m_bTempPreview = 1;
    dialog->GetDlgItem(IDC_WORKSPACE_SAVE)->setEnabled(true);
    // The name exists, so the dialog asks and the default answer IDOK lets it go on. The control
    // then moves TempWorkspace.jpg over Trend.jpg, which is why the temporary file is gone and the
    // preview turns blue.
    dialog->OnButtonSave();
    EXPECT_FALSE(QFile::exists(control.images + QStringLiteral("TempWorkspace.jpg")));
    EXPECT_TRUE(near(centre(), QColor(0x20, 0x40, 0xc0)));
    // No bitmap is left behind.
    EXPECT_TRUE(QDir(control.images).entryList({QStringLiteral("*.bmp")}, QDir::Files).isEmpty());
}

TEST_F(WorkspaceDialog, OptionBoxesAreWrittenAtOnce)
{
    Open();
    auto* box = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(IDC_WORKSPACE_SAVE_ANAL));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isChecked());
    box->setChecked(false);
    // Changing the box from code is not a user's click, so the command is passed to the dialog by
    // hand.
    dialog->OnCommand(IDC_WORKSPACE_SAVE_ANAL);
    // The setting is read before any save and with the dialog still open, which shows that it does
    // not wait for either. Python parses the file, so the check does not rely on the program's own
    // reader.
    const QJsonObject ini = dialog_tests::ReadIniWithPython(
        ResolvePath(GetPath_Local(user, QStringLiteral("0501")) + QStringLiteral("MainProperty.inf")));
    EXPECT_EQ(ini.value(QStringLiteral("WORKSPACE")).toObject().value(QStringLiteral("SaveANAL")).toString(),
              QStringLiteral("0"));
    // The comment carries the boxes in their order.
    Name()->setText(QStringLiteral("w"));
    dialog->OnButtonSave();
    // The description is empty, so the text starts at the first "@". The cleared box is the last
    // of the three, hence "@1@1@0". value(0) gives an empty string if nothing was sent, so the
    // comparison fails without reading past the end.
    EXPECT_EQ(control.sent.value(0), QStringLiteral("save w @1@1@0"));
}
