#pragma once

#include "ExternalTool.h"
#include "RuntimeInterfaces/PrintInfo.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <functional>

// Prints onto one A4 page of a PDF file as a report prints: `print` gets the painter, the
// print information of page 1 over the whole page and the scale (printer pixels per screen
// pixel). Answers the page rendered back by pdftoppm at 96 dots per inch, so that one
// pixel of the picture is one screen pixel; null (with the reason as a test failure) when
// it cannot be rendered. The picture goes beside the PDF file.
inline QImage PrintOnPdfPage(const QString& pdf, const std::function<void(QPainter&, CPrintInfo&, double)>& print)
{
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
    const QString prefix = QFileInfo(pdf).absolutePath() + QStringLiteral("/page");
    const ToolRun render =
        runExternalTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                                     QStringLiteral("-singlefile"), pdf, prefix});
    if (!render.ok()) {
        ADD_FAILURE() << render.err.toStdString();
        return {};
    }
    return QImage(prefix + QStringLiteral(".png"));
}
