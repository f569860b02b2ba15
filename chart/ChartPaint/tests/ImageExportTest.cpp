// The chart's captured bitmap saved through the save dialog (a scripted answer here) in the
// format of the chosen name's extension, read back by Python's imaging library, and shown in
// the viewer only when saved.
#include "PaneFixture.h"

#include "ExternalTool.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// A capture of 8 x 6: red top left, blue bottom right, the rest white.
QImage Capture()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 4, 3), QColor(255, 0, 0));
    painter.fillRect(QRect(4, 3, 4, 3), QColor(0, 0, 255));
    return image;
}

// The file read by Python's imaging library: its format, size, two pixels and, for a JPEG,
// the first entry of its luminance table (6 at quality 80, 8 at the usual 75).
QByteArray ReadWithPil(const QString& path)
{
    const QString script = QStringLiteral(
        "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
        "q = im.quantization[0][0] if im.format == 'JPEG' else '-'\n"
        "rgb = im.convert('RGB')\n"
        "print(im.format, im.size, rgb.getpixel((1, 1)), rgb.getpixel((6, 4)), q)\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path});
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return run.out.trimmed();
}

class ImageExportPane : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = dir.filePath(QStringLiteral("SaveImage.bmp"));
        ASSERT_TRUE(Capture().save(source, "BMP"));
        fixture.pane.SetPathChtUser(QStringLiteral("C:\\Chart\\User"));
        fixture.pane.SetChtTRNumber(QStringLiteral("0101"));
        CBasicBlock::SetImageSaveDialog([this](const QString& initial, const QString& filter, const QString& ext) {
            asked << initial << filter << ext;
            return answer;
        });
        CBasicBlock::SetImageViewer([this](const QString& path) { shown << path; });
        SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
    }
    void TearDown() override
    {
        CBasicBlock::SetImageSaveDialog({});
        CBasicBlock::SetImageViewer({});
        SetMessageBoxHook({});
    }

    QTemporaryDir dir;
    QString source;
    QString answer;
    QStringList asked, shown, boxes;
    PaneFixture fixture;
};

} // namespace

TEST_F(ImageExportPane, TheChosenExtensionPicksTheFormat)
{
    const struct {
        const char* name;
        const char* read; // what the imaging library reads
    } cases[] = {
        {"chart.bmp", "BMP (8, 6) (255, 0, 0) (0, 0, 255) -"},
        {"chart.gif", "GIF (8, 6) (255, 0, 0) (0, 0, 255) -"},
        {"chart.tga", "TGA (8, 6) (255, 0, 0) (0, 0, 255) -"},
        {"chart.tif", "TIFF (8, 6) (255, 0, 0) (0, 0, 255) -"},
        {"chart.png", "PNG (8, 6) (255, 0, 0) (0, 0, 255) -"},
    };
    for (const auto& c : cases) {
        answer = dir.filePath(QString::fromUtf8(c.name));
        EXPECT_EQ(fixture.pane.SaveChartToImageFile(source), 1) << c.name;
        EXPECT_EQ(ReadWithPil(answer), QByteArray(c.read)) << c.name;
        EXPECT_EQ(shown.value(shown.size() - 1), answer) << "shown once saved";
    }
    EXPECT_EQ(shown.size(), 5);
    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_EQ(asked.size(), 15);
    EXPECT_EQ(asked[0], QStringLiteral("C:\\Chart\\User\\Local0101\\Image\\*.bmp"));
    EXPECT_EQ(asked[1], QStringLiteral("Windows Bitmap(*.bmp)|*.bmp|Gif File(*.gif)|*.gif|Tga File(*.tga)|*.tga|"
                                       "Tiff    File(*.tif)|*.tif|Png File(*.png)|*.png|Jpeg File(*.jpg)|*.jpg||"));
    EXPECT_EQ(asked[2], QStringLiteral("bmp"));
}

TEST_F(ImageExportPane, AJpegIsWrittenAtQuality80)
{
    answer = dir.filePath(QStringLiteral("chart.jpg"));
    ASSERT_EQ(fixture.pane.SaveChartToImageFile(source), 1);
    const QList<QByteArray> read = ReadWithPil(answer).split(' ');
    ASSERT_FALSE(read.isEmpty());
    EXPECT_EQ(read.first(), QByteArray("JPEG"));
    EXPECT_EQ(read.last(), QByteArray("6")) << "the luminance table of quality 80";
}

TEST_F(ImageExportPane, NothingIsSavedOrShownWithoutASourceAChoiceOrAWritableFile)
{
    // An unreadable capture: no dialog.
    EXPECT_EQ(fixture.pane.SaveChartToImageFile(dir.filePath(QStringLiteral("missing.bmp"))), 0);
    EXPECT_TRUE(asked.isEmpty());
    // Cancelled.
    answer.clear();
    EXPECT_EQ(fixture.pane.SaveChartToImageFile(source), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("SaveImage.bmp")});
    EXPECT_TRUE(boxes.isEmpty());
    // No writer for the extension, and a folder that does not exist: the user is told.
    for (const QString& name : {QStringLiteral("chart.xyz"), QStringLiteral("none/chart.png")}) {
        answer = dir.filePath(name);
        EXPECT_EQ(fixture.pane.SaveChartToImageFile(source), 0) << name.toStdString();
        EXPECT_FALSE(QFile::exists(answer));
    }
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("이미지 저장을 할수 없습니다"), QStringLiteral("이미지 저장을 할수 없습니다")}));
    EXPECT_TRUE(shown.isEmpty());
}
