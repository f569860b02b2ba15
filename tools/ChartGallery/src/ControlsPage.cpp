/*
 * Builds a page of chart widgets and serves as the window that their messages go to. A click in
 * the grid comes back as a message to WindowProc, which sorts or highlights the grid and reports a
 * line through the notice handler. Export and column reading take their texts from the grid as it
 * stands at that moment, so an earlier sort shows in them. ClickGridHeading starts the same path
 * from outside with mouse events and watches the heading's sort mark to learn when it has
 * finished.
 */
#include "ControlsPage.h"

#include "ChartWidgets/HotEdit.h"
#include "ChartWidgets/HotStatic.h"
#include "ChartWidgets/MyCug.h"
#include "ChartWidgets/NEWXTButton.h"
#include "ChartWidgets/NeoButton.h"
#include "ChartWidgets/PrntScreen.h"
#include "ChartWidgets/QuoteWnd.h"
#include "ChartWidgets/TitleTipEx.h"
#include "ChartWidgets/TreeListMessages.h"
#include "ChartWidgets/XLSFile.h"
#include "ChartWidgets/fxButton.h"

#include "platform/CodePage.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {

void Heading(QWidget* page, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, page);
    label->move(x, y);
}

// Back-test results as the optimizer fills its grid.
const struct {
    const char* name;
    const char* profit;
    const char* trades;
} kResults[] = {
    {"MACD cross", "12.5%", "34"}, {"RSI 30/70", "8.2%", "51"},    {"Bollinger", "-1.3%", "12"},
    {"Stochastic", "21%", "40"},   {"MA 5/20", "0.95%", "88"},     {"Pivot", "3.4%", "7"},
};

// A picture skin made here: a blue face and a mask that shows it only inside a rounded
// rectangle, so that the corners keep the page's colour.
QImage SkinFace()
{
    QImage face(60, 34, QImage::Format_RGB32);
    face.fill(QColor(70, 110, 190));
    return face;
}

QImage SkinMask()
{
    QImage mask(60, 34, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter dc(&mask);
    dc.setPen(Qt::NoPen);
    // Black marks the part where the face shows and white the part left out. The mask has the
    // face's 60 by 34 pixels, which is also the size given to the skinned button.
    dc.setBrush(Qt::black);
    dc.drawRoundedRect(QRect(0, 0, 60, 34), 10, 10);
    return mask;
}

} // namespace

CControlsPage::CControlsPage()
{
    setWindowTitle(QStringLiteral("Chart widgets II"));
    // The handle is created before the controls, as WindowProc passes the messages it does not use
    // to DefWindowProc with it.
    m_hWnd.Create(this, this, QStringLiteral("ChartControlsPage"));
    resize(620, 330);

    // Tips and labels.
    Heading(this, QStringLiteral("Tips and labels"), 10, 8);
    auto* label = new CHotStatic(this);
    label->setGeometry(10, 28, 160, 24);
    label->setText(QStringLiteral("시가총액 1위"));
    label->textColor(RGB(255, 255, 255));
    label->backColor(RGB(0x2B, 0x57, 0x9A));
    label->InitStatic();
    auto* edit = new CHotEdit(this);
    edit->setGeometry(180, 28, 120, 24);
    edit->textColor(RGB(0x20, 0x20, 0x20));
    edit->backColor(RGB(0xFF, 0xF4, 0xC0));
    edit->InitEdit();
    edit->setText(QStringLiteral("71,000"));
    auto* quote = new CQuoteWnd(this);
    quote->setGeometry(10, 60, 290, 18);
    quote->m_strText = QStringLiteral("삼성전자 $71,000 ▲500 (+0.71%)");
    m_pTipLabel = new QLabel(QStringLiteral("Show the tip over this label"), this);
    m_pTipLabel->setGeometry(10, 86, 200, 22);
    auto* tipButton = new QPushButton(QStringLiteral("Show tip"), this);
    tipButton->setGeometry(220, 84, 80, 24);
    m_pTip = new CTitleTipEx;
    m_pTip->Create(this);
    connect(tipButton, &QPushButton::clicked, this, [this] { ShowTip(); });

    // Buttons.
    Heading(this, QStringLiteral("Buttons"), 330, 8);
    auto* caption = new CNEWXTButton(QStringLiteral("시스템지표"), this);
    caption->setGeometry(330, 28, 130, 22);
    caption->SetXButtonStyle(CNEWXTButton::STYLE_FLAT, FALSE);
    caption->SetIcon(CSize(16, 16), style()->standardIcon(QStyle::SP_DirIcon), QIcon(), TRUE);
    auto* hot = new CNEWXTButton(QStringLiteral("사용자지표"), this);
    hot->setGeometry(470, 28, 130, 22);
    hot->SetXButtonStyle(CNEWXTButton::STYLE_FLAT, FALSE);
    hot->SetSelectStatus(1, TRUE);
    auto* skinned = new CNeoButton(this);
    skinned->setGeometry(330, 58, 60, 34);
    skinned->setText(QStringLiteral("가나다라마바"));
    skinned->SetTextColor(RGB(255, 255, 255));
    const QImage face = SkinFace(), mask = SkinMask();
    skinned->SetSkin(&face, nullptr, nullptr, nullptr, &mask, 1, 0);
    auto* gradient = new CNeoButton(this);
    gradient->setGeometry(400, 58, 90, 34);
    gradient->setText(QStringLiteral("확인"));
    gradient->SetSkin(RGB(255, 255, 255), RGB(0x90, 0xB0, 0xE0), 1);
    auto* toggle = new CfxButton(nullptr, this);
    toggle->setGeometry(500, 58, 100, 34);
    toggle->Init(CfxButton::FXS_TEXT | CfxButton::FXS_GRADIENT | CfxButton::FXS_TOGGLE | CfxButton::FXS_THIN3D,
                 QStringLiteral("Toggle"), QString(), RGB(0xE0, 0xE8, 0xF0), RGB(0, 0, 0), RGB(0xF0, 0xC0, 0x60));

    // The result grid: click a heading to sort, a row to mark it.
    Heading(this, QStringLiteral("Results (click a heading to sort)"), 10, 124);
    m_pGrid = new MyCug;
    m_pGrid->CreateGrid(0x50800000, QRect(10, 144, 420, 166), this, 1300);
    // Filled only after CreateGrid, and after m_pGrid is set, because fillGrid works through that
    // member.
    fillGrid();

    // Export and printing.
    Heading(this, QStringLiteral("Export and printing"), 450, 124);
    auto* exportButton = new QPushButton(QStringLiteral("Export .xls..."), this);
    exportButton->setGeometry(450, 144, 150, 26);
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export"), QString(),
                                                          QStringLiteral("Spreadsheet (*.xls)"));
        // The dialog gives an empty path when it is cancelled; nothing is written or reported
        // then.
        if (!path.isEmpty())
            ExportXls(path);
    });
    auto* printButton = new QPushButton(QStringLiteral("Print to PDF..."), this);
    printButton->setGeometry(450, 178, 150, 26);
    connect(printButton, &QPushButton::clicked, this, [this] {
        const QString path =
            QFileDialog::getSaveFileName(this, QStringLiteral("Print"), QString(), QStringLiteral("PDF (*.pdf)"));
        if (!path.isEmpty())
            PrintPdf(path);
    });
}

CControlsPage::~CControlsPage()
{
    // The tip is constructed without a parent, so the page deletes it itself. This runs before the
    // QWidget destructor deletes the child widgets, so a tip that is also a child has left that
    // list by then and is not deleted twice.
    delete m_pTip;
}

// Sets the grid's size, then the texts, then the types and alignment of the cells, and last the
// highlighting. The row count comes from kResults, so a new result needs only a new entry there,
// while a new column needs changes to the count, widths, headings, types and texts here.
void CControlsPage::fillGrid()
{
    MyCug& grid = *m_pGrid;
    grid.SetNumberCols(3);
    grid.SetColWidth(0, 170);
    grid.SetColWidth(1, 120);
    grid.SetColWidth(2, 110);
    grid.SetNumberRows(int(std::size(kResults)));
    const QString headings[] = {QStringLiteral("Strategy"), QStringLiteral("Profit"), QStringLiteral("Trades")};
    // One data type for each column, given to every cell in it. It matters for sorting: compared
    // as plain text, "12.5%" would come before "8.2%".
    const short types[] = {UGCELLDATA_STRING, UGCELLDATA_PERCENT, UGCELLDATA_NUMBER};
    for (int col = 0; col < 3; ++col) {
        // Row -1 is the heading row; data rows start at 0.
        grid.QuickSetText(col, -1, headings[col]);
        grid.QuickSetCellType(col, -1, grid.m_nMultiIndex);
        grid.QuickSetParam(col, -1, MYCUG_PARAM_SORT);
    }
    for (long row = 0; row < long(std::size(kResults)); ++row) {
        grid.QuickSetText(0, row, QString::fromUtf8(kResults[row].name));
        grid.QuickSetText(1, row, QString::fromUtf8(kResults[row].profit));
        grid.QuickSetText(2, row, QString::fromUtf8(kResults[row].trades));
        grid.QuickSetCellType(0, row, grid.m_nMultiIndex);
        for (int col = 0; col < 3; ++col)
            grid.QuickSetDataType(col, row, types[col]);
        grid.QuickSetAlignment(1, row, UG_ALIGNRIGHT | UG_ALIGNVCENTER);
        grid.QuickSetAlignment(2, row, UG_ALIGNRIGHT | UG_ALIGNVCENTER);
    }
    grid.GridCellAllReadOnly(1);
    grid.m_bClickNotify = 1;
    grid.SetGridBackColor(0xFFFFFF);
    grid.SetHighLightColor(0x90EE90);
    grid.SetHighLightType(0);
    grid.InitRowHighLight(0xFFFFFF, 1);
}

// Covers the data rows only, from row 0 in their present order; the heading in row -1 is not part
// of the list.
QStringList CControlsPage::Column(int col) const
{
    QStringList texts;
    for (long row = 0; row < m_pGrid->GetNumberRows(); ++row)
        texts << m_pGrid->QuickGetText(col, row);
    return texts;
}

void CControlsPage::ShowTip()
{
    // The tip works in the page's coordinates, so the label's corner is mapped to the page first.
    // QRect's right() and bottom() name the last pixel inside: the label at 10, 86 with size 200
    // by 22 gives 10, 86, 209, 107.
    const QRect at(m_pTipLabel->mapTo(this, QPoint(0, 0)), m_pTipLabel->size());
    // Without a delay the tip can be up when this method returns; the --show-tip action tests
    // IsShown() straight after the call.
    m_pTip->SetDelay(0);
    m_pTip->SetToolTip(CRect(at.left(), at.top(), at.right(), at.bottom()),
                       QStringLiteral("매수$\n일자:2024/01/05\n종가:71,000\n거래량:1,250,300\n"));
}

bool CControlsPage::ExportXls(const QString& path)
{
    CXLSFile xls;
    const QByteArray name = QFile::encodeName(path);
    // From here ok carries the first failure along: each loop tests it, so no further cell is
    // written once a write has failed.
    bool ok = xls.OpenFile(name.constData());
    for (int col = 0; ok && col < m_pGrid->GetNumberCols(); ++col)
        ok = xls.Write(0, unsigned(col), ToAnsi(m_pGrid->QuickGetText(col, -1)).constData());
    // The heading fills sheet row 0, so grid row 0 goes to sheet row 1, and so on.
    for (long row = 0; ok && row < m_pGrid->GetNumberRows(); ++row)
        for (int col = 0; ok && col < m_pGrid->GetNumberCols(); ++col)
            ok = xls.Write(unsigned(row + 1), unsigned(col), ToAnsi(m_pGrid->QuickGetText(col, row)).constData());
    // CloseFile stands first so that it is called even when a write has failed; with the operands
    // swapped, && would skip it.
    ok = xls.CloseFile() && ok;
    // The reported count includes the heading row: six results give 7.
    if (ok)
        notice(QStringLiteral("EXPORTED %1 %2").arg(path).arg(m_pGrid->GetNumberRows() + 1));
    else
        notice(QStringLiteral("EXPORT FAILED %1 %2").arg(path, xls.GetLastErrorText()));
    return ok;
}

bool CControlsPage::PrintPdf(const QString& path)
{
    CPrntScreen printing;
    printing.SetOutputFileName(path);
    const bool ok = printing.DoPrntScreen(this, 1, 2, false);
    notice((ok ? QStringLiteral("PRINTED ") : QStringLiteral("PRINT FAILED ")) + path);
    return ok;
}

void CControlsPage::notice(const QString& line)
{
    // Calling an empty std::function throws, so lines are dropped while no handler is set.
    if (m_notice)
        m_notice(line);
}

// Handles the reports of the buttons and the grid. The three messages named here return 0 whether
// or not their parameters lead to an action; everything else goes to DefWindowProc.
LRESULT CControlsPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TREELIST_NOTIFY:
        // For a click, lParam points to the caption as zero-terminated UTF-16 text. fromUtf16
        // copies it, so the notice does not depend on the sender's buffer afterwards.
        if (wParam == TREELIST_NOTIFY_CLICK)
            notice(QStringLiteral("BUTTON ") + QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)));
        return 0;
    case WM_MYCUG_HEAD_CLICKED: {
        const int col = int(wParam);
        // A second click on the same column turns the order round.
        m_bDescending = col == m_nSortCol ? !m_bDescending : false;
        // Stored only after the comparison above, which needs the previously sorted column. It
        // starts at -1, so the first click sorts ascending: clicks on columns 1, 1, 2 give ASC,
        // DESC, ASC.
        m_nSortCol = col;
        m_pGrid->SetDataSorting(col, long(lParam), m_bDescending ? 1 : 0, 1);
        // After a sort the row numbers stand for other results, so the highlighting is set up
        // afresh with the same call that ends fillGrid.
        m_pGrid->InitRowHighLight(0xFFFFFF, 1);
        notice(QStringLiteral("SORT %1 %2").arg(col).arg(m_bDescending ? QStringLiteral("DESC") : QStringLiteral("ASC")));
        return 0;
    }
    case WM_MYCUG_CELL_CLICKED:
        if (wParam == 0) {
            // The row travels in the upper 16 bits. HIWORD yields an unsigned value, and the cast
            // to short restores the sign: 0xFFFF becomes -1, the heading row, instead of 65535.
            // Row numbers above 32767 do not fit this form.
            const long row = long(short(HIWORD(lParam)));
            // ClickGridRow waits for this value to know that its click has arrived.
            m_pGrid->SetHighLightRow(row);
            m_pGrid->DoRowHighLight(1);
            m_pGrid->InitSelRowState(row, 1);
            notice(QStringLiteral("ROW %1").arg(row));
        }
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

bool ClickGridHeading(CControlsPage& page, int col)
{
    MyCug* grid = page.Grid();
    QRect cell;
    if (grid->GetCellRect(col, -1, &cell) != UG_SUCCESS)
        return false;
    // Reads the heading cell afresh at each call, so that values from before and after the click
    // can be compared. The wait looks for a change and not for a fixed value, since a click may
    // lead to either sort order.
    auto mark = [grid, col] {
        CUGCell heading;
        grid->GetCell(col, -1, &heading);
        return heading.GetProperty(MULTICT_MARKTYPE, -1);
    };
    const long long before = mark();
    QWidget* heading = grid->GetHeadingWindow();
    // Moves the cell's centre down by the heading's height to get a point in the heading window:
    // with a heading 20 pixels high, a centre at y = -10 becomes y = 10.
    const QPoint at = cell.center() + QPoint(0, heading->height());
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), QPointF(heading->mapToGlobal(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(heading, &event);
    }
    // The heading click stands once the grid's 180 ms have passed.
    QDeadlineTimer deadline(5000);
    while (mark() == before && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The mark is read once more instead of asking the deadline, so a sort that arrives in the
    // last round of events still counts.
    return mark() != before;
}
