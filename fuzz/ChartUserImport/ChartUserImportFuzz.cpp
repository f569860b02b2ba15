// Any bytes as a user's table file, imported by a chart area through its file layer: read
// whole in code page 949, the separator from the header, with and without the import
// wizard (answered from the wizard's own analysis of the file's head), as the chart's
// prices, a rebuilt chart, an indicator and a compared series. A table is refused with the
// chart as it was when it holds no CR LF line, else the chart holds no more bars than the
// table's lines beside the bars it had (none when the table replaced them); a second chart
// area importing the same bytes ends with the same bars. One of the six ways an input; the
// areas of a way are kept for its next input: a refused table leaves them as made, any other
// is taken back (the bars as made again, checked; a rebuilt chart's first blocks made again),
// and an area the way back does not reach (another price kind) is made anew.
// Seeds: the sample charts' CSV files and code page 949 texts.
#include "FuzzPathFiles.h"

#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/ImportColumns.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/ToolSettings.h"

#include "platform/MessageBox.h"

#include <QApplication>

#include <memory>

namespace {

// In a folder of this process's own ("C:\\Temp" is every process's dump folder: two
// fuzzing or replaying processes of the target would write each other's input).
QString kUserImportFilePath()
{
    static const QTemporaryDir folder;
    return folder.path() + QStringLiteral("\\table.csv");
}

// The wizard as a user who takes what it found: the separator and the date and time
// columns of the header, the last other column as the value, the kind asked for.
struct UserImportWizard : IChartDialogFactory {
    int RunOrderDialog(const ChartOrderDialogRequest&) override { return 0; }
    int RunOrderPayoffDialog(const ChartOrderDialogRequest&) override { return 0; }
    void RunObjectDialog(const ChartObjectDialogRequest&) override {}
    int RunDataWizardDialog(const ChartDataWizardRequest& request, ChartDataWizardAnswer& answer) override
    {
        using namespace import_columns;
        answer.separator = FindDelimiter(request.lines[0]);
        for (const QString& name : ColumnNames(request.lines[0], answer.separator)) {
            const ColumnClass kind = ClassifyColumn(name);
            if (kind == DateColumn && answer.dateField.isEmpty())
                answer.dateField = name;
            else if (kind == TimeColumn && answer.timeField.isEmpty())
                answer.timeField = name;
            else if (kind == OtherColumn)
                answer.closeField = name;
        }
        answer.dataName = QStringLiteral("UserData");
        answer.importKind = kind;
        answer.newestFirst = kind % 2;
        return IDOK;
    }
    int kind = 0;
};

// The chart's bars and blocks, as bytes, to compare two charts.
QByteArray UserImportBars(CBasicBlock& pane)
{
    const CPacketMemory* rows = pane.GetPacket(ENPacketMemoryType(0));
    QByteArray out;
    out.reserve(16 + (rows ? rows->GetPacketSize() : 0) * qsizetype(sizeof(tagPacketCoreData)));
    out.append(QByteArray::number(pane.GetBlockCount())).append('|');
    if (rows)
        for (int i = 0; i < rows->GetPacketSize(); ++i) {
            const tagPacketCoreData row = rows->GetBasic(i);
            out.append(reinterpret_cast<const char*>(&row), sizeof row);
        }
    return out;
}

// The chart folders a chart window gives its area: the pane's settings files and a series'
// logic file are looked up there (none is found), not at the top of the disk. The folders
// hold an empty "MainProperty.inf", as an installation holds its file: every new area reads
// it (its defaults, as a missing one gives) instead of looking through the folder for a
// name of another case.
const QString& UserImportFolders()
{
    static const QTemporaryDir folders;
    static const QString path = [] {
        QFile settings(folders.path() + QStringLiteral("/MainProperty.inf"));
        FUZZ_CHECK(settings.open(QIODevice::WriteOnly));
        return folders.path();
    }();
    return path;
}

struct UserImportRun {
    // An import draws nothing: the area is small, since its surfaces cost more to make than
    // most imports.
    explicit UserImportRun(int variant) : chain(0, CRect(0, 0, 16, 12))
    {
        chain.SetPathChtSys(UserImportFolders());
        chain.SetPathChtUser(UserImportFolders());
        // The pane's stores as a chart window declares them.
        CBasicBlock& pane = *chain.GetBasicBlock();
        pane.CreatePacketAllList();
        pane.CreatePacketType(ENPacketMemoryType(0), PST_OHLCV_EXTRA);
        chain.InitBlockChain(nullptr);
        // A chart with bars of its own before the import.
        pane.SetDataImportSelect(0);
        pane.SetImportEventType(0);
        chain.MakeUserDataChart(QString(), QStringLiteral("일시\t종가\r\n20240102\t10\r\n20240103\t11\r\n"), 1);
        wizard.kind = variant % 4;
        pane.SetDataImportSelect(variant >= 2 ? 1 : 0);
        pane.SetImportEventType(variant >= 2 ? 2 : variant % 2 * 2);
        before = UserImportBars(pane);
        barsBefore = pane.GetPacket(ENPacketMemoryType(0))->GetPacketSize();
        mark = chain.MarkUserImport();
    }
    int Import(int variant) { return chain.MakeUserDataChart(kUserImportFilePath(), QString(), variant % 2 ? 2 : 0); }

    CBlockChain chain;
    UserImportWizard wizard;
    QByteArray before;
    int barsBefore = 0;
    CBlockChain::UserImportMark mark;
};

// The chart areas made for each way of importing and each of its two passes, kept while
// they stand as they were made (their set-up is most of an input's time).
std::unique_ptr<UserImportRun>& KeptUserImportRun(int variant, int pass)
{
    static std::unique_ptr<UserImportRun>* const runs = new std::unique_ptr<UserImportRun>[6 * 2];
    return runs[variant * 2 + pass];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication<QApplication>();
    SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The tools and the pane's marks take their settings from one reading of the files for
    // the process: nothing here writes them, so each input reads what a reading of its own
    // would (the files a missing one is looked for in were most of the readings' time).
    static const ANALToolSettingsReading* const settingsReading = new ANALToolSettingsReading;
    (void)settingsReading;
    static const FuzzInputFile* const table = new FuzzInputFile(kUserImportFilePath());
    table->Write(bytes);
    // The table's lines counted in its bytes up to the first 0 byte: code page 949 takes no
    // CR or LF into a two-byte letter, so the text the area reads has as many.
    const qsizetype end = bytes.indexOf('\0');
    const int lines = int(bytes.left(end < 0 ? bytes.size() : end).count("\r\n"));
    // One way of importing an input, as the bytes' sum picks it.
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    for (int variant = int(sum % 6), once = 0; once < 1; ++once) {
        QByteArray bars[2];
        for (int pass = 0; pass < 2; ++pass) {
            std::unique_ptr<UserImportRun>& run = KeptUserImportRun(variant, pass);
            if (!run)
                run = std::make_unique<UserImportRun>(variant);
            SetChartDialogFactory(&run->wizard);
            const int result = run->Import(variant);
            SetChartDialogFactory(nullptr);
            CBasicBlock& pane = *run->chain.GetBasicBlock();
            bars[pass] = UserImportBars(pane);
            if (lines == 0) {
                FUZZ_CHECK(result == 0);
                FUZZ_CHECK(bars[pass] == run->before);
            }
            // The wizard's kinds 0 and 1 replace the chart's bars; the others add to them.
            const bool replaced = variant >= 2 && variant % 4 < 2;
            const CPacketMemory* main = pane.GetPacket(ENPacketMemoryType(0));
            FUZZ_CHECK(main && (lines == 0 || main->GetPacketSize() <= lines + (replaced ? 0 : run->barsBefore)));
            // A table without a line end leaves the area as it was made (checked above): the
            // next input of this way takes it as it is. Any other is taken back to it, or made
            // again where the import went further than the way back reaches.
            if (lines != 0) {
                if (!run->chain.TakeBackUserImport(run->mark)) {
                    run.reset();
                } else {
                    FUZZ_CHECK(UserImportBars(pane) == run->before);
                }
            }
        }
        FUZZ_CHECK(bars[0] == bars[1]);
    }
    SetMessageBoxHook({});
    return 0;
}
