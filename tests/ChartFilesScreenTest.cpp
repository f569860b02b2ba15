// The chart's files end to end: on the sample's chart screen 0501, opened from the menu
// against the double, the chart window's PDF command saves its picture where the user
// names it and opens it with the desktop's program, and poppler reads one page of the
// window's size back.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "DesktopOpener.h"
#include "ExternalTool.h"

#include "ChartHost/ChartFrame.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include <QApplication>
#include <QFile>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ChartFiles, PdfExport)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QApplication::processEvents();
    const QSize size = s.widget->size();
    ASSERT_GT(size.width(), 100);
    ASSERT_GT(size.height(), 100);

    // The save dialog answers with a file the user typed without its extension.
    const NotingDesktopOpener opener;
    const QTemporaryDir folder;
    QStringList asked;
    const auto previous = CBlockChain::SetExportSaveDialog([&](const QString& initial, const QString& filter, const QString&) {
        asked << initial << filter;
        return folder.filePath(QStringLiteral("VIC chart"));
    });
    // What the window shows as the menu's "PDF" command runs.
    const QImage shown = s.widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ::SendMessage(s.chartWnd, WM_COMMAND, 32846, 0);
    CBlockChain::SetExportSaveDialog(previous);

    const QString saved = folder.filePath(QStringLiteral("VIC chart.pdf"));
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_TRUE(WaitUntil([&] { return opener.Opened() == QStringList({saved}); }))
        << opener.Opened().join(u',').toStdString();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked.at(0).endsWith(QStringLiteral("(1일)"))) << asked.at(0).toStdString();
    EXPECT_EQ(asked.at(1), QStringLiteral("supported Formats (*.pdf)|*.pdf|"));

    const ToolRun info = runExternalTool(QStringLiteral("pdfinfo"), {saved});
    ASSERT_TRUE(info.ok()) << info.err.toStdString();
    const QString text = QString::fromUtf8(info.out);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("Page size:\\s+%1 x %2 pts").arg(size.width()).arg(size.height()))))
        << text.toStdString();

    // The page holds what the window showed, pixel for pixel (the export's own picture).
    const ToolRun page = runExternalTool(QStringLiteral("python3"),
                                         {RootFile(QStringLiteral("chart/ChartPaint/tests/pdf_page_image.py")), saved});
    ASSERT_TRUE(page.ok()) << page.err.toStdString();
    const QJsonObject pdf = QJsonDocument::fromJson(page.out).object();
    ASSERT_EQ(pdf["images"].toArray().size(), 1);
    const QJsonObject image = pdf["images"].toArray()[0].toObject();
    EXPECT_EQ(QSize(image["width"].toInt(), image["height"].toInt()), size);
    EXPECT_FALSE(pdf["text"].toBool());
    const QImage rgb = shown.convertToFormat(QImage::Format_RGB888);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3));
    EXPECT_EQ(image["sha256"].toString(), QString::fromLatin1(hash.result().toHex()));

    // A viewer shows it at the window's size.
    const QString png = folder.filePath(QStringLiteral("page"));
    const ToolRun render = runExternalTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                                                       QStringLiteral("-singlefile"), saved, png});
    ASSERT_TRUE(render.ok()) << render.err.toStdString();
    EXPECT_EQ(QImage(png + QStringLiteral(".png")).size(), size);
}
