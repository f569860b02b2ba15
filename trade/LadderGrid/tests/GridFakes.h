#pragma once

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/GridWindowManager.h"
#include "LadderGrid/HOGridBase.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <ostream>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of QString; it makes failed comparisons print readable text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A grid manager that records what the grid window and its panels tell it. Columns are
// the kinds 3, 5, 19, 6, 8, 10 of widths 40, 50, 60, 30, 20, 20; rows are 20 pixels.
class RecordingGridManager : public IGridWindowManager {
public:
    // Kinds and widths are parallel lists: the width at a position belongs to the kind at that
    // position, so both must change together.
    QVector<int> kinds{3, 5, 19, 6, 8, 10};
    QVector<int> widths{40, 50, 60, 30, 20, 20};
    int rowHeight = 20;
    int blinkEnabled = 1;
    int blinkSuppressed = 0;
    COLORREF background = RGB(1, 2, 3);
    // Not owned. While it is null GetCell answers null, and TrackDrag then records its event but
    // draws no line.
    CHOGridBase* grid = nullptr;
    QStringList events;
    int overlays = 0;
    int previews = 0;

    static QString Address(const CCellXY* a)
    {
        return QStringLiteral("(%1,%2,%3)").arg(a->m_nRow).arg(a->m_nCol).arg(a->m_nPanel);
    }

    int GetColCount() const override { return int(kinds.size()); }
    // A column outside the list answers -1, the same value GetColIndex gives for an unknown kind.
    int GetColKindAt(int column) const override { return kinds.value(column, -1); }
    int GetColIndex(int kind) const override { return int(kinds.indexOf(kind)); }
    // Kind 19 is at position 2 and gives 60; an unknown kind gives position -1, for which value()
    // returns the default 0.
    int GetColWidth(int kind) const override { return widths.value(kinds.indexOf(kind), 0); }
    int GetRowHeight() const override { return rowHeight; }
    int GetScaledColWidth(int kind) const override { return GetColWidth(kind); }
    void RecalcPanels() override { events << QStringLiteral("RecalcPanels"); }
    void SetPanelHeight(int panel, int height) override
    {
        events << QStringLiteral("SetPanelHeight %1 %2").arg(panel).arg(height);
    }
    void OnPanelScrolled(int panel, int oldFirst, int newFirst, int oldLast, int newLast) override
    {
        events << QStringLiteral("Scrolled %1 %2>%3 %4>%5").arg(panel).arg(oldFirst).arg(newFirst).arg(oldLast).arg(newLast);
    }
    CDNCell_Base* GetCell(CCellXY* a) const override
    {
        return grid ? grid->CellAtRef(a->m_nRow, a->m_nCol, a->m_nPanel) : nullptr;
    }
    // Index 22 alone has a colour of its own, so a test can tell the background from the other
    // colours, which are 0.
    COLORREF GetColor(int index) const override { return index == 22 ? background : 0; }
    int IsBlinkEnabled() const override { return blinkEnabled; }
    int IsBlinkSuppressed() const override { return blinkSuppressed; }
    void TrackDrag(int button, CCellXY* pressed, int x, int y) override
    {
        events << QStringLiteral("TrackDrag %1 %2 %3,%4").arg(button).arg(Address(pressed)).arg(x).arg(y);
        // A drag shows a line from the pressed cell, as the ladder's drag does.
        if (CDNCell_Base* cell = GetCell(pressed))
            cell->SetLine(2, pressed->m_nRow + 1, pressed->m_nCol);
    }
    void TrackHover(int x, int y, int reset) override
    {
        events << QStringLiteral("TrackHover %1,%2 %3").arg(x).arg(y).arg(reset);
    }
    void ClearHover() override { events << QStringLiteral("ClearHover"); }
    int OnCellAction(int button, CCellXY* cell, int x, int y, int lineType, int release) override
    {
        events << QStringLiteral("OnCellAction %1 %2 %3,%4 %5 %6")
                      .arg(button).arg(Address(cell)).arg(x).arg(y).arg(lineType).arg(release);
        return 0;
    }
    void OnInputCellChanged(CDNCell_Base* cell) override
    {
        // The cell is dereferenced here, so it must not be null.
        events << QStringLiteral("OnInputCellChanged %1").arg(Address(&cell->GetAddress()));
    }
    void DrawOverlay(QPainter*) override { ++overlays; }
    void DrawOrderPreview(QPainter*) override { ++previews; }
    ICellGridManager* GetCellGridManager() const override { return nullptr; }

    // The recorded events that start with the prefix.
    QStringList Events(const QString& prefix) const
    {
        QStringList found;
        for (const QString& e : events)
            if (e.startsWith(prefix))
                found << e;
        return found;
    }
};

// A grid window of 300 x 400 with the recording manager: panel 0 (one row, y 0..20),
// panel 2 (60 rows from y 30, 100 pixels high, with its scroll bar) and panel 4 (one row,
// y 140..160), six columns of plain cells.
struct GridFixture {
    GridFixture()
    {
        // Set first, so that cell lookups made while the window and its panels are being built
        // already work.
        manager.grid = &grid;
        host.resize(300, 400);
        grid.Create(&host);
        grid.setGeometry(0, 0, 300, 400);
        host.show();
        Add(0, 1, CRect(0, 0, 233, 20), false);
        Add(2, 60, CRect(0, 30, 233, 130), true);
        Add(4, 1, CRect(0, 140, 233, 160), false);
        // Building the panels may record events; they are dropped so that a test sees only what it
        // causes itself.
        manager.events.clear();
    }

    CGridPanelBase* Add(int index, int rows, const CRect& rect, bool scrollBar)
    {
        // The panel must exist before GridPanel can return it, and it has its rectangle and scroll
        // bar before the cells are built. The 6 columns match the manager's list of kinds.
        grid.CreatePanel(index, CGridPanelBase::Class());
        CGridPanelBase* panel = grid.GridPanel(index);
        panel->SetRect(rect);
        if (scrollBar)
            panel->CreateScrollBar(1);
        panel->BuildGrid(CDNCell_Base::Class(), rows, 6);
        return panel;
    }

    CGridPanelBase* Panel(int index) const { return grid.GridPanel(index); }

    // The member order matters: the grid takes the manager's address and is destroyed first, while
    // manager and host still exist. A QWidget deletes its children, so a host destroyed before
    // this member could delete it a second time.
    RecordingGridManager manager;
    QWidget host;
    CHOGridBase grid{&manager};
};
