// What a user sees of every screen of the sample's menu, end to end: each opens from the
// menu of the running terminal (another screen already open) as the active frame with a
// body of its form's size, shows the double's first answers, shows no resource key where
// a text belongs, draws its grids and boards in more than one colour with readable texts,
// and labels the value axes of its graphs within the data. A new menu entry of the sample
// needs its row.
#include "SampleScreens.h"

#include "SampleScreenCharts.h"
#include "SampleScreenLadders.h"

#include "FormControls/PushBtnCtrl.h"
#include "FormControls/StdEditCtrl.h"
#include "FormControls/StdSimplePrint.h"
#include "GridKit/UGCtrl.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/XeScrollBar.h"
#include "ScreenShell/BarScreen.h"
#include "ScreenShell/IndexTicker.h"
#include "ScreenShell/NButton.h"
#include "ScreenShell/ScreenShots.h"
#include "ScreenShell/TickerBar.h"
#include "ScreenShell/WatchListTicker.h"
#include "TradeControls/CommonGraph.h"
#include "TradeControls/LineGraph.h"

#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/MenuStore.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "platform/Paths.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace {

// One row per entry of Data/MainMenuen.xml, in its order.
const SampleScreenRow kRows[] = {
    {"Market", "0101", "Quote", {"^received Samsung$"}, {}},
    {"Market", "0102", "Code Lookup", {"^Vietnam Dairy Products$"}, {}},
    {"Market", "1510", "Price Watch", {"^inserted KR4101$"}, {}},
    {"Market", "1520", "Condition Watch", {"^71,\\d00$"}, {}},
    {"Market", "1530", "Watch List", {"^Samsung$", "^SK Hynix$", "^VN30 Dec$"}, {}},
    {"Market", "1540", "Quote Board", {"^FPT$", "^VN30F2412$"}, {}},
    {"Market", "1550", "Mini Chart", {"42000[14] : Successfully processed"}, {}},
    {"Market", "1560", "Futures Board", {"pibo1001d : Successfully processed"}, {}},
    {"Market", "1570", "Options Board", {"pibo1001d : Successfully processed"}, {}},
    {"Market", "0501", "Chart", {"420010 : Successfully processed"}, {}},
    {"Market", "0510", "Graph", {"420010 : Successfully processed"}, {}},
    {"Market", "0511", "Sheet Chart", {"420010 : Successfully processed"}, {}},
    {"Market", "0502", "Special Chart", {"420010 : Successfully processed"}, {}},
    {"Market", "0503", "Compact Chart", {"420010 : Successfully processed"}, {}},
    {"Market", "0504", "Chart Frames", {"420010 : Successfully processed"}, {}},
    {"Market", "0505", "Futures Chart", {"420010 : Successfully processed"}, {}},
    {"Market", "0506", "Compare Chart", {"420010 : Successfully processed"}, {}},
    {"Market", "1403", "Strategy Chart", {"420010 : Successfully processed"}, {}},
    {"Market", "1404", "Trade Alert Chart", {"420010 : Successfully processed"}, {}},
    {"Market", "1405", "FX Order Chart", {"420010 : Successfully processed"}, {}},
    {"Orders", "0201", "Order Entry", {}, {}},
    {"Orders", "0202", "Order Options", {}, {}},
    {"Orders", "0203", "Edit Controls", {}, {}},
    {"Orders", "0204", "Order Notices", {}, {}},
    {"Orders", "0205", "Account and Code", {}, {}},
    {"Orders", "0206", "Quote Ladder", {"602041 : Successfully processed"}, {}},
    {"Orders", "0207", "Balance Ladder", {"602041 : Successfully processed"}, {}},
    {"Orders", "0208", "Unfilled Orders Ladder", {"602041 : Successfully processed"}, {}},
    {"Orders", "0209", "Current Price Board", {"301010 : Successfully processed"}, {}},
    {"Orders", "0210", "Spread Ladder", {"301010 : Successfully processed"}, {}},
    {"Orders", "0211", "Group Orders Ladder", {"660020 : Successfully processed"}, {}},
    {"Orders", "0216", "Futures Ladder", {"660020 : Successfully processed"}, {}},
    {"Screens", "0901", "Quote and Order Tabs", {"^received Samsung$"}, {}},
    {"Screens", "0902", "Quote Grid 2 x 2", {"^received Samsung$"}, {}},
    {"Screens", "0903", "Containers", {}, {}},
    {"Screens", "0904", "Web and Tree", {}, {}},
    {"Screens", "0905", "Files", {}, {}},
    {"Screens", "0906", "JScript", {}, {}},
    {"Screens", "0907", "Python Analysis", {}, {}},
    {"Screens", "0908", "Links", {}, {}},
    {"Screens", "0909", "Document", {}, {}},
    {"Screens", "0911", "Channel", {}, {}},
    {"Screens", "0912", "Live Trades", {}, {}},
    {"Screens", "0913", "Trade Periods", {}, {}},
    {"Composite", "0301", "Quote and Order", {"^received Samsung$"}, {}},
};

// The windows below the window that are of the class (which declares no meta-object).
template <typename T>
QList<T*> WindowsOf(QWidget* window)
{
    QList<T*> found;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (auto* typed = dynamic_cast<T*>(child))
            found << typed;
    return found;
}

struct RowName {
    std::string operator()(const ::testing::TestParamInfo<SampleScreenRow>& info) const
    {
        QString name = QStringLiteral("%1_%2").arg(QLatin1String(info.param.number), QLatin1String(info.param.name));
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QString());
        return name.toStdString();
    }
};

// The width and height of the form file the menu entry opens.
QSize FormSize(const QString& number)
{
    IMenuItemData* entry = g_pApplication ? g_pApplication->GetMenu()->FindByScreenNo(number) : nullptr;
    if (!entry)
        return {};
    const QByteArray form = FileText(ResolvePath(QStringLiteral("Form/") + entry->GetFileName()));
    static const QRegularExpression size(QStringLiteral("<form [^>]*Width=\"(\\d+)\" Height=\"(\\d+)\""));
    const QRegularExpressionMatch found = size.match(QString::fromUtf8(form));
    return found.hasMatch() ? QSize(found.captured(1).toInt(), found.captured(2).toInt()) : QSize();
}

// What is wrong with a grid as the user sees it: a text drawn in its own background
// colour, or the rows that hold texts drawn mostly in one colour.
QStringList GridFaults(CUGCtrl* grid)
{
    QStringList faults;
    long lastRow = -1;
    for (long row = -grid->GetTH_NumberRows(); row < grid->GetNumberRows(); ++row) {
        for (int col = 0; col < grid->GetNumberCols(); ++col) {
            if (grid->GetColWidth(col) <= 0 || grid->QuickGetText(col, row).trimmed().isEmpty())
                continue;
            lastRow = qMax(lastRow, row);
            CUGCell cell;
            grid->GetCell(col, row, &cell);
            QColor text, back;
            grid->GetDrawColors(col, row, cell, 0, text, back);
            if (text == back)
                faults << QStringLiteral("\"%1\" at %2,%3 in its background colour %4")
                              .arg(grid->QuickGetText(col, row))
                              .arg(col)
                              .arg(row)
                              .arg(back.name());
        }
    }
    const QImage image = grid->grab().toImage();
    // A grid without data rows still must not be painted black (a colour its theme lacks).
    if (ColourShare(image, image.rect(), qRgb(0, 0, 0)) > 0.5)
        faults << QStringLiteral("%1% of it black").arg(int(ColourShare(image, image.rect(), qRgb(0, 0, 0)) * 100));
    if (lastRow < 0)
        return faults;
    // Down to the last row that holds a text: what the grid shows of its content.
    int bottom = grid->GetDataWindow()->mapTo(grid, QPoint(0, 0)).y() - 1;
    if (lastRow >= 0) {
        QRect cell;
        for (int col = 0; col < grid->GetNumberCols(); ++col)
            if (grid->GetColWidth(col) > 0 && grid->GetCellRect(col, lastRow, &cell) == UG_SUCCESS) {
                bottom = grid->GetDataWindow()->mapTo(grid, cell.bottomLeft()).y();
                break;
            }
    }
    const QRect content(0, 0, image.width(), qMin(bottom + 1, image.height()));
    const double share = LargestColourShare(image, content);
    if (share > 0.9)
        faults << QStringLiteral("%1% of its rows in one colour").arg(int(share * 100));
    return faults;
}

// The texts of a grid's shown cells that do not fit their cell (a join counts as one
// cell): wider than the cell less its margins, or with more lines than its height holds.
// Cells scrolled partly out of sight do not count.
QStringList ClippedCells(CUGCtrl* grid)
{
    QStringList clipped;
    const int margin = grid->GetMargin();
    const int shownWidth = grid->GetDataWindow()->width();
    const long lastRow = qMin(grid->GetBottomRow(), long(grid->GetNumberRows() - 1));
    for (long row = -grid->GetTH_NumberRows(); row <= lastRow; ++row) {
        if (row >= 0 && row < grid->GetTopRow())
            continue;
        for (int col = 0; col < grid->GetNumberCols(); ++col) {
            int startCol = col;
            long startRow = row;
            if (grid->GetJoinStartCell(&startCol, &startRow) == UG_SUCCESS && (startCol != col || startRow != row))
                continue;
            const QString text = grid->QuickGetText(col, row).trimmed();
            QRect rect;
            if (grid->GetColWidth(col) <= 0 || text.isEmpty() || grid->GetCellRect(col, row, &rect) != UG_SUCCESS
                || rect.left() < 0 || rect.right() >= shownWidth)
                continue;
            CUGCell cell;
            grid->GetCell(col, row, &cell);
            const QFontMetrics metrics(cell.IsSet(UGCELL_FONT_SET) ? cell.GetFont() : grid->GetDefFont());
            const QStringList lines = text.split(QLatin1Char('\n'));
            int widest = 0;
            for (const QString& line : lines)
                widest = qMax(widest, metrics.horizontalAdvance(line));
            if (widest + 2 * margin + 1 > rect.width() || int(lines.size()) * metrics.height() > rect.height() + 2)
                clipped << QStringLiteral("\"%1\" at %2,%3 (%4 x %5 for %6 x %7)")
                               .arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')))
                               .arg(col)
                               .arg(row)
                               .arg(widest + 2 * margin + 1)
                               .arg(int(lines.size()) * metrics.height())
                               .arg(rect.width())
                               .arg(rect.height());
        }
    }
    return clipped;
}

// The controls of the screen's forms that are drawn mostly in black, the colour of a
// palette number that the theme does not have.
QStringList BlackControls(CShellChildFrame* screen)
{
    QStringList black;
    for (IFormCtrl* form : ShownForms(screen)) {
        for (CCtrlBase* control : ShownControls(form)) {
            QWidget* window = control->GetCtrlWindow();
            if (!window || window->size().isEmpty())
                continue;
            const QImage image = window->grab().toImage();
            const double share = ColourShare(image, image.rect(), qRgb(0, 0, 0));
            if (share > 0.5)
                black << QStringLiteral("%1 (%2% black)").arg(PropertyOf(control, "Name")).arg(int(share * 100));
        }
    }
    return black;
}

// The plain one-line edits of the screen whose window shows less than the control's text
// (a limit of typing cutting a text the form or the script put in). The edits derived from
// it show their texts formatted.
QStringList CutEdits(CShellChildFrame* screen)
{
    QStringList cut;
    for (IFormCtrl* form : ShownForms(screen)) {
        for (CCtrlBase* control : ShownControls(form)) {
            auto* edit = typeid(*control) == typeid(CStdEditCtrl) ? static_cast<CStdEditCtrl*>(control) : nullptr;
            auto* line = edit ? qobject_cast<QLineEdit*>(edit->GetEditWindow()) : nullptr;
            if (!line || line->echoMode() != QLineEdit::Normal)
                continue;
            const QString text = PropertyOf(edit, "Text");
            if (line->text() != text)
                cut << QStringLiteral("%1 shows \"%2\" of \"%3\"").arg(PropertyOf(edit, "Name"), line->text(), text);
        }
    }
    return cut;
}

// The windowless controls of the screen that show a text but leave their place on their
// window blank (drawn by nobody).
QStringList UndrawnTexts(CShellChildFrame* screen)
{
    QStringList undrawn;
    for (IFormCtrl* form : ShownForms(screen)) {
        for (CCtrlBase* control : ShownControls(form)) {
            QWidget* host = (control->GetControlType() & CTL_TYPE_WINDOWLESS) ? CCtrlBase::WidgetOf(control->m_hParentWnd)
                                                                                : nullptr;
            if (!host || !host->isVisible() || PropertyOf(control, "Text").trimmed().isEmpty())
                continue;
            const QImage image = host->grab().toImage();
            const QRect place = control->m_rcReal.GetRect().ToQRect().intersected(image.rect());
            if (!place.isEmpty() && LargestColourShare(image, place) >= 1.0)
                undrawn << QStringLiteral("%1 \"%2\"").arg(PropertyOf(control, "Name"), PropertyOf(control, "Text"));
        }
    }
    return undrawn;
}

// The buttons of the screen's push-button bars that run past their bar.
QStringList ButtonsPastTheirBar(CShellChildFrame* screen)
{
    QStringList past;
    for (IFormCtrl* form : ShownForms(screen)) {
        for (CCtrlBase* control : ShownControls(form)) {
            auto* bar = dynamic_cast<CPushBtnCtrl*>(control);
            QWidget* window = bar ? bar->GetCtrlWindow() : nullptr;
            if (!window)
                continue;
            for (int index = 0; index < bar->m_arrRect.size() && index < bar->m_arrText.size(); ++index) {
                const QRect button = bar->m_arrRect.at(index).GetRect().ToQRect();
                if (!window->rect().contains(button))
                    past << QStringLiteral("%1 button %2 at %3,%4 %5 x %6 in a bar of %7 x %8")
                                .arg(PropertyOf(bar, "Name"))
                                .arg(index)
                                .arg(button.x())
                                .arg(button.y())
                                .arg(button.width())
                                .arg(button.height())
                                .arg(window->width())
                                .arg(window->height());
            }
        }
    }
    return past;
}

// The simple prints of the screen whose window cuts the first page they show: the page's
// heads and rows drawn without bounds reach past the window.
QStringList CutSlips(CShellChildFrame* screen)
{
    QStringList cut;
    for (IFormCtrl* form : ShownForms(screen)) {
        for (CCtrlBase* control : ShownControls(form)) {
            auto* slip = dynamic_cast<CStdSimplePrint*>(control);
            QWidget* window = slip ? slip->GetPrintWindow() : nullptr;
            if (!window)
                continue;
            QImage page(2000, 2000, QImage::Format_RGB32);
            page.fill(Qt::white);
            {
                // Without the page number, which a page puts below the rows the window
                // holds, on paper only.
                const QList<CPrintObj> tail = std::exchange(slip->m_arrTail, {});
                QPainter painter(&page);
                painter.setFont(window->font());
                slip->DrawPage(&painter, 0, qMax(1, window->height() / slip->UsedRowHeight()), 1.0);
                slip->m_arrTail = tail;
            }
            QRect drawn;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    if ((page.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                        drawn |= QRect(x, y, 1, 1);
            if (!window->rect().contains(drawn))
                cut << QStringLiteral("%1 draws %2,%3 %4 x %5 in %6 x %7")
                           .arg(PropertyOf(slip, "Name"))
                           .arg(drawn.x())
                           .arg(drawn.y())
                           .arg(drawn.width())
                           .arg(drawn.height())
                           .arg(window->width())
                           .arg(window->height());
        }
    }
    return cut;
}

// The terminal's windows that lie over its menu bar.
QStringList WindowsOverTheMenuBar(CMainFrame& frame)
{
    QStringList over;
    const QWidget* menu = frame.menuWidget();
    if (!menu || !menu->isVisible())
        return over;
    const QRect bar(menu->mapToGlobal(QPoint(0, 0)), menu->size());
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &frame || !window->isVisible() || qobject_cast<QMenu*>(window)
            || window->windowType() == Qt::ToolTip)
            continue;
        if (window->frameGeometry().intersects(bar))
            over << QStringLiteral("\"%1\" (%2)").arg(window->windowTitle(), QString::fromLatin1(window->metaObject()->className()));
    }
    return over;
}

// What is wrong with the axes of a graph: labels beside an axis without data, none beside
// an axis with data, labels outside the data's range, or segment labels the graph cuts.
QStringList AxisFaults(C2DLineGraph* graph)
{
    QStringList faults;
    for (int axis = 0; axis < 2; ++axis) {
        double low = 0, high = 0;
        bool any = false;
        for (const C2DLineGraph::Series& series : graph->SeriesList()) {
            if (series.axis != axis)
                continue;
            for (const auto& value : series.values) {
                low = any ? qMin(low, value.value) : value.value;
                high = any ? qMax(high, value.value) : value.value;
                any = true;
            }
        }
        const QStringList labels = graph->ValueLabels(axis == 1);
        const QString side = axis ? QStringLiteral("right") : QStringLiteral("left");
        if (!any && !labels.isEmpty())
            faults << side + QStringLiteral(" axis without data labelled ") + labels.join(u' ');
        if (any && high > 0 && labels.isEmpty())
            faults << side + QStringLiteral(" axis without labels");
        for (const QString& label : labels)
            if (label.toDouble() < low - 0.005 || label.toDouble() > high + 0.005)
                faults << QStringLiteral("%1 label %2 outside %3 to %4").arg(side, label).arg(low).arg(high);
    }
    // The segment labels stand below the horizontal axis, a hundredth of the height lower;
    // the graph's bottom edge must not cut them.
    if (graph->Segments().size() >= 2) {
        const int top = graph->GetGeometry().bottom + int(0.01 * graph->Height());
        const int needed = QFontMetrics(graph->m_ZoomSegmentFont.GetFont()).height();
        if (top + needed > graph->Height())
            faults << QStringLiteral("segment labels cut: %1 pixels below the axis for labels %2 high")
                          .arg(graph->Height() - top)
                          .arg(needed);
    }
    return faults;
}

// The first picture of each screen frame the terminal paints: whether the body of the
// frame's form was shown in it, at its size, or the frame was painted without it.
class FirstPictures : public QObject {
public:
    FirstPictures() { qApp->installEventFilter(this); }
    ~FirstPictures() override { qApp->removeEventFilter(this); }
    // For the frame: empty when its first picture held its body, else what was missing;
    // "not painted" while it was never painted.
    QString Of(CShellChildFrame* frame) const { return m_seen.value(frame, QStringLiteral("not painted")); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* frame = watched->isWidgetType() ? dynamic_cast<CShellChildFrame*>(watched) : nullptr;
        if (!frame || m_seen.contains(frame))
            return false;
        QWidget* body = BodyOf(frame);
        const QSize size = frame->GetActiveForm() ? FormSize(ScreenNumberOf(frame)) : QSize();
        if (!body)
            m_seen.insert(frame, QStringLiteral("no body"));
        else if (!body->isVisibleTo(frame))
            m_seen.insert(frame, QStringLiteral("its body hidden"));
        else if (size.isValid() && (body->width() < size.width() || body->height() < size.height()))
            m_seen.insert(frame, QStringLiteral("its body %1 x %2 of %3 x %4")
                                     .arg(body->width())
                                     .arg(body->height())
                                     .arg(size.width())
                                     .arg(size.height()));
        else
            m_seen.insert(frame, QString());
        return false;
    }

private:
    static QString ScreenNumberOf(CShellChildFrame* frame)
    {
        static const QRegularExpression number(QStringLiteral("^\\[(\\d+)\\]"));
        return number.match(frame->windowTitle()).captured(1);
    }
    QHash<QObject*, QString> m_seen;
};

TEST_F(SampleScreens, TheTableHoldsEveryEntryOfTheSampleMenu)
{
    // The screens of the terminal's menu, folder by folder, as the menu bar offers them.
    QStringList entries;
    for (IMenuItemData* folder : g_pApplication->GetMenu()->GetRoots())
        for (IMenuItemData* entry : folder->GetChildren())
            if (entry->GetKind() == IMenuItemData::KindScreen && entry->GetDisplayFlag())
                entries << QStringLiteral("%1 [%2] %3").arg(folder->GetTitle(), entry->GetScreenNo(), entry->GetTitle());
    QStringList rows;
    for (const SampleScreenRow& row : kRows)
        rows << QStringLiteral("%1 [%2] %3").arg(QLatin1String(row.menu), QLatin1String(row.number), QLatin1String(row.name));
    EXPECT_EQ(rows, entries);
}

TEST_P(SampleScreens, OpensAsTheActiveFrameAndShowsItsAnswers)
{
    const SampleScreenRow& row = GetParam();
    const QString number = QString::fromLatin1(row.number);
    // Another screen is open already, as when a trader opens one more.
    const bool first = number == u"0102";
    ASSERT_TRUE(Open(QStringLiteral("Market"), first ? QStringLiteral("0101") : QStringLiteral("0102"),
                     first ? QStringLiteral("Quote") : QStringLiteral("Code Lookup")));
    const QList<QWidget*> windowsBefore = QApplication::topLevelWidgets();
    const FirstPictures pictures;
    CShellChildFrame* screen = Open(QString::fromLatin1(row.menu), number, QString::fromLatin1(row.name));
    ASSERT_TRUE(screen);

    // The double's first answers are on the screen.
    EXPECT_TRUE(WaitUntil([&] { return Unanswered(screen, row).isEmpty(); }, 20000))
        << "not shown: " << Unanswered(screen, row).join(QStringLiteral(", ")).toStdString() << "\nshown: "
        << VisibleTexts(screen).join(QStringLiteral(" | ")).toStdString();

    // The screen is the active frame, in front of the other, with a body of its size.
    QMdiArea* area = terminal.frame->GetMDIClient();
    EXPECT_EQ(area->activeSubWindow(), screen) << "the active frame is "
                                               << (area->activeSubWindow() ? area->activeSubWindow()->windowTitle().toStdString() : "none");
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), screen) << "the screen is not in front";
    EXPECT_FALSE(screen->isMinimized());
    // Its caption shows the terminal's icon (without one the toolkit draws its own).
    EXPECT_FALSE(screen->windowIcon().isNull()) << "the frame has no icon";
    // It lies inside the area of the screens, as far as its size lets it.
    const QRect client = area->viewport()->rect();
    EXPECT_GE(screen->x(), 0);
    EXPECT_GE(screen->y(), 0);
    if (screen->width() <= client.width()) {
        EXPECT_LE(screen->geometry().right(), client.right()) << "the frame runs past the area's right edge";
    }
    if (screen->height() <= client.height()) {
        EXPECT_LE(screen->geometry().bottom(), client.bottom()) << "the frame runs past the area's bottom";
    }
    const QSize body = row.body.isValid() ? row.body : FormSize(number);
    ASSERT_TRUE(body.isValid());
    QWidget* shown = BodyOf(screen);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_GE(shown->width(), body.width()) << "frame " << screen->width() << " x " << screen->height();
    EXPECT_GE(shown->height(), body.height()) << "frame " << screen->width() << " x " << screen->height();
    EXPECT_GE(screen->widget()->height(), body.height());
    // Its first picture already held that body: no empty frame shows first.
    EXPECT_TRUE(WaitUntil([&] { return pictures.Of(screen) != u"not painted"; }))
        << "the frame was never painted";
    EXPECT_TRUE(pictures.Of(screen).isEmpty()) << "its first picture showed " << pictures.Of(screen).toStdString();

    // Once the answers are in, no status line still waits for one.
    const auto loading = [&] {
        QStringList waiting;
        for (const QString& text : VisibleTexts(screen))
            if (text.endsWith(QLatin1String("Loading...")))
                waiting << text;
        return waiting;
    };
    EXPECT_TRUE(WaitUntil([&] { return loading().isEmpty(); }, 10000)) << loading().join(u'|').toStdString();

    // The main window's status bar reads as a sentence, not as a request code and a colon.
    const QString statusText = terminal.frame->statusBar()->currentMessage();
    EXPECT_FALSE(statusText.trimmed().endsWith(u':')) << statusText.toStdString();

    // Nothing of the terminal covers its menu bar.
    EXPECT_TRUE(WindowsOverTheMenuBar(*terminal.frame).isEmpty())
        << WindowsOverTheMenuBar(*terminal.frame).join(QStringLiteral(", ")).toStdString();

    // No control is drawn in the black of a colour the theme lacks, no bar cuts its
    // buttons, no slip its page, every label's text is drawn and every edit shows its
    // whole text.
    EXPECT_TRUE(BlackControls(screen).isEmpty()) << BlackControls(screen).join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(ButtonsPastTheirBar(screen).isEmpty())
        << ButtonsPastTheirBar(screen).join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(CutSlips(screen).isEmpty()) << CutSlips(screen).join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(UndrawnTexts(screen).isEmpty()) << UndrawnTexts(screen).join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(CutEdits(screen).isEmpty()) << CutEdits(screen).join(QStringLiteral(", ")).toStdString();

    // No text is a resource key that was left untranslated.
    const QStringList texts = VisibleTexts(screen);
    EXPECT_TRUE(ResourceKeysIn(texts).isEmpty()) << ResourceKeysIn(texts).join(QStringLiteral(", ")).toStdString();

    // Grids and boards draw their texts readably and in more than one colour.
    for (CUGCtrl* grid : WindowsOf<CUGCtrl>(screen)) {
        if (!grid->isVisibleTo(screen) || grid->size().isEmpty())
            continue;
        EXPECT_TRUE(GridFaults(grid).isEmpty()) << "grid " << grid->x() << "," << grid->y() << ": "
                                                << GridFaults(grid).join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(ClippedCells(grid).isEmpty()) << "grid " << grid->x() << "," << grid->y() << " clips "
                                                  << ClippedCells(grid).join(QStringLiteral("; ")).toStdString();
    }

    // The ladders and boards, which draw their cells themselves, as their own model and
    // picture say.
    for (CHOGridBase* ladder : LadderGridsIn(screen)) {
        const QStringList faults = LadderFaults(ShownLadderCells(*ladder), ladder->grab().toImage());
        EXPECT_TRUE(faults.isEmpty()) << "grid window " << ladder->x() << "," << ladder->y() << ": "
                                      << faults.join(QStringLiteral("; ")).toStdString();
    }

    // The charts: what their panes draw, read through their drawing.
    for (CBasicBlock* pane : ChartPanesIn(screen)) {
        const QStringList faults = ChartFaults(ReadChartDrawing(*pane));
        EXPECT_TRUE(faults.isEmpty()) << "chart: " << faults.join(QStringLiteral("; ")).toStdString();
    }

    // The ladders' own scroll bars show their arrows, channel and thumb (a bar without its
    // theme pictures is one flat face).
    for (CXeScrollBar* bar : WindowsOf<CXeScrollBar>(screen)) {
        if (!bar->isVisibleTo(screen) || bar->width() < 4 || bar->height() < 4)
            continue;
        const QImage face = bar->grab().toImage();
        EXPECT_LT(LargestColourShare(face, face.rect()), 0.95)
            << "a scroll bar of " << bar->width() << " x " << bar->height() << " at " << bar->x() << "," << bar->y()
            << " shows no picture";
    }

    // The value axes of graphs are labelled within the data they show.
    for (CGraphObject* graph : WindowsOf<CGraphObject>(screen)) {
        if (!graph->isVisibleTo(screen) || !graph->Engine())
            continue;
        EXPECT_TRUE(AxisFaults(graph->Engine()).isEmpty())
            << AxisFaults(graph->Engine()).join(QStringLiteral("; ")).toStdString();
    }

    // Closed, the screen takes the windows it opened that nobody owns (the terminal's own
    // notices belong to the main window).
    const QPointer<CShellChildFrame> closing(screen);
    screen->close();
    ASSERT_TRUE(WaitUntil([&] { return closing.isNull() || !closing->isVisible(); }));
    const auto orphans = [&] {
        QStringList left;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !window->parentWidget() && !windowsBefore.contains(window)
                && !qobject_cast<QMenu*>(window) && window->windowType() != Qt::ToolTip)
                left << QStringLiteral("\"%1\" (%2)").arg(window->windowTitle(), QString::fromLatin1(window->metaObject()->className()));
        return left;
    };
    EXPECT_TRUE(WaitUntil([&] { return orphans().isEmpty(); }, 5000)) << orphans().join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(, SampleScreens, ::testing::ValuesIn(kRows), RowName());

TEST_F(SampleScreens, TheScreenBarListsThePagesPastItsWidthBehindItsPageButton)
{
    const QList<CDBarScreen*> docks = WindowsOf<CDBarScreen>(terminal.frame.get());
    CBarScreen* bar = docks.isEmpty() ? nullptr : docks.first()->GetBarScreen();
    ASSERT_TRUE(bar);
    // More screens than the bar has room for.
    const char* numbers[][2] = {{"0101", "Quote"}, {"0102", "Code Lookup"}, {"1510", "Price Watch"},
                                {"1530", "Watch List"}, {"1550", "Mini Chart"}, {"1560", "Futures Board"},
                                {"1570", "Options Board"}, {"0201", "Order Entry"}};
    for (const auto& entry : numbers) {
        const QString number = QString::fromLatin1(entry[0]);
        ASSERT_TRUE(Open(number.startsWith(u"02") ? QStringLiteral("Orders") : QStringLiteral("Market"), number,
                         QString::fromLatin1(entry[1])));
    }
    ASSERT_LT(bar->GetCountVisiblePage(), bar->GetCurPageCount()) << "the pages fit: the frame is too wide";

    // The Page button is there and shows its picture, not an empty face.
    CNButton* page = bar->GetPageButton();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isVisible());
    // Inside its border a button without its picture is one flat colour.
    const QImage face = page->grab().toImage();
    EXPECT_LT(LargestColourShare(face, face.rect().adjusted(4, 4, -4, -4)), 0.9) << "the Page button shows no picture";

    // Its list names the screens the bar has no room for; choosing one brings it forward.
    const int hidden = bar->GetCurPageCount() - bar->GetCountVisiblePage();
    QStringList offered;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        chooser.stop();
        for (QAction* action : popup->actions())
            offered << action->text();
        if (!popup->actions().isEmpty())
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(popup->actions().first()).center());
    });
    chooser.start(50);
    QTest::mouseClick(page, Qt::LeftButton, {}, page->rect().center());
    ASSERT_TRUE(WaitUntil([&] { return !offered.isEmpty(); })) << "the Page button opened no list";
    EXPECT_EQ(offered.size(), hidden);
    const QString chosen = offered.value(0);
    EXPECT_EQ(chosen, bar->GetPageByIndex(bar->GetCountVisiblePage())->GetCaption());
    EXPECT_TRUE(WaitUntil([&] {
        QMdiSubWindow* active = terminal.frame->GetMDIClient()->activeSubWindow();
        return active && active->windowTitle().startsWith(chosen.left(6));
    })) << "the chosen screen did not come forward";
}

TEST_F(SampleScreens, TheFramesBarButtonsShowTheirPicturesOrNames)
{
    // The buttons of the top menu bar, the screen bar and the code history bar: a button
    // whose theme picture is missing and whose name does not fit is one flat face.
    QStringList blank;
    int shown = 0;
    for (CNButton* button : WindowsOf<CNButton>(terminal.frame.get())) {
        if (!button->isVisibleTo(terminal.frame.get()) || button->width() < 8 || button->height() < 8)
            continue;
        ++shown;
        const QImage face = button->grab().toImage();
        if (LargestColourShare(face, face.rect().adjusted(3, 3, -3, -3)) >= 0.99)
            blank << QStringLiteral("\"%1\" (%2 x %3)").arg(button->accessibleName()).arg(button->width()).arg(button->height());
    }
    EXPECT_GE(shown, 4);
    EXPECT_TRUE(blank.isEmpty()) << "blank: " << blank.join(QStringLiteral(", ")).toStdString();
}

// The items of a ticker's content that run into the next one: the last pixels of each
// item's place, which the gap between items keeps blank, hold text.
QStringList ItemsRunTogether(const CTickerBase& ticker, int itemWidth)
{
    QStringList together;
    const QImage& content = ticker.m_bmpContent;
    if (content.isNull() || itemWidth <= 8)
        return {QStringLiteral("no content")};
    const QRgb back = content.pixel(0, 0);
    for (int right = itemWidth; right <= content.width(); right += itemWidth)
        if (ColourShare(content, QRect(right - 8, 0, 8, content.height()), back) < 1.0)
            together << QStringLiteral("the item ending at %1 of %2").arg(right).arg(content.width());
    return together;
}

TEST_F(SampleScreens, TheTickersItemsStandApart)
{
    auto* bar = terminal.frame->findChild<CTickerBar*>(QStringLiteral("TckerBar"));
    ASSERT_TRUE(bar);
    // The bar is rebuilt once the interest groups arrive: the tickers are looked up afresh.
    const auto ticker = [&](int kind) -> CTickerBase* {
        for (const auto& line : bar->DataCell().GetLines())
            for (CTickerBase* each : line)
                if (each->GetKind() == kind)
                    return each;
        return nullptr;
    };
    const auto index = [&] { return dynamic_cast<CIndexTicker*>(ticker(CTickerBase::KindIndex)); };
    const auto watch = [&] { return dynamic_cast<CWatchListTicker*>(ticker(CTickerBase::KindWatch)); };
    // Drawn with the double's answers: every item holds text.
    const auto drawn = [&](CTickerBase* each, int itemWidth) {
        if (!each || each->m_bmpContent.isNull() || itemWidth <= 0)
            return false;
        const QImage& content = each->m_bmpContent;
        for (int left = 0; left + itemWidth <= content.width(); left += itemWidth)
            if (ColourShare(content, QRect(left, 0, itemWidth, content.height()), content.pixel(0, 0)) >= 1.0)
                return false;
        return true;
    };
    ASSERT_TRUE(WaitUntil([&] { return index() && drawn(index(), index()->m_nItemWidth); }, 20000))
        << "the index ticker shows no indices";
    // With the double's pushed index records, whose volumes are longer than the answer's
    // (1,250.75 in the answer, 1,250.50 and on in the records), drawn.
    const auto pushed = [&] {
        IDataSource* source = index() ? CTickerBase::DataSourceOf(index()->m_pSource1) : nullptr;
        IField* last = source ? source->GetField(QStringLiteral("dsquorix1.Occurs_list.last")) : nullptr;
        return last && last->GetCount() > 0 && qAbs(last->GetAtFloat(0) - 1250.75) > 1e-3 && !index()->IsDirty();
    };
    ASSERT_TRUE(WaitUntil(pushed, 20000)) << "no index record arrived";
    ASSERT_TRUE(WaitUntil([&] { return watch() && drawn(watch(), watch()->m_nItemWidth); }, 20000))
        << "the watch-list ticker shows no codes";
    EXPECT_TRUE(ItemsRunTogether(*index(), index()->m_nItemWidth).isEmpty())
        << "index: " << ItemsRunTogether(*index(), index()->m_nItemWidth).join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(ItemsRunTogether(*watch(), watch()->m_nItemWidth).isEmpty())
        << "watch list: " << ItemsRunTogether(*watch(), watch()->m_nItemWidth).join(QStringLiteral(", ")).toStdString();
}

TEST_F(SampleScreens, TheScreenshotRunSavesAPictureOfEveryScreenOfTheMenu)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pictures = folder.filePath(QStringLiteral("shots"));
    EXPECT_EQ(CScreenShots::FolderFrom({"ScreenShell", "-main", "-real", "-screenshots", pictures, "50"}), pictures);
    EXPECT_EQ(CScreenShots::WaitFrom({"ScreenShell", "-main", "-real", "-screenshots", pictures, "50"}), 50);
    EXPECT_TRUE(CScreenShots::FolderFrom({"ScreenShell", "-main", "-real"}).isEmpty());
    const QStringList screens = CScreenShots::MenuScreens();
    ASSERT_EQ(screens.size(), qsizetype(std::size(kRows)));
    EXPECT_EQ(screens.first(), QStringLiteral("0101"));

    CScreenShots run(terminal.frame.get(), pictures, 50);
    int saved = -1;
    run.SetFinished([&](int done, int) { saved = done; });
    run.Start();
    ASSERT_TRUE(WaitUntil([&] { return saved >= 0; }, 50000)) << "the run did not end";
    EXPECT_EQ(saved, screens.size());
    for (const QString& number : screens) {
        const QImage picture(QDir(pictures).filePath(number + QStringLiteral(".png")));
        EXPECT_FALSE(picture.isNull()) << number.toStdString();
        EXPECT_LT(LargestColourShare(picture, picture.rect()), 0.95) << number.toStdString();
    }
    EXPECT_TRUE(Screens(*terminal.frame).isEmpty()) << "the run closes each screen after its picture";
}

} // namespace
