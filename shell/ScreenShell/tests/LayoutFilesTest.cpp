// The layout, frame-position and close-information files, written by the shell and read
// back by Python's own XML and INI readers (and the other way round).
#include "ShellTestSupport.h"

#include "ExternalTool.h"

#include "CommonKit/XmlParser.h"
#include "ScreenShell/FormLayoutFile.h"
#include "ScreenShell/FramePosition.h"

#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The Python checks below start the interpreter by this absolute path, so they need it installed
// exactly there.
const QString kPython = QStringLiteral("/usr/bin/python3.11");

// Runs a Python script with the file as its argument and answers what it printed as JSON.
QJsonValue python(const char* script, const QString& path)
{
    // After -c, Python passes the path on as sys.argv[1], which is where the scripts look for it.
    const ToolRun run = runExternalTool(kPython, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // An ASSERT cannot be used in a function that returns a value, so a failed script is reported
    // here and the caller goes on.
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    // The output is wrapped in an array because a JSON document needs an array or object at its
    // top, while a script may print a bare string. Empty output gives an empty array, whose first
    // element is an undefined value and no crash.
    return QJsonDocument::fromJson("[" + run.out + "]").array().at(0);
}

// Builds an entry with the fields the tests vary. Group, size type, collect number, float and
// resize type keep the defaults of the struct until a test sets them.
FormLayoutEntry entry(const QString& trCode, int screen, const RECT& normal, double zoom = 1.0)
{
    FormLayoutEntry e;
    e.trCode = trCode;
    e.screen = screen;
    // Together with flags of 0 this is the "0 1" that opens the window placement text.
    e.placement.showCmd = SW_SHOWNORMAL;
    e.placement.minPosition = POINT{-1, -1};
    e.placement.maxPosition = POINT{-1, -1};
    e.placement.normalPosition = normal;
    e.zoomX = zoom;
    e.zoomY = zoom;
    return e;
}

using LayoutFilesTest = ShellTest;

TEST_F(LayoutFilesTest, LayoutFileIsUtf16XmlThatPythonReads)
{
    const QString path = install.path(QStringLiteral("LastFormLayout.xml"));
    CFormLayoutWriter writer(path);
    // The argument is the world time flag and comes back as worldtime="1" on the root element.
    ASSERT_TRUE(writer.Begin(true));
    FormLayoutEntry first = entry(QStringLiteral("0101"), 0, RECT{10, 20, 410, 320}, 1.1);
    first.group = 2;
    first.sizeType = 1;
    first.collectNo = 3;
    first.resizeType = 4;
    // The writer hands over its open file between the tags of the controls element, so whatever is
    // written here must already be UTF-16. The size counts 16-bit units, hence the bytes are twice
    // that.
    writer.WriteScreen(first, [](QIODevice& file) {
        const QString keep = QStringLiteral("\t\t\t<keep name=\"Code\" value=\"005930\"/>\n");
        file.write(reinterpret_cast<const char*>(keep.utf16()), keep.size() * 2);
    });
    // A quote, a less-than sign and an ampersand each break an attribute unless they are escaped;
    // the screen -1 shows that negative numbers survive as well.
    FormLayoutEntry floating = entry(QStringLiteral("A\"<&"), -1, RECT{890, 420, 1290, 720});
    floating.isFloat = 1;
    // An empty function is allowed for a screen that has nothing to keep.
    writer.WriteScreen(floating, {});
    // The file is complete only after this, so nothing may read it earlier.
    ASSERT_TRUE(writer.Finish());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE<\0?\0x\0m\0l\0"));

    // The script flattens each screen into one object: its attributes, the tags of its direct
    // children and the attributes of all keep elements below it. Attribute values therefore arrive
    // as text, also where they are numbers.
    const QJsonValue read = python(R"PY(
import sys, json, xml.etree.ElementTree as ET
root = ET.fromstring(open(sys.argv[1], encoding='utf-16').read())
print(json.dumps({'root': root.tag, 'worldtime': root.get('worldtime'),
  'screens': [dict(s.attrib, children=[c.tag for c in s], keeps=[k.attrib for k in s.iter('keep')]) for s in root]}))
)PY",
                                   path);
    const QJsonObject layout = read.toObject();
    EXPECT_EQ(layout[u"root"].toString(), u"layouts");
    EXPECT_EQ(layout[u"worldtime"].toString(), u"1");
    const QJsonArray screens = layout[u"screens"].toArray();
    ASSERT_EQ(screens.size(), 2);
    const QJsonObject s0 = screens[0].toObject();
    EXPECT_EQ(s0[u"trcode"].toString(), u"0101");
    EXPECT_EQ(s0[u"screen"].toString(), u"0");
    EXPECT_EQ(s0[u"wndplace"].toString(), u"0 1 (-1,-1) (-1,-1) (10,20,410,320)");
    EXPECT_EQ(s0[u"zoomx"].toString(), u"1.100000");
    EXPECT_EQ(s0[u"zoomy"].toString(), u"1.100000");
    EXPECT_EQ(s0[u"group"].toString(), u"2");
    EXPECT_EQ(s0[u"sizetype"].toString(), u"1");
    EXPECT_EQ(s0[u"collectno"].toString(), u"3");
    EXPECT_EQ(s0[u"isfloat"].toString(), u"0");
    EXPECT_EQ(s0[u"resizetype"].toString(), u"4");
    // The keep element is not a direct child of the screen, since it lies inside controls.
    EXPECT_EQ(s0[u"children"].toArray(), QJsonArray{QStringLiteral("controls")});
    EXPECT_EQ(s0[u"keeps"].toArray().at(0).toObject()[u"value"].toString(), u"005930");
    // A code with XML characters cannot break the element.
    const QJsonObject s1 = screens[1].toObject();
    EXPECT_EQ(s1[u"trcode"].toString(), u"A\"<&");
    EXPECT_EQ(s1[u"screen"].toString(), u"-1");
    EXPECT_EQ(s1[u"isfloat"].toString(), u"1");

    // The attribute text is exactly the documented format.
    EXPECT_EQ(CFormLayoutWriter::AttributeText(first),
              QStringLiteral("trcode=\"0101\" screen=\"0\" wndplace=\"0 1 (-1,-1) (-1,-1) (10,20,410,320)\" "
                             "zoomx=\"1.100000\" zoomy=\"1.100000\" group=\"2\" sizetype=\"1\" collectno=\"3\" "
                             "isfloat=\"0\" resizetype=\"4\">\n"));

    // And the shell reads back what it wrote.
    CXmlParser parser;
    ASSERT_TRUE(parser.Open(path));
    const FormLayoutContents contents = ReadFormLayout(parser);
    EXPECT_TRUE(contents.worldTime);
    // True because the list ended without an element that has no attributes; the next test shows
    // the other case.
    EXPECT_TRUE(contents.complete);
    ASSERT_EQ(contents.entries.size(), 2);
    EXPECT_EQ(contents.entries[0].placement.normalPosition.right, 410);
    // The six decimals of "1.100000" are enough to bring 1.1 back.
    EXPECT_DOUBLE_EQ(contents.entries[0].zoomX, 1.1);
    EXPECT_EQ(contents.entries[1].trCode, u"A\"<&");
}

TEST_F(LayoutFilesTest, ReaderKeepsMissingAttributesAndStopsAtAnEmptyElement)
{
    // Written by Python: the second element lacks most attributes, the fourth has none.
    const QString path = install.path(QStringLiteral("user.xml"));
    // Python's utf-16 codec writes the byte order mark itself, so the file starts as the shell's
    // own files do.
    const ToolRun run = runExternalTool(
        kPython,
        {QStringLiteral("-c"), QStringLiteral(R"PY(
import sys
text = '''<?xml version="1.0" encoding="UTF-16"?>
<layouts worldtime="0">
 <formscr trcode="0101" screen="1" wndplace="0 3 (-1,-1) (-1,-1) (5,6,7,8)" zoomx="1.2" zoomy="0.9" group="4" sizetype="2" collectno="5" isfloat="1" resizetype="3"><controls/></formscr>
 <formscr trcode="0202" unknown="x"><controls/></formscr>
 <formscr trcode="0303" wndplace="1 2 (3,4) (5,6) (-7,8,9,10)"/>
 <formscr/>
 <formscr trcode="0404"/>
</layouts>'''
open(sys.argv[1], 'w', encoding='utf-16').write(text)
)PY"),
         path});
    ASSERT_TRUE(run.ok()) << run.err.toStdString();

    CXmlParser parser;
    ASSERT_TRUE(parser.Open(path));
    const FormLayoutContents contents = ReadFormLayout(parser);
    EXPECT_FALSE(contents.worldTime);
    // Reading stops at the empty fourth element, so 0404 after it is never reached and three
    // entries remain.
    EXPECT_FALSE(contents.complete);
    ASSERT_EQ(contents.entries.size(), 3);
    const FormLayoutEntry& second = contents.entries[1];
    EXPECT_EQ(second.trCode, u"0202");
    // The second element gives only its code. All else is carried over from the element before it,
    // such as screen 1 and zoom 1.2, and the unknown attribute is passed over.
    EXPECT_EQ(second.screen, 1);
    EXPECT_DOUBLE_EQ(second.zoomX, 1.2);
    EXPECT_DOUBLE_EQ(second.zoomY, 0.9);
    EXPECT_EQ(second.group, 4);
    EXPECT_EQ(second.sizeType, 2);
    EXPECT_EQ(second.collectNo, 5);
    EXPECT_EQ(second.resizeType, 3);
    EXPECT_EQ(second.placement.normalPosition.bottom, 8);
    // isfloat starts again at 0 for every element.
    EXPECT_EQ(contents.entries[0].isFloat, 1);
    EXPECT_EQ(second.isFloat, 0);
    // The ten numbers are flags, show command, minimum x and y, maximum x and y, then left, top,
    // right and bottom: "1 2 (3,4) (5,6) (-7,8,9,10)" gives a maximum y of 6.
    const WindowPlacement& third = contents.entries[2].placement;
    EXPECT_EQ(third.flags, 1);
    EXPECT_EQ(third.showCmd, 2);
    EXPECT_EQ(third.minPosition.x, 3);
    EXPECT_EQ(third.maxPosition.y, 6);
    EXPECT_EQ(third.normalPosition.left, -7);
    EXPECT_EQ(third.normalPosition.bottom, 10);
}

TEST_F(LayoutFilesTest, IntegerScannerReadsAsTheFilesAreWritten)
{
    const struct {
        const char* text;
        // Listed one past what the text holds in some cases, to show that a scanner with nothing
        // left to read answers 0.
        std::vector<long> numbers;
        bool atEnd;
    } cases[] = {
        {"0 1 (2,3) (-4,5) (6,7,8,9)", {0, 1, 2, 3, -4, 5, 6, 7, 8, 9}, true},
        {"12   -3", {12, -3}, true},
        // A character above '0' that is no digit stops every number after it.
        {"5 x 6", {5, 0, 0}, false},
        // A minus sign is not skipped between numbers: it starts the next one.
        {"7-8", {7, -8}, true},
        {"", {0, 0}, true},
    };
    for (const auto& c : cases) {
        CLayoutIntScanner scanner(QString::fromLatin1(c.text));
        for (long expected : c.numbers)
            EXPECT_EQ(scanner.Next(), expected) << c.text;
        // A 0 from the scanner can be a number or a failed read. The end test tells a text that
        // was stopped, as "5 x 6" is at the x, from one that was used up.
        EXPECT_EQ(scanner.AtEnd(), c.atEnd) << c.text;
    }
    EXPECT_TRUE(IsLayoutExcludedTrCode(QStringLiteral("7010")));
    EXPECT_TRUE(IsLayoutExcludedTrCode(QStringLiteral("0000")));
    // A screen without a code is left out of the layout as well.
    EXPECT_TRUE(IsLayoutExcludedTrCode(QString()));
    EXPECT_FALSE(IsLayoutExcludedTrCode(QStringLiteral("0101")));
}

TEST_F(LayoutFilesTest, FramePositionRoundTripsThroughPython)
{
    FramePositionState state;
    // The flag and the minimized command go together: the writer turns this pair into show command
    // 3 and keeps the flags value of 2, hence "2 3" at the start of the text.
    state.placement.flags = WPF_RESTORETOMAXIMIZED;
    state.placement.showCmd = SW_SHOWMINIMIZED;
    state.placement.minPosition = POINT{-32000, -32000};
    state.placement.maxPosition = POINT{-1, -1};
    state.placement.normalPosition = RECT{100, 50, 1300, 850};
    state.virtualScreen = 2;
    state.themeNo = 3;
    state.spanAllMonitors = 1;
    state.sideToolBarVisible = 0;
    const QString path = install.path(QStringLiteral("ScreenShellLayout.xml"));
    // The two rectangles are the popups and end the text. Ten placement numbers, five state
    // numbers and these eight make 23.
    ASSERT_TRUE(SaveFramePositionFile(path, state, RECT{1, 2, 3, 4}, RECT{5, 6, 7, 8}));

    const QJsonValue text = python(R"PY(
import sys, json, xml.etree.ElementTree as ET
data = open(sys.argv[1], 'rb').read()
assert data[:2] == b'\xff\xfe', data[:2]
root = ET.fromstring(data.decode('utf-16'))
print(json.dumps(root.tag + '|' + root.text))
)PY",
                                   path);
    // Minimized from maximized comes back maximized (3).
    EXPECT_EQ(text.toString(),
              u"position|2 3 (-32000,-32000) (-1,-1) (100,50,1300,850) 2 3 1 0 0 (1,2,3,4) (5,6,7,8)");

    QString read;
    ASSERT_TRUE(ReadFramePositionFile(path, &read));
    const FramePositionText position = ParseFramePosition(read);
    // The state was saved as minimized, so the command read back differs from the one that went
    // in.
    EXPECT_EQ(position.placement.showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(position.placement.normalPosition.right, 1300);
    EXPECT_EQ(position.virtualScreen, 2);
    EXPECT_EQ(position.spanAllMonitors, 1);
    EXPECT_EQ(position.sideToolBarVisible, 0);
    EXPECT_TRUE(position.hasPopups);
    // The second rectangle is the order popup, so its bottom is the last number of the text.
    EXPECT_EQ(position.orderPopup.bottom, 8);

    // Minimized from a normal window comes back shown (5).
    state.placement.flags = 0;
    // Without the flag the same minimized command is written as 5 instead of 3.
    EXPECT_TRUE(FormatFramePosition(state, {}, {}).startsWith(u"0 5 "));
}

TEST_F(LayoutFilesTest, OldAndOddPositionTexts)
{
    // Fifteen numbers: no popups; fourteen: the side tool bar stays visible; -1 screen is 0.
    FramePositionText fifteen = ParseFramePosition(QStringLiteral("0 1 (-1,-1) (-1,-1) (0,0,800,600) -1 1 0 0 0"));
    EXPECT_EQ(fifteen.virtualScreen, 0);
    EXPECT_EQ(fifteen.sideToolBarVisible, 0);
    EXPECT_FALSE(fifteen.hasPopups);
    FramePositionText fourteen = ParseFramePosition(QStringLiteral("0 1 (-1,-1) (-1,-1) (0,0,800,600) 3 1 1 0"));
    EXPECT_EQ(fourteen.virtualScreen, 3);
    EXPECT_EQ(fourteen.spanAllMonitors, 1);
    // The fifteenth number is absent, so the bar gets the default 1, not the 0 a missing number
    // would scan as.
    EXPECT_EQ(fourteen.sideToolBarVisible, 1);

    // A file that is no XML is not read.
    ASSERT_TRUE(install.writeFile(QStringLiteral("broken.xml"), "<position>0 1"));
    QString text;
    EXPECT_FALSE(ReadFramePositionFile(install.path(QStringLiteral("broken.xml")), &text));
}

TEST_F(LayoutFilesTest, CloseInformationIsAnIniThatConfigparserReads)
{
    const QString path = install.path(QStringLiteral("LastCloseInfo.ini"));
    // The file already has the key with 0, so the write must replace that line. Python's parser
    // refuses a key given twice in a section.
    ASSERT_TRUE(install.writeFile(QStringLiteral("LastCloseInfo.ini"), "[CloseInfo]\r\nNormalClose=0\r\n"));
    // The number is stored less one: 4 goes in and themeno=3 is in the file.
    ASSERT_TRUE(WriteCloseInfo(path, 4));
    const QJsonValue read = python(R"PY(
import sys, json, configparser
c = configparser.ConfigParser()
c.read(sys.argv[1])
print(json.dumps(dict(c['CloseInfo'])))
)PY",
                                   path);
    // Configparser puts keys in lower case and leaves values as text. Comparing the whole object
    // also shows that no other key was added.
    EXPECT_EQ(read.toObject(), (QJsonObject{{QStringLiteral("normalclose"), QStringLiteral("1")},
                                            {QStringLiteral("themeno"), QStringLiteral("3")}}));
}

} // namespace
