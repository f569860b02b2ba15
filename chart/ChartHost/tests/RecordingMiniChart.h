/*
 * Calls on the chart land in one static record, so a test reads what was handed over without
 * holding the chart itself. The scope guard empties that record, then installs a maker returning a
 * new RecordingMiniChart, and calls InstallChartOverlay when it goes. Since the record belongs to
 * no instance, it outlives the charts, and two charts made in one scope write into the same lists.
 */
#pragma once

// A data tool tip's mini chart that records the bars handed to it, installed for the
// length of a scope; the chart library's own maker comes back afterwards.

#include "ChartDialogs/MiniChart.h"
#include "ChartOverlay/ChartOverlay.h"

#include "ChartKernel/PacketMemory.h"

#include <QList>
#include <QWidget>

// The two bar lists may differ in length: prepended and inserted bars go into keys alone. Adding
// bars 1 and 2 and then prepending 0 gives keys {0, 1, 2} but just two extras.
struct MiniChartRecord {
    QList<double> keys;  // the bars' date-times in the chart's order
    QList<double> extras; // the extra values of the bars added at the end
    QList<int> completions; // the frame types of CompleteReceiveData
    int clears = 0;
    // A clear leaves this as it is, so an index set before the clear can still be read.
    int selection = -1; // SetCurrentToolTipIdx's last index
};

class RecordingMiniChart : public IMiniChart {
public:
    static MiniChartRecord& Record()
    {
        // A static local of an inline member function is one object for the whole program, shared
        // by the test sources that include this header.
        static MiniChartRecord record;
        return record;
    }
    // Deleting a child widget takes it off its parent's list, so the parent does not delete it
    // again. Before Create the pointer is null and nothing happens.
    ~RecordingMiniChart() override { delete m_window; }
    QWidget* GetWindow() const override { return m_window; }
    BOOL Create(DWORD, const QRect& rect, QWidget* parent, UINT) override
    {
        m_window = new QWidget(parent);
        m_window->setGeometry(rect);
        return TRUE;
    }
    int CreateBlockChain(int) override { return 1; }
    void InitToolTipWnd() override {}
    void InitChartGlobalProperty() override {}
    void SetPacketPeriodType(int) override {}
    void SetPacketFloatingPoint(int) override {}
    void SetPathChtSys(const QString&) override {}
    void SetPathChtUser(const QString&) override {}
    void SetChtTRNumber(const QString&) override {}
    void SetPrevCloseValue(double) override {}
    void SetExistOnlyClose(int) override {}
    void SetExistVolumeData(int) override {}
    void SetShowLastPrevLine(int) override {}
    void ClearAllPacketMemory() override
    {
        // Completions and selection survive a clear; a refill therefore adds to the completions of
        // the fill before it.
        ++Record().clears;
        Record().keys.clear();
        Record().extras.clear();
    }
    void AddBasicPacket(const tagPacketCoreData& bar) override
    {
        Record().keys.append(bar.dDateTime);
        Record().extras.append(bar.dExtra);
    }
    void AddBasicPacketReverse(const tagPacketCoreData& bar, int) override { Record().keys.prepend(bar.dDateTime); }
    // QList::insert needs an index from 0 to the number of keys recorded so far.
    void InsertBasicPacket(int index, const tagPacketCoreData& bar) override { Record().keys.insert(index, bar.dDateTime); }
    void UpdateBasicPacket(const tagPacketCoreData&) override {}
    void CompleteReceiveData(int chartFrameType) override { Record().completions.append(chartFrameType); }
    void RedrawChart() override {}
    void SetBaseCodeName(const QString&) override {}
    void SetChartGlobalProperty(const CProperty_BASE*) override {}
    void SetCurrentToolTipIdx(int index) override { Record().selection = index; }
    void SetSkinColor(COLORREF, COLORREF, COLORREF, COLORREF, COLORREF, COLORREF, COLORREF, COLORREF,
                      COLORREF) override
    {
    }
    void TranslateKeyMessage(int) override {}

private:
    QWidget* m_window = nullptr;
};

class ScopedRecordingMiniChart {
public:
    ScopedRecordingMiniChart()
    {
        RecordingMiniChart::Record() = {};
        SetMiniChartMaker([]() -> IMiniChart* { return new RecordingMiniChart; });
    }
    ~ScopedRecordingMiniChart() { InstallChartOverlay(); }
    // A copy would call InstallChartOverlay at its own end, while the first guard's scope is still
    // running.
    ScopedRecordingMiniChart(const ScopedRecordingMiniChart&) = delete;
    ScopedRecordingMiniChart& operator=(const ScopedRecordingMiniChart&) = delete;
    const MiniChartRecord& record() const { return RecordingMiniChart::Record(); }
};
