/*
 * Checks the workspace record against stored images: bytes are loaded into a record, its fields
 * are compared, and the record is stored again and compared byte for byte. The damage cases use
 * Stored() as a snapshot, since a refused load must leave the target storing the same bytes as
 * before. HeaderBytes works out the layout apart from the record's own code, so it can check sizes
 * and find where the chart count lies. The last test takes the same images through real files in a
 * temporary directory.
 */
#include "RecordHarness.h"

#include "ChartDialogs/CharTotProperty.h"
#include "ChartDialogs/ChartFiles.h"

#include "platform/Profile.h"

#include <QFile>
#include <QTemporaryDir>

using record_tests::Hex;
using record_tests::Image;
using record_tests::Load;
using record_tests::Stored;

namespace {

// Bytes of a workspace header up to its comment, written by hand: 5 ints with the header
// text between, 10 ints, the rectangle, 4 ints, then the comment.
qsizetype HeaderBytes(const QString& headerText, const QString& comment)
{
    // A text costs four bytes ahead of its UTF-16 units, so an empty one takes 4 and "H" takes 6.
    auto textBytes = [](const QString& t) { return 3 + 1 + 2 * t.size(); };
    // With both texts empty this is 12 + 4 + 4 + 40 + 16 + 16 + 4 = 96.
    return 3 * 4 + textBytes(headerText) + 4 + 10 * 4 + 16 + 4 * 4 + textBytes(comment);
}

// Gives a record contents that a good load must replace and a refused one must keep; on a fresh
// record either check could pass by chance.
void FillWorkspace(CCharTotProperty& workspace)
{
    workspace.m_comment = QStringLiteral("kept");
    workspace.m_taskBarWidth = 99;
    workspace.m_charts.append().m_chartText = QStringLiteral("kept");
}

} // namespace

TEST(WorkspaceRecord, StoresAnEmptyWorkspaceByteForByte)
{
    CCharTotProperty workspace;
    EXPECT_EQ(Hex(Stored(workspace)), Hex(Image("workspace_empty")));
    // After the 96 header bytes come the chart count and four closing ints, 116 bytes in all.
    EXPECT_EQ(Stored(workspace).size(), HeaderBytes(QString(), QString()) + 4 + 4 * 4);
    CCharTotProperty loaded;
    FillWorkspace(loaded);
    ASSERT_EQ(Load(loaded, Image("workspace_empty")).status, CArchive::ok);
    EXPECT_EQ(loaded.GetChartCount(), 0);
    EXPECT_EQ(Hex(Stored(loaded)), Hex(Image("workspace_empty")));
}

TEST(WorkspaceRecord, LoadsItsChartsWithTheirDataAndStoresThemBack)
{
    CCharTotProperty workspace;
    const record_tests::Loaded result = Load(workspace, Image("workspace_charts"));
    ASSERT_EQ(result.status, CArchive::ok);
    EXPECT_EQ(result.left, 0);
    ASSERT_EQ(workspace.GetChartCount(), 2);
    EXPECT_EQ(workspace.m_charts[1].m_chartText, QStringLiteral("둘째"));
    EXPECT_EQ(workspace.m_charts[1].m_chartMark, 1);
    EXPECT_EQ(workspace.m_charts[0].m_dataLeftOut, 0);
    EXPECT_EQ(workspace.m_comment, QStringLiteral("내 작업공간"));
    EXPECT_EQ(workspace.m_currentChart, 1);
    EXPECT_EQ(workspace.m_windowRect, CRect(10, 20, 810, 620));
    EXPECT_EQ(workspace.m_trailingValue4, 8);
    EXPECT_EQ(Hex(Stored(workspace)), Hex(Image("workspace_charts")));

    // A chart whose data was left out is stored with its data all the same.
    CCharTotProperty copy;
    copy.CopyProperty(&workspace);
    copy.m_charts[0].m_dataLeftOut = 1;
    copy.m_charts[1].m_dataLeftOut = 1;
    EXPECT_EQ(Hex(Stored(copy)), Hex(Image("workspace_charts")));
    // A change to the copy must not reach the source, so CopyProperty has to give the copy charts
    // of its own.
    copy.m_charts[0].m_chartText = QStringLiteral("changed");
    EXPECT_EQ(workspace.m_charts[0].m_chartText, QStringLiteral("첫째"));
}

TEST(WorkspaceRecord, DropsTheReservedValueAndRefusesDamageUnchanged)
{
    CCharTotProperty workspace;
    // Set beforehand so that the 0 below has to come from the load.
    workspace.m_reservedValue = 5;
    ASSERT_EQ(Load(workspace, Image("workspace_reserved")).status, CArchive::ok);
    EXPECT_EQ(workspace.m_reservedValue, 0);
    EXPECT_EQ(workspace.m_comment, QStringLiteral("R"));

    CCharTotProperty target;
    FillWorkspace(target);
    const QByteArray before = Stored(target);
    const QByteArray image = Image("workspace_charts");
    // Stops one byte short of the whole image, which would load. The cuts share one target, so the
    // loop ends at the first failure: a changed target would spoil the later comparisons.
    for (qsizetype n = 0; n < image.size(); ++n) {
        if (Load(target, image.left(n)).status == CArchive::ok || Stored(target) != before) {
            ADD_FAILURE() << "cut to " << n << " bytes was not refused unchanged";
            break;
        }
    }
    // A chart count the bytes left cannot hold fails before any chart is made.
    const qsizetype countAt = HeaderBytes(QString(), QString());
    // The count lies at byte 96 of 116, which leaves 16 bytes after it, too few even for one
    // chart.
    for (const qint32 count : {1, 1000, 0x7FFFFFFF}) {
        QByteArray hostile = Image("workspace_empty");
        qToLittleEndian<qint32>(count, hostile.data() + countAt);
        EXPECT_EQ(Load(target, hostile).status, CArchive::badFormat) << count;
        EXPECT_EQ(Hex(Stored(target)), Hex(before));
    }
}

TEST(WorkspaceRecord, TheCommentIsReadWithoutTheCharts)
{
    const QByteArray image = Image("workspace_charts");
    CArchive ar(image);
    CCharTotProperty header;
    ASSERT_TRUE(header.GetLCWComment(ar));
    EXPECT_EQ(header.m_comment, QStringLiteral("내 작업공간"));
    EXPECT_EQ(header.m_taskBarWidth, 200);
    EXPECT_EQ(header.GetChartCount(), 0);
    // Reading stops right after the comment: 12 + 6 + 4 + 40 + 16 + 16 + 16 = 110 bytes with these
    // texts.
    EXPECT_EQ(image.size() - ar.BytesLeft(), HeaderBytes(QStringLiteral("H"), QStringLiteral("내 작업공간")));
    // A header cut before the comment's end is refused and changes nothing.
    CArchive cut(image.left(image.size() - ar.BytesLeft() - 1));
    CCharTotProperty other;
    other.m_comment = QStringLiteral("kept");
    // The cut archive holds 109 of the 110 bytes, so just the last byte of the comment is lacking.
    EXPECT_FALSE(other.GetLCWComment(cut));
    EXPECT_EQ(other.m_comment, QStringLiteral("kept"));
    CArchive storing;
    EXPECT_FALSE(other.GetLCWComment(storing));
}

TEST(WorkspaceRecord, FilesLoadStoreAndKeepTheRecordWhenMissingOrDamaged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("LastChartWorkSpace.lcw"));
    CCharTotProperty workspace;
    FillWorkspace(workspace);
    const QByteArray before = Stored(workspace);
    QString error;
    EXPECT_FALSE(LoadChartWorkspace(path, workspace, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Hex(Stored(workspace)), Hex(before));

    CCharTotProperty written;
    ASSERT_EQ(Load(written, Image("workspace_charts")).status, CArchive::ok);
    ASSERT_TRUE(StoreChartWorkspace(path, written, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(Hex(file.readAll()), Hex(Image("workspace_charts")));
    file.close();
    QString comment;
    ASSERT_TRUE(ReadWorkspaceComment(path, &comment));
    EXPECT_EQ(comment, QStringLiteral("내 작업공간"));
    ASSERT_TRUE(LoadChartWorkspace(path, workspace));
    EXPECT_EQ(workspace.GetChartCount(), 2);

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The header ends at byte 110, so 200 bytes keep it whole and the damage shows only in what
    // follows. The load must still leave the two-chart record untouched.
    file.write(Image("workspace_charts").left(200));
    // Closing flushes the buffered bytes, so the load below sees them on disk.
    file.close();
    const QByteArray loaded = Stored(workspace);
    EXPECT_FALSE(LoadChartWorkspace(path, workspace));
    EXPECT_EQ(Hex(Stored(workspace)), Hex(loaded));

    // A trend-line file in the short form.
    const QString sap = dir.filePath(QStringLiteral("005930.sap"));
    CProperty_BASE trend;
    // The short form is chosen on the record before it reads, so the second record below needs the
    // flag too.
    trend.m_objectsOnly = 1;
    ASSERT_EQ(Load(trend, Image("chart_sap")).status, CArchive::ok);
    ASSERT_TRUE(StoreChartFile(sap, trend));
    CProperty_BASE again;
    again.m_objectsOnly = 1;
    ASSERT_TRUE(LoadChartFile(sap, again));
    EXPECT_EQ(Hex(Stored(again)), Hex(Image("chart_sap")));

    const QString settings = dir.filePath(QStringLiteral("MainProperty.inf"));
    // The settings file does not exist yet, so the fallback passed in comes back.
    EXPECT_EQ(ReadFrameSyncSetting(settings, 3), 3);
    ASSERT_TRUE(WriteFrameSyncSetting(settings, 1));
    EXPECT_EQ(ReadFrameSyncSetting(settings), 1);
    // Read past the helper, to pin the section, key and text that it writes.
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("FRAME"), QStringLiteral("FrameSync"), QString(), settings),
              QStringLiteral("1"));
}
