// The chart window's picture saved as a one-page PDF file of the window's size.
#include "ChartPaint/BlockChain.h"

#include "area/SheetWorkbook.h"
#include "pane/PaneLog.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Window.h"

#include <hpdf.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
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

// What the PDF writer reported through its error handler: the user is shown each error as
// it comes, and the document is given up after the call that failed.
struct PdfErrors {
    bool failed = false;
};

void ReportPdfError(HPDF_STATUS error, HPDF_STATUS detail, void* data)
{
    static_cast<PdfErrors*>(data)->failed = true;
    AfxMessageBox(QString::asprintf("ERROR: error_no=%04X, detail_no=%u\n", unsigned(error), unsigned(detail)));
}

// The document, freed however the writing ends.
struct PdfDocument {
    HPDF_Doc doc = nullptr;
    ~PdfDocument()
    {
        if (doc)
            HPDF_Free(doc);
    }
};

// The picture on one page of size points (one point a pixel): the PDF writer places the
// picture, saved as PNG into a folder of its own, over the whole page and keeps every stream
// compressed. The document's bytes; empty when the writer failed (the user was told).
QByteArray PdfPageBytes(const QImage& picture, QSize size)
{
    QTemporaryDir scratch;
    const QString png = scratch.filePath(QStringLiteral("Temp.png"));
    if (!scratch.isValid() || !picture.convertToFormat(QImage::Format_RGB888).save(png, "PNG")) {
        AfxMessageBox(QStringLiteral("error: cannot create PdfDoc object 1\n"));
        return {};
    }
    PdfErrors errors;
    PdfDocument pdf;
    pdf.doc = HPDF_New(&ReportPdfError, &errors);
    if (!pdf.doc) {
        AfxMessageBox(QStringLiteral("error: cannot create PdfDoc object 1\n"));
        return {};
    }
    auto givenUp = [&] {
        if (!errors.failed)
            return false;
        AfxMessageBox(QStringLiteral("error: cannot create PdfDoc object 2\n"));
        return true;
    };
    HPDF_SetCompressionMode(pdf.doc, HPDF_COMP_ALL);
    // Loaded as the page's font, though the page shows no text.
    HPDF_GetFont(pdf.doc, "Helvetica", nullptr);
    HPDF_Page page = HPDF_AddPage(pdf.doc);
    if (givenUp() || !page)
        return {};
    HPDF_Page_SetWidth(page, HPDF_REAL(size.width()));
    HPDF_Page_SetHeight(page, HPDF_REAL(size.height()));
    const HPDF_Image image = HPDF_LoadPngImageFromFile(pdf.doc, QFile::encodeName(png).constData());
    if (givenUp() || !image)
        return {};
    HPDF_Page_DrawImage(page, image, 0, 0, HPDF_REAL(size.width()), HPDF_REAL(size.height()));
    HPDF_SaveToStream(pdf.doc);
    if (givenUp())
        return {};
    QByteArray bytes(qsizetype(HPDF_GetStreamSize(pdf.doc)), Qt::Uninitialized);
    HPDF_UINT32 length = HPDF_UINT32(bytes.size());
    HPDF_ResetStream(pdf.doc);
    HPDF_ReadFromStream(pdf.doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &length);
    if (givenUp())
        return {};
    bytes.truncate(qsizetype(length));
    return bytes;
}

// The document into the file, which is replaced only by the complete one; false with the
// reason.
bool WritePdfFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    CAtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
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
    if (size.isEmpty() || picture.isNull()) {
        error = QStringLiteral("the chart window has no picture");
    } else {
        // The picture of the window's size (the surface may be larger than the window).
        const QByteArray bytes = PdfPageBytes(picture.copy(0, 0, size.width(), size.height()), size);
        if (bytes.isEmpty()) {
            qCWarning(lcChartPane) << "PDF not made:" << result;
            return {};
        }
        if (WritePdfFile(ResolvePath(result), bytes, &error))
            return result;
    }
    qCWarning(lcChartPane) << "PDF not written:" << result << error;
    AfxMessageBox(QStringLiteral("PDF 파일을 저장할 수 없습니다\n%1\n%2").arg(result, error), MB_ICONHAND);
    return {};
}
