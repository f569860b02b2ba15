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

constexpr int kTwipsPerInch = 1440;
constexpr int kRowHeight = 350;

// A painter over the page whose units are twips, y growing upwards from the page's top.
class TwipsPage {
public:
    TwipsPage(QPainter& painter, QPrinter& printer)
        : m_painter(painter), m_sx(printer.logicalDpiX() / double(kTwipsPerInch)),
          m_sy(printer.logicalDpiY() / double(kTwipsPerInch))
    {
    }
    QRectF Rect(int x1, int y1, int x2, int y2) const
    {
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
    QFont Font(int heightTwips, int weight) const
    {
        QFont font(QStringLiteral("굴림"));
        font.setPixelSize(std::max(1, int(heightTwips * m_sy)));
        font.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
        return font;
    }
    double PenWidth(int twips) const { return twips * m_sx; }

private:
    QPainter& m_painter;
    double m_sx, m_sy;
};

void PrintPage(QPainter& painter, const TwipsPage& page, const COddColorListCtrl& list, int p)
{
    painter.setFont(page.Font(400, 700));
    page.Box(3000, -900, 9000, -1400, QStringLiteral("차트 이벤트 감시 결과"));
    page.Line(3000, -1500, 9000, -1500);
    page.Line(3000, -1550, 9000, -1550);
    int y = -1550;
    painter.setFont(page.Font(200, 400));
    y -= kRowHeight;
    if (p == 1) {
        page.Box(100, y + 80, 3100, y - kRowHeight, QStringLiteral("일시"));
        page.Box(3100, y + 80, 11100, y - kRowHeight, QStringLiteral("이벤트목록"));
        y -= kRowHeight;
    }
    const int rows = list.GetItemCount();
    for (int i = (p - 1) * kRowsPerPage; i < p * kRowsPerPage; ++i) {
        const bool filled = i < rows;
        page.Box(100, y, 3100, y - kRowHeight, filled ? list.GetItemText(i, 0) : QString());
        page.Box(3100, y, 11100, y - kRowHeight, filled ? list.GetItemText(i, 1) : QString());
        y -= kRowHeight;
    }
    painter.setFont(page.Font(300, 400));
    page.Box(5100, -15800, 6100, -16000, QString::asprintf("- %d -", p));
    const QPen before = painter.pen();
    painter.setPen(QPen(Qt::black, page.PenWidth(18), Qt::SolidLine));
    page.Line(96, -1816, 11104, -1816);
    page.Line(96, -1816, 96, -15646);
    page.Line(11104, -15646, 11104, -1816);
    page.Line(96, -2246, 11104, -2246);
    page.Line(96, -15646, 11104, -15646);
    painter.setPen(before);
}

} // namespace

int CChartEventBar::PrintEventList(QPrinter& printer)
{
    const int rows = m_pList ? m_pList->GetItemCount() : 0;
    if (rows <= 0)
        return -1;
    const int pages = (rows + kRowsPerPage - 1) / kRowsPerPage;
    printer.setDocName(QStringLiteral("차트 이벤트 감시 결과"));
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const TwipsPage page(painter, printer);
    int printed = 0;
    for (int p = 1; p <= pages; ++p) {
        if (p > 1 && !printer.newPage()) {
            // A page that cannot start ends the job.
            printer.abort();
            return printed;
        }
        PrintPage(painter, page, *m_pList, p);
        ++printed;
    }
    painter.end();
    return printed;
}

void CChartEventBar::OnButtonPrint()
{
    if (!m_pList || m_pList->GetItemCount() <= 0) {
        MessageBeep(0xFFFFFFFF);
        MessageBox(this, QStringLiteral("인쇄할 이벤트 목록이 없습니다"), QString(), MB_OK);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintEventList(printer);
}

bool CChartEventBar::SaveEventList(const QString& path, QString* errorText) const
{
    if (!m_pList || m_pList->GetItemCount() <= 0)
        return false;
    const bool csv = QFileInfo(path).suffix() == QLatin1String("csv");
    QByteArray bytes;
    for (int i = 0; i < m_pList->GetItemCount(); ++i) {
        QString content = m_pList->GetItemText(i, 1);
        if (csv)
            content.remove(u',');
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
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    QString error;
    if (!SaveEventList(path, &error)) {
        MessageBox(this, QStringLiteral("이벤트 목록을 저장할 수 없습니다\n%1").arg(error), QString(), MB_OK | MB_ICONWARNING);
        return;
    }
    const QString extension = QFileInfo(path).suffix();
    if (extension == QLatin1String("txt"))
        RunTextFile(path);
    else if (extension == QLatin1String("csv"))
        RunExcelFile(path);
    else if (extension == QLatin1String("html"))
        RunHtmlFile(path);
}
