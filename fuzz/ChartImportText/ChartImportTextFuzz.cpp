// A user's table of any bytes, read as the chart area reads a table file (code page 949 up to
// the first 0 byte, the separator the header holds first): imported by a chart pane as its
// main series (text and line forms, basic and full imports), as a compared series and as an
// indicator, and read line by line as a chart from text. No series holds a row that no line
// gave it (an indicator without dates also its front padding), and a second pane reading the
// same bytes ends with the same rows; one of the ways an input. Seeds: the import tests' tables.
#include "FuzzSupport.h"

#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/ToolSettings.h"

#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

namespace {

const QString ROW_END = QStringLiteral("\r\n");

// Every row of every series of the pane, as bytes, to compare two panes.
QByteArray Rows(const CBasicBlock& pane)
{
    QByteArray out;
    const auto add = [&](const CPacketMemory* rows) {
        if (!rows)
            return;
        for (int i = 0; i < rows->GetPacketSize(); ++i) {
            const tagPacketCoreData row = rows->GetBasic(i);
            out.append(reinterpret_cast<const char*>(&row), sizeof row);
        }
        out.append('|');
    };
    add(pane.GetPacket(0));
    for (int b = 0; b < pane.GetBlockCount(); ++b)
        for (const CObjectIndex* object : pane.GetDrawBlock(b)->m_arrObject)
            for (int e = 0; e < object->GetObjElementCount(); ++e)
                add(object->GetObjElement(e)->GetElementPacket());
    return out;
}

// The drawing surface the panes are made on, one for the process: an import draws nothing,
// and a surface's pixels cost more to make than most imports.
CGlobalMemDC& ImportSurface()
{
    static CGlobalMemDC* surface = new CGlobalMemDC(nullptr, CRect(0, 0, 300, 200));
    return *surface;
}

struct ImportRun {
    CBasicBlock pane{nullptr, &ImportSurface()};
    int lines = 0;

    void Prepare(int importKind)
    {
        // The chart folders a chart window gives its pane: the pane looks for a series' logic
        // file there (none is found), not at the top of the disk.
        static const QTemporaryDir folders;
        pane.SetPathChtSys(folders.path());
        pane.SetPathChtUser(folders.path());
        pane.CreatePacketType(0, PST_OHLCV_EXTRA);
        pane.CreateDrawBlock(0, 0)->AddBasicChartObj(OBJECT_KIND_PRICE);
        pane.SetImportEventType(importKind);
    }

    void Run(const QString& text, int variant)
    {
        const QStringList rows = text.split(ROW_END);
        lines = int(rows.size());
        const QString separator = CBlockChain::ImportSeparator(rows.first(), QStringLiteral(","));
        Prepare(variant % 2);
        switch (variant) {
        case 0:
        case 1:
            pane.MakeUserDataChart(text, 1, int(text.count(ROW_END)), separator);
            break;
        case 2:
        case 3:
            pane.MakeUserDataChart(rows, 1, 0, separator);
            break;
        case 4:
        case 5: {
            pane.MakeUserDataChart(text, 1, int(text.count(ROW_END)), separator);
            pane.SetPacketFullSize(pane.GetPacket(0)->GetPacketSize());
            const QString name = QStringLiteral("UserData");
            const QString key = rows.first().section(separator, 0, 0);
            if (variant == 4)
                pane.MakeUserDataCompare(QString(), text, 1, int(text.count(ROW_END)), 0, name, key, separator,
                                         QStringLiteral("일시"), QStringLiteral("시간"));
            else
                pane.MakeUserDataIndica(QString(), rows, 1, int(rows.size()), 0, name, key,
                                        rows.size() % 2 ? separator : QString(), QStringLiteral("일시"),
                                        QStringLiteral("시간"));
            break;
        }
        default:
            // The chart from text: the first line as the frame, the others as bars.
            pane.SetImportEventType(1);
            pane.CreateChartFrame(rows.first(), separator);
            for (int r = 1; r < rows.size(); ++r)
                pane.CreateChartData(QString(), rows.at(r), separator, r % 2, 0, r % 3 == 0 ? 1 : -1, 1, 2, 3, 4, 5,
                                     6, 5, r == 1 ? 1 : 0);
            break;
        }
    }

    void Check() const
    {
        const int mainRows = pane.GetPacket(0)->GetPacketSize();
        FUZZ_CHECK(mainRows <= lines);
        // Compared series are rebuilt on the union of their dates and the main dates; an
        // indicator without dates is padded to the bars first.
        const int bound = mainRows + pane.GetPacketTotSize() + 2 * lines + 2;
        for (int b = 0; b < pane.GetBlockCount(); ++b)
            for (const CObjectIndex* object : pane.GetDrawBlock(b)->m_arrObject)
                for (int e = 0; e < object->GetObjElementCount(); ++e)
                    if (const CPacketMemory* rows = object->GetObjElement(e)->GetElementPacket())
                        FUZZ_CHECK(rows->GetPacketSize() <= bound);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A new block's base line tool takes its settings from one reading of the files for the
    // process: nothing here writes them, so each input reads what a reading of its own would
    // (the user's and the system's settings file looked for again by every block were a third
    // of an input's time).
    static const ANALToolSettingsReading* const settingsReading = new ANALToolSettingsReading;
    (void)settingsReading;
    const QString text = CBlockChain::DecodeImportText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // One of the seven ways an input, as the bytes' sum picks it.
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    for (int variant = int(sum % 7), once = 0; once < 1; ++once) {
        auto first = std::make_unique<ImportRun>();
        first->Run(text, variant);
        first->Check();
        auto second = std::make_unique<ImportRun>();
        second->Run(text, variant);
        FUZZ_CHECK(Rows(first->pane) == Rows(second->pane));
    }
    return 0;
}
