#pragma once

#include "ExternalTool.h"
#include "RuntimeInterfaces/PrintInfo.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

// Prints one A4 page into a PDF file and reads it back as an independent reader sees it:
// `print` gets the printer's painter, the print information of page 1 and the scale
// (printer pixels per screen pixel; the page is about 1000 screen pixels high). The
// answer is the page rendered by pdftoppm at 96 dots per inch, so that one pixel of the
// picture is one screen pixel; null when the file is not one page or cannot be rendered.
inline QImage PrintPdfPage(const std::function<void(QPainter*, CPrintInfo&, double)>& print)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        QPainter painter(&printer);
        CPrintInfo info;
        info.m_nCurPage = 1;
        info.m_rectDraw = CRect(0, 0, painter.device()->width(), painter.device()->height());
        print(&painter, info, printer.resolution() / 96.0);
    }
    const ToolRun info = runExternalTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.ok()) << info.err.toStdString();
    if (!QString::fromUtf8(info.out).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) {
        ADD_FAILURE() << "not one page: " << info.out.toStdString();
        return {};
    }
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const ToolRun render =
        runExternalTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                                     QStringLiteral("-singlefile"), pdf, prefix});
    EXPECT_TRUE(render.ok()) << render.err.toStdString();
    return QImage(prefix + QStringLiteral(".png"));
}
