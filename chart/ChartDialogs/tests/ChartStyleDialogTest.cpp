#include "DialogTestSupport.h"

#include "BuildPaths.h"
#include "RecordingWindow.h"

#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/ChartStyleDlg.h"
#include "ChartDialogs/ChartStyleDlgIds.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace chart_style;

namespace {

// One message as it arrived, its texts copied while they were valid.
struct Sent {
    QString to;
    UINT message = 0;
    qint64 wParam = 0;
    QString first;  // the wParam text of a save, else the lParam text
    QString second; // the comment of a save

    bool operator==(const Sent&) const = default;
};

void PrintTo(const Sent& s, std::ostream* os)
{
    *os << s.to.toStdString() << " 0x" << std::hex << s.message << std::dec << " (" << s.wParam << ", \""
        << s.first.toStdString() << "\", \"" << s.second.toStdString() << "\")";
}

QString wide(LPARAM text)
{
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t*>(text)) : QString();
}

// The chart control (and the window hosting it): records what it is sent in one log
// shared with its host and, like the chart control, saves the chart as the style asked
// for, with the records' own writer, the comment as the chart's header text.
class ChartWindow : public RecordingWindow {
public:
    ChartWindow(QString name, QList<Sent>* log, QWidget* parent = nullptr)
        : RecordingWindow(parent), m_name(std::move(name)), m_log(log)
    {
    }

    QString userTempl; // where a save writes

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        Sent sent{m_name, message, qint64(wParam)};
        if (message == WM_CHART_TEMPL_SAVE) {
            sent.first = wide(LPARAM(wParam));
            sent.second = wide(lParam);
            CProperty_BASE style;
            style.m_chartText = sent.second;
            EXPECT_TRUE(StoreChartFile(userTempl + sent.first + QStringLiteral(".tmp"), style));
        } else if (message == WM_CHART_TEMPL_APPLY || message == WM_CHART_USER_MESSAGE ||
                   message == WM_CHART_CTRL_EVENT) {
            sent.first = wide(lParam);
        }
        m_log->append(sent);
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }

private:
    QString m_name;
    QList<Sent>* m_log;
};

// Answers every message box, keeping its text and caption.
struct Boxes {
    QStringList texts;
    QStringList captions;
    int answer = IDOK;
    MessageBoxHook previous;
    Boxes()
    {
        previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString& caption, UINT) {
            texts << text;
            captions << caption;
            return answer;
        });
    }
    ~Boxes() { SetMessageBoxHook(previous); }
};

// Style files as Python writes them with the chart images of chart_images.py: each a
// full-form chart whose header text is the comment, or a damaged one (cut after 20 bytes).
struct StyleFile {
    QString path;
    QString comment;
    bool damaged = false;
};

bool WriteStylesWithPython(const QList<StyleFile>& files)
{
    QJsonArray list;
    for (const StyleFile& f : files)
        list.append(QJsonArray{f.path, f.comment, f.damaged});
    const QString script = QStringLiteral(
        "import json, sys\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "from chart_images import chart\n"
        "for path, comment, damaged in json.loads(sys.argv[2]):\n"
        "    data = chart(chart_text=comment)\n"
        "    open(path, 'wb').write(data[:20] if damaged else data)\n");
    const ToolRun run = runExternalTool(
        QStringLiteral(KAVRA_PYTHON3),
        {QStringLiteral("-c"), script, QFileInfo(SourceFile(QStringLiteral("chart_images.py"))).path(),
         QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))});
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return run.ok();
}

// The dialog on a system and a user chart folder, owned by a chart window inside its host.
// The Templ folders are spelled "Templ" (system) and "templ" (user): found either way.
struct StyleRig {
    QTemporaryDir dir;
    QList<Sent> log;
    ChartWindow host{QStringLiteral("host"), &log};
    ChartWindow* control = new ChartWindow(QStringLiteral("control"), &log, &host);
    Boxes boxes;
    std::unique_ptr<CChartStyleDlg> dlg;

    StyleRig()
    {
        QDir().mkpath(SystemTempl());
        QDir().mkpath(UserTempl());
        control->userTempl = GetPath_Templ(dir.filePath(QStringLiteral("user")));
    }
    QString SystemTempl() const { return dir.filePath(QStringLiteral("sys/Templ/")); }
    QString UserTempl() const { return dir.filePath(QStringLiteral("user/templ/")); }
    bool InUser(const QString& file) const { return QFileInfo::exists(UserTempl() + file); }
    QStringList UserFiles() const { return QDir(UserTempl()).entryList(QDir::Files, QDir::Name); }

    // As the chart control does on the first request: create, set the paths, list, show.
    void Open()
    {
        dlg = std::make_unique<CChartStyleDlg>();
        ASSERT_TRUE(dlg->CreateStyleDlg(control));
        dlg->SetPathChtSys(dir.filePath(QStringLiteral("sys")));
        dlg->SetPathChtUser(dir.filePath(QStringLiteral("user")));
        dlg->SetChtTRNumber(QStringLiteral("0101"));
        dlg->InitStyleInfo();
        dlg->show();
    }

    template <class Control = QWidget> Control* Item(UINT id) const
    {
        auto* control = qobject_cast<Control*>(dlg->GetDlgItem(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    CReportListCtrl* List() const { return dlg->List(); }
    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < List()->GetItemCount(); ++row)
            names << List()->GetItemText(row, 0);
        return names;
    }
    QTreeWidgetItem* Row(const QString& name) const
    {
        const int row = int(Names().indexOf(name));
        EXPECT_GE(row, 0) << name.toStdString();
        return List()->Row(row);
    }
    QPoint RowCentre(const QString& name) const
    {
        QTreeWidgetItem* item = Row(name);
        List()->scrollToItem(item);
        return List()->visualItemRect(item).center();
    }
    void ClickRow(const QString& name) const
    {
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(name));
    }
    bool NameHasFocus() const { return dlg->focusWidget() == Item(IDC_STYLE_NAME); }
    void Press(UINT id) const { QTest::mouseClick(Item<QPushButton>(id), Qt::LeftButton); }
    void TypeName(const QString& text) const { Item<QLineEdit>(IDC_STYLE_NAME)->setText(text); }
    QString Name() const { return Item<QLineEdit>(IDC_STYLE_NAME)->text(); }
    QString Comment() const { return Item<QPlainTextEdit>(IDC_STYLE_COMMENT)->toPlainText(); }
    QList<Sent> Take() { return std::exchange(log, {}); }
};

Sent ToControl(UINT message, qint64 wParam, const QString& first = {}, const QString& second = {})
{
    return {QStringLiteral("control"), message, wParam, first, second};
}
Sent UserMessage(const QString& text)
{
    return ToControl(WM_CHART_USER_MESSAGE, 1, text);
}
Sent ToolBarEvent(const QString& text)
{
    return {QStringLiteral("host"), WM_CHART_CTRL_EVENT, qint64(CHART_CTRL_TEMPL_TOOLBAR), text, {}};
}
Sent Save(const QString& name, const QString& comment)
{
    return ToControl(WM_CHART_TEMPL_SAVE, -1, name, comment);
}

const QString kRuleText =
    QStringLiteral("\\ / : * ? \" < > | 문자, \"..\", 앞뒤의 \".\" 과 제어문자는 지원 하지 않는 파일명입니다");

// A save's wParam is the name's pointer: compare the texts only.
QList<Sent> WithoutSavePointers(QList<Sent> sent)
{
    for (Sent& s : sent) {
        if (s.message == WM_CHART_TEMPL_SAVE)
            s.wParam = -1;
    }
    return sent;
}

} // namespace

TEST(ChartStyleDialogList, ListsInLowerCaseReadsCommentsAppliesAndCloses)
{
    StyleRig rig;
    ASSERT_TRUE(WriteStylesWithPython({{rig.SystemTempl() + "Default.tmp", "기본 스타일"},
                                       {rig.SystemTempl() + "ZETA.TMP", "Z"},
                                       {rig.SystemTempl() + "Damaged.tmp", "", true},
                                       {rig.UserTempl() + "MyStyle.tmp", "내 스타일"},
                                       {rig.UserTempl() + "alpha.tmp", ""}}));
    // Neither a folder nor another file is a style.
    QDir().mkpath(rig.SystemTempl() + "folder.tmp");
    dialog_tests::WriteTextWithPython(rig.SystemTempl() + "notes.txt", "x", "cp949");
    rig.Open();

    EXPECT_EQ(rig.dlg->windowTitle(), QStringLiteral("차트 스타일 설정"));
    EXPECT_EQ(rig.Names(), (QStringList{"damaged", "default", "zeta"}));
    EXPECT_TRUE(rig.Item<QRadioButton>(IDC_STYLE_SYSTEM)->isChecked());
    for (const UINT id : {IDC_STYLE_ADD, IDC_STYLE_DELETE, IDC_STYLE_RENAME})
        EXPECT_FALSE(rig.Item(id)->isEnabled()) << id;
    EXPECT_TRUE(rig.Item(IDC_STYLE_APPLY)->isEnabled());
    EXPECT_FALSE(rig.Item(IDC_STYLE_MARKET)->isVisible());
    EXPECT_EQ(rig.Item<QComboBox>(IDC_STYLE_MARKET_STYLE)->itemText(0), QStringLiteral("None"));

    // A click shows the name and the comment the file's header holds.
    rig.ClickRow("default");
    EXPECT_EQ(rig.Name(), QStringLiteral("default"));
    EXPECT_EQ(rig.Comment(), QStringLiteral("기본 스타일"));
    // A damaged file: the user is told, the comment is empty.
    rig.ClickRow("damaged");
    EXPECT_EQ(rig.Comment(), QString());
    rig.ClickRow("zeta");
    rig.Press(IDC_STYLE_APPLY);
    // A double click: press and release, then the second press.
    rig.ClickRow("default");
    QTest::mouseDClick(rig.List()->viewport(), Qt::LeftButton, {}, rig.RowCentre("default"));
    // A style gone from the disk meanwhile is not applied.
    ASSERT_TRUE(QFile::remove(rig.SystemTempl() + "Default.tmp"));
    rig.Press(IDC_STYLE_APPLY);

    // The user's styles, with add, delete and rename.
    QTest::mouseClick(rig.Item<QRadioButton>(IDC_STYLE_USER), Qt::LeftButton, {}, QPoint(6, 5));
    EXPECT_EQ(rig.Names(), (QStringList{"alpha", "mystyle"}));
    for (const UINT id : {IDC_STYLE_ADD, IDC_STYLE_DELETE, IDC_STYLE_RENAME})
        EXPECT_TRUE(rig.Item(id)->isEnabled()) << id;
    rig.ClickRow("mystyle");
    EXPECT_EQ(rig.Comment(), QStringLiteral("내 스타일"));
    rig.Press(IDC_STYLE_APPLY);

    // Escape does nothing; the close button and WM_CLOSE hide the dialog.
    QTest::keyClick(rig.dlg.get(), Qt::Key_Escape);
    EXPECT_TRUE(rig.dlg->isVisible());
    rig.Press(IDC_STYLE_CLOSE);
    EXPECT_FALSE(rig.dlg->isVisible());
    EXPECT_EQ(rig.dlg->m_bShow, 0);
    rig.dlg->show();
    SendMessage(rig.dlg->GetSafeHwnd(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(rig.dlg->isVisible());

    EXPECT_EQ(rig.Take(), (QList<Sent>{UserMessage("설정파일을 읽을수 없습니다"),
                                       ToControl(WM_CHART_TEMPL_APPLY, 1, "zeta"),
                                       ToControl(WM_CHART_TEMPL_APPLY, 1, "default"),
                                       UserMessage("화면스타일이 존재 하지 않습니다"),
                                       ToControl(WM_CHART_TEMPL_APPLY, 1, "mystyle"),
                                       ToControl(WM_CHART_TEMPL_DLG_CLOSED, -1),
                                       ToControl(WM_CHART_TEMPL_DLG_CLOSED, -1)}));
    EXPECT_TRUE(rig.boxes.texts.isEmpty());
}

TEST(ChartStyleDialogNames, AddAndRenameTakeOnlyPlainFileNames)
{
    struct Case {
        const char* typed;
        const char* refusal; // null: the name is taken (trimmed)
    };
    const char* const rule = "rule";
    const Case cases[] = {
        {"Style 1", nullptr},  {"  spaced  ", nullptr}, {"a.b", nullptr},     {"한글 스타일", nullptr},
        {"", "화면스타일 명을 입력하세요"}, {"   ", "화면스타일 명을 입력하세요"},
        {"a/b", rule},         {"a\\b", rule},          {"..\\up", rule},     {"C:x", rule},
        {"a*b", rule},         {"a?b", rule},           {"a\"b", rule},       {"a<b", rule},
        {"a>b", rule},         {"a|b", rule},           {"a..b", rule},       {".hidden", rule},
        {"dot.", rule},        {"tab\tname", rule},     {"bell\x07", rule},
    };
    StyleRig rig;
    ASSERT_TRUE(WriteStylesWithPython({{rig.UserTempl() + "base.tmp", "B"}}));
    rig.Open();
    QTest::mouseClick(rig.Item<QRadioButton>(IDC_STYLE_USER), Qt::LeftButton, {}, QPoint(6, 5));
    const QStringList filesBefore = rig.UserFiles();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        const QString name = typed.trimmed();
        const QString refusal = c.refusal == rule ? kRuleText : QString::fromUtf8(c.refusal ? c.refusal : "");

        // Rename "base" to the name, then back.
        rig.ClickRow("base");
        rig.TypeName(typed);
        rig.Press(IDC_STYLE_RENAME);
        if (c.refusal) {
            EXPECT_EQ(rig.Take(), QList<Sent>{UserMessage(refusal)});
            EXPECT_EQ(rig.Names(), QStringList{"base"});
            EXPECT_TRUE(rig.NameHasFocus());
        } else {
            EXPECT_EQ(rig.Take(), QList<Sent>{});
            EXPECT_EQ(rig.Names(), QStringList{name});
            EXPECT_TRUE(rig.InUser(name + ".tmp"));
            rig.ClickRow(name);
            rig.TypeName("base");
            rig.Press(IDC_STYLE_RENAME);
            EXPECT_EQ(rig.Take(), QList<Sent>{});
        }
        EXPECT_EQ(rig.UserFiles(), filesBefore);

        // Add the name with a comment; an added style is deleted again.
        rig.TypeName(typed);
        rig.Item<QPlainTextEdit>(IDC_STYLE_COMMENT)->setPlainText("설명");
        rig.Press(IDC_STYLE_ADD);
        if (c.refusal) {
            EXPECT_EQ(rig.Take(), QList<Sent>{UserMessage(refusal)});
            EXPECT_EQ(rig.Names(), QStringList{"base"});
        } else {
            EXPECT_EQ(WithoutSavePointers(rig.Take()), QList<Sent>{Save(name, "설명")});
            EXPECT_EQ(rig.Names(), (QStringList{"base", name}));
            QString comment;
            EXPECT_TRUE(ReadChartStyleComment(rig.UserTempl() + name + ".tmp", &comment));
            EXPECT_EQ(comment, QStringLiteral("설명"));
            rig.ClickRow(name);
            rig.Press(IDC_STYLE_DELETE);
            EXPECT_EQ(rig.Take(), QList<Sent>{});
        }
        EXPECT_EQ(rig.UserFiles(), filesBefore);
        // Nothing was written beside the folder.
        EXPECT_EQ(QDir(rig.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"sys", "user"}));
        EXPECT_EQ(QDir(rig.dir.filePath("user")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"templ"});
    }
    EXPECT_TRUE(rig.boxes.texts.isEmpty());
}

TEST(ChartStyleDialogNames, AddingANameThatExistsInAnyCaseAsksFirstAndRenewsTheMarketCopies)
{
    StyleRig rig;
    ASSERT_TRUE(WriteStylesWithPython({{rig.UserTempl() + "base.tmp", "old"},
                                       {rig.UserTempl() + "BASIC__2__base.tmp", "old"},
                                       {rig.UserTempl() + "Basic__6__Base.tmp", "old"},
                                       {rig.UserTempl() + "BASIC__3__other.tmp", "other's"}}));
    rig.Open();
    QTest::mouseClick(rig.Item<QRadioButton>(IDC_STYLE_USER), Qt::LeftButton, {}, QPoint(6, 5));

    // Cancel: nothing saved, the name selected for typing anew.
    rig.boxes.answer = IDCANCEL;
    rig.TypeName("BASE");
    rig.Item<QPlainTextEdit>(IDC_STYLE_COMMENT)->setPlainText("new");
    rig.Press(IDC_STYLE_ADD);
    EXPECT_EQ(rig.boxes.texts, QStringList{"동일 명의 화면스타일이 존재 합니다.새로 저장하시겠습니까?"});
    EXPECT_EQ(rig.boxes.captions, QStringList{"경고"});
    EXPECT_EQ(rig.Take(), QList<Sent>{});
    EXPECT_TRUE(rig.NameHasFocus());
    EXPECT_EQ(rig.Item<QLineEdit>(IDC_STYLE_NAME)->selectedText(), QStringLiteral("BASE"));
    EXPECT_TRUE(rig.InUser("base.tmp"));

    // OK: the old file goes, the chart saves the style, each market copy is the new style.
    rig.boxes.answer = IDOK;
    rig.Press(IDC_STYLE_ADD);
    EXPECT_EQ(WithoutSavePointers(rig.Take()), QList<Sent>{Save("BASE", "new")});
    EXPECT_EQ(rig.UserFiles(),
              (QStringList{"BASE.tmp", "BASIC__2__BASE.tmp", "BASIC__3__other.tmp", "BASIC__6__BASE.tmp"}));
    for (const char* copy : {"BASIC__2__BASE.tmp", "BASIC__6__BASE.tmp"}) {
        QString comment;
        EXPECT_TRUE(ReadChartStyleComment(rig.UserTempl() + copy, &comment)) << copy;
        EXPECT_EQ(comment, QStringLiteral("new")) << copy;
    }
    QString other;
    EXPECT_TRUE(ReadChartStyleComment(rig.UserTempl() + "BASIC__3__other.tmp", &other));
    EXPECT_EQ(other, QStringLiteral("other's"));
    // The list keeps one entry for the style.
    EXPECT_EQ(rig.Names().count("base"), 1);
}

TEST(ChartStyleDialogFiles, RenameMovesEveryMarketCopyTellsTheToolBarAndKeepsTheOldNameOnFailure)
{
    StyleRig rig;
    QList<StyleFile> files = {{rig.UserTempl() + "MyStyle.tmp", "M"},
                              {rig.UserTempl() + "other.tmp", "O"},
                              {rig.UserTempl() + "BASIC__1__other.tmp", "O"},
                              {rig.UserTempl() + "BASIC__4__other.tmp", "O"}};
    for (int market = 0; market < 9; ++market)
        files.append({rig.UserTempl() + (market == 3 ? QStringLiteral("Basic__3__mystyle.tmp")
                                                     : QStringLiteral("BASIC__%1__MyStyle.tmp").arg(market)),
                      "M"});
    ASSERT_TRUE(WriteStylesWithPython(files));
    // The renewed tool-bar file wins over the plain one.
    ASSERT_TRUE(dialog_tests::WriteTextWithPython(rig.UserTempl() + "New_TemplToolbar.ini",
                                                  "[TEMPLATE]\r\nCOUNT=2\r\n0=Other\r\n1=MYSTYLE\r\n", "cp949"));
    ASSERT_TRUE(dialog_tests::WriteTextWithPython(rig.UserTempl() + "TemplToolbar.ini",
                                                  "[TEMPLATE]\r\nCOUNT=0\r\n", "cp949"));
    rig.Open();
    QTest::mouseClick(rig.Item<QRadioButton>(IDC_STYLE_USER), Qt::LeftButton, {}, QPoint(6, 5));

    rig.ClickRow("mystyle");
    rig.TypeName("Renamed");
    rig.Press(IDC_STYLE_RENAME);
    EXPECT_EQ(rig.Take(), QList<Sent>{ToolBarEvent("mystyle@2@Renamed")});
    EXPECT_TRUE(rig.Names().contains("Renamed"));
    EXPECT_FALSE(rig.Names().contains("mystyle"));
    EXPECT_TRUE(rig.InUser("Renamed.tmp"));
    EXPECT_FALSE(rig.InUser("MyStyle.tmp"));
    for (int market = 0; market < 9; ++market) {
        EXPECT_TRUE(rig.InUser(QStringLiteral("BASIC__%1__Renamed.tmp").arg(market))) << market;
        EXPECT_FALSE(rig.UserFiles().join(' ').toLower().contains(QStringLiteral("__%1__mystyle").arg(market)))
            << market;
    }

    // A name that exists in another case is refused.
    rig.ClickRow("other");
    rig.TypeName("RENAMED");
    rig.Press(IDC_STYLE_RENAME);
    EXPECT_EQ(rig.Take(), QList<Sent>{UserMessage("동일 명의 화면스타일이 존재 합니다")});
    EXPECT_EQ(rig.Item<QLineEdit>(IDC_STYLE_NAME)->selectedText(), QStringLiteral("RENAMED"));

    // The move fails (a folder holds the new name): the old name stays, the user is told,
    // and the copies and the tool bar are left alone.
    const QStringList before = rig.UserFiles();
    QDir().mkpath(rig.UserTempl() + "blocked.tmp");
    rig.ClickRow("other");
    rig.TypeName("blocked");
    rig.Press(IDC_STYLE_RENAME);
    EXPECT_EQ(rig.Take(), QList<Sent>{UserMessage("화면스타일 이름을 바꿀 수 없습니다")});
    EXPECT_TRUE(rig.Names().contains("other"));
    EXPECT_EQ(rig.UserFiles(), before);

    // One copy cannot move: the style and the other copy do, and the user is told.
    QDir().mkpath(rig.UserTempl() + "BASIC__4__moved.tmp");
    rig.ClickRow("other");
    rig.TypeName("moved");
    rig.Press(IDC_STYLE_RENAME);
    EXPECT_EQ(rig.Take(), (QList<Sent>{UserMessage("시장별 화면스타일 이름을 바꿀 수 없습니다"),
                                       ToolBarEvent("other@2@moved")}));
    EXPECT_TRUE(rig.Names().contains("moved"));
    EXPECT_TRUE(rig.InUser("moved.tmp"));
    EXPECT_TRUE(rig.InUser("BASIC__1__moved.tmp"));
    EXPECT_TRUE(rig.InUser("BASIC__4__other.tmp"));

    // Without the renewed file the plain one is read; a huge COUNT reads only its entries.
    ASSERT_TRUE(QFile::remove(rig.UserTempl() + "New_TemplToolbar.ini"));
    ASSERT_TRUE(dialog_tests::WriteTextWithPython(rig.UserTempl() + "TemplToolbar.ini",
                                                  "[TEMPLATE]\r\nCOUNT=2000000000\r\n5=MOVED\r\n", "cp949"));
    rig.ClickRow("moved");
    rig.TypeName("final");
    rig.Press(IDC_STYLE_RENAME);
    EXPECT_EQ(rig.Take(), QList<Sent>{ToolBarEvent("moved@2@final")});
    EXPECT_TRUE(rig.boxes.texts.isEmpty());
}

TEST(ChartStyleDialogFiles, DeleteRemovesTheCopiesOfAllNineMarketsAndAtMostSevenAreChecked)
{
    StyleRig rig;
    QList<StyleFile> files;
    for (int i = 1; i <= 9; ++i)
        files.append({rig.UserTempl() + QStringLiteral("s%1.tmp").arg(i), ""});
    for (int market = 0; market < 9; ++market)
        files.append({rig.UserTempl() + QStringLiteral("BASIC__%1__s1.tmp").arg(market), ""});
    files.append({rig.UserTempl() + "BASIC__8__s2.tmp", ""});
    ASSERT_TRUE(WriteStylesWithPython(files));
    // The copies are "*.tmp" files too: the list shows them beside the styles.
    rig.Open();
    QTest::mouseClick(rig.Item<QRadioButton>(IDC_STYLE_USER), Qt::LeftButton, {}, QPoint(6, 5));
    ASSERT_EQ(rig.Names().size(), 19);

    // The eighth check is taken back.
    for (int i = 1; i <= 8; ++i)
        rig.Row(QStringLiteral("s%1").arg(i))->setCheckState(0, Qt::Checked);
    EXPECT_EQ(rig.boxes.texts, QStringList{"최대 7개까지 등록 가능합니다"});
    EXPECT_EQ(rig.Row("s8")->checkState(0), Qt::Unchecked);
    EXPECT_EQ(rig.Row("s7")->checkState(0), Qt::Checked);

    // A checked style: its file and its nine copies go, and the tool bar's host is told.
    rig.ClickRow("s1");
    rig.Press(IDC_STYLE_DELETE);
    EXPECT_EQ(rig.Take(), QList<Sent>{ToolBarEvent("s1@0")});
    EXPECT_FALSE(rig.Names().contains("s1"));
    EXPECT_EQ(rig.Name(), QString());
    for (const QString& file : rig.UserFiles())
        EXPECT_FALSE(file.toLower().endsWith("__s1.tmp") || file == "s1.tmp") << file.toStdString();
    EXPECT_TRUE(rig.InUser("BASIC__8__s2.tmp"));
    // The style combo follows the list, "None" first.
    QComboBox* styles = rig.Item<QComboBox>(IDC_STYLE_MARKET_STYLE);
    ASSERT_EQ(styles->count(), rig.List()->GetItemCount() + 1);
    for (int row = 0; row < rig.List()->GetItemCount(); ++row)
        EXPECT_EQ(styles->itemText(row + 1), rig.List()->GetItemText(row, 0));

    // An unchecked style: nobody is told.
    rig.ClickRow("s9");
    rig.Press(IDC_STYLE_DELETE);
    EXPECT_EQ(rig.Take(), QList<Sent>{});
    EXPECT_FALSE(rig.InUser("s9.tmp"));
    // Nothing selected: nothing deleted.
    rig.List()->clearSelection();
    const QStringList before = rig.UserFiles();
    rig.Press(IDC_STYLE_DELETE);
    EXPECT_EQ(rig.UserFiles(), before);
}
