// The chart window's picture saved as a one-page PDF file of the window's size.
#include "ChartPaint/BlockChain.h"

#include "area/SheetWorkbook.h"
#include "pane/PaneLog.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Window.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <utility>

namespace {

const QString kPdfFilter = QStringLiteral("supported Formats (*.pdf)|*.pdf|");

// The window's client size; the picture's without a widget.
QSize ClientSize(HWND window, const QImage& picture)
{
    if (const QWidget* widget = window ? qobject_cast<QWidget*>(WindowOwner(window)) : nullptr)
        return widget->size();
    return picture.size();
}

// The picture on one page of size points (one point a pixel) into the file; false with the
// reason. The file is replaced only by a complete document.
bool WritePdfPage(const QString& path, const QImage& picture, QSize size, QString* error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    CAtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
        QPainter painter;
        if (!painter.begin(&writer)) {
            *error = QStringLiteral("the PDF document cannot be made");
            file.cancelWriting();
            return false;
        }
        // The chart's lines and texts stay sharp: the picture goes in without loss (Flate,
        // not JPEG).
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(QRectF(0, 0, size.width(), size.height()), picture,
                          QRectF(0, 0, std::min(size.width(), picture.width()), std::min(size.height(), picture.height())));
        painter.end();
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

CBasicBlock::ImageSaveDialog CBlockChain::SetExportSaveDialog(CBasicBlock::ImageSaveDialog dialog)
{
    return CBasicBlock::SetImageSaveDialog(std::move(dialog));
}

QString CBlockChain::PrintAsPDF(HWND window, const QImage& picture)
{
    if (!m_pBasicBlock)
        return {};
    const CBasicBlock& pane = *m_pBasicBlock;
    const int period = int(m_ePacketPeriodType);
    const QString initialName = GetPath_Local_Data(m_strPathChtUser, m_strChtTRNumber)
                                + ChangeVariableFileName(pane.GetBaseCodeName(), QStringLiteral("_")) + QLatin1Char('(')
                                + SheetPeriodText(pane.GetPacketFreqValues(period), period) + QLatin1Char(')');
    const QString chosen = CBasicBlock::AskSaveFileName(initialName, kPdfFilter, QString());
    if (chosen.isEmpty())
        return {};
    // ".pdf" always follows the chosen name, as the files saved so far were named.
    const QString result = chosen + QStringLiteral(".pdf");
    const QSize size = ClientSize(window, picture);
    QString error;
    if (size.isEmpty() || picture.isNull())
        error = QStringLiteral("the chart window has no picture");
    else if (WritePdfPage(ResolvePath(result), picture, size, &error))
        return result;
    qCWarning(lcChartPane) << "PDF not written:" << result << error;
    AfxMessageBox(QStringLiteral("PDF 파일을 저장할 수 없습니다\n%1\n%2").arg(result, error), MB_ICONHAND);
    return {};
}
