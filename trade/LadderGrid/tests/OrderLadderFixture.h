#pragma once

// A ladder for order-entry tests: a grid manager of the common column set in a real grid
// window, driven by real mouse events, with the recording ladder control and scripted form.

#include "LadderControlFake.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellOrder.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/ParseMulti.h"
#include "LadderGrid/ParseProperty.h"
#include "LadderGrid/SetOrder.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The ladder: prices 900 to 1100 in steps of 10, the current price 1000, the common
// columns (buy 4 6 10 16 | 19 | 15 9 5 3 sell) and panels 0, 2 and 4.
class OrderLadder {
public:
    template <class GridMan = CGridManBase>
    void Build(int oneClick = 1)
    {
        grid = std::make_unique<GridMan>(&ladder, new CInShowerMan, new CInHogaMan);
        grid->SetDepth(5, 19, 19);
        grid->AddPanel(0, CGridPanelBase::Class(), 42);
        grid->AddPanel(2, CGridPanelBase::Class(), 221);
        grid->AddPanel(4, CGridPanelBase::Class(), 42);
        for (const auto& [kind, weight] : std::vector<std::pair<int, int>>{
                 {4, 50}, {6, 50}, {10, 50}, {16, 50}, {19, 96}, {15, 50}, {9, 50}, {5, 50}, {3, 50}})
            grid->AddColumn(kind, weight);
        ladder.bag.SetValue(QStringLiteral("_ONECLICK_"), QString::number(oneClick));
        // Every order column shown: the count and stop columns are hidden by default.
        ladder.bag.SetValue(QStringLiteral("_SHOWCOL_GEON_"), QStringLiteral("1"));
        ladder.bag.SetValue(QStringLiteral("_SHOWCOL_STOP_"), QStringLiteral("1"));
        grid->InitGrid(0);
        grid->DistributeColumnWidths();
        grid->ApplyGridColors();
        grid->ApplyColors(5, 0);
        grid->LoadBitmaps();
        grid->ApplyProperties(&ladder.bag);
        grid->SetOption(21, oneClick);
        grid->AddTickBand(QStringLiteral("0"), QStringLiteral("1000000"), QStringLiteral("10"));
        SItemInfo* item = grid->GetItemInfo();
        item->m_strCode = QStringLiteral("VNM");
        item->m_strMarketType = QStringLiteral("2");
        item->m_strStockType = QStringLiteral("ST");
        item->m_dLowerLimit = 900;
        item->m_dUpperLimit = 1100;
        item->m_dCurPrice = 1000;
        item->m_dRefPrice = 1000;
        grid->BuildPriceRows(item);
        // The base layout leaves its price rows plain: the order columns take order cells
        // as a layout gives them.
        if (CGridPanelBase* prices = grid->GetPanel(2))
            for (const int kind : {3, 4, 5, 6})
                prices->ReplaceColumnCells(grid->GetColIndex(kind), 0, prices->GetRowCount() - 1,
                                           CDNCell_Order::Class());
        grid->CenterOnPrice(6);
        // Building reports its settings and prices; the tests look at what follows.
        ladder.form.events.clear();
        ladder.GetControlWidget()->show();
        exposed = QTest::qWaitForWindowExposed(ladder.GetControlWidget());
    }

    void AddAccount(const QString& account, const QString& name, const QString& password)
    {
        CAccountInfo* accounts = grid->GetAccountInfo();
        accounts->AddAccount(account);
        accounts->SetName(account, name);
        accounts->SetPassword(account, password);
    }

    QWidget* Window() const { return grid->GetGrid(); }
    int RowOf(double price) const { return grid->GetMapHogaRow()->RowOfPrice(price); }
    CDNCell_Base* Cell(int panel, int row, int kind) const { return grid->GetCellAt(panel, row, grid->GetColIndex(kind)); }
    // The centre of a cell in the grid window.
    QPoint Centre(int panel, int row, int kind) const
    {
        const CDNCell_Base* cell = Cell(panel, row, kind);
        if (!cell)
            return QPoint(-1, -1);
        const CRect rect = grid->GetPanel(panel)->PanelToWindow(cell->GetRect());
        return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    QPoint PriceCell(double price, int kind) const { return Centre(2, RowOf(price), kind); }

    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Window(), button, Qt::NoModifier, at);
        QTest::mouseRelease(Window(), button, Qt::NoModifier, at);
    }
    // A double-click as the window system delivers it: press, release, double-click, release.
    void DoubleClick(QPoint at)
    {
        Click(at);
        // QTest's double-click on a widget is the double-click event alone.
        QTest::mouseDClick(Window(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // A drag through the given points, released at the last one.
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) { DragVia(from, {to}, button); }
    void DragVia(QPoint from, const std::vector<QPoint>& path, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Window(), button, Qt::NoModifier, from);
        for (const QPoint& to : path) {
            QMouseEvent move(QEvent::MouseMove, QPointF(to), Window()->mapToGlobal(QPointF(to)), Qt::NoButton,
                             button, Qt::NoModifier);
            QApplication::sendEvent(Window(), &move);
        }
        QTest::mouseRelease(Window(), button, Qt::NoModifier, path.back());
    }

    // An own-order notice as the control delivers it.
    std::unique_ptr<CSet_Order> Notice(const QString& number, int side, const QString& price, int quantity) const
    {
        auto notice = std::make_unique<CSet_Order>(grid->GetMarketMode(), 0);
        notice->m_strCode = QStringLiteral("VNM");
        notice->m_strOrderNo = number;
        notice->m_strAccount = QStringLiteral("111122223301");
        notice->m_nSide = side;
        notice->m_strPrice = price;
        notice->m_nPriceType = 1;
        notice->m_nQty = quantity;
        notice->m_nUnmatchQty = quantity;
        return notice;
    }

    // The records of a confirmation text, one braced record per line.
    static std::vector<QJsonObject> Records(const QString& text)
    {
        std::vector<QJsonObject> records;
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            records.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
        return records;
    }

    RecordingLadder ladder{540, 320};
    std::unique_ptr<CGridManBase> grid;
    bool exposed = false;
};
