/*
 * Checks the guide lines of CMRectTracker without opening a design form: the file they are saved
 * to and read from, the default file and Save As, and dragging a line. In the vertical drag cases
 * a positive value counts from the left edge and 0 or a negative one from the right, while
 * kCentreLine marks a centre line.
 */
#include "DesignTestSupport.h"

#include "DesignerPanels/DesignFileChooser.h"
#include "DesignerPanels/MRectTracker.h"
#include "FakeFormCtrl.h"
#include "FormControls/CtrlBase.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Gives two bytes per code unit in the machine's own order and no byte order mark, so the test
// checks the mark separately.
QByteArray Utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // The destructor closes the file on return, so a later reader sees all the bytes.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(Guide, FileHoldsOneIndentedPosLinePerLineAndLoadsBack)
{
    QTemporaryDir dir;
    CMRectTracker tracker;
    tracker.m_arrVLines = {4, -4, CMRectTracker::kCentreLine};
    tracker.m_arrHLines = {0};
    const QString path = dir.filePath(QStringLiteral("lines.xml"));
    ASSERT_TRUE(tracker.SaveGuideLinesTo(path, nullptr));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(quint8(bytes[0]), 0xFF);
    EXPECT_EQ(quint8(bytes[1]), 0xFE);
    const QString expected = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
                                            "<GuideLines>\r\n"
                                            "\t<VLines>\r\n"
                                            "\t\t<pos x = \"4\" />\r\n"
                                            "\t\t<pos x = \"-4\" />\r\n"
                                            "\t\t<pos x = \"134217727\" />\r\n"
                                            "\t</VLines>\r\n"
                                            "\t<HLines>\r\n"
                                            "\t\t<pos y = \"0\" />\r\n"
                                            "\t</HLines>\r\n"
                                            "</GuideLines>\r\n");
    EXPECT_EQ(bytes.mid(2), Utf16(expected));

    // A general XML parser reads the same bytes, so the check does not rest on the tracker's own
    // reader alone.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(bytes.constData(), size_t(bytes.size())));
    const pugi::xml_node vlines = document.child("GuideLines").child("VLines");
    EXPECT_EQ(vlines.first_child().attribute("x").as_int(), 4);
    EXPECT_EQ(vlines.last_child().attribute("x").as_int(), 134217727);

    CMRectTracker loaded;
    loaded.LoadGuideLines(path);
    EXPECT_EQ(loaded.m_arrVLines, (QList<int>{4, -4, CMRectTracker::kCentreLine}));
    EXPECT_EQ(loaded.m_arrHLines, (QList<int>{0}));
}

TEST(Guide, ReaderTakesCentreLettersSkipsCommentsAndOtherNodes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hand.xml"));
    // The first pos has x twice and yields two lines, centre and 12; C is a centre too, other is
    // passed over, and the last pos ignores y and turns abc into 0. The root's name does not
    // matter.
    WriteFile(path, "<Lines><!-- x = 9 --><VLines><pos x=\"c\" x=\"12\"/><pos x=\"C\"/><other x=\"5\"/>"
                    "<pos y=\"7\" x=\"abc\"/></VLines><HLines><pos y=\"-6\"/></HLines></Lines>");
    CMRectTracker tracker;
    tracker.LoadGuideLines(path);
    EXPECT_EQ(tracker.m_arrVLines,
              (QList<int>{CMRectTracker::kCentreLine, 12, CMRectTracker::kCentreLine, 0}));
    EXPECT_EQ(tracker.m_arrHLines, (QList<int>{-6}));

    // A broken or missing file leaves no lines.
    WriteFile(path, "<GuideLines><VLines><pos x=\"3\"");
    tracker.LoadGuideLines(path);
    EXPECT_TRUE(tracker.m_arrVLines.isEmpty());
    // A line is put in first so that the empty list proves the load cleared it.
    tracker.m_arrVLines = {5};
    tracker.LoadGuideLines(dir.filePath(QStringLiteral("none.xml")));
    EXPECT_TRUE(tracker.m_arrVLines.isEmpty());
}

TEST(Guide, NewTrackerLoadsTheDefaultFileAndSaveAsLandsInTheGuideLineFolder)
{
    const QString folder = CMRectTracker::GuideLineFolder();
    QDir().mkpath(folder);
    WriteFile(folder + QStringLiteral("Default.xml"),
              "<GuideLines><VLines><pos x=\"24\"/></VLines><HLines/></GuideLines>");
    CMRectTracker tracker;
    EXPECT_EQ(tracker.m_arrVLines, (QList<int>{24}));
    // Removed at once, since later trackers would load it too.
    QFile::remove(folder + QStringLiteral("Default.xml"));

    SetDesignFileChooser([](const QString&) { return QStringLiteral("/elsewhere/mine.xml"); });
    // The chosen folder is dropped and the file name kept, so mine.xml lands in the guide line
    // folder. The result is 1 when saved, 0 when no name is chosen and -1 when the file cannot be
    // made.
    EXPECT_EQ(tracker.SaveGuideLinesAs(), 1);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("mine.xml")));
    SetDesignFileChooser([](const QString&) { return QString(); });
    EXPECT_EQ(tracker.SaveGuideLinesAs(), 0);
    // A file that cannot be made: a folder stands where the file would go.
    QDir().mkpath(folder + QStringLiteral("blocked.xml"));
    SetDesignFileChooser([](const QString&) { return QStringLiteral("blocked.xml"); });
    EXPECT_EQ(tracker.SaveGuideLinesAs(), -1);
    SetDesignFileChooser(nullptr);
}

struct DragCase {
    const char* name;
    QList<int> lines;
    int to;
    Qt::KeyboardModifiers keys;
    QList<int> after;
};

TEST(Guide, DraggingALineMovesCopiesOrRemovesIt)
{
    CCtrlBase self;
    self.m_rcDesign = CRect(0, 0, 400, 300);
    const CRect formRect(0, 0, 400, 300);
    const QSize client(400, 300);
    // The width of 400 gives the results: a line at 0 counts from the right, so at 50 it becomes
    // 50 - 400 = -350, and -4 dragged to 300 becomes -100. Ctrl takes 155 to 152, a multiple of 8.
    const DragCase cases[] = {
        {"move", {100}, 150, Qt::NoModifier, {150}},
        {"shift copies", {100}, 150, Qt::ShiftModifier, {100, 150}},
        {"a line at 0 becomes right-anchored", {0}, 50, Qt::NoModifier, {-350}},
        {"right-anchored stays right-anchored", {-4}, 300, Qt::NoModifier, {-100}},
        {"up to ten pixels outside keeps it", {100}, 409, Qt::NoModifier, {409}},
        {"beyond ten pixels removes it", {100}, 410, Qt::NoModifier, {}},
        {"ctrl snaps to the grid", {100}, 155, Qt::ControlModifier, {152}},
    };
    for (const DragCase& c : cases) {
        CMRectTracker tracker;
        tracker.m_arrVLines = c.lines;
        tracker.m_arrHLines.clear();
        const int from = CMRectTracker::LinePosition(c.lines.first(), 0, 400);
        // Press and release are both one pixel beside the line, so the offset cancels out. A
        // target of 409 puts the cursor at 410 and keeps the line; 410 puts it at 411 and removes
        // it.
        ASSERT_TRUE(tracker.TrackGuideLine(CPoint(from + 1, 50), formRect, client, c.keys)) << c.name;
        EXPECT_TRUE(tracker.IsTrackingGuideLine());
        tracker.TrackGuideLineTo(CPoint(c.to + 1, 60));
        tracker.EndGuideLine(c.keys);
        EXPECT_FALSE(tracker.IsTrackingGuideLine());
        EXPECT_EQ(tracker.m_arrVLines, c.after) << c.name;
    }
    // Nothing under the cursor: no drag; centre lines are not dragged.
    CMRectTracker tracker;
    tracker.m_arrVLines = {CMRectTracker::kCentreLine};
    tracker.m_arrHLines = {40};
    EXPECT_FALSE(tracker.TrackGuideLine(CPoint(200, 100), formRect, client, Qt::NoModifier));
    EXPECT_TRUE(tracker.TrackGuideLine(CPoint(10, 41), formRect, client, Qt::NoModifier));
    // The press was one pixel below the line, so 309 gives 308, past the height of 300 but near
    // enough to keep the line.
    tracker.TrackGuideLineTo(CPoint(10, 309));
    tracker.EndGuideLine(Qt::NoModifier);
    EXPECT_EQ(tracker.m_arrHLines, (QList<int>{308}));
}

} // namespace
