// The indicator tree file of the append dialog: built, searched and written back.
#include "IndicatorTreeFile.h"
#include "SetupFilesFixture.h"

#include <QImage>
#include <QTreeWidget>

namespace {

// Each test writes XML into a folder from the fixture, loads it into a QTreeWidget through
// CIndicatorTreeFile, and checks the resulting nodes, selection and pictures. The object keeps the
// document it loaded, so SaveTreeState follows a successful Load on the same object, taking the
// open groups and the current node from the widget. FindItem is called without an object and
// reports its hit by moving the tree's current item. What was saved is checked twice, by a Python
// XML parser and by a fresh object.
class IndicatorTree : public SetupFilesFixture {};

// Three "Volume" labels; a group written "y" (closed), one "Y" (open), one without EXPAND;
// an INDEX without ANAL (no node) before a nested group.
const char kTree[] = R"(<?xml version="1.0" encoding="utf-8"?>
<CHARTINDEXTREE>
  <GROUP TEXT="Price" EXPAND="y" TYPE="G">
    <INDEX ANAL="mass" TYPE="L">Mass Index</INDEX>
    <INDEX ANAL="vol" TYPE="L">Volume</INDEX>
  </GROUP>
  <GROUP TEXT="Oscillator" EXPAND="Y" TYPE="G">
    <INDEX ANAL="macd" TYPE="L">MACD</INDEX>
    <INDEX ANAL="" TYPE="L">Not shown</INDEX>
    <GROUP TEXT="Volumes" EXPAND="N">
      <INDEX ANAL="vol" TYPE="L">Volume</INDEX>
    </GROUP>
  </GROUP>
  <group text="Other">
    <index anal="vol">Volume</index>
  </group>
  <SELECT><NODE>Volume</NODE><SEQ>1</SEQ></SELECT>
</CHARTINDEXTREE>
)";

// Qt returns null for an index out of range, so a test has to be sure of the number of top-level
// groups before it uses the result.
QTreeWidgetItem* Group(QTreeWidget& tree, int i)
{
    return tree.topLevelItem(i);
}

TEST_F(IndicatorTree, BuildsTheFileAndReopensAsTheUserLeftIt)
{
    const QString path = Write(Folder("I18N") + "/ChartIndexTree.xml", kTree);
    QTreeWidget tree;
    CIndicatorTreeFile file;
    ASSERT_TRUE(file.Load(&tree, path));

    // Stops the test here on a wrong count, as the Group calls below dereference their result
    // unchecked.
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    EXPECT_FALSE(Group(tree, 0)->isExpanded()) << "\"y\" is not \"Y\"";
    EXPECT_TRUE(Group(tree, 1)->isExpanded());
    ASSERT_EQ(Group(tree, 1)->childCount(), 2) << "an INDEX without ANAL makes no node";
    EXPECT_EQ(Group(tree, 1)->child(0)->data(0, CIndicatorTreeFile::LeafRole).toString(), "MACD");
    // A group carries an empty LeafRole, which tells it apart from an indicator node.
    EXPECT_EQ(Group(tree, 1)->data(0, CIndicatorTreeFile::LeafRole).toString(), "");
    // The second of the three "Volume" nodes, in pre-order.
    EXPECT_EQ(tree.currentItem(), Group(tree, 1)->child(1)->child(0));

    // The user opens the first group, closes the second, opens the nested one and picks
    // the third "Volume".
    Group(tree, 0)->setExpanded(true);
    Group(tree, 1)->setExpanded(false);
    // The nested group is opened inside a closed parent, so its state has to be saved by itself
    // and not derived from what is visible.
    Group(tree, 1)->child(1)->setExpanded(true);
    tree.setCurrentItem(Group(tree, 2)->child(0));
    ASSERT_TRUE(file.SaveTreeState(&tree, path));
    EXPECT_EQ(file.SelNode(), "Volume");
    // The sequence counts from 0 over nodes with the same label, in pre-order: Price holds 0, the
    // nested group 1 and Other 2. The group labelled "Volumes" is not counted.
    EXPECT_EQ(file.SelSeq(), 2);

    EXPECT_TRUE(XmlLintAccepts(path));
    // Reads the groups in document order, accepting either case of tag and attribute; "-" stands
    // for a group with no EXPAND. Price, loaded as "y", is now written "Y".
    const QString read = Python(R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
groups = [g for g in root.iter() if g.tag.upper() == 'GROUP']
print(','.join(g.get('EXPAND', g.get('expand', '-')) for g in groups))
select = root.find('SELECT')
print(select.find('NODE').text, select.find('SEQ').text)
)",
                                path);
    EXPECT_EQ(read, "Y,N,Y,-\nVolume 2") << "a group without EXPAND is never given one";

    // A new widget and a new object, so that the state checked below can come only from the file.
    QTreeWidget again;
    CIndicatorTreeFile reopened;
    ASSERT_TRUE(reopened.Load(&again, path));
    EXPECT_EQ(again.currentItem(), Group(again, 2)->child(0));
    EXPECT_TRUE(Group(again, 0)->isExpanded());
    EXPECT_FALSE(Group(again, 1)->isExpanded());
    EXPECT_TRUE(Group(again, 1)->child(1)->isExpanded());
}

TEST_F(IndicatorTree, FindItemWalksInPreOrderByMode)
{
    const QString path = Write(Folder("I18N") + "/tree.xml", kTree);
    QTreeWidget tree;
    CIndicatorTreeFile file;
    ASSERT_TRUE(file.Load(&tree, path));
    QTreeWidgetItem* ma = Group(tree, 0)->child(0);
    QTreeWidgetItem* macd = Group(tree, 1)->child(0);
    // The cases fix these rules: modes 0 and 1 respect letter case, 2 and 3 ignore it, and 4 finds
    // nothing. The occurrence counts from 0, and a negative one acts as 0. The search runs on past
    // the start group: from Price, "ma" in mode 3 meets "Mass Index" as 0, "MACD" in the next
    // group as 1, and has no occurrence 2.
    struct Case {
        const char* pattern;
        int occurrence;
        int mode;
        QTreeWidgetItem* start;
        QTreeWidgetItem* found;
    } const cases[] = {
        {"ma", 0, 3, Group(tree, 0), ma},       {"ma", 1, 3, Group(tree, 0), macd},
        {"ma", 0, 3, Group(tree, 1), macd},     {"ma", -4, 3, Group(tree, 0), ma},
        {"ma", 0, 1, Group(tree, 0), nullptr},  {"MACD", 0, 0, Group(tree, 0), macd},
        {"macd", 0, 0, Group(tree, 0), nullptr}, {"macd", 0, 2, Group(tree, 0), macd},
        {"Mas", 0, 1, Group(tree, 0), ma},      {"MACD", 0, 4, Group(tree, 0), nullptr},
        {"ma", 2, 3, Group(tree, 0), nullptr},
    };
    for (const Case& c : cases) {
        // Parks the selection on a group that no case finds, so a failed search can be seen to
        // leave it alone and an earlier hit cannot pass for a new one.
        tree.setCurrentItem(Group(tree, 2));
        const bool found = CIndicatorTreeFile::FindItem(&tree, c.pattern, c.occurrence, c.start, c.mode);
        EXPECT_EQ(found, c.found != nullptr) << c.pattern << " " << c.occurrence << " mode " << c.mode;
        EXPECT_EQ(tree.currentItem(), c.found ? c.found : Group(tree, 2)) << c.pattern << " mode " << c.mode;
    }
}

TEST_F(IndicatorTree, ImagesFollowTheirKeys)
{
    const QString pictures = Folder("Image") + "/tree";
    QDir().mkpath(pictures);
    for (const char* name : {"a.bmp", "c.bmp"}) {
        QImage image(32, 16, QImage::Format_RGB32);
        // One solid colour per picture lets a single pixel tell later which file an icon came
        // from, however the 32x16 image is fitted to 16x16.
        image.fill(name[0] == 'a' ? Qt::red : Qt::blue);
        ASSERT_TRUE(image.save(pictures + "/" + name));
    }
    // The middle entry names a file that was never written. Pictures are numbered as they load, so
    // a.bmp gets 0 and c.bmp gets 1, not 2.
    const QByteArray images = "<IMG CX=\"16\" CY=\"16\" BASEDIR=\"" + pictures.toUtf8()
        + "\"><ITEM TYPE=\"A\">a.bmp</ITEM><ITEM TYPE=\"B\">missing.bmp</ITEM><ITEM TYPE=\"C\">c.bmp</ITEM></IMG>";
    const QByteArray groups = "<GROUP TEXT=\"g\" TYPE=\"C\"><INDEX ANAL=\"x\" TYPE=\"Z\">x</INDEX></GROUP>";

    QTreeWidget before;
    CIndicatorTreeFile first;
    ASSERT_TRUE(first.Load(&before, Write(Folder("I18N") + "/before.xml",
                                          "<CHARTINDEXTREE>" + images + groups + "</CHARTINDEXTREE>")));
    EXPECT_EQ(first.ImageCount(), 2) << "the unreadable picture adds none";
    EXPECT_EQ(first.ImageIndex("C"), 1) << "and shifts no later key";
    EXPECT_EQ(before.topLevelItem(0)->data(0, CIndicatorTreeFile::ImageRole).toInt(), 1);
    // The unknown key "Z" falls back to 0, the same index as the first picture, so 0 alone does
    // not show that a key was found.
    EXPECT_EQ(before.topLevelItem(0)->child(0)->data(0, CIndicatorTreeFile::ImageRole).toInt(), 0);
    EXPECT_EQ(first.ImageIndex("B"), 0);
    // The role holds only a number; the pixel proves that the icon itself was drawn from c.bmp.
    const QImage shown = before.topLevelItem(0)->icon(0).pixmap(16, 16).toImage();
    EXPECT_EQ(QColor(shown.pixel(8, 8)), QColor(Qt::blue));

    // The same parts in the opposite order: a node looks up its picture when it is made, so an IMG
    // read later cannot change it.
    QTreeWidget after;
    CIndicatorTreeFile second;
    ASSERT_TRUE(second.Load(&after, Write(Folder("I18N") + "/after.xml",
                                          "<CHARTINDEXTREE>" + groups + images + "</CHARTINDEXTREE>")));
    EXPECT_EQ(after.topLevelItem(0)->data(0, CIndicatorTreeFile::ImageRole).toInt(), 0)
        << "an IMG after the groups leaves every node with picture 0";

    // A later IMG adds its pictures: the nodes made before keep theirs.
    const QByteArray later = "<IMG CX=\"16\" CY=\"16\" BASEDIR=\"" + pictures.toUtf8()
        + "\"><ITEM TYPE=\"D\">a.bmp</ITEM></IMG>";
    QTreeWidget nested;
    CIndicatorTreeFile third;
    ASSERT_TRUE(third.Load(&nested, Write(Folder("I18N") + "/nested.xml",
                                          "<CHARTINDEXTREE>" + images + "<GROUP TEXT=\"g\" TYPE=\"C\">" + later
                                              + "<INDEX ANAL=\"x\" TYPE=\"D\">x</INDEX></GROUP></CHARTINDEXTREE>")));
    // Two pictures from the first IMG and one from the nested one. "D" loads a.bmp again as a
    // picture of its own, hence the red leaf under a blue group.
    EXPECT_EQ(third.ImageCount(), 3);
    const QImage group = nested.topLevelItem(0)->icon(0).pixmap(16, 16).toImage();
    const QImage leaf = nested.topLevelItem(0)->child(0)->icon(0).pixmap(16, 16).toImage();
    EXPECT_EQ(QColor(group.pixel(8, 8)), QColor(Qt::blue));
    EXPECT_EQ(QColor(leaf.pixel(8, 8)), QColor(Qt::red));
}

TEST_F(IndicatorTree, MissingOrForeignFilesLeaveAnEmptyTree)
{
    EXPECT_EQ(CIndicatorTreeFile::PathFor(true), Folder("I18N") + "/ChartIndexTree.xml");
    EXPECT_EQ(CIndicatorTreeFile::PathFor(false), Folder("I18N") + "/ChartIndexTreeFD.xml");

    const QString missing = Folder("I18N") + "/ChartIndexTreeFD.xml";
    QTreeWidget tree;
    CIndicatorTreeFile file;
    // A failed load leaves nothing to save, so the save below fails too and creates no file.
    EXPECT_FALSE(file.Load(&tree, missing));
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(tree.currentItem(), nullptr) << "no record to return";
    EXPECT_FALSE(file.SaveTreeState(&tree, missing));
    EXPECT_FALSE(QFile::exists(missing));

    const QByteArray foreign = "<OTHER><GROUP TEXT=\"g\" EXPAND=\"Y\"/></OTHER>";
    const QString path = Write(Folder("I18N") + "/foreign.xml", foreign);
    CIndicatorTreeFile other;
    // Well-formed XML with another root still counts as loaded, though it yields no nodes. Saving
    // then succeeds and must leave the EXPAND of a group that never reached the tree as it was.
    EXPECT_TRUE(other.Load(&tree, path));
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_TRUE(other.SaveTreeState(&tree, path));
    EXPECT_EQ(Python("import sys, xml.etree.ElementTree as ET\n"
                     "print(ET.parse(sys.argv[1]).getroot().find('GROUP').get('EXPAND'))",
                     path),
              "Y")
        << "saved unchanged";

    // Reopened on a missing file, the object keeps no earlier document to write there.
    EXPECT_FALSE(other.Load(&tree, missing));
    EXPECT_FALSE(other.SaveTreeState(&tree, missing));
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
