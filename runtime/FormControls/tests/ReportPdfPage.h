#pragma once

#include "ExternalTool.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiColor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>

// Whether a colour is within a few steps of another (a rendered PDF may smooth edges).
inline bool NearInPdf(const QColor& color, COLORREF expected)
{
    const QColor e = ColorFromRef(expected);
    return std::abs(color.red() - e.red()) < 24 && std::abs(color.green() - e.green()) < 24
           && std::abs(color.blue() - e.blue()) < 24;
}

// Prints one A4 report page as a PDF in the folder: `print` gets the printer's painter,
// the print information of page 1 over the whole sheet and the scale (printer pixels per
// screen pixel). pdfinfo must count one page; the page comes back rendered by pdftoppm at
// 96 dots per inch, so that one pixel of it is one screen pixel. A null image on failure.
inline QImage PrintOnePdfPage(const QTemporaryDir& dir,
                              const std::function<void(QPainter& painter, CPrintInfo& info, double scale)>& print)
{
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
        print(painter, info, printer.resolution() / 96.0);
    }

    const ToolRun info = runExternalTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.ok()) << info.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(info.out).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.out.toStdString();
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const ToolRun render =
        runExternalTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                                     QStringLiteral("-singlefile"), pdf, prefix});
    EXPECT_TRUE(render.ok()) << render.err.toStdString();
    return QImage(prefix + QStringLiteral(".png"));
}
