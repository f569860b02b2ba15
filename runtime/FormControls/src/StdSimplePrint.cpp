// The simple print control: its window, properties, script members and the cells the
// script adds. The page layout and printing are in StdSimplePrintPage.cpp.
#include "FormControls/StdSimplePrint.h"

#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "CtrlWindowOps.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/ColorRes.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/GdiText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

using namespace formcontrols;

namespace {

// The control's window: paints the first page through the control and takes the focus
// when pressed.
class SimplePrintWindow : public QWidget {
public:
    // The control is kept as a plain pointer. That holds because the control's destructor deletes
    // this window, so the window does not outlive it.
    SimplePrintWindow(CStdSimplePrint* ctrl, QWidget* parent) : QWidget(parent), m_pCtrl(ctrl)
    {
        setWindowTitle(QStringLiteral("SimplePrint"));
        setAccessibleName(QStringLiteral("SimplePrint"));
        setCursor(Qt::ArrowCursor);
        setFocusPolicy(Qt::ClickFocus);
        // The page is painted whole each time: nothing to erase first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_pCtrl->OnPaint(&painter, CRect(rect()));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        setFocus(Qt::MouseFocusReason);
        QWidget::mousePressEvent(event);
    }

private:
    CStdSimplePrint* m_pCtrl;
};

// The DrawText flag of an alignment argument: below 0 left (top), 0 centred, above 0
// right (bottom).
int AlignFlag(int value, int centred, int far)
{
    // 0 serves for both left and top because DT_LEFT and DT_TOP are themselves 0. The horizontal
    // and vertical results can therefore be combined with a bitwise or in DrawCell.
    if (value < 0)
        return 0;
    return value == 0 ? centred : far;
}

// The rows a section takes: the largest row + span + origin of its cells (0 for none).
int SectionRows(const QList<CPrintObj>& cells)
{
    // Rows count from 0, so the sum is the number of rows down to the cell's lower edge: row 2,
    // span 1 and origin 1 give 4. Tail cells are not measured here, as their row may be the
    // kPageNumberRow marker.
    int rows = 0;
    for (const CPrintObj& cell : cells)
        rows = std::max(rows, cell.nRow + cell.nRowSpan + cell.nRowOrigin);
    return rows;
}

// The caller passes its own __LINE__, so the log points at the check that failed and not at this
// helper.
void LogError(int line, const char* text)
{
    CLog::SetInfo(line, kSimplePrintLogSource, CLog::LOG_ERROR);
    CLog::Log(text);
}

} // namespace

CStdSimplePrint::CStdSimplePrint()
{
    m_nDefWidth = 200;
    m_nDefHeight = 200;
    m_CurFont.FromID(0);
    DefineClass(QStringLiteral("{58ADCF51-AAF7-4bbc-91D8-422D50FB547A}"), QStringLiteral("Standard.SimplePrint.1"));
}

CStdSimplePrint::~CStdSimplePrint()
{
    DeleteWindow();
}

void CStdSimplePrint::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    using C = CStdSimplePrint;
    const QString look = QStringLiteral("Appearance");
    AddProperty("RowHeight", look, "i", 1, &C::getRowHeight, &C::setRowHeight);
    AddProperty("HeaderIteration", look, "s", 2, &C::getHeaderIteration, &C::setHeaderIteration, "Header iteration");
    // The format strings of SetTab, TabItem and SetFont are repeated in the ParseArgs calls of
    // their handlers, so a changed argument list must be edited in both places. Letters after the
    // bar are the optional arguments.
    AddMethod("BeginPaint", "()", "", &C::fnBeginPaint, "BeginPaint");
    AddMethod("SetTab", "(nX, nY, strColWidthArr)", "iis", &C::fnSetTab, "Set Tab Position");
    AddMethod("TabItem",
              "(strItem, nCol, nRow, strText[, nHAlign, nVAlign, nColSpan, nRowSpan, strBackColor, bMultiText, "
              "strTextColor])",
              "siis|iiiisbs", &C::fnTabItem,
              "Draw Tab Item H=Head, T:Tail, B:Body, T=Text TB=TextBox, F=Field, FB=FieldBox");
    AddMethod("SetFont", "(strFontName, nSize, bBold[, bUnderline])", "sib|b", &C::fnSetFont, "SetFont");
    AddEvent("OnBeginPrint", "(self)", "Invoked when print start");
}

// ---- window

QWidget* CStdSimplePrint::GetPrintWindow() const
{
    return m_pWindow.data();
}

void CStdSimplePrint::DeleteWindow()
{
    // Detaches while the widget still exists, then deletes it. Deleting a null pointer does
    // nothing, so this may run with no window, as it does on the first Create.
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdSimplePrint::Create(HWND parent, IFormCtrl* form, int id)
{
    // The old window goes first, so a failed Create leaves the control with no window and returns
    // 0.
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kSimplePrintLogSource);
    if (!holder)
        return 0;
    auto* window = new SimplePrintWindow(this, holder);
    m_pWindow = window;
    AttachWindow(window, this, GetClassNameW());
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    ApplyFont(window, m_ZoomFont);
    window->setVisible(m_bShow != 0);
    return 1;
}

void CStdSimplePrint::GetDefaultSize(CSize& size)
{
    size = CSize(m_nDefWidth, m_nDefHeight);
}

LRESULT CStdSimplePrint::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Reports the background as already erased, in line with the window's WA_OpaquePaintEvent.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// ---- properties

int CStdSimplePrint::getRowHeight(QString& out)
{
    return ReturnInt(out, m_nRowHeight);
}

int CStdSimplePrint::setRowHeight(const QString& text)
{
    // The value is stored as given, even 0 or below, and getRowHeight returns it unchanged. Layout
    // code must go through UsedRowHeight instead.
    m_nRowHeight = CUtilFunc::ToInt(text);
    if (m_pWindow)
        m_pWindow->update();
    return 1;
}

int CStdSimplePrint::getHeaderIteration(QString& out)
{
    return ReturnBool(out, m_bHeaderIteration);
}

int CStdSimplePrint::setHeaderIteration(const QString& text)
{
    // No repaint is needed: the window shows just the first page, and DrawPage puts the header
    // there whatever this flag says.
    m_bHeaderIteration = CUtilFunc::ToInt(text);
    return 1;
}

int CStdSimplePrint::UsedRowHeight() const
{
    // The row height is a divisor when the rows of a page are counted, so 0 or a negative value
    // becomes 1.
    return std::max(1, m_nRowHeight);
}

// ---- script methods

int CStdSimplePrint::fnBeginPaint(void*, const QString&, void*&)
{
    // Starts a new set of cells. The column positions go too, so TabItem rejects every column
    // until SetTab is called again. The current font and the row height are kept.
    m_arrHeader.clear();
    m_arrBody.clear();
    m_arrTail.clear();
    m_arrColPos.clear();
    m_nOriginX = 0;
    m_nOriginRow = 0;
    m_dScale = 1.0;
    if (m_pWindow)
        m_pWindow->update();
    return 1;
}

int CStdSimplePrint::fnSetTab(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("iis"), values, kSimplePrintLogSource) || values.size() < 3)
        return 0;
    // Holds the running left edges of the columns, beginning at 0: widths "50,30,20" give 0, 50,
    // 80, 100. Cells added earlier are unaffected, because AddTabItem copies the edges into each
    // cell.
    m_arrColPos = {0};
    int position = 0;
    const QString widths = values.at(2).toString();
    // Splitting an empty text still yields one empty part, which would add a second position; the
    // test leaves the single edge 0.
    if (!widths.trimmed().isEmpty()) {
        for (const QString& width : widths.split(QLatin1Char(','))) {
            position += CUtilFunc::ToInt(width.trimmed());
            m_arrColPos.append(position);
        }
    }
    // The two origins differ in unit: the first is a distance added to the column edges, the
    // second a number of rows.
    m_nOriginX = values.at(0).toInt();
    m_nOriginRow = values.at(1).toInt();
    return 1;
}

int CStdSimplePrint::fnSetFont(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("sib|b"), values, kSimplePrintLogSource) || values.size() < 3)
        return 0;
    const QString name = values.at(0).toString();
    const int size = values.at(1).toInt();
    // With size 0 the name is taken as a complete font property text, and the bold and underline
    // arguments are ignored. Either way the font applies to cells added afterwards, since each
    // cell stores its own copy of the text.
    if (size == 0) {
        m_CurFont.FromPropertyString(name);
        return 1;
    }
    // The resource store's font text: face, points, weight, italic, underline, strikeout.
    const bool bold = values.at(2).toInt() != 0;
    const bool underline = values.value(3).toInt() != 0;
    // SetFont("Serif", 10, 1) gives "Serif,10,700,0,0,0".
    m_CurFont.FromPropertyString(
        QStringLiteral("%1,%2,%3,0,%4,0").arg(name).arg(size).arg(bold ? 700 : 400).arg(underline ? 1 : 0));
    return 1;
}

int CStdSimplePrint::fnTabItem(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("siis|iiiisbs"), values, kSimplePrintLogSource) || values.size() < 4)
        return 0;
    // Arguments left out mean left aligned, vertically centred, a span of one column and one row,
    // empty colour texts and no translation.
    const bool added =
        AddTabItem(values.at(0).toString(), values.at(1).toInt(), values.at(2).toInt(), values.at(3).toString(),
                   values.value(4, -1).toInt(), values.value(5, 0).toInt(), values.value(6, 1).toInt(),
                   values.value(7, 1).toInt(), values.value(8).toString(), values.value(9).toInt() != 0,
                   values.value(10).toString());
    if (added && m_pWindow)
        m_pWindow->update();
    return added ? 1 : 0;
}

// ---- cells

bool CStdSimplePrint::AddTabItem(const QString& type, int column, int row, const QString& text, int horizontal,
                                 int vertical, int columnSpan, int rowSpan, const QString& backColor,
                                 bool translated, const QString& textColor)
{
    // A span of 0 or less counts as 1.
    columnSpan = std::max(1, columnSpan);
    rowSpan = std::max(1, rowSpan);
    if (column < 0 || column >= m_arrColPos.size()) {
        LogError(__LINE__, "Invalid column index");
        return false;
    }
    // The boxed types are the three-letter ones ending in B, such as HTB; the length test keeps a
    // two-letter text from passing as boxed.
    const bool box = type.endsWith(QLatin1Char('B')) && type.size() == 3;
    CPrintObj cell;
    cell.strFont = m_CurFont.ToPropertyString();
    cell.nType = box ? 1 : 0;
    cell.nHAlign = AlignFlag(horizontal, DT_CENTER, DT_RIGHT);
    cell.nVAlign = AlignFlag(vertical, DT_VCENTER, DT_BOTTOM);
    cell.strText = translated ? I18NScreen(text) : text;
    CColorRes colour(RGB(0, 0, 0));
    colour.FromString(textColor);
    cell.clrText = colour;
    // The background is set for boxed cells alone, as DrawCell reads it just for a nonzero nType.
    if (box) {
        CColorRes back(RGB(255, 255, 255));
        back.FromString(backColor);
        cell.clrBack = back;
    }
    cell.nRow = row;
    cell.nCol = column;
    cell.nRowSpan = rowSpan;
    cell.nColSpan = columnSpan;
    cell.nRowOrigin = m_nOriginRow;
    cell.nColOrigin = m_nOriginX;
    const int last = int(m_arrColPos.size()) - 1;
    cell.nLeft = m_nOriginX + m_arrColPos.at(column);
    // A span running past the last column stops at the last edge. With edges 0, 50, 80, 100 and
    // origin 10, column 1 with span 5 runs from 60 to 111. The extra 1 makes neighbours overlap by
    // a pixel, so two boxes share one border line: column 0 ends at 61 where column 1 starts at
    // 60.
    cell.nRight = m_nOriginX + m_arrColPos.at(std::min(column + columnSpan, last)) + 1;

    if (type == u"HT" || type == u"HTB") {
        m_arrHeader.append(cell);
        return true;
    }
    if (type == u"BT" || type == u"BTB") {
        m_arrBody.append(cell);
        return true;
    }
    if (type == u"TT" || type == u"TTB") {
        // A boxed tail cell loses the row it was given for the kPageNumberRow marker, by which
        // DrawCell places it under the body rows and fills in #page and #total. A plain TT cell
        // keeps its row.
        if (box)
            cell.nRow = kPageNumberRow;
        m_arrTail.append(cell);
        return true;
    }
    // Only the field types pass this point. The cell is still a local copy here, so the failures
    // below leave the sections unchanged.
    if (type != u"BF" && type != u"BFB") {
        LogError(__LINE__, "invalid item type (use HT,BT,TT,HTB,BTB,TTB,BF,BFB)");
        return false;
    }

    // A field of a data source of the form: "<control>.<field>", the whole text naming
    // the field to the data source.
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        LogError(__LINE__, "no control name");
        return false;
    }
    // For "ds.price" the control looked up is "ds". A control that belongs to no form ends in the
    // same error as an unknown name.
    CCtrlBase* control = m_pFormCtrl ? m_pFormCtrl->FindControl(text.left(dot)) : nullptr;
    if (!control) {
        LogError(__LINE__, "Invalid control name");
        return false;
    }
    IDataSource* source = control->AsDataSource();
    if (!source) {
        LogError(__LINE__, "control is not datasource");
        return false;
    }
    IField* field = source->GetField(text);
    if (!field) {
        LogError(__LINE__, "field not found");
        return false;
    }
    // The field's values are copied as text now, one cell per record, so later changes show only
    // after the script builds the cells again. The record index replaces the row argument, while
    // the origin still shifts the cells down. A field with no records adds nothing and still
    // counts as success.
    const int rows = int(field->GetCount());
    for (int i = 0; i < rows; ++i) {
        CPrintObj fieldCell = cell;
        fieldCell.strText = field->GetFmtAt(i);
        fieldCell.nRow = i;
        m_arrBody.append(fieldCell);
    }
    return true;
}

int CStdSimplePrint::HeaderRows() const
{
    // DrawPage uses this count to push the body below the header, and BeginPrinting to reserve the
    // header's space on each sheet.
    return SectionRows(m_arrHeader);
}

int CStdSimplePrint::BodyRows() const
{
    return SectionRows(m_arrBody);
}
