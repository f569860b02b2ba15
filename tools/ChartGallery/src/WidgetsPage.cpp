/*
 * Builds a fixed page of chart controls with sample content and turns the messages they send their
 * parent into notice lines. The constructor places everything by absolute coordinates and keeps
 * pointers to just the colour picker, the extended list and the variable list; the other controls
 * are reached only through Qt's parent link, which also deletes them. WindowProc unpacks each
 * message it knows, formats a line and hands it to notice. PickListColour works the extended list
 * from outside with made-up pointer and key events, so a choice takes the path a user's choice
 * would take.
 */
#include "WidgetsPage.h"

#include "ChartWidgets/ColorListCtrl.h"
#include "ChartWidgets/ColorStatic.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/GradientProgressCtrl.h"
#include "ChartWidgets/KSListCtrl.h"
#include "ChartWidgets/LinePTCtrl.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineStyleWeightCombo.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/OddColorListCtrl.h"
#include "ChartWidgets/RGBButton.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "ChartWidgets/RegionDrawComboBox.h"
#include "ChartWidgets/SignalTypeComboBox.h"
#include "ChartWidgets/SliderCtrlEx.h"
#include "ChartWidgets/WidgetMessages.h"
#include "ChartWidgets/XListCtrl.h"
#include "ChartWidgets/XListMessages.h"
#include "ChartWidgets/XTabCtrl.h"

#include "platform/DlgCtrlId.h"
#include "platform/GdiColor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// A COLORREF keeps red in its lowest byte, so printing the number as it is would give the channels
// in reverse. Taken one by one and padded to two digits they read rrggbb: RGB(0, 147, 0) becomes
// "009300".
QString Hex(COLORREF colour)
{
    return QStringLiteral("%1%2%3")
        .arg(GetRValue(colour), 2, 16, QLatin1Char('0'))
        .arg(GetGValue(colour), 2, 16, QLatin1Char('0'))
        .arg(GetBValue(colour), 2, 16, QLatin1Char('0'));
}

// The page owns the label, so no pointer is kept. Callers pass a y 18 pixels above the control
// being named, as in 8 for a control at 26.
void Caption(QWidget* page, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, page);
    label->move(x, y);
}

// The position is in the widget's own coordinates; the global one is derived from it. "button" is
// the one that changed and "buttons" those still down afterwards, so a release passes the left
// button and then none. sendEvent returns only after the event was handled, which is why the event
// can live on the stack.
void SendPagePointer(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

CWidgetsPage::CWidgetsPage()
{
    setWindowTitle(QStringLiteral("Chart widgets"));
    m_hWnd.Create(this, this, QStringLiteral("ChartWidgetsPage"));
    resize(900, 620);

    // Pickers, as the indicator and object pages fill them.
    Caption(this, QStringLiteral("Colour"), 10, 8);
    m_pPicker = new CColourPicker(this);
    SetDlgCtrlID(m_pPicker, 1201);
    m_pPicker->setGeometry(10, 26, 90, 22);
    m_pPicker->SetColour(RGB(255, 0, 0));
    m_pPicker->SetDefaultText(QStringLiteral("자동선택"));
    m_pPicker->SetCustomText(QStringLiteral("다른색..."));
    Caption(this, QStringLiteral("Style"), 110, 8);
    auto* style = new CLineStyleComboBox(this);
    style->setGeometry(110, 26, 90, 22);
    // Each combo is filled with its choices first and given its current one afterwards; the combos
    // that follow keep this order.
    style->SetDefaultLineStyles(1, 14);
    style->SetCurLineStyle(2);
    Caption(this, QStringLiteral("Thickness"), 210, 8);
    auto* thick = new CLineThickComboBox(this);
    thick->setGeometry(210, 26, 90, 22);
    thick->SetDefaultLineThicks(14);
    thick->SetCurLineThick(3);
    Caption(this, QStringLiteral("Style-weight"), 310, 8);
    auto* weight = new CLineStyleWeightCombo(this);
    weight->setGeometry(310, 26, 90, 22);
    weight->SetDefaultLineIndex(14);
    weight->SetCurLineIndex(0);
    Caption(this, QStringLiteral("Draw type"), 410, 8);
    auto* drawType = new CDrawTypeComboBox(this);
    drawType->setGeometry(410, 26, 90, 22);
    drawType->SetDefaultDrawTypes(5, 1);
    drawType->SetCurDrawType(1);
    Caption(this, QStringLiteral("Signal"), 510, 8);
    auto* signal = new CSignalTypeComboBox(this);
    signal->setGeometry(510, 26, 90, 22);
    signal->SetDefaultSignalStyles(14);
    signal->SetCurSignalStyle(0);
    Caption(this, QStringLiteral("Region"), 610, 8);
    auto* region = new CRegionDrawComboBox(this);
    region->setGeometry(610, 26, 90, 22);
    region->SetDefaultDrawTypes(14);
    region->SetCurDrawType(0);
    Caption(this, QStringLiteral("Fill"), 710, 8);
    auto* fill = new CRectStyleComboBox(this);
    fill->setGeometry(710, 26, 90, 22);
    fill->SetDefaultRectStyles(14);
    fill->SetCurRectStyle(DWORD(-1));

    // The indicator page's variable rows: check and name, value, colour, thickness.
    Caption(this, QStringLiteral("Extended list"), 10, 58);
    m_pXList = new CXListCtrl(this);
    m_pXList->setGeometry(10, 76, 430, 130);
    m_pXList->SetImageCheck();
    m_pXList->InsertColumn(0, QStringLiteral("변수"), LVCFMT_LEFT, 120);
    m_pXList->InsertColumn(1, QStringLiteral("값"), LVCFMT_RIGHT, 70);
    m_pXList->InsertColumn(2, QStringLiteral("색상"), LVCFMT_LEFT, 90);
    m_pXList->InsertColumn(3, QStringLiteral("굵기"), LVCFMT_LEFT, 100);
    // Header states name their column by index, so these calls come after the columns were
    // inserted.
    m_pXList->SetHeaderCheckedState(0, CXListCtrl::kHeaderChecked);
    m_pXList->SetHeaderCheckedState(3, CXListCtrl::kHeaderArrow);
    const QStringList names = {QStringLiteral("단기"), QStringLiteral("중기"), QStringLiteral("장기")};
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 147, 0)};
    for (int row = 0; row < names.size(); ++row) {
        // InsertItem makes the row with its first column's text; the calls after it fill cells of
        // that row and need it to exist.
        m_pXList->InsertItem(row, names[row]);
        m_pXList->SetCheckbox(row, 0, 1);
        // The sample values grow with the square of the row: 5, 20 and 45.
        m_pXList->SetItemText(row, 1, QString::number(5 * (row + 1) * (row + 1)));
        // The choices go in by address, and the colour and thickness cells of all rows share the
        // one member list. A local list would be gone once the constructor returned, while the
        // cells are used long after that.
        m_pXList->SetComboBox(row, 2, CXListCtrl::kColour, &m_lineChoices, 0, 0, colours[row]);
        m_pXList->SetComboBox(row, 3, CXListCtrl::kThickness, &m_lineChoices, 5, 0, 0);
        m_pXList->SetItemLine(row, 3, row);
    }

    // The formula page's variable list.
    Caption(this, QStringLiteral("Variable list"), 460, 58);
    m_pListEx = new CListCtrlEx(QStringLiteral("Var"), this);
    m_pListEx->setGeometry(460, 76, 430, 130);
    m_pListEx->InsertColumn(0, QStringLiteral("변수명"), LVCFMT_LEFT, 110);
    m_pListEx->InsertColumn(1, QStringLiteral("형식"), LVCFMT_LEFT, 110);
    m_pListEx->InsertColumn(2, QStringLiteral("값"), LVCFMT_LEFT, 120);
    m_pListEx->m_bAddRow = TRUE;
    // This is the index of the type column inserted above; if the columns are reordered, it has to
    // move with that column.
    m_pListEx->m_nTypeColumn = 1;
    m_pListEx->SetEditLabels(TRUE);
    m_pListEx->m_saMAType = CListCtrlEx::MovingAverageNames();
    m_pListEx->m_saPriceType = CListCtrlEx::PriceNames();
    // types and values are read with the same row number and the loop counts types, so values
    // needs at least as many entries. Row 1, for instance, pairs 이평 with 단순이평.
    const QStringList types = {QStringLiteral("정수형"), QStringLiteral("이평"), QStringLiteral("가격")};
    const QStringList values = {QStringLiteral("20"), QStringLiteral("단순이평"), QStringLiteral("종가")};
    for (int row = 0; row < types.size(); ++row) {
        // The argument is the row above the new one: -1, 0 and 1 give rows 0, 1 and 2, which the
        // next two calls then fill.
        m_pListEx->InsertItemEx(row - 1);
        m_pListEx->SetItemText(row, 1, types[row]);
        m_pListEx->SetItemText(row, 2, values[row]);
    }
    // Replaces the 120 given at insertion. The columns now add up to 110 + 110 + 200 = 420, which
    // still fits the list's width of 430.
    m_pListEx->SetColumnWidth(2, 200);

    // Small lists.
    Caption(this, QStringLiteral("Colour list"), 10, 214);
    auto* colourList = new CColorListCtrl(this);
    colourList->setGeometry(10, 232, 280, 110);
    colourList->InsertColumn(0, QStringLiteral("종목"), LVCFMT_LEFT, 90);
    colourList->InsertColumn(1, QStringLiteral("대비"), LVCFMT_RIGHT, 90);
    colourList->InsertColumn(2, QStringLiteral("비고"), LVCFMT_LEFT, 90);
    // One row for each sort of change text: an up mark, a lone @, a down mark and an empty text.
    // The empty one still gets its row, since the loop counts entries and not their content.
    const QStringList changes = {QStringLiteral("▲ 120"), QStringLiteral("@"), QStringLiteral("▼ 35"), QString()};
    for (int row = 0; row < changes.size(); ++row) {
        colourList->InsertItem(row, QStringLiteral("종목%1").arg(row + 1));
        colourList->SetItemText(row, 1, changes[row]);
        colourList->SetItemText(row, 2, QStringLiteral("＋1.5%"));
    }
    Caption(this, QStringLiteral("Row-coloured list"), 300, 214);
    auto* ksList = new CKSListCtrl(this);
    ksList->setGeometry(300, 232, 280, 110);
    ksList->SetOddRowColor(RGB(235, 242, 250));
    ksList->InsertColumn(0, QStringLiteral("전략"), LVCFMT_LEFT, 110);
    ksList->InsertColumn(1, QStringLiteral("수익률"), LVCFMT_RIGHT, 80);
    ksList->InsertColumn(2, QStringLiteral("거래"), LVCFMT_CENTER, 70);
    for (int row = 0; row < 4; ++row) {
        ksList->InsertItem(row, QStringLiteral("Strategy %1").arg(row + 1));
        // Gives 0.0, 3.1, 6.2 and 9.3 for the four rows.
        ksList->SetItemText(row, 1, QStringLiteral("%1.%2").arg(row * 3).arg(row));
        ksList->SetItemText(row, 2, QString::number(10 + row));
    }
    Caption(this, QStringLiteral("Alternating list"), 590, 214);
    auto* oddList = new COddColorListCtrl(this);
    oddList->setGeometry(590, 232, 300, 110);
    oddList->SetRequireSortColumn(TRUE);
    oddList->SetNumericSorting(TRUE);
    oddList->SetEditable(TRUE);
    oddList->SetLastEditableColumn(1);
    oddList->InsertColumn(0, QStringLiteral("날짜"), LVCFMT_LEFT, 100);
    oddList->InsertColumn(1, QStringLiteral("가격"), LVCFMT_RIGHT, 80);
    oddList->InsertColumn(2, QStringLiteral("이벤트 내용"), LVCFMT_LEFT, 110);
    // The samples show the difference numeric sorting makes. Compared as text they would stand as
    // 1,000, 12,500, 999; as numbers 999 comes first.
    const QStringList prices = {QStringLiteral("1,000"), QStringLiteral("999"), QStringLiteral("12,500")};
    for (int row = 0; row < prices.size(); ++row) {
        // 17 + row stays at two digits for these three rows, so the day needs no zero padding;
        // more than that many rows past 31 would give no real day.
        oddList->InsertItem(row, QStringLiteral("2026-12-%1").arg(17 + row));
        oddList->SetItemText(row, 1, prices[row]);
        oddList->SetItemText(row, 2, QStringLiteral("알람 %1").arg(row + 1));
    }

    // Tabs with pages, the pattern editor, the progress bar and the small controls.
    auto* tabs = new CXTabCtrl(this);
    tabs->setGeometry(10, 352, 420, 24);
    // The strip ends at 352 + 24 = 376, so the tab pages start 2 pixels below it. The point is in
    // this page's coordinates because the labels made below are children of this page, not of the
    // tab control.
    tabs->SetTopLeftCorner(CPoint(10, 378));
    const QStringList tabNames = {QStringLiteral("최적화"), QStringLiteral("결과"), QStringLiteral("설정")};
    for (int i = 0; i < tabNames.size(); ++i) {
        auto* page = new QLabel(QStringLiteral("  %1 page").arg(tabNames[i]), this);
        page->resize(420, 90);
        // A child label paints no background by default, so without this whatever lies beneath it
        // would show through.
        page->setAutoFillBackground(true);
        tabs->AddTab(page, tabNames[i]);
    }
    // Tabs are named by index, so this waits until all three exist; index 2 is the last one, 설정.
    tabs->EnableTab(2, FALSE);
    tabs->SetSelectedColor(RGB(0, 0, 160));

    Caption(this, QStringLiteral("Pattern"), 450, 352);
    auto* pattern = new CLinePTCtrl(this);
    pattern->setGeometry(450, 370, 220, 110);
    // The count 5 appears here, in the loop below and as the length of levels; the three must
    // change together.
    pattern->SetLineNum(5, 0);
    const int levels[] = {8, 14, 4, 12, 2};
    for (int i = 0; i < 5; ++i)
        pattern->SetLineData(i, levels[i]);

    Caption(this, QStringLiteral("Progress"), 690, 352);
    auto* progress = new CGradientProgressCtrl(this);
    progress->setGeometry(690, 370, 200, 22);
    progress->SetPos(62);
    progress->ShowPercent(TRUE);
    auto* number = new CNumberEditBox(this);
    number->SetType(1);
    number->setGeometry(690, 400, 90, 22);
    number->setText(QStringLiteral("-12.5"));
    auto* label = new CColorStatic(this);
    label->setGeometry(790, 400, 100, 22);
    label->setText(QStringLiteral("경고"));
    label->SetBkColor(RGB(255, 255, 180));
    label->SetTextColor(RGB(200, 0, 0));
    auto* button = new CRGBButton(this);
    button->setGeometry(690, 430, 90, 24);
    button->SetCaption(QStringLiteral("적용"));
    auto* slider = new CSliderCtrlEx(this);
    slider->setGeometry(690, 460, 200, 30);
    slider->setValue(5);
}

// The controls are children of the page, so the QWidget base deletes them and nothing has to be
// released here.
CWidgetsPage::~CWidgetsPage() = default;

void CWidgetsPage::notice(const QString& line)
{
    // No handler can be set before the constructor is done, so whatever the controls report while
    // they are being filled ends here without a line.
    if (m_notice)
        m_notice(line);
}

LRESULT CWidgetsPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The extended list's message numbers are looked up at run time, so they are compared with
    // "if" and cannot be case labels.
    const CXListMessages& x = XListMessages();
    // The list packs its cell into wParam, the row in the low 16 bits and the column in the next
    // 16: 0x00020001 is row 1, column 2. These two values mean nothing for the picker and tab
    // messages further down, which do not use them.
    const int row = int(wParam & 0xFFFF);
    const int column = int((wParam >> 16) & 0xFFFF);
    if (message == x.colorChange) {
        notice(QStringLiteral("COLOUR %1 %2 %3").arg(row).arg(column).arg(Hex(COLORREF(lParam))));
        return 0;
    }
    if (message == x.checkboxClicked) {
        notice(QStringLiteral("CHECK %1 %2 %3").arg(row).arg(column).arg(lParam));
        return 0;
    }
    // Takes the whole run of picker messages, both ends included, and relies on their numbers
    // lying between these two. The picker sends its colour in wParam, where the list sends it in
    // lParam, and the line carries the message number to tell the cases apart.
    if (message >= WM_COLOURPICKER_SELCHANGE && message <= WM_COLOURPICKER_SELENDCANCEL) {
        notice(QStringLiteral("PICKER %1 %2").arg(message).arg(Hex(COLORREF(wParam))));
        return 0;
    }
    if (message == WM_XTABCTRL_SELCHANGE) {
        notice(QStringLiteral("TAB %1").arg(lParam));
        return 0;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

bool PickListColour(CWidgetsPage& page, int row, int cell)
{
    CXListCtrl* list = page.VariableList();
    CRect rect;
    // Column 2 is the colour column set up in the constructor. Without a rectangle for the cell
    // there is nothing to press, and no event is sent.
    if (!list->GetSubItemRect(row, 2, LVIR_BOUNDS, rect))
        return false;
    const QPoint at((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    // The events go to the viewport, since a Qt scroll area gets its mouse input there and not on
    // its frame.
    SendPagePointer(list->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendPagePointer(list->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    // The popup is a window of its own and the page has no pointer to it, so it is looked for
    // among the top-level widgets. Hidden popups are passed over, and if several are visible the
    // last one found is used.
    CColourPopup* popup = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* open = dynamic_cast<CColourPopup*>(top); open && open->isVisible())
            popup = open;
    if (!popup)
        return false;
    const CRect target = popup->GetCellRect(cell);
    // The move comes before Enter because it puts the choice on the wanted cell; Enter alone would
    // confirm whatever was current already. No button is down during the move.
    SendPagePointer(popup, QEvent::MouseMove, QPoint((target.left + target.right) / 2, (target.top + target.bottom) / 2),
              Qt::NoButton, Qt::NoButton);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The popup is not touched after this, since Enter may close it. The chosen colour comes back
    // separately, through WindowProc.
    QApplication::sendEvent(popup, &enter);
    return true;
}
