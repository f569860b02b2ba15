// The event bar's list on paper (a boxed table, 38 rows a page, positions in twips) and in
// a text file in code page 949 (csv or tab-separated).

#include "ChartEventBar.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/OutsidePrograms.h"
#include "ChartWidgets/OddColorListCtrl.h"

#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Sound.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

using namespace event_bar;

namespace {

// A twip is 1/1440 inch, so logical DPI divided by this gives device pixels per twip.
constexpr int kTwipsPerInch = 1440;
constexpr int kRowHeight = 350;
const char kPrintTitle[] = "차트 이벤트 감시 결과";

// Twips on the page (y growing upwards from the page's top, so positions are negative) in
// the printer's device pixels.
class TwipsPage {
public:
    // sx and sy are device pixels per twip across and down. They are separate because a printer's
    // two resolutions may differ.
    TwipsPage(QPainter& painter, double sx, double sy) : m_painter(painter), m_sx(sx), m_sy(sy) {}
    QRectF Rect(int x1, int y1, int x2, int y2) const
    {
        // Negating y turns the upward axis into Qt's downward one. Normalizing lets callers give
        // the two corners in either order.
        return QRectF(QPointF(x1 * m_sx, -y1 * m_sy), QPointF(x2 * m_sx, -y2 * m_sy)).normalized();
    }
    // A rectangle with its text centred on one line.
    void Box(int x1, int y1, int x2, int y2, const QString& text) const
    {
        const QRectF r = Rect(x1, y1, x2, y2);
        m_painter.drawRect(r);
        m_painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    void Line(int x1, int y1, int x2, int y2) const
    {
        m_painter.drawLine(QPointF(x1 * m_sx, -y1 * m_sy), QPointF(x2 * m_sx, -y2 * m_sy));
    }

private:
    // Held by reference, so a page must not outlive its painter; each print method makes its own
    // on the stack.
    QPainter& m_painter;
    double m_sx, m_sy;
};

// "굴림" of a height in twips, in device pixels.
std::unique_ptr<QFont> PrintFont(int heightTwips, int weight, double sy)
{
    auto font = std::make_unique<QFont>(QStringLiteral("굴림"));
    // A pixel size must be above 0, hence the lower limit of 1. At 600 dpi, 400 twips become 166
    // pixels.
    font->setPixelSize(std::max(1, int(heightTwips * sy)));
    font->setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    return font;
}

} // namespace

// Rounds up to whole pages: 38 rows give 75 / 38 = 1 page, 39 rows give 76 / 38 = 2.
int CChartEventBar::CalcPrintPages(PrintInfo& info) const
{
    const int rows = m_pList ? m_pList->GetItemCount() : 0;
    if (rows <= 0) {
        info.nMaxPage = 0;
        return -1;
    }
    info.nMaxPage = (rows + kRowsPerPage - 1) / kRowsPerPage;
    return info.nMaxPage;
}

// The scale comes first because PrintFont turns twips into pixels with it. The header, rows and
// footer dereference these fonts without a test, so this has to run before OnPrint.
void CChartEventBar::OnBeginPrinting(QPainter&, QPrinter& printer, PrintInfo& info)
{
    m_dTwipX = printer.logicalDpiX() / double(kTwipsPerInch);
    m_dTwipY = printer.logicalDpiY() / double(kTwipsPerInch);
    m_pTitleFont = PrintFont(400, 700, m_dTwipY);
    m_pTextFont = PrintFont(200, 400, m_dTwipY);
    m_pPageFont = PrintFont(300, 400, m_dTwipY);
    CalcPrintPages(info);
}

void CChartEventBar::PrintHeader(QPainter& dc)
{
    const TwipsPage page(dc, m_dTwipX, m_dTwipY);
    const QFont before = dc.font();
    dc.setFont(*m_pTitleFont);
    page.Box(3000, -900, 9000, -1400, m_strPrintTitle);
    page.Line(3000, -1500, 9000, -1500);
    page.Line(3000, -1550, 9000, -1550);
    dc.setFont(before);
    // PrintRows continues from here, so the header has to be printed first on each page; this also
    // resets the position left by the page before.
    m_nPrintY = -1550;
}

// Works downwards from the place PrintHeader left. On page 1 the heading box spans -1820 to -2250
// and the 38 rows end at -15550; later pages have no heading, start their rows at -1900 and end at
// -15200. Both ends lie above the frame's bottom line at -15646, so a larger row height or row
// count has to be checked against it.
void CChartEventBar::PrintRows(QPainter& dc, int p)
{
    const TwipsPage page(dc, m_dTwipX, m_dTwipY);
    const QFont before = dc.font();
    dc.setFont(*m_pTextFont);
    m_nPrintY -= kRowHeight;
    if (p == 1) {
        page.Box(100, m_nPrintY + 80, 3100, m_nPrintY - kRowHeight, QStringLiteral("일시"));
        page.Box(3100, m_nPrintY + 80, 11100, m_nPrintY - kRowHeight, QStringLiteral("이벤트목록"));
        m_nPrintY -= kRowHeight;
    }
    // Rows past the end of the list print as empty boxes.
    const int rows = m_pList ? m_pList->GetItemCount() : 0;
    // Pages count from 1, rows from 0: page 2 covers rows 38 to 75.
    for (int i = (p - 1) * kRowsPerPage; i < p * kRowsPerPage; ++i) {
        const bool filled = i < rows;
        page.Box(100, m_nPrintY, 3100, m_nPrintY - kRowHeight, filled ? m_pList->GetItemText(i, 0) : QString());
        page.Box(3100, m_nPrintY, 11100, m_nPrintY - kRowHeight, filled ? m_pList->GetItemText(i, 1) : QString());
        m_nPrintY -= kRowHeight;
    }
    dc.setFont(before);
}

void CChartEventBar::PrintFooter(QPainter& dc, int p)
{
    const TwipsPage page(dc, m_dTwipX, m_dTwipY);
    const QFont before = dc.font();
    dc.setFont(*m_pPageFont);
    // Placed below the frame's bottom line and independent of m_nPrintY, so the number sits at the
    // same height on each page.
    page.Box(5100, -15800, 6100, -16000, QString::asprintf("- %d -", p));
    dc.setFont(before);
}

// The order is fixed: PrintHeader sets the position PrintRows starts from. The thicker frame is
// drawn last, over the thin boxes, and lies 4 twips outside them at the left and right (96 against
// 100, 11104 against 11100).
void CChartEventBar::OnPrint(QPainter& dc, const PrintInfo& info)
{
    PrintHeader(dc);
    PrintRows(dc, info.nCurPage);
    PrintFooter(dc, info.nCurPage);
    const TwipsPage page(dc, m_dTwipX, m_dTwipY);
    const QPen before = dc.pen();
    // The painter works in device pixels, so the 18 twips are scaled too: 7.5 pixels at 600 dpi.
    dc.setPen(QPen(Qt::black, 18 * m_dTwipX, Qt::SolidLine));
    page.Line(96, -1816, 11104, -1816);
    page.Line(96, -1816, 96, -15646);
    page.Line(11104, -15646, 11104, -1816);
    page.Line(96, -2246, 11104, -2246);
    page.Line(96, -15646, 11104, -15646);
    dc.setPen(before);
}

void CChartEventBar::OnEndPrinting()
{
    m_pTitleFont.reset();
    m_pTextFont.reset();
    m_pPageFont.reset();
}

// Returns -1 without rows, 0 when the painter cannot start on the printer, else the number of
// pages drawn. After an aborted job that is still the count drawn before the failure.
int CChartEventBar::PrintEventList(QPrinter& printer)
{
    PrintInfo info;
    if (CalcPrintPages(info) < 0)
        return -1;
    m_strPrintTitle = QString::fromUtf8(kPrintTitle);
    printer.setDocName(m_strPrintTitle);
    // With the full page the origin is the paper's corner and not the printable area's, so the
    // twip positions are measured from the paper's edge. It is set before the painter begins.
    printer.setFullPage(true);
    QPainter dc;
    if (!dc.begin(&printer))
        return 0;
    OnBeginPrinting(dc, printer, info);
    int printed = 0;
    bool pageOk = true;
    // begin() has already opened the first page, so newPage() is called only from the second one
    // on.
    for (info.nCurPage = info.nMinPage; info.nCurPage <= info.nMaxPage && pageOk; ++info.nCurPage) {
        // A page that cannot start ends the job.
        if (info.nCurPage > info.nMinPage && !printer.newPage()) {
            pageOk = false;
            break;
        }
        OnPrint(dc, info);
        ++printed;
    }
    OnEndPrinting();
    if (!pageOk) {
        printer.abort();
        return printed;
    }
    dc.end();
    return printed;
}

// An empty list is reported before any printer dialog opens.
void CChartEventBar::OnButtonPrint()
{
    if (!m_pList || m_pList->GetItemCount() <= 0) {
        MessageBeep(0xFFFFFFFF);
        MessageBox(this, QStringLiteral("인쇄할 이벤트 목록이 없습니다"), QString(), MB_OK);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // PrintEventList prints the whole list and takes no selection or page range, so the dialog
    // does not offer them.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintEventList(printer);
}

// Without rows it returns false before touching the file and leaves errorText as it was.
bool CChartEventBar::SaveEventList(const QString& path, QString* errorText) const
{
    if (!m_pList || m_pList->GetItemCount() <= 0)
        return false;
    // The comparison is case-sensitive: "list.CSV" is written with tabs.
    const bool csv = QFileInfo(path).suffix() == QLatin1String("csv");
    QByteArray bytes;
    for (int i = 0; i < m_pList->GetItemCount(); ++i) {
        QString content = m_pList->GetItemText(i, 1);
        if (csv)
            content.remove(u',');
        // The comma added here is the field separator. For csv the content's own commas are gone
        // by now, so "1,200" is saved as "1200"; otherwise they become tabs along with the
        // separator, and "1,200" is split into two fields.
        QString line = (m_pList->GetItemText(i, 0) + u',' + content).trimmed();
        if (line.isEmpty())
            continue;
        if (!csv)
            line.replace(u',', u'\t');
        bytes += ToAnsi(line) + "\r\n";
    }
    // Written whole beside the old file and put in its place: a list saved over an earlier
    // one never leaves half of either.
    return WriteFileAtomically(path, bytes, errorText);
}

void CChartEventBar::OnButtonSave()
{
    if (!m_pList || m_pList->GetItemCount() <= 0)
        return;
    const QString name = ResolvePath(GetPath_Event(m_strPathChtUser) + QStringLiteral("EventResultList"));
    QFileDialog dialog(nullptr, QString(), name,
                       QStringLiteral("Text Files(*.txt);;Excel Files(*.csv);;Html Files(*.html)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added to a name typed without an extension, so that such a file is saved and opened as text.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    QString error;
    if (!SaveEventList(path, &error)) {
        MessageBox(this, QStringLiteral("이벤트 목록을 저장할 수 없습니다\n%1").arg(error), QString(), MB_OK | MB_ICONWARNING);
        return;
    }
    // Read from the path finally chosen, not from the dialog's filter. A file with another
    // extension is saved but not opened.
    const QString extension = QFileInfo(path).suffix();
    if (extension == QLatin1String("txt"))
        RunTextFile(path);
    else if (extension == QLatin1String("csv"))
        RunExcelFile(path);
    else if (extension == QLatin1String("html"))
        RunHtmlFile(path);
}
