// The data grid's own frame: the strip with its title and seven buttons, the tooltip of the
// buttons, moving and docking by the strip, the context menu of the table, and the exports
// the buttons and the menu start.
#include "ChartDialogs/DataGridDlg.h"

#include "ChartDialogs/DataWindowIds.h"
#include "data/DataGridExport.h"
#include "data/DataGridList.h"
#include "framework/DesktopSaveDialog.h"
#include "framework/SkinFrame.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/OutsidePrograms.h"
#include "ChartWidgets/XLSFile.h"

#include "platform/GdiColor.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/Window.h"

#include <QApplication>
#include <QClipboard>
#include <QLoggingCategory>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <utility>

Q_LOGGING_CATEGORY(lcDataGrid, "kavra.chart.dialogs.datagrid")

using namespace data_windows;

namespace {

// In a window 400 wide the first button starts at 400 - 126 = 274 and the seventh at 274 + 6 * 17
// = 376, ending 8 pixels before the right edge. Another button or a wider step needs a larger
// kButtonsFromRight, or the row runs out of the window.
constexpr int kButtonsFromRight = 126;
constexpr int kButtonWidth = 16;
constexpr int kButtonStep = 17;
constexpr int kButtonTop = 10;
constexpr int kButtonHeight = 15;

// The pictures of each button: flag 0, flag 1 (0: none).
constexpr int kBitmaps[CDataGridDlg::BTN_COUNT][2] = {
    {29254, 29253}, {29255, 29256}, {5013, 5019}, {5031, 5033}, {17007, 5035}, {17009, 17008}, {29260, 0},
};

// Descriptions and patterns alternate between "|" and the list ends with "||". The first filter
// offers both spreadsheet forms; which one is written depends on the extension of the path that
// comes back.
const QString kExcelFilter = QStringLiteral("Excel Files(*.xls)|*.xls|Excel Files(*.csv)|*.csv||");
const QString kHtmlFilter = QStringLiteral("Html Files(*.html)|*.html||");
const QString kTextFilter = QStringLiteral("Text Files(*.txt)|*.txt||");

// Starts out as an empty function, which AskSavePath takes as the sign to show the desktop dialog.
CDataGridDlg::SaveFileDialog& SaveDialogHook()
{
    static CDataGridDlg::SaveFileDialog hook;
    return hook;
}

// Empty until SetFileOpener fills it; OpenWritten then starts the outside programs itself.
CDataGridDlg::FileOpener& OpenerHook()
{
    static CDataGridDlg::FileOpener hook;
    return hook;
}

// The map owns its pixmaps through plain pointers, which its own destructor would not delete.
// DestroyBitmap has to do that while the application object still exists, as pixmaps depend on it.
QMap<int, QPixmap*>& BitmapCache()
{
    static QMap<int, QPixmap*> cache;
    return cache;
}

// The button pictures, 16 x 15: the second form of a button on a red ground.
QPixmap DrawBitmap(int id)
{
    QPixmap pixmap(kButtonWidth, kButtonHeight);
    // These are the non-zero ids of the second column of kBitmaps. A new flag 1 picture has to be
    // added in both places, or it is drawn on the ordinary ground.
    const bool active = id == 29253 || id == 29256 || id == 5019 || id == 5033 || id == 5035 || id == 17008;
    pixmap.fill(active ? QColor(0xD0, 0x20, 0x20) : QColor(0x5B, 0x4D, 0x4B).lighter(160));
    QPainter p(&pixmap);
    const QColor ink = active ? Qt::white : Qt::black;
    p.setPen(ink);
    switch (id) {
    case 29254:
    case 29253:
        p.fillRect(3, 2, 10, 10, Qt::white);
        p.setPen(Qt::black);
        p.drawRect(3, 2, 10, 10);
        // Both pictures show the box; the tick is drawn only for the one that stands for flag 1.
        if (id == 29253) {
            p.drawLine(5, 7, 7, 10);
            p.drawLine(7, 10, 11, 4);
        }
        break;
    case 29255:
    case 29256:
        p.drawLine(3, 12, 12, 3);
        p.drawLine(4, 12, 13, 3);
        p.drawPoint(2, 13);
        break;
    case 5013:
    case 5019:
        p.drawEllipse(2, 1, 11, 11);
        p.drawLine(2, 7, 13, 7);
        p.drawLine(7, 1, 7, 12);
        break;
    case 5031:
    case 5033:
        // Painting with a transparent colour changes nothing under the painter's default
        // composition, so the red ground stays visible inside the outline of the active form.
        p.fillRect(3, 1, 10, 12, active ? QColor(Qt::transparent) : QColor(Qt::white));
        p.drawRect(3, 1, 10, 12);
        // Runs for y = 4, 7 and 10, which makes three lines of writing inside the sheet.
        for (int y = 4; y <= 10; y += 3)
            p.drawLine(5, y, 11, y);
        break;
    case 17007:
    case 5035:
        p.drawRect(3, 2, 10, 11);
        p.fillRect(6, 1, 4, 3, ink);
        break;
    case 17009:
    case 17008:
        p.fillRect(2, 1, 12, 12, active ? QColor(Qt::transparent) : QColor(0x20, 0x80, 0x40));
        p.setPen(Qt::white);
        p.drawLine(5, 4, 10, 10);
        p.drawLine(10, 4, 5, 10);
        break;
    case 29260:
        // This button has no second picture, so its only one covers the ordinary ground with red
        // itself.
        p.fillRect(pixmap.rect(), QColor(0xD0, 0x20, 0x20));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(4, 3, 11, 11);
        p.drawLine(11, 3, 4, 11);
        break;
    default:
        break;
    }
    return pixmap;
}

} // namespace

// ===== Seams and bitmaps.

CDataGridDlg::SaveFileDialog CDataGridDlg::SetSaveFileDialog(SaveFileDialog dialog)
{
    // Hands back the former function, so that a caller can put it back afterwards. Setting an
    // empty one restores the desktop dialog.
    return std::exchange(SaveDialogHook(), std::move(dialog));
}

CDataGridDlg::FileOpener CDataGridDlg::SetFileOpener(FileOpener opener)
{
    return std::exchange(OpenerHook(), std::move(opener));
}

// May be called for every new window: the static registers the clean-up once, and pictures already
// in the cache are kept, so pointers given out by ButtonBitmap stay valid.
void CDataGridDlg::InitBitmap()
{
    // The bitmaps outlive every grid window; the application frees them when it ends.
    static const bool freedAtExit = (qAddPostRoutine(&CDataGridDlg::DestroyBitmap), true);
    Q_UNUSED(freedAtExit);
    QMap<int, QPixmap*>& cache = BitmapCache();
    for (const auto& pair : kBitmaps) {
        for (const int id : pair) {
            // Id 0 marks a missing picture. Inserting over an existing id would drop the only
            // pointer to the old pixmap and leak it.
            if (id != 0 && !cache.contains(id))
                cache.insert(id, new QPixmap(DrawBitmap(id)));
        }
    }
}

void CDataGridDlg::DestroyBitmap()
{
    QMap<int, QPixmap*>& cache = BitmapCache();
    qDeleteAll(cache);
    // Without this the map would keep pointers to deleted pixmaps. Emptied, it makes ButtonBitmap
    // return null, and InitBitmap can fill it again.
    cache.clear();
}

const QPixmap* CDataGridDlg::ButtonBitmap(int id)
{
    // The cache keeps ownership, so the caller must not delete the result. Null comes back for an
    // unknown id, and for every id while the cache is empty; PaintFrame then leaves that button
    // out.
    return BitmapCache().value(id, nullptr);
}

// ===== The frame.

QRect CDataGridDlg::ClientRect() const
{
    // A QRect built from two points includes both, hence the - 1: the width comes out as width() -
    // 2 * kBorder.
    return QRect(QPoint(kBorder, kBorder + kStripHeight), QPoint(width() - 1 - kBorder, height() - 1 - kBorder));
}

QRect CDataGridDlg::ButtonRect(int button) const
{
    // An empty rectangle contains no point, so a bad index can never be hit.
    if (button < 0 || button >= BTN_COUNT)
        return QRect();
    return QRect(width() - kButtonsFromRight + button * kButtonStep, kButtonTop, kButtonWidth, kButtonHeight);
}

// Buttons are 16 wide at a step of 17, so the one pixel between two of them gives -1 and acts as
// part of the strip.
int CDataGridDlg::ButtonAt(QPoint point) const
{
    for (int b = 0; b < BTN_COUNT; ++b) {
        if (ButtonRect(b).contains(point))
            return b;
    }
    return -1;
}

QString CDataGridDlg::ButtonTipText(int button)
{
    // Indexed by the BTN_ value, as kBitmaps is: both tables must follow the order of that enum
    // and hold BTN_COUNT entries.
    static const QStringList kTips = {QStringLiteral("데이터 고정"),   QStringLiteral("데이터 수정/추가"),
                                      QStringLiteral("Html로 저장"),   QStringLiteral("텍스트로 저장"),
                                      QStringLiteral("클립보드로 저장"), QStringLiteral("Excel로 저장"),
                                      QStringLiteral("닫기")};
    return button >= 0 && button < BTN_COUNT ? kTips.at(button) : QString();
}

// Fixing and editing are lasting switches, whereas the four export flags are set by a press and
// cleared again in RunPendingExports, so those buttons look active only while the export waits to
// start.
int CDataGridDlg::RowFlag(int button) const
{
    switch (button) {
    case BTN_FIX: return m_bFixDataViewPos;
    case BTN_EDIT: return m_bEditDataViewMode;
    case BTN_HTML: return m_bPress[PRESS_HTML];
    case BTN_TEXT: return m_bPress[PRESS_TEXT];
    case BTN_CLIP: return m_bPress[PRESS_CLIP];
    case BTN_EXCEL: return m_bPress[PRESS_EXCEL];
    default: return 0;
    }
}

void CDataGridDlg::PaintFrame(QPainter& painter) const
{
    const int w = width();
    const int h = height();
    chart_dialogs::PaintSkinFrameLines(painter, w, h, 25);
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(10, 10), QPoint(w - 20 - 1, 26 - 1)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("수치조회"));
    // The corners are inclusive, hence the extra - 1 at the right and bottom. The ring shrinks by
    // one pixel a side in each turn and stops as soon as its left or its top reaches the client
    // area.
    QRect ring(QPoint(3, 23), QPoint(w - 3 - 1, h - 3 - 1));
    const QRect client = ClientRect();
    // The light band between the drawn lines and the client area, ring by ring.
    while (ring.left() < client.left() && ring.top() < client.top()) {
        chart_dialogs::OutlineRect(painter, ring, ColorFromRef(0xF0F0F0));
        ring.adjust(1, 1, -1, -1);
    }
    if (!isVisible())
        return;
    for (int b = 0; b < BTN_COUNT; ++b) {
        // A button whose second picture is 0 keeps its first one whatever its flag says.
        const int id = kBitmaps[b][RowFlag(b) && kBitmaps[b][1] ? 1 : 0];
        if (const QPixmap* bitmap = ButtonBitmap(id))
            painter.drawPixmap(ButtonRect(b).topLeft(), *bitmap);
    }
}

void CDataGridDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromRef(0xF0F0F0));
    PaintFrame(painter);
}

// The export buttons only raise a flag here; RunPendingExports at the end reads and clears it. An
// unknown button returns before the repaint and leaves everything as it was.
void CDataGridDlg::PressFrameButton(int button)
{
    switch (button) {
    case BTN_EXCEL: m_bPress[PRESS_EXCEL] = 1; break;
    case BTN_CLIP: m_bPress[PRESS_CLIP] = 1; break;
    case BTN_TEXT: m_bPress[PRESS_TEXT] = 1; break;
    case BTN_HTML: m_bPress[PRESS_HTML] = 1; break;
    case BTN_EDIT: {
        m_bEditDataViewMode = m_bEditDataViewMode ? 0 : 1;
        LayoutChildren();
        // A negative m_nListCurItem means no current row, and the panel is then filled from row 0.
        FillSidePanel(m_nListCurItem >= 0 ? m_nListCurItem : 0, false);
        if (m_pDataList && m_pDataList->GetNumberCols() > 0) {
            // Read after LayoutChildren, so that the columns share the width the list has in the
            // new mode. With the list and the client area both starting at x = 5, a list 620 wide
            // and 6 columns, each gets (5 + 620 - 20 - 5) / 6 = 100. The lower limit of 1 keeps a
            // very narrow window from giving zero or negative widths.
            const QRect list = m_pDataList->geometry();
            const int width = std::max((list.x() + list.width() - 20 - ClientRect().x()) / m_pDataList->GetNumberCols(), 1);
            for (int c = 0; c < m_pDataList->GetNumberCols(); ++c)
                m_pDataList->SetColWidth(c, width);
        }
        break;
    }
    case BTN_FIX: m_bFixDataViewPos = m_bFixDataViewPos ? 0 : 1; break;
    // Posted rather than sent: the close is handled after this method has returned, while the
    // lines below still use the window.
    case BTN_CLOSE: PostMessage(GetSafeHwnd(), WM_CLOSE); break;
    default: return;
    }
    update();
    // The release that ends the press runs what the press asked for.
    RunPendingExports();
}

void CDataGridDlg::RunPendingExports()
{
    const QRect client = ClientRect();
    // Lays the children out again only if the client area differs from the one seen at the last
    // run; an empty area, as in a window smaller than its frame, is ignored.
    if (!client.isEmpty() && client != m_rcLastClient) {
        m_rcLastClient = client;
        LayoutChildren();
        ResizeViewColumnSize();
    }
    const struct {
        int press;
        const char* extension;
        const QString* filter;
    } exports[] = {{PRESS_EXCEL, "xls", &kExcelFilter}, {PRESS_HTML, "html", &kHtmlFilter},
                   {PRESS_TEXT, "txt", &kTextFilter}};
    for (const auto& e : exports) {
        if (!m_bPress[size_t(e.press)])
            continue;
        // Cleared before the dialog opens: should this method be entered again while the user is
        // choosing a name, the same export does not start twice.
        m_bPress[size_t(e.press)] = 0;
        update();
        const QString path = AskSavePath(QString::fromLatin1(e.extension), *e.filter);
        // A cancelled dialog drops this export only; other pending ones still get their turn.
        if (path.isEmpty())
            continue;
        // Set once the name is known, so that the wait cursor does not cover the dialog. Override
        // cursors are stacked in Qt, so nothing between here and the restore may leave the loop.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (e.press == PRESS_EXCEL)
            SaveDataToExcel(path, 1);
        else if (e.press == PRESS_HTML)
            SaveDataToHtml(path, 1);
        else
            SaveDataToText(path, 1);
        QApplication::restoreOverrideCursor();
    }
    // Needs neither a name nor a dialog, which is why it stands outside the table of exports.
    if (m_bPress[PRESS_CLIP]) {
        m_bPress[PRESS_CLIP] = 0;
        update();
        SaveDataToClipBoard(0);
    }
}

QString CDataGridDlg::ProposedName(const QString& extension) const
{
    // The folder is joined to the name without a separator and so must end with one: "data/",
    // "ABC", "Day" and "xls" give "data/ABC(Day).xls". Passing all four in one arg call keeps a
    // "%" with a digit in a name from being taken as a placeholder.
    return QStringLiteral("%1%2(%3).%4")
        .arg(GetPath_Local_Data(m_strPathChtUser, m_strChtTRNumber), m_strCodeName, m_strPeriodText, extension);
}

// The callers take an empty result as a cancelled dialog.
QString CDataGridDlg::AskSavePath(const QString& extension, const QString& filter) const
{
    const QString proposed = ProposedName(extension);
    const SaveFileDialog& ask = SaveDialogHook();
    return ask ? ask(proposed, filter, extension) : chart_dialogs::AskDesktopSavePath(proposed, filter, extension);
}

// Kind 0 is a spreadsheet, 1 the page and any other value the text file. With a hook set, no
// outside program is started.
void CDataGridDlg::OpenWritten(int kind, const QString& path) const
{
    if (const FileOpener& open = OpenerHook()) {
        open(kind, path);
        return;
    }
    if (kind == 0)
        RunExcelFile(path);
    else if (kind == 1)
        RunHtmlFile(path);
    else
        RunTextFile(path);
}

void CDataGridDlg::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && !ClientRect().contains(at)) {
        // Buttons are tested before the strip because they lie inside it; the other way round, a
        // click on one would start a move.
        const int button = ButtonAt(at);
        if (button >= 0) {
            PressFrameButton(button);
            return;
        }
        if (at.y() <= kStripHeight + kBorder) {
            // The window system is asked to do the move first. Only if there is no native window
            // yet, or the platform refuses, does mouseMoveEvent move the window by hand.
            if (!windowHandle() || !windowHandle()->startSystemMove()) {
                m_bDragging = true;
                // Where the window was gripped: at (100, 50) and pressed at (130, 60) this is (30,
                // 10), and a pointer at (150, 80) then puts the window at (120, 70).
                m_dragOffset = event->globalPosition().toPoint() - pos();
            }
            return;
        }
    }
    CDialog::mousePressEvent(event);
}

void CDataGridDlg::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_bDragging) {
        move(event->globalPosition().toPoint() - m_dragOffset);
        return;
    }
    if (!ClientRect().contains(at)) {
        // On the strip beside the buttons ButtonAt gives -1 and the text is empty, which takes
        // away the tip of the button just left.
        const QString tip = ButtonTipText(ButtonAt(at));
        if (tip != toolTip())
            setToolTip(tip);
    }
    CDialog::mouseMoveEvent(event);
}

void CDataGridDlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    CDialog::mouseReleaseEvent(event);
}

void CDataGridDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (at.y() <= kStripHeight + kBorder && ButtonAt(at) < 0)
        InitMousePosition(0);
    CDialog::mouseDoubleClickEvent(event);
}

// ===== The context menu.

void CDataGridDlg::FillContextMenu(QMenu& menu) const
{
    // Each action carries its command id as data; ShowContextMenu reads it back and hands it to
    // OnMenuCommand, so an entry added here needs a branch there.
    menu.addAction(QStringLiteral("데이터삭제"))->setData(int(ID_GRID_DELETE_ROW));
    menu.addSeparator();
    menu.addAction(QStringLiteral("엑셀저장"))->setData(int(ID_GRID_SAVE_EXCEL));
    menu.addAction(QStringLiteral("클립보드저장"))->setData(int(ID_GRID_SAVE_CLIPBOARD));
}

void CDataGridDlg::ShowContextMenu(QPoint global)
{
    QMenu menu(this);
    FillContextMenu(menu);
    // Null when the menu is closed without a choice. The action belongs to the menu, so it has to
    // be used before the menu goes out of scope.
    if (const QAction* chosen = menu.exec(global))
        OnMenuCommand(UINT(chosen->data().toInt()));
}

void CDataGridDlg::OnMenuCommand(UINT id)
{
    // The menu calls the exports directly and does not touch the m_bPress flags, so no button
    // changes its look.
    if (id == ID_GRID_DELETE_ROW) {
        OnDeleteRow();
    } else if (id == ID_GRID_SAVE_EXCEL) {
        const QString path = AskSavePath(QStringLiteral("xls"), kExcelFilter);
        if (path.isEmpty())
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SaveDataToExcel(path, 1);
        QApplication::restoreOverrideCursor();
    } else if (id == ID_GRID_SAVE_CLIPBOARD) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SaveDataToClipBoard(0);
        // Restored before the message box, which would otherwise be shown under the wait cursor.
        QApplication::restoreOverrideCursor();
        MessageBox(this, QStringLiteral("데이터 저장이 완료되었습니다\n엑셀등에서 Ctrl+V/붙여넣기를 선택하세요"),
                   QStringLiteral("데이터저장 완료"), MB_OK | MB_ICONINFORMATION);
    }
}

// ===== Exports.

data_grid::GridTable CDataGridDlg::Table() const
{
    // A copy for a single export. Qt's lists and strings share their data until one side changes,
    // so even a long table costs little here.
    data_grid::GridTable table;
    table.titles = m_arrTitles;
    table.rows = m_arrRows;
    table.periodType = m_nPacketPeriod;
    table.codeName = m_strCodeName;
    table.periodText = m_strPeriodText;
    table.codeMarket = m_strCodeMarket;
    table.viewSize = m_nPacketViewSize;
    table.totalSize = m_nPacketTotSize;
    return table;
}

void CDataGridDlg::TellExportFailed(const QString& path, const QString& error)
{
    qCWarning(lcDataGrid) << "export to" << path << "failed:" << error;
    MessageBox(this, QStringLiteral("데이터를 저장할 수 없습니다\n%1\n%2").arg(path, error), QStringLiteral("데이터저장 실패"),
               MB_OK | MB_ICONWARNING);
}

void CDataGridDlg::SaveDataToExcel(const QString& path, int open)
{
    const data_grid::GridTable table = Table();
    // The old spreadsheet form is one sheet: the user is told to take the .csv form.
    if (data_grid::IsTooLongForXls(table, path)) {
        // %L1 and %L2 print the numbers with the locale's digit grouping, for instance 65,535.
        MessageBox(this,
                   QStringLiteral("엑셀(.xls) 파일 한 시트에는 %L1행까지만 저장할 수 있습니다 (현재 %L2행).\n"
                                  "모든 데이터를 저장하려면 .csv 형식으로 저장하세요.")
                       .arg(CXLSFile::kLastRow)
                       .arg(table.rows.size()),
                   QStringLiteral("데이터저장 실패"), MB_OK | MB_ICONWARNING);
        return;
    }
    QString error;
    if (!data_grid::WriteSpreadsheet(table, path, &error)) {
        TellExportFailed(path, error);
        return;
    }
    // Reached only after a successful write, so m_strLastExport never names a file whose export
    // failed.
    m_strLastExport = path;
    if (open == 1)
        OpenWritten(0, path);
}

void CDataGridDlg::SaveDataToText(const QString& path, int open)
{
    QString error;
    if (!data_grid::WriteTabText(Table(), path, &error)) {
        TellExportFailed(path, error);
        return;
    }
    m_strLastExport = path;
    if (open == 1)
        OpenWritten(2, path);
}

void CDataGridDlg::SaveDataToHtml(const QString& path, int open)
{
    const QString settings = GetPath_Local(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("MainProperty.inf");
    // The image is requested unless the setting holds something other than 1, since a missing
    // entry counts as 1. SendMessage returns only after the owner has handled the message, which
    // keeps the pointer into path valid; a posted message would carry it beyond the string's
    // lifetime. The owner receives the page's path, not the image's.
    if (GetPrivateProfileInt(QStringLiteral("IMAGE"), QStringLiteral("Html"), 1, settings) == 1 && m_hOwner)
        SendMessage(m_hOwner, WM_CHART_DATAGRID_EDIT, DATAGRID_EDIT_SAVE_IMAGE, LPARAM(path.utf16()));
    QString error;
    // The page names the image HtmlImagePath derives, "ABC(Day).jpg" for "ABC(Day).html", whether
    // or not one was requested above.
    if (!data_grid::WriteHtmlPage(Table(), path, data_grid::HtmlImagePath(path), &error)) {
        TellExportFailed(path, error);
        return;
    }
    m_strLastExport = path;
    if (open == 1)
        OpenWritten(1, path);
}

void CDataGridDlg::SaveDataToClipBoard(int mode)
{
    QApplication::clipboard()->setText(data_grid::ClipboardText(Table(), mode));
}
