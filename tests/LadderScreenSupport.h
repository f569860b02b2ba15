#pragma once

// Screen 0206, the sample's quote ladder, as a trader works it: opened from the menu, its
// cells found by price and kind, clicked and dragged with the mouse, the double's order
// lines and the ladder's markers read back.
#include "SampleRunSupport.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/MapHogaRow.h"
#include "LadderGrid/ShowerBase.h"
#include "LadderOrder/HogaOrderWrapper.h"
#include "LadderOrder/LadderOrderBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"
#include "platform/MessageBox.h"

#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// The ladder's buy-order column.
constexpr int kBuyOrderKind = 6;

// Screen 0206 on the sample terminal (its own, or one a test runs already), with the
// message boxes the script raises answered by the test.
class LadderScreen {
public:
    explicit LadderScreen(SampleTerminal* running = nullptr)
        : m_ownTerminal(running ? nullptr : std::make_unique<SampleTerminal>())
        , terminal(running ? *running : *m_ownTerminal)
    {
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return answer;
        });
    }
    ~LadderScreen() { SetMessageBoxHook(m_previousHook); }

    // Opens the screen and waits until the ladder shows VIC's book.
    bool Open() { return terminal.Start() && OpenScreen(); }
    // Opens screen 0206 from the menu of the running terminal.
    bool OpenScreen()
    {
        CShellChildFrame* screen =
            terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0206"), QStringLiteral("Quote Ladder"));
        if (!screen) {
            ADD_FAILURE() << "the ladder screen did not open";
            return false;
        }
        frame = screen;
        form = screen->GetActiveForm();
        const bool shown = WaitUntil(
            [&] {
                wrapper = form ? dynamic_cast<CHogaOrderWrapper*>(form->FindControl(QStringLiteral("ladder"))) : nullptr;
                CGridManBase* grid = Grid();
                return grid && grid->GetItemInfo()->m_strCode == QStringLiteral("VIC")
                    && grid->GetItemInfo()->m_dSellPrice[0] > 0 && grid->GetItemInfo()->m_dBuyPrice[0] > 0;
            },
            15000);
        // The screen takes input once its requests are answered: the open-order list last.
        if (shown && !WaitUntil([&] { return ServerText().contains(QStringLiteral("ORDERS request tr=602041")); }, 15000))
            ADD_FAILURE() << "the open-order list was not asked for";
        QTest::qWait(500);
        if (!shown) {
            const SItemInfo* item = Grid() ? Grid()->GetItemInfo() : nullptr;
            ADD_FAILURE() << "the ladder shows no book for VIC: " << (wrapper ? "wrapper " : "no wrapper ")
                          << (Grid() ? "grid " : "no grid ") << (item ? item->m_strCode.toStdString() : "")
                          << ' ' << (item ? item->m_dSellPrice[0] : 0.0) << "\n"
                          << ServerText().toStdString();
        }
        return shown;
    }

    CGridManBase* Grid() const
    {
        CLadderOrderBase* ladder = wrapper ? wrapper->GetLadder() : nullptr;
        return ladder ? ladder->GetGridMan() : nullptr;
    }
    QString ServerText()
    {
        terminal.sample.TakeServerLines();
        return terminal.sample.serverLines.join(QLatin1Char('\n'));
    }
    // The double's order lines since the last call.
    QStringList NewOrderLines()
    {
        terminal.sample.TakeServerLines();
        QStringList lines;
        const QStringList all = terminal.sample.serverLines;
        for (qsizetype i = m_seenLines; i < all.size(); ++i) {
            if (all[i].startsWith(QStringLiteral("ORDER ")))
                lines << all[i];
        }
        m_seenLines = all.size();
        return lines;
    }
    QString CellText(double price, int kind) const
    {
        CGridManBase* grid = Grid();
        const int row = grid->GetMapHogaRow()->RowOfPrice(price);
        const CDNCell_Base* cell = grid->GetCellAt(2, row, grid->GetColIndex(kind));
        return cell ? cell->GetRawText() : QStringLiteral("<no cell>");
    }
    // The centre of the price row's cell of the kind, in the grid window.
    QPoint CellCentre(double price, int kind) const
    {
        CGridManBase* grid = Grid();
        const CDNCell_Base* cell =
            grid->GetCellAt(2, grid->GetMapHogaRow()->RowOfPrice(price), grid->GetColIndex(kind));
        if (!cell)
            return QPoint(-1, -1);
        const CRect rect = grid->GetPanel(2)->PanelToWindow(cell->GetRect());
        return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    QWidget* GridWindow() const { return Grid()->GetGrid(); }
    // Mouse events straight to the grid window: the terminal's other windows (order
    // pop-ups, the frame's bars) never take them on the way.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), GridWindow()->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(GridWindow(), &event);
    }
    // A double-click as the window system delivers it: press, release, double-click, release.
    // The user clicks once the screen takes input again (it is blocked while it waits for an
    // answer it asked for).
    void DoubleClick(QPoint at)
    {
        EXPECT_TRUE(WaitUntil([&] { return GridWindow()->isEnabled(); }, 15000)) << "the ladder stays disabled";
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    void Drag(QPoint from, QPoint to)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    QString Status() const { return TextOf(form->FindControl(QStringLiteral("status"))); }
    // The order number of an accepted order line ("... -> 0000123").
    static QString OrderNumberOf(const QString& line)
    {
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("-> (\\d+)$")).match(line);
        return match.hasMatch() ? match.captured(1) : QString();
    }
    // Waits until the ladder shows a marker for the order (or none, when gone).
    bool WaitForMarker(const QString& number, bool shown)
    {
        return WaitUntil(
            [&] { return (Grid()->GetShowerMan()->FindMarker(number, 1) != nullptr) == shown; }, 15000);
    }

private:
    // Made only without a running terminal: a terminal ends the application when it goes.
    std::unique_ptr<SampleTerminal> m_ownTerminal;

public:
    SampleTerminal& terminal;
    CShellChildFrame* frame = nullptr;
    IFormCtrl* form = nullptr;
    CHogaOrderWrapper* wrapper = nullptr;
    QStringList boxes;
    int answer = IDYES;

private:
    MessageBoxHook m_previousHook;
    qsizetype m_seenLines = 0;
};

} // namespace
