// The result list printed in twips, 38 rows a page.
#include "ChartDialogs/OptimizeResultGrid.h"

#include <QFont>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

constexpr double kTwipsPerInch = 1440.0;
// The list's column boundaries, before the shift of 100 twips to the right.
constexpr int kBounds[COptimizeResultGrid::kColumns + 1] = {0, 1450, 2650, 3900, 5100, 6300, 7000, 8100, 9200, 10000, 11000};

// Draws in twips with y growing upwards (the page runs into negative y).
class TwipPainter {
public:
    // The scale turns twips into device dots: at 600 dots per inch, 1440 twips become 600 dots.
    TwipPainter(QPainter& painter, const QPrinter& printer)
        : m_painter(painter)
        , m_scale(printer.resolution() / kTwipsPerInch)
    {
    }

    // Negating y turns the downward negative coordinates into the painter's positive ones: (1440,
    // -1440) at 600 dots per inch is the point (600, 600).
    QPointF at(int x, int y) const { return {x * m_scale, -y * m_scale}; }
    QRectF box(int left, int top, int right, int bottom) const { return QRectF(at(left, top), at(right, bottom)).normalized(); }
    void font(int twips, bool bold)
    {
        QFont f(QStringLiteral("굴림"));
        // QFont takes no pixel size below 1, so a coarse device still gets a valid font.
        f.setPixelSize(std::max(1, int(twips * m_scale)));
        f.setBold(bold);
        m_painter.setFont(f);
    }
    void pen(int twips) { m_painter.setPen(QPen(Qt::black, std::max(1.0, twips * m_scale))); }
    void line(int x1, int y1, int x2, int y2) { m_painter.drawLine(at(x1, y1), at(x2, y2)); }
    void rect(int left, int top, int right, int bottom) { m_painter.drawRect(box(left, top, right, bottom)); }
    void text(int left, int top, int right, int bottom, const QString& text)
    {
        m_painter.drawText(box(left, top, right, bottom), Qt::AlignCenter | Qt::TextSingleLine, text);
    }

private:
    QPainter& m_painter;
    double m_scale;
};

} // namespace

// Prints the whole list, or writes it to pdfPath without asking when a path is given. The result
// is false for an empty list, a cancelled dialog and a printer that fails.
bool COptimizeResultGrid::PrintList(const QString& title, const QString& pdfPath) const
{
    const int rows = RowCount();
    if (rows == 0)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // With the full page the origin is the corner of the paper and not of the printable area, so
    // the fixed twip positions count from the paper's edge.
    printer.setFullPage(true);
    printer.setDocName(title);
    if (!pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    } else {
        QPrintDialog dialog(&printer);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    TwipPainter page(painter, printer);
    // Rounded up: at 38 rows a page, 38 rows take one page and 39 take two.
    const int pages = (rows + kRowsPerPage - 1) / kRowsPerPage;
    for (int number = 1; number <= pages; ++number) {
        // The painter's begin has already opened the first page, so a new one is asked for from
        // the second on.
        if (number > 1 && !printer.newPage()) {
            printer.abort();
            return false;
        }
        page.pen(1);
        page.font(400, true);
        page.text(3000, -900, 9000, -1400, title);
        page.line(3000, -1500, 9000, -1500);
        page.line(3000, -1550, 9000, -1550);
        page.font(150, false);
        for (int c = 0; c < kColumns; ++c) {
            const int left = kBounds[c] + 100, right = kBounds[c + 1] + 100;
            page.rect(left, -1820, right, -2250);
            page.text(left, -1820, right, -2250, CellText(-1, c));
            for (int k = 0; k < kRowsPerPage; ++k) {
                const int top = -2250 - k * 350, bottom = top - 350;
                const int row = (number - 1) * kRowsPerPage + k;
                // The box is drawn even where no row is left, so the last page shows a full table
                // with empty lines.
                page.rect(left, top, right, bottom);
                if (row < rows)
                    page.text(left, top, right, bottom, CellText(row, c));
            }
        }
        // The thick frame comes after the cells so that it lies over their thin lines; its sides
        // stand 4 twips outside the table, at 96 and 11104 against 100 and 11100.
        page.pen(18);
        page.line(96, -1816, 11104, -1816);
        page.line(96, -1816, 96, -15646);
        page.line(11104, -15646, 11104, -1816);
        page.line(96, -2246, 11104, -2246);
        page.line(96, -15646, 11104, -15646);
        page.pen(1);
        page.font(300, false);
        page.text(5100, -15800, 6100, -16000, QStringLiteral("- %1 -").arg(number));
    }
    return painter.end();
}
