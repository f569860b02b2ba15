// A screen's caption commands in the running sample terminal, chosen from the screen's
// window menu as the user does: the grid size of a screen that repeats a form, and the
// design size that takes a zoomed screen back to its own size.
#include "SampleRunSupport.h"

#include "CommonKit/RealRect.h"
#include "FormControls/MbyNForm.h"

namespace {

// Opens the screen's window menu, then the submenu of that text (none: the menu itself),
// and clicks the entry; the texts of the window menu's visible entries.
QStringList ChooseFromWindowMenu(CShellChildFrame* screen, const QString& submenu, const QString& entry)
{
    QStringList offered;
    QMenu* menu = screen->systemMenu();
    if (!menu) {
        ADD_FAILURE() << "no window menu";
        return offered;
    }
    screen->showSystemMenu();
    if (!WaitUntil([&] { return QApplication::activePopupWidget() == menu; })) {
        ADD_FAILURE() << "the window menu does not show";
        return offered;
    }
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        offered << action->text();
        if (action->text() == (submenu.isEmpty() ? entry : submenu))
            chosen = action;
    }
    if (!chosen) {
        menu->close();
        return offered;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    if (submenu.isEmpty())
        return offered;
    QMenu* inner = chosen->menu();
    if (!inner || !WaitUntil([&] { return inner->isVisible(); })) {
        ADD_FAILURE() << "no submenu " << submenu.toStdString();
        menu->close();
        return offered;
    }
    for (QAction* action : inner->actions()) {
        if (action->text() == entry) {
            QTest::mouseClick(inner, Qt::LeftButton, {}, inner->actionGeometry(action).center());
            return offered;
        }
    }
    ADD_FAILURE() << "no entry " << entry.toStdString();
    menu->close();
    return offered;
}

TEST(SampleCaption, TheGridEntryRebuildsARepeatedScreenAndDesignSizeUndoesTheZoom)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());

    // Screen 0902 repeats the quote screen in 2 x 2 cells.
    CShellChildFrame* grid = terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0902"),
                                                   QStringLiteral("Quote Grid 2 x 2"));
    ASSERT_TRUE(grid);
    auto* cells = dynamic_cast<CMbyNForm*>(grid->GetActiveForm()->FindControl(QStringLiteral("mbyn1")));
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->CellManager()->m_list.CellCount(), 4);
    // The caption knows the screen repeats a form.
    EXPECT_TRUE(grid->GetActiveForm()->IsExistMbyN());
    const QStringList offered = ChooseFromWindowMenu(grid, QStringLiteral("Screen Grid"), QStringLiteral("3 x 2"));
    EXPECT_TRUE(offered.contains(QStringLiteral("Screen Grid"))) << offered.join(u'|').toStdString();
    QString rows;
    QString cols;
    ASSERT_TRUE(WaitUntil([&] { return cells->CellManager()->m_list.CellCount() == 6; }));
    cells->getRowCount(rows);
    cells->getColCount(cols);
    EXPECT_EQ(rows, u"3");
    EXPECT_EQ(cols, u"2");

    // A screen without repeated forms is offered no grid; zoomed to 120 %, Design Size
    // brings it back to 100 %.
    CShellChildFrame* quote = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0101"), QStringLiteral("Quote"));
    ASSERT_TRUE(quote);
    EXPECT_FALSE(ChooseFromWindowMenu(quote, QString(), QString()).contains(QStringLiteral("Screen Grid")));
    IFormCtrl* form = quote->GetActiveForm();
    const QSize designed = quote->size();
    ChooseFromWindowMenu(quote, QStringLiteral("Zoom"), QStringLiteral("120%"));
    ASSERT_TRUE(WaitUntil([&] { return std::abs(form->GetZoomRate().m_dX - 1.2) < 0.001; }));
    EXPECT_GT(quote->width(), designed.width());
    ChooseFromWindowMenu(quote, QString(), QStringLiteral("Design Size"));
    ASSERT_TRUE(WaitUntil([&] { return std::abs(form->GetZoomRate().m_dX - 1.0) < 0.001; }));
    EXPECT_EQ(quote->size(), designed);
}

} // namespace
