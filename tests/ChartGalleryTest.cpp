// The chart gallery run as a user runs it, offscreen: a click on a folder button of the
// outlook-style bar reaches the host as the folder-change notice with the folder's name, a
// drag of an indicator entry onto the chart as the drop notice with its drag text, and the
// window saves itself as a BMP and a GIF that Python's imaging library reads.
#include "BuildPaths.h"
#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

TEST(ChartGallery, FolderClickAndDragReachTheHostAndTheWindowSavesAsBmpAndGif)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The bar keeps its width in the profile: a folder of the test's own.
    const QByteArray oldConfig = qgetenv("KAVRA_CONFIG_DIR");
    qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    const QString bmp = dir.filePath(QStringLiteral("gallery.bmp"));
    const QString gif = dir.filePath(QStringLiteral("gallery.gif"));
    const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("ChartGallery")),
                                        {QStringLiteral("--click-folder"), QStringLiteral("1"),
                                         QStringLiteral("--drag-entry"), QStringLiteral("MACD"),
                                         QStringLiteral("--save-picture"), bmp, QStringLiteral("--save-picture"), gif},
                                        {}, 60000);
    qputenv("KAVRA_CONFIG_DIR", oldConfig);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.value(0), QStringLiteral("FOLDER 1 Tasks")) << run.out.toStdString();
    // The drag starts in the indicators' folder, which the bar switches back to.
    EXPECT_TRUE(lines.contains(QStringLiteral("FOLDER 0 Indicators")));
    const QStringList drops = lines.filter(QRegularExpression(QStringLiteral("^DROP ")));
    ASSERT_EQ(drops.size(), 1) << run.out.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^DROP chart -?\\d+,-?\\d+ \\[Indica\\]MACD@7$")).match(drops[0]).hasMatch())
        << drops[0].toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("SAVED ") + bmp));
    EXPECT_TRUE(lines.contains(QStringLiteral("SAVED ") + gif));

    QFile picture(bmp);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    const QByteArray header = picture.read(54);
    EXPECT_EQ(header.left(2), QByteArray("BM"));
    EXPECT_EQ(quint8(header[28]), 24) << "a capture is 24 bits";
    const QString script = QStringLiteral(
        "import sys\nfrom PIL import Image\n"
        "for path in sys.argv[1:]:\n"
        "    im = Image.open(path)\n"
        "    print(im.format, im.size[0], im.size[1])\n");
    const ToolRun decoded = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, bmp, gif});
    ASSERT_TRUE(decoded.ok()) << decoded.err.toStdString();
    const QStringList formats = QString::fromUtf8(decoded.out).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(formats, (QStringList{"BMP 860 560", "GIF 860 560"}));
}

// The chart widgets page: a colour chosen in the popup of an extended-list cell reaches the
// page as the list's colour-change message and stays in the list's cell.
TEST(ChartGallery, ColourChosenInAWidgetsPageListCellReachesTheList)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray oldConfig = qgetenv("KAVRA_CONFIG_DIR");
    qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    const QString png = dir.filePath(QStringLiteral("widgets.png"));
    const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("ChartGallery")),
                                        {QStringLiteral("--widgets-page"), QStringLiteral("--pick-list-colour"),
                                         QStringLiteral("0"), QStringLiteral("13"), QStringLiteral("--save-widgets"), png},
                                        {}, 60000);
    qputenv("KAVRA_CONFIG_DIR", oldConfig);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    // Cell 13 of the popup is blue; row 0 was red.
    EXPECT_TRUE(lines.contains(QStringLiteral("COLOUR 0 2 0000ff"))) << run.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("CELL 0 0000ff"))) << run.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("SAVED ") + png));
    EXPECT_TRUE(QFile::exists(png));
}


// The gallery's formula page as a user types into it, offscreen: the typed text lands at the
// caret, F1 opens the completion list at the word before the caret with the first matching
// name selected, Enter puts that name in place of the word, and F2 shows a core function's
// call form and comment read from the sample function folder.
TEST(ChartGallery, FormulaPageTakesTypedTextAndCompletion)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray oldConfig = qgetenv("KAVRA_CONFIG_DIR");
    qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    const ToolRun run = runExternalTool(
        ProgramFile(QStringLiteral("ChartGallery")),
        {QStringLiteral("--show-page"), QStringLiteral("formula"), QStringLiteral("--caret-end"),
         QStringLiteral("--type"), QStringLiteral("x=cro"), QStringLiteral("--key"), QStringLiteral("F1"),
         QStringLiteral("--print-formula"), QStringLiteral("--key"), QStringLiteral("Return"),
         QStringLiteral("--type"), QStringLiteral("(c,o)+MACD("), QStringLiteral("--key"), QStringLiteral("F2"),
         QStringLiteral("--print-formula")},
        {}, 60000);
    qputenv("KAVRA_CONFIG_DIR", oldConfig);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    const QStringList formulas = lines.filter(QRegularExpression(QStringLiteral("^FORMULA ")));
    ASSERT_EQ(formulas.size(), 2) << run.out.toStdString();
    EXPECT_TRUE(formulas[0].endsWith(QStringLiteral("\\nx=cro"))) << formulas[0].toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("COMPLETION crossdn"))) << run.out.toStdString();
    EXPECT_TRUE(formulas[1].endsWith(QStringLiteral("\\nx=crossdn(c,o)+MACD("))) << formulas[1].toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("TIP MACD(short,long)\\ndifference of two moving averages")))
        << run.out.toStdString();
}

// The gallery's indicator tree page as a user works it, offscreen: the user indicator of
// the sample formula library is found, "Copy" adds "NEW_" and its name to the user's list
// file (its count raised, its scale kept), which Python's configparser reads back; the
// system list is untouched.
TEST(ChartGallery, TreeListPageCopyAddsTheNewNameToTheUserList)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray oldConfig = qgetenv("KAVRA_CONFIG_DIR");
    qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    const QString library = dir.filePath(QStringLiteral("library"));
    const QString picture = dir.filePath(QStringLiteral("tree.png"));
    const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("ChartGallery")),
                                        {QStringLiteral("--tree-page"), library, QStringLiteral("--tree-copy"),
                                         QStringLiteral("MyMACD"), QStringLiteral("--tree-folder"), QStringLiteral("6"),
                                         QStringLiteral("--save-tree"), picture},
                                        {}, 60000);
    qputenv("KAVRA_CONFIG_DIR", oldConfig);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(QStringLiteral("COPIED NEW_MyMACD"))) << run.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("TREE SELECT NEW_MyMACD"))) << "the copy is selected";
    EXPECT_TRUE(lines.contains(QStringLiteral("TREE FOLDER 6"))) << run.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("SAVED ") + picture));

    const QString script = QStringLiteral(
        "import configparser, sys\n"
        "for path, section in ((sys.argv[1], 'User'), (sys.argv[2], 'System')):\n"
        "    cp = configparser.ConfigParser(interpolation=None)\n"
        "    cp.optionxform = str\n"
        "    with open(path, encoding='cp949') as f:\n"
        "        cp.read_file(f)\n"
        "    print(section, ' '.join(k + '=' + v for k, v in cp.items(section)))\n");
    const ToolRun read = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                         {QStringLiteral("-c"), script, library + QStringLiteral("/User/New_indica.dat"),
                                          library + QStringLiteral("/System/New_indica.dat")});
    ASSERT_TRUE(read.ok()) << read.err.toStdString();
    const QStringList lists = QString::fromUtf8(read.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lists.size(), 2) << read.out.toStdString();
    EXPECT_EQ(lists[0], QStringLiteral("User Count=2 Name0=MyMACD Scale0=10 Name1=NEW_MyMACD Scale1=10"));
    EXPECT_TRUE(lists[1].startsWith(QStringLiteral("System Count=9 Name0=가격이동평균 Scale0=0 Name1=MACD Scale1=4,7")))
        << lists[1].toStdString();
}

// The gallery's pane page: the chart engine's pane over the seeded bars exported through its
// save dialog (answered by the action) as a PNG of the page's size, with the price and volume
// bands, their axes and the time axis drawn; the viewer would have shown the saved file.
TEST(ChartGallery, PanePageExportsItsPictureThroughTheSaveDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray oldConfig = qgetenv("KAVRA_CONFIG_DIR");
    qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    const QString exported = dir.filePath(QStringLiteral("pane.png"));
    const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("ChartGallery")),
                                        {QStringLiteral("--show-page"), QStringLiteral("pane"),
                                         QStringLiteral("--export-pane"), exported},
                                        {}, 60000);
    qputenv("KAVRA_CONFIG_DIR", oldConfig);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("PAGE pane"), QStringLiteral("VIEW ") + exported,
                                  QStringLiteral("SAVED ") + exported}));

    // The picture as Python's imaging library reads it: its format, and how much of its top
    // half (price), its lower middle (volume) and its bottom strip (time axis) is not white.
    const QString script = QStringLiteral(
        "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\nrgb = im.convert('RGB')\n"
        "w, h = rgb.size\n"
        "def ink(top, bottom):\n"
        "    px = [rgb.getpixel((x, y)) for y in range(top, bottom) for x in range(w)]\n"
        "    return sum(p != (255, 255, 255) for p in px) / len(px)\n"
        "print(im.format, w > 500, h > 300, ink(0, h // 2) > 0.01, ink(h * 3 // 4, h * 7 // 8) > 0.01,"
        " ink(h - 12, h) > 0.03, ink(0, h) < 0.6)\n");
    const ToolRun decoded = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, exported});
    ASSERT_TRUE(decoded.ok()) << decoded.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(decoded.out).trimmed(), QStringLiteral("PNG True True True True True True"));
}
