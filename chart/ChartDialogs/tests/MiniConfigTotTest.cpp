/*
 * Drives the frame settings dialog the way a user does, modally with simulated clicks and typing,
 * and checks what it shows, what it leaves in the settings file and what it sends to its parent
 * window. Each run that uses a file follows one path: TotFolder prepares a temporary user folder,
 * SetUp points the dialog at it before RunModal, the lambda acts on the open dialog, and the file
 * is read back afterwards. TotKeys fixes one order of fourteen values that ShownValues and
 * WrittenValues both follow, so a single list can describe screen and file alike.
 */
#include "MiniConfigSupport.h"

#include "ChartDialogs/MiniConfigIds.h"
#include "ChartDialogs/TotFrameConfigDlg.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace mini_ids;
using namespace mini_tests;

namespace {

// A user's chart folder whose screen 0503 has a settings file with that text (none for an
// empty encoding).
struct TotFolder {
    // The three members are initialised in this order, each from the one above, so they can't be
    // rearranged. The folder on disk goes away with dir, so a TotFolder has to outlive the dialog
    // run and the reading back.
    QTemporaryDir dir;
    QString user = dir.filePath(QStringLiteral("user"));
    QString file = user + QStringLiteral("/Local0503/MainProperty.inf");

    // Only a null encoding leaves the file out, and the text is then ignored. Local0503 is created
    // either way, so a dialog that starts without a file still has a folder to write into on OK.
    explicit TotFolder(const QString& text = {}, const char* encoding = nullptr)
    {
        EXPECT_TRUE(QDir().mkpath(user + QStringLiteral("/Local0503")));
        if (encoding)
            WriteIniWithPython(file, text, encoding);
    }
    // Call this before RunModal. The number has to agree with the digits in Local0503 above, or
    // the dialog and the test would look at different files.
    void SetUp(CTotFrameConfigDlg& dialog) const
    {
        dialog.SetPathChtUser(user);
        dialog.SetChtTRNumber(QStringLiteral("0503"));
    }
    // A file that doesn't exist and an empty one both give an empty array; the test of refused
    // values relies on this to see that nothing was written.
    QByteArray Bytes() const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The keys in the order OK writes them, with their sections.
const QList<std::pair<QString, QString>>& TotKeys()
{
    // Positions matter: 0 to 7 are the bar and scroll checks, 8 the ratio, 9 and 10 the image, 11
    // to 13 the fast mode. MaxData has to stay last, because the range test reads it with last().
    // A new key needs its control at the same place in ShownValues.
    static const QList<std::pair<QString, QString>> keys = {
        {"FRAME", "TopBar"},     {"FRAME", "TitleBar"},   {"FRAME", "ScrollBar"},   {"FRAME", "TaskBar"},
        {"FRAME", "EventBar"},   {"FRAME", "ToolBar"},    {"FRAME", "AutoScroll"},  {"FRAME", "ScrollSync"},
        {"Transparent", "Ratio"}, {"IMAGE", "Size"},      {"IMAGE", "Html"},        {"FASTMODE", "Count"},
        {"FASTMODE", "MaxOverlap"}, {"FASTMODE", "MaxData"}};
    return keys;
}

// The fourteen values of the file in TotKeys' order ("" for a missing key).
QStringList WrittenValues(const QString& file)
{
    // A missing section or key turns into "" and doesn't shorten the list, so the later values
    // keep their positions. Key names are matched with their case, as ReadIni keeps it.
    const QJsonObject ini = ReadIni(file);
    QStringList values;
    for (const auto& [section, key] : TotKeys())
        values << ini.value(section).toObject().value(key).toString();
    return values;
}

// What the dialog shows in TotKeys' order: checks as "1" or "0", the scope's index, edits.
QStringList ShownValues(CDialog& dialog)
{
    // The HTML check is left out here because its key comes after the image size; it is added
    // further down to keep the common order.
    const UINT checks[] = {IDC_TOT_TOP_BAR,  IDC_TOT_TITLE_BAR, IDC_TOT_SCROLL_BAR,  IDC_TOT_TASK_BAR,
                           IDC_TOT_EVENT_BAR, IDC_TOT_TOOL_BAR, IDC_TOT_AUTO_SCROLL, IDC_TOT_SCROLL_SYNC};
    QStringList values;
    for (const UINT id : checks)
        values << (Checked(dialog, id) ? "1" : "0");
    values << Item<QLineEdit>(dialog, IDC_TOT_RATIO)->text();
    // The index is compared directly with the Size key: Size=2 in the file is expected as entry 2
    // of the list.
    values << QString::number(Item<QComboBox>(dialog, IDC_TOT_IMAGE_SIZE)->currentIndex());
    values << (Checked(dialog, IDC_TOT_HTML) ? "1" : "0");
    for (const UINT id : {IDC_TOT_FAST_COUNT, IDC_MINI_MAX_OVERLAP, IDC_TOT_MAX_DATA})
        values << Item<QLineEdit>(dialog, id)->text();
    return values;
}

// The ten skin colour pickers, which sit on no control, in the order of their colours.
QList<QWidget*> SkinPickers(CDialog& dialog)
{
    // Having no control of their own to be looked up by, the pickers are found by window class
    // among the direct children. Their order is that of the dialog's child list, and the skin
    // test's indices 0, 5 and 9 depend on it.
    QList<QWidget*> pickers;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (GetClassName(WindowFromObject(child)) == QLatin1String("CColourPicker"))
            pickers << child;
    }
    return pickers;
}

// Collects the message boxes instead of showing them.
struct ShownMessages {
    // texts is declared before the hook that appends to it. The hook holds this object's address,
    // so the object must stay where it was built.
    QStringList texts;
    // The hook answers IDOK at once, so no nested modal box stops the run. The hook that was set
    // before is kept for the destructor, since a later message box would otherwise append to a
    // destroyed list.
    MessageBoxHook previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
        texts << text;
        return IDOK;
    });
    ~ShownMessages() { SetMessageBoxHook(previous); }
};

} // namespace

TEST(MiniConfigTot, OpensWithTheFileAndOkWritesTheFourteenKeysKeepingTheBars)
{
    struct Case {
        const char* name;
        QString text;
        const char* encoding;
        QStringList shown;   // also what OK writes
    };
    // One list serves for both checks, so a corrected value has to be written back corrected too.
    // In the last case Ratio 0 becomes 30, Size 9 becomes 3, MaxOverlap 50 becomes 10 and Count -4
    // becomes 0, while the missing MaxData becomes 100000.
    const Case cases[] = {
        {"every key, code page 949",
         "[FRAME]\r\nTopBar=1\r\nTitleBar=0\r\nScrollBar=1\r\nTaskBar=0\r\nEventBar=1\r\nToolBar=0\r\n"
         "AutoScroll=1\r\nScrollSync=1\r\n[Transparent]\r\nRatio=100\r\n[IMAGE]\r\nSize=2\r\nHtml=1\r\n"
         "[FASTMODE]\r\nCount=5000\r\nMaxOverlap=3\r\nMaxData=20000\r\n[기타]\r\n키=값\r\n",
         "cp949",
         {"1", "0", "1", "0", "1", "0", "1", "1", "100", "2", "1", "5000", "3", "20000"}},
        // The bars the user switched off stay off; those missing take the control's defaults.
        {"bars only, UTF-16",
         "[FRAME]\r\nTopBar=0\r\nTaskBar=1\r\nEventBar=1\r\n",
         "utf-16",
         {"0", "1", "1", "1", "1", "1", "0", "0", "100", "0", "0", "1000", "5", "100000"}},
        {"no file", {}, nullptr, {"1", "1", "1", "1", "0", "1", "0", "0", "100", "0", "0", "1000", "5", "100000"}},
        // Values no control can show are brought inside their ranges.
        {"out of range",
         "[Transparent]\r\nRatio=0\r\n[IMAGE]\r\nSize=9\r\n[FASTMODE]\r\nMaxOverlap=50\r\nCount=-4\r\n",
         "cp949",
         {"1", "1", "1", "1", "0", "1", "0", "0", "30", "3", "0", "0", "10", "100000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TotFolder folder(c.text, c.encoding);
        CTotFrameConfigDlg dialog;
        folder.SetUp(dialog);
        QStringList shown;
        const int result = RunModal(dialog, [&] {
            // Read before the click on OK, so that this is the state the dialog opened with.
            shown = ShownValues(dialog);
            ClickItem(dialog, IDC_MINI_OK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(shown.join(' ').toStdString(), c.shown.join(' ').toStdString());
        EXPECT_EQ(WrittenValues(folder.file).join(' ').toStdString(), c.shown.join(' ').toStdString());
        // A section the dialog has no control for must survive the writing with its key and value,
        // Korean names included.
        if (c.text.contains(QStringLiteral("기타"))) {
            EXPECT_EQ(ReadIni(folder.file).value(QStringLiteral("기타")).toObject().value(QStringLiteral("키")).toString(),
                      QStringLiteral("값"));
        }
    }
}

TEST(MiniConfigTot, OkWritesWhatTheUserChanged)
{
    // With no file the run starts from the defaults, so the clicks below turn the top bar off and
    // the event bar, scroll sync and HTML on.
    TotFolder folder;
    CTotFrameConfigDlg dialog;
    folder.SetUp(dialog);
    RunModal(dialog, [&] {
        for (const UINT id : {IDC_TOT_TOP_BAR, IDC_TOT_EVENT_BAR, IDC_TOT_SCROLL_SYNC, IDC_TOT_HTML})
            ClickItem(dialog, id);
        // Two steps down the transparency, three up the overlap (one past its top).
        QWidget* ratio = dialog.GetDlgItem(IDC_TOT_RATIO_SPIN);
        // A click near the bottom edge of the spin control steps down: 100, 99, 98.
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(ratio, Qt::LeftButton, Qt::NoModifier, QPoint(ratio->width() / 2, ratio->height() - 2));
        QWidget* overlap = dialog.GetDlgItem(IDC_MINI_MAX_OVERLAP_SPIN);
        // A click at the top edge steps up. From the default 5, five clicks reach 10 and the sixth
        // changes nothing.
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(overlap, Qt::LeftButton, Qt::NoModifier, QPoint(overlap->width() / 2, 1));
        Pick(Item<QComboBox>(dialog, IDC_TOT_IMAGE_SIZE), 3);
        TypeInto(Item<QLineEdit>(dialog, IDC_TOT_FAST_COUNT), QStringLiteral("2500"));
        TypeInto(Item<QLineEdit>(dialog, IDC_TOT_MAX_DATA), QStringLiteral("777"));
        ClickItem(dialog, IDC_MINI_OK);
    });
    EXPECT_EQ(WrittenValues(folder.file),
              QStringList({"0", "1", "1", "1", "1", "1", "0", "1", "98", "3", "1", "2500", "10", "777"}));
}

TEST(MiniConfigTot, LargestDataOutsideItsRangeIsRefusedWithTheNearestLimit)
{
    struct Case {
        const char* typed;
        QString message; // empty: accepted
        QString shown;
    };
    const QString below = QStringLiteral("최대 데이터 수는 최소 100 이상어야 합니다");
    const QString above = QStringLiteral("최대 데이터 수는 10만을 넘을수 없습니다");
    // The limits themselves, 100 and 100000, are accepted. An empty edit is treated like a number
    // that is too small.
    const Case cases[] = {
        {"99", below, "100"},     {"0", below, "100"},          {"", below, "100"},
        {"100001", above, "100000"}, {"100", {}, "100"}, {"100000", {}, "100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TotFolder folder;
        // Set before the dialog runs, because the refusal opens its message box inside the click
        // on OK.
        ShownMessages boxes;
        CTotFrameConfigDlg dialog;
        folder.SetUp(dialog);
        bool openAfterOk = false, focused = false;
        QString shown;
        QByteArray fileAfterRefusal;
        const int result = RunModal(dialog, [&] {
            auto* edit = Item<QLineEdit>(dialog, IDC_TOT_MAX_DATA);
            TypeInto(edit, QString::fromLatin1(c.typed));
            ClickItem(dialog, IDC_MINI_OK);
            // Still being visible after OK is the sign of a refusal. The lambda goes on after an
            // accepted OK as well, and the edit can still be read because the dialog object lives
            // until the end of the loop body.
            openAfterOk = dialog.isVisible();
            shown = edit->text();
            focused = dialog.focusWidget() == edit;
            // Taken between the two clicks, since the second OK does write the file.
            fileAfterRefusal = folder.Bytes();
            if (openAfterOk)
                ClickItem(dialog, IDC_MINI_OK); // the limit put into the edit is taken
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(shown, c.shown);
        if (c.message.isEmpty()) {
            EXPECT_FALSE(openAfterOk);
            EXPECT_TRUE(boxes.texts.isEmpty());
        } else {
            EXPECT_TRUE(openAfterOk);
            EXPECT_TRUE(focused);
            EXPECT_EQ(boxes.texts, QStringList({c.message}));
            EXPECT_TRUE(fileAfterRefusal.isEmpty());
        }
        EXPECT_EQ(WrittenValues(folder.file).last(), c.shown);
    }
}

TEST(MiniConfigTot, SkinApplySendsTheChangeCodeAndWritesNothing)
{
    TotFolder folder(QStringLiteral("[FASTMODE]\r\nMaxData=5000\r\n"), "cp949");
    const QByteArray before = folder.Bytes();
    QList<Logged> log;
    LoggingWindow control(QStringLiteral("control"), log);
    CTotFrameConfigDlg dialog;
    folder.SetUp(dialog);
    dialog.m_pParentWnd = &control;
    int pickers = 0;
    // The code sent is a sum: 10 for group one, 100 for group two, 1000 for group three, and 0
    // when no colour differs. Differences add up until a reset: picker 5 gives 100, then picker 9
    // gives 1100, and after the reset picker 0 alone gives 10. Five entries for five applies also
    // show that a reset sends nothing by itself.
    const int result = RunModal(dialog, [&] {
        const QList<QWidget*> skin = SkinPickers(dialog);
        pickers = int(skin.size());
        ClickItem(dialog, IDC_TOT_SKIN_APPLY); // the pickers' own colour differs everywhere
        ClickItem(dialog, IDC_TOT_SKIN_RESET);
        ClickItem(dialog, IDC_TOT_SKIN_APPLY);
        PickColour(skin.value(5), 0x000001); // group two
        ClickItem(dialog, IDC_TOT_SKIN_APPLY);
        PickColour(skin.value(9), 0x000001); // group three
        ClickItem(dialog, IDC_TOT_SKIN_APPLY);
        ClickItem(dialog, IDC_TOT_SKIN_RESET);
        PickColour(skin.value(0), 0x000001); // group one
        ClickItem(dialog, IDC_TOT_SKIN_APPLY);
        ClickItem(dialog, IDC_MINI_CLOSE);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(pickers, CTotFrameConfigDlg::kSkinColours);
    const QString name = QStringLiteral("control");
    const UINT reload = WM_CHART_USER_TOOLBAR_RELOAD;
    // Pins the number itself; the log comparison uses the same constant and would not notice if it
    // changed.
    EXPECT_EQ(reload, 0x882u);
    EXPECT_EQ(log, QList<Logged>({{name, reload, 1110, 0},
                                  {name, reload, 0, 0},
                                  {name, reload, 100, 0},
                                  {name, reload, 1100, 0},
                                  {name, reload, 10, 0}}));
    EXPECT_EQ(folder.Bytes(), before);

    // Nobody to tell: nothing is sent.
    QList<Logged> none;
    // This window is never handed to the dialog, whose m_pParentWnd stays as constructed, so its
    // log has to remain empty.
    LoggingWindow bystander(QStringLiteral("bystander"), none);
    CTotFrameConfigDlg lonely;
    RunModal(lonely, [&] {
        ClickItem(lonely, IDC_TOT_SKIN_APPLY);
        ClickItem(lonely, IDC_MINI_CLOSE);
    });
    EXPECT_TRUE(none.isEmpty());
}

TEST(MiniConfigTot, BottomBarRequestAndCloseEndTheDialogWithoutWriting)
{
    struct Case {
        const char* name;
        UINT button;
        int result;
        int bottomBar;
    };
    // The bottom bar button ends with IDOK just as the OK button does, so a caller has to look at
    // m_bBottomBar to tell the two apart.
    const Case cases[] = {{"하단바설정", IDC_TOT_BOTTOM_BAR, IDOK, 1}, {"종료", IDC_MINI_CLOSE, IDCANCEL, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TotFolder folder(QStringLiteral("[FRAME]\r\nTopBar=0\r\n"), "cp949");
        const QByteArray before = folder.Bytes();
        CTotFrameConfigDlg dialog;
        folder.SetUp(dialog);
        bool openAfterKeys = false;
        const int result = RunModal(dialog, [&] {
            // Makes a change that would show up in the file if one of these ways out saved it.
            ClickItem(dialog, IDC_TOT_TOP_BAR);
            // Enter and Escape, sent to the dialog and to one of its edits, must not close it.
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
                QTest::keyClick(&dialog, key);
                QTest::keyClick(dialog.GetDlgItem(IDC_TOT_MAX_DATA), key);
            }
            openAfterKeys = dialog.isVisible();
            ClickItem(dialog, c.button);
        });
        EXPECT_TRUE(openAfterKeys);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dialog.m_bBottomBar, c.bottomBar);
        EXPECT_EQ(folder.Bytes(), before);
    }
}

TEST(MiniConfigTot, OpensCollapsedAtItsPlaceAndTranslucentByTheRatio)
{
    struct Case {
        const char* ratio;
        double opacity;
    };
    // Ratios outside the range are limited before they become an opacity: 0 counts as 30, which
    // gives about 0.3, and 250 counts as 100.
    const Case cases[] = {{"100", 1.0}, {"60", 0.6}, {"0", 0.298}, {"250", 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        TotFolder folder(QStringLiteral("[Transparent]\r\nRatio=%1\r\n").arg(QString::fromLatin1(c.ratio)), "cp949");
        CTotFrameConfigDlg dialog;
        folder.SetUp(dialog);
        dialog.SetPosition(CPoint(500, 300));
        int full = 0;
        QList<int> heights;
        QStringList captions;
        QPoint place;
        double opacity = 0;
        int okBottom = 0;
        RunModal(dialog, [&] {
            // The full height is worked out at run time from 262 dialog units, because their size
            // in pixels depends on the font. The 180 taken off when collapsed is in pixels.
            full = dialog.MapDialogRect(QRect(0, 0, 195, 262)).height();
            place = dialog.pos();
            opacity = dialog.windowOpacity();
            auto* detail = Item<QPushButton>(dialog, IDC_TOT_DETAIL);
            heights << dialog.height();
            captions << detail->text();
            okBottom = Item<QPushButton>(dialog, IDC_MINI_OK)->geometry().bottom();
            // The first click expands the dialog and the second collapses it again, so with the
            // opening state there are three heights and three captions.
            for (int i = 0; i < 2; ++i) {
                ClickItem(dialog, IDC_TOT_DETAIL);
                heights << dialog.height();
                captions << detail->text();
            }
            ClickItem(dialog, IDC_MINI_CLOSE);
        });
        EXPECT_EQ(heights, QList<int>({full - 180, full, full - 180}));
        // The buttons stay inside the collapsed dialog.
        EXPECT_LT(okBottom, full - 180);
        EXPECT_EQ(captions, QStringList({"자세히▽", "간단히△", "자세히▽"}));
        // The x given to SetPosition is the middle of the dialog and the y its top: a width of 200
        // would put the left edge at 400.
        EXPECT_EQ(place, QPoint(500 - dialog.width() / 2, 300));
        EXPECT_NEAR(opacity, c.opacity, 0.01);
    }
}
