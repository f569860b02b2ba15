// The live sheet: the chart's series in a workbook file that real-time records keep
// current. The sheet is kept here row by row as the spreadsheet would hold it (a new bar
// inserts a row, a changed bar rewrites its row) and the file is written from it, at most
// once a second and beside the user-interface thread, which a write of the whole workbook
// would hold up.
#include "ChartPaint/BlockChain.h"

#include "area/SheetWorkbook.h"
#include "pane/PaneLog.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/OutsidePrograms.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/NamedLock.h"
#include "platform/Sound.h"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <future>
#include <memory>
#include <utility>

namespace {

constexpr int kExcelAdd = 0x892;
constexpr int kExcelUpdate = 0x893;
// The longest the user-interface thread waits for another chart's sheet write.
constexpr int kSheetLockWaitMs = 1000;
// The file is written at most once in this time.
constexpr int kSheetWritePaceMs = 1000;

const QString kDateKey = QStringLiteral("[일시]");
const QString kRatioKey = QStringLiteral("대비율");

CBlockChain::SheetOpener& OpenerHook()
{
    static CBlockChain::SheetOpener hook;
    return hook;
}

// The named lock of every live sheet of the user.
CNamedLock& SheetLock()
{
    static CNamedLock lock(QStringLiteral("RealExcel"));
    return lock;
}

} // namespace

struct CBlockChain::RealSheet {
    SheetTable table;
    QString file;
    QElapsedTimer lastWrite;
    // A write put off to the end of the pacing second.
    QTimer pending;
    // The paced writes run beside the user-interface thread, one at a time, each on a copy
    // of the rows: the write on its way (its error text, empty when written), and rows
    // changed meanwhile.
    std::future<QString> writing;
    bool changedMeanwhile = false;
    // Where the end of a write comes back to; it outlives the sheet until its own events are
    // through, as the end of a write may let the sheet go.
    QObject* notifier = new QObject;
    ~RealSheet()
    {
        if (writing.valid())
            writing.wait();
        notifier->deleteLater();
    }
};

namespace {

// Writes the workbook under the user's sheet lock; the error, empty when written.
QString WriteSheetFile(const QString& file, const SheetTable& table)
{
    CNamedLockGuard hold(SheetLock(), kSheetLockWaitMs);
    QString error;
    if (!hold.Locked())
        return QStringLiteral("the sheet lock is held elsewhere");
    if (WriteSheetWorkbook(file, table, &error))
        return QString();
    return error.isEmpty() ? QStringLiteral("the file cannot be written") : error;
}

bool Busy(const std::future<QString>& writing)
{
    return writing.valid() && writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

} // namespace

CBlockChain::SheetOpener CBlockChain::SetSheetOpener(SheetOpener opener)
{
    return std::exchange(OpenerHook(), std::move(opener));
}

void ShowSheetFile(const QString& file)
{
    if (const CBlockChain::SheetOpener& open = OpenerHook())
        open(file);
    else
        RunExcelFile(file);
}

QString CBlockChain::SheetCaption() const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int period = int(m_ePacketPeriodType);
    return QStringLiteral("%1-%2").arg(pane.GetBaseCodeName(),
                                       SheetPeriodText(pane.GetPacketFreqValues(period), period));
}

QString CBlockChain::GetRealExcelFile() const
{
    return m_pRealSheet ? m_pRealSheet->file : QString();
}

int CBlockChain::DoRealExcel()
{
    CloseAllExcel();
    if (OpenRealExcel() != 1)
        return 0;
    return RunRealExcel();
}

int CBlockChain::OpenRealExcel()
{
    if (m_bExcelOpened || m_pRealSheet)
        DeleteRealExcelAPP(1);
    if (m_pRealSheet) {
        AfxMessageBox(QStringLiteral("해당 종목의 리얼 Excel 생성 중입니다"));
        return 0;
    }
    m_pRealSheet = std::make_shared<RealSheet>();
    m_pRealSheet->pending.setSingleShot(true);
    QObject::connect(&m_pRealSheet->pending, &QTimer::timeout, [this] {
        // A failed write lets the sheet go: keep it (and this timer) until the call returns.
        const std::shared_ptr<RealSheet> keep = m_pRealSheet;
        WriteRealSheet(false);
    });
    return 1;
}

QList<double> CBlockChain::RealSheetRow(int index) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const tagPacketCoreData bar = pane.GetPacket(ENPacketMemoryType(0))->GetBasic(index);
    const double prev = pane.GetPrevCloseValue(index);
    const bool withPrev = prev != CHART_EMPTY_VALUE && bar.dClose != CHART_EMPTY_VALUE;
    const bool withTime = int(m_ePacketPeriodType) < 4;
    auto stored = [&pane, index](int store) {
        const CPacketMemory* packet = pane.GetPacket(ENPacketMemoryType(store));
        return packet ? SheetValue(packet->GetValue(PDT_CLOSE, index)) : 0.0;
    };
    QList<double> row;
    for (const QString& key : m_arRealExcelKeys) {
        if (key.startsWith(kDateKey))
            row << SheetDateSerial(bar.dDateTime, withTime);
        else if (key == QStringLiteral("시가"))
            row << SheetValue(bar.dOpen);
        else if (key == QStringLiteral("고가"))
            row << SheetValue(bar.dHigh);
        else if (key == QStringLiteral("저가"))
            row << SheetValue(bar.dLow);
        else if (key == QStringLiteral("종가"))
            row << SheetValue(bar.dClose);
        else if (key == QStringLiteral("대비"))
            row << (withPrev ? bar.dClose - prev : 0.0);
        else if (key == kRatioKey)
            row << (withPrev && prev != 0.0 ? (bar.dClose - prev) / prev * 100.0 : 0.0);
        else if (key == QStringLiteral("[거래량]"))
            row << SheetValue(bar.dVolume);
        else if (key == QStringLiteral("[거래대금]"))
            row << stored(1);
        else
            row << stored(2);
    }
    return row;
}

int CBlockChain::RunRealExcel()
{
    if (!m_pRealSheet || !m_pBasicBlock)
        return 0;
    CBasicBlock& pane = *m_pBasicBlock;
    const int total = pane.GetPacketTotSize();
    if (total < 1) {
        DeleteRealExcelAPP(1);
        AfxMessageBox(QStringLiteral("해당 종목에 데이터가 없습니다"));
        return 0;
    }
    CNamedLockGuard hold(SheetLock(), kSheetLockWaitMs);
    if (!hold.Locked()) {
        StopRealSheet(QStringLiteral("the sheet lock is held elsewhere"));
        return 0;
    }
    const QString caption = SheetCaption();
    const int period = int(m_ePacketPeriodType);
    QStringList keys;
    if (m_nRealExcelUpdateMode == 1) {
        keys = {kDateKey, QStringLiteral("[거래량]"), QStringLiteral("시가"), QStringLiteral("고가"),
                QStringLiteral("저가"), QStringLiteral("종가")};
    } else {
        keys << kDateKey;
        const bool onlyClose = pane.IsOnlyCloseExist() == 1 || (period == 0 && pane.GetPacketFreqValues(0) == 1);
        if (!onlyClose)
            keys << QStringLiteral("시가") << QStringLiteral("고가") << QStringLiteral("저가");
        keys << QStringLiteral("종가") << QStringLiteral("대비") << kRatioKey << QStringLiteral("[거래량]")
             << QStringLiteral("[거래대금]");
        // Futures and options carry open interest where a stock has its trading value.
        if (IsF_O_DomesticMarket(pane.GetBaseCodeMarket().toInt(), 1, 1, 0) == 1)
            keys.last() = QStringLiteral("[미결제약정]");
    }
    keys.first() = kDateKey + pane.GetBaseCodeName();
    m_arRealExcelKeys = keys;

    m_nRealExcelRow = total + 1;
    SheetTable& table = m_pRealSheet->table;
    table.sheetName = caption;
    table.keys = keys;
    table.valueFormat = SheetValueFormat(pane.GetPacketFloatingPoint());
    if (m_nRealExcelUpdateMode == 1)
        table.dateFormat = period < 4 ? QStringLiteral("hh:mm:ss") : QStringLiteral("yyyy-mm-dd");
    else
        table.dateFormat = period > 3    ? QStringLiteral("yyyy-mm-dd")
                           : period == 3 ? QStringLiteral("yyyy-mm-dd hh")
                           : period == 2 ? QStringLiteral("yyyy-mm-dd hh:mm")
                                         : QStringLiteral("yyyy-mm-dd hh:mm:ss");
    table.ratioColumn = m_nRealExcelUpdateMode == 0 ? int(keys.indexOf(kRatioKey)) : -1;
    if (m_nRealExcelUpdateMode == 1) {
        table.volumeColumn = 1;
        table.openColumn = 2;
    }
    const bool newestFirst = m_bRealExcelTopDown == 1 && m_nRealExcelUpdateMode == 0;
    table.rows.clear();
    for (int r = 0; r < total; ++r)
        table.rows << RealSheetRow(newestFirst ? total - 1 - r : r);
    m_pRealSheet->file = ResolvePath(GetPath_Local_Data(m_strPathChtUser, m_strChtTRNumber)
                                     + ChangeVariableFileName(caption, QStringLiteral("_")) + QStringLiteral(".xlsx"));
    if (!WriteRealSheet(true))
        return 0;
    m_strRealExcelItemName = caption;
    m_bExcelOpened = 1;
    ShowSheetFile(m_pRealSheet->file);
    return 1;
}

bool CBlockChain::WriteRealSheet(bool now)
{
    RealSheet* sheet = m_pRealSheet.get();
    if (!sheet)
        return false;
    if (now) {
        // The first rows: the file must be there before it is opened.
        sheet->pending.stop();
        if (sheet->writing.valid())
            sheet->writing.wait();
        const QString error = WriteSheetFile(sheet->file, sheet->table);
        sheet->lastWrite.start();
        if (!error.isEmpty()) {
            StopRealSheet(error);
            return false;
        }
        return true;
    }
    // One write at a time, at most one a second: later rows wait for the next.
    if (Busy(sheet->writing)) {
        sheet->changedMeanwhile = true;
        return true;
    }
    if (sheet->lastWrite.isValid() && sheet->lastWrite.elapsed() < kSheetWritePaceMs) {
        if (!sheet->pending.isActive())
            sheet->pending.start(int(kSheetWritePaceMs - sheet->lastWrite.elapsed()));
        return true;
    }
    sheet->pending.stop();
    sheet->changedMeanwhile = false;
    sheet->lastWrite.start();
    const QString file = sheet->file;
    const SheetTable rows = sheet->table;
    QObject* context = sheet->notifier;
    const std::weak_ptr<RealSheet> kept = m_pRealSheet;
    sheet->writing = std::async(std::launch::async, [this, file, rows, context, kept] {
        const QString error = WriteSheetFile(file, rows);
        // Back on the user-interface thread; dropped once the sheet is gone.
        QMetaObject::invokeMethod(
            context,
            [this, kept] {
                const std::shared_ptr<RealSheet> alive = kept.lock();
                if (!alive || !alive->writing.valid() || Busy(alive->writing))
                    return;
                const QString failed = alive->writing.get();
                if (!failed.isEmpty())
                    StopRealSheet(failed);
                else if (alive->changedMeanwhile && !alive->pending.isActive())
                    alive->pending.start(int(qMax<qint64>(1, kSheetWritePaceMs - alive->lastWrite.elapsed())));
            },
            Qt::QueuedConnection);
        return error;
    });
    return true;
}

void CBlockChain::StopRealSheet(const QString& reason)
{
    qCWarning(lcChartPane) << "live sheet stopped:" << GetRealExcelFile() << reason;
    MessageBeep(UINT(-1));
    if (m_pBasicBlock)
        m_pBasicBlock->MessageDisplay(QStringLiteral("[Error]Real Excel Stop"), 0);
    DeleteRealExcelAPP(1);
    m_arExcelDisplayMsg.clear();
}

int CBlockChain::ExcelAddRecordDisplay(UINT nIndex, long nTotal)
{
    Q_UNUSED(nIndex);
    Q_UNUSED(nTotal);
    if (!m_bExcelOpened)
        return 0;
    if (m_nRealExcelUpdateMode == 1 || m_bRealExcelTopDown == 0)
        ++m_nRealExcelRow;
    else
        m_nRealExcelRow = 2;
    const int row = m_nRealExcelRow;
    if (!m_pRealSheet) {
        m_bExcelOpened = 0;
        return 0;
    }
    QList<QList<double>>& rows = m_pRealSheet->table.rows;
    rows.insert(std::clamp(row - 2, 0, int(rows.size())), QList<double>());
    ExcelUpdateItem(1, row);
    return 1;
}

int CBlockChain::ExcelUpdateRecordDisplay(UINT nIndex, long nTotal)
{
    Q_UNUSED(nTotal);
    if (!m_bExcelOpened)
        return 0;
    if (m_nRealExcelUpdateMode == 0 && m_bRealExcelTopDown == 1)
        ExcelUpdateItem(0, 2);
    else // data index i is on row i + 2, below the header
        ExcelUpdateItem(0, int(nIndex) + 2);
    return 1;
}

int CBlockChain::ExcelUpdateItem(int bNew, int nRow)
{
    Q_UNUSED(bNew);
    if (!m_pRealSheet || !m_pBasicBlock) {
        MessageBeep(UINT(-1));
        if (m_pBasicBlock)
            m_pBasicBlock->MessageDisplay(QStringLiteral("[Error]Real Excel Stop"), 0);
        m_bExcelOpened = 0;
        return 0;
    }
    // The rows are this chart's own; the user's lock guards the file, which the writes take.
    const int total = m_pBasicBlock->GetPacketTotSize();
    if (total < 1 || nRow < 2)
        return 1;
    QList<QList<double>>& rows = m_pRealSheet->table.rows;
    while (rows.size() < nRow - 1)
        rows << QList<double>(m_arRealExcelKeys.size(), 0.0);
    rows[nRow - 2] = RealSheetRow(total - 1);
    return WriteRealSheet(false) ? 1 : 0;
}

int CBlockChain::ExcelAddRecord(int nKind)
{
    const int total = m_pBasicBlock ? m_pBasicBlock->GetPacketTotSize() : 0;
    if (nKind != 0 || total < 1)
        return 0;
    m_arExcelDisplayMsg.append({kExcelAdd, total - 1, total});
    return 1;
}

int CBlockChain::ExcelUpdateRecord(int nKind, int nIndex)
{
    const int total = m_pBasicBlock ? m_pBasicBlock->GetPacketTotSize() : 0;
    if (nKind != 0 || total < 1 || nIndex > total - 1)
        return 0;
    m_arExcelDisplayMsg.append({kExcelUpdate, nIndex, total});
    return 1;
}

int CBlockChain::ExcelDisplay()
{
    if (!m_bExcelOpened) {
        m_arExcelDisplayMsg.clear();
        return 0;
    }
    // A replayed step may stop the feed, which empties the queue: replay a copy.
    const QList<_excel_display_msg> queue = std::exchange(m_arExcelDisplayMsg, {});
    for (const _excel_display_msg& step : queue) {
        if (!m_bExcelOpened)
            break;
        if (step.kind == kExcelAdd)
            ExcelAddRecordDisplay(UINT(step.index), step.total);
        else if (step.kind == kExcelUpdate)
            ExcelUpdateRecordDisplay(UINT(step.index), step.total);
    }
    return 1;
}

int CBlockChain::CloseAllExcel()
{
    // Closing never waits for the lock: the sheet's rows are this chart's own.
    if (m_bExcelOpened || m_pRealSheet)
        DeleteRealExcelAPP(1);
    m_arExcelDisplayMsg.clear();
    return 1;
}

void CBlockChain::DeleteRealExcelAPP(int bClearOpen)
{
    if (bClearOpen == 1)
        m_bExcelOpened = 0;
    // The write on its way ends first; one put off to the end of the second (or rows changed
    // while it ran) is made before the sheet goes, so that the file holds the last rows.
    if (m_pRealSheet) {
        RealSheet& sheet = *m_pRealSheet;
        const bool unwritten = sheet.pending.isActive() || sheet.changedMeanwhile;
        sheet.pending.stop();
        if (sheet.writing.valid())
            sheet.writing.wait();
        if (unwritten) {
            const QString error = WriteSheetFile(sheet.file, sheet.table);
            if (!error.isEmpty())
                qCWarning(lcChartPane) << "live sheet: last rows not written:" << sheet.file << error;
        }
    }
    m_pRealSheet.reset();
}
