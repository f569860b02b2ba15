// A user's own table loaded into the chart: the chart area reads the file (or takes the
// text), settles the separator (the import wizard lets the user map the columns), stops the
// real-time feed when the chart's own data is replaced, and hands the rows to the pane's
// parser of the import kind.
#include "ChartPaint/BlockChain.h"

#include "ChartPaint/BasicBlock.h"
#include "pane/PaneLog.h"

#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/ImportColumns.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

const QString kImportLineEnd = QStringLiteral("\r\n");

// The opened file's text; false with the reason when it cannot be read.
bool ReadTableFile(QFile& file, QString& text, QString& error)
{
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    text = CBlockChain::DecodeImportText(bytes);
    return true;
}

// The file read again line by line after a failed whole read: every line that could be
// read, without its line break; false with the reason when it cannot be opened.
bool ReadTableLines(const QString& path, QStringList& lines, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.isEmpty() && file.error() != QFileDevice::NoError)
            break;
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        lines << CBlockChain::DecodeImportText(line);
    }
    return true;
}

// The text's first count lines as its split at the line ends gives them (the text after the
// last line end the last), without splitting the rest.
QStringList FirstImportLines(const QString& text, int count)
{
    QStringList head;
    for (qsizetype from = 0; head.size() < count;) {
        const qsizetype end = text.indexOf(kImportLineEnd, from);
        if (end < 0) {
            head << text.mid(from);
            break;
        }
        head << text.mid(from, end - from);
        from = end + kImportLineEnd.size();
    }
    return head;
}

} // namespace

CBlockChain::TableReader& CBlockChain::ImportTableReader()
{
    static TableReader reader = ReadTableFile;
    return reader;
}

QString CBlockChain::ImportSeparator(const QString& header, const QString& fallback)
{
    const QString separator = import_columns::FindDelimiter(header);
    return separator.isEmpty() ? fallback : separator;
}

QString CBlockChain::DecodeImportText(QByteArray bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return FromAnsi(bytes, CP_ACP);
}

namespace {

// The chart objects of every block of the pane.
int PaneObjectCount(const CBasicBlock& pane)
{
    int count = 0;
    for (int block = 0; block < pane.GetBlockCount(); ++block)
        for (int position = 0; pane.GetObjectIndex(block, position); ++position)
            ++count;
    return count;
}

// Whether the store holds exactly these bars, field for field.
bool HoldsBars(const CPacketMemory& store, const QList<tagPacketCoreData>& bars)
{
    if (store.GetPacketSize() != bars.size())
        return false;
    for (int i = 0; i < store.GetPacketSize(); ++i) {
        const tagPacketCoreData bar = store.GetBasic(i);
        if (std::memcmp(&bar, &bars.at(i), sizeof bar) != 0)
            return false;
    }
    return true;
}

} // namespace

CBlockChain::UserImportMark CBlockChain::MarkUserImport() const
{
    UserImportMark mark;
    const CBasicBlock* pane = m_pBasicBlock;
    if (!pane)
        return mark;
    if (const CPacketMemory* main = pane->GetPacket(ENPacketMemoryType(0)))
        for (int i = 0; i < main->GetPacketSize(); ++i)
            mark.bars.append(main->GetBasic(i));
    mark.blocks = pane->GetBlockCount();
    mark.objects = PaneObjectCount(*pane);
    mark.priceKind = pane->GetPriceKind();
    mark.analysis = pane->IsAnalysisChart();
    mark.closeSign = pane->GetCloseSignType();
    mark.prevClose = pane->GetPrevClose();
    mark.floatingPoint = pane->GetPacketFloatingPoint();
    mark.compareAligned = pane->IsCompareAligned();
    mark.compareScale = pane->GetCompareScale();
    mark.importSelect = pane->IsDataImportSelect();
    mark.importKind = pane->GetImportEventType();
    return mark;
}

bool CBlockChain::TakeBackUserImport(const UserImportMark& mark)
{
    CBasicBlock* pane = m_pBasicBlock;
    CPacketMemory* main = pane ? pane->GetPacket(ENPacketMemoryType(0)) : nullptr;
    // Another price kind's objects are made anew from the table, not added.
    if (!main || pane->GetPriceKind() != mark.priceKind || pane->IsAnalysisChart() != mark.analysis)
        return false;
    if (pane->GetImportEventType() == 1 || mark.importKind == 1) {
        // A rebuilt chart's blocks (import kind 1) were made from the table's header: they go,
        // and the pane's first blocks are made again at the compare scale they were made at.
        if (mark.analysis)
            return false;
        pane->DeleteBasicBlockAll(0, 0);
        pane->SetCompareScale(mark.compareScale);
        pane->MakeFirstBlocks();
    }
    if (pane->GetBlockCount() < mark.blocks)
        return false;
    // An indicator's series comes in a block of its own after the chart's.
    while (pane->GetBlockCount() > mark.blocks)
        pane->DeleteBasicBlock(pane->GetBlockCount() - 1, 0);
    // A compared series joins the price block.
    if (PaneObjectCount(*pane) != mark.objects)
        pane->DeleteCompareSubList();
    if (PaneObjectCount(*pane) != mark.objects)
        return false;
    // Bars the import left as they were (an indicator's or a compared series' table) stay;
    // others give way to the marked ones in a store made again.
    if (!HoldsBars(*main, mark.bars)) {
        main->ClearPacket();
        for (const tagPacketCoreData& bar : mark.bars)
            main->AddBasic(bar);
    }
    pane->SetCloseSignType(mark.closeSign);
    pane->SetPrevClose(mark.prevClose);
    pane->SetPacketFloatingPoint(mark.floatingPoint);
    pane->SetCompareAligned(mark.compareAligned);
    pane->SetDataImportSelect(mark.importSelect);
    pane->SetImportEventType(mark.importKind);
    return true;
}

int CBlockChain::MakeUserDataChart(const QString& strPath, const QString& strData, int eType)
{
    CBasicBlock* pane = m_pBasicBlock;
    if (!pane)
        return 0;
    QString separator = QStringLiteral("\t");
    QString text;
    QStringList lines;
    QString path = strPath;
    int lineCount = 0;
    if (eType == 0 || eType == 2) {
        const QString file = ResolvePath(strPath);
        if (!QFileInfo(file).isFile())
            return 0;
        // Opened once: a file that cannot be opened is named to the user, one that opens is
        // read whole from it.
        QFile table(file);
        // Unbuffered: the whole read goes straight into the text's bytes.
        if (!table.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            AfxMessageBox(QStringLiteral("%1\n%2").arg(strPath, table.errorString()), MB_ICONEXCLAMATION);
            return 0;
        }
        QString error;
        if (!ImportTableReader()(table, text, error)) {
            // The whole read failed: told, then every line that can be read is taken.
            table.close();
            MessageBeep(UINT(-1));
            pane->MessageDisplay(QStringLiteral("Data Loading Failure!!"), 0);
            qCWarning(lcChartPane) << "user table read line by line after:" << error;
            text.clear();
            if (!ReadTableLines(file, lines, error)) {
                AfxMessageBox(QStringLiteral("%1\n%2").arg(strPath, error), MB_ICONEXCLAMATION);
                return 0;
            }
        }
        for (const QString& suffix : {QStringLiteral(".txt"), QStringLiteral(".csv")})
            if (path.endsWith(suffix))
                path.chop(suffix.size());
        lineCount = text.isEmpty() ? int(lines.size()) : int(text.count(kImportLineEnd));
        if (lineCount <= 0)
            return 0;
        if (eType == 0)
            separator = QStringLiteral(",");
    } else if (eType == 1 || eType == 3) {
        text = strData;
        lineCount = int(text.count(kImportLineEnd));
    }

    const QStringList head = text.isEmpty() ? lines.mid(0, 3) : FirstImportLines(text, 3);
    const QString header = head.value(0);
    int newestFirst = 0;
    QString name = QStringLiteral("UserData");
    QString close = QStringLiteral("종가"), date = QStringLiteral("일시"), time = QStringLiteral("시간");
    if (pane->IsDataImportSelect() == 1) {
        if (!RunImportWizard(head, path, separator, name, close, date, time, newestFirst))
            return 0;
    } else if (eType >= 0 && eType <= 3) {
        separator = ImportSeparator(header, separator);
    }

    switch (pane->GetImportEventType()) {
    case 2:
        return text.isEmpty() ? pane->MakeUserDataIndica(path, lines, eType, lineCount, newestFirst, name, close, separator, date, time)
                              : pane->MakeUserDataIndica(path, text, eType, lineCount, newestFirst, name, close, separator, date, time);
    case 3:
        return text.isEmpty() ? pane->MakeUserDataCompare(path, lines, eType, lineCount, newestFirst, name, close, separator, date, time)
                              : pane->MakeUserDataCompare(path, text, eType, lineCount, newestFirst, name, close, separator, date, time);
    default:
        return text.isEmpty() ? pane->MakeUserDataChart(lines, eType, lineCount, separator)
                              : pane->MakeUserDataChart(text, eType, lineCount, separator);
    }
}

bool CBlockChain::RunImportWizard(const QStringList& head, const QString& path, QString& separator, QString& name,
                                  QString& close, QString& date, QString& time, int& newestFirst)
{
    CBasicBlock& pane = *m_pBasicBlock;
    // Without a dialog factory no wizard opens, which counts as cancelled.
    IChartDialogFactory* factory = GetChartDialogFactory();
    if (!factory)
        return false;
    ChartDataWizardRequest request;
    request.parent = m_hParentWnd;
    request.kindSelectable = pane.IsDataImportSelect();
    request.priceKind = pane.GetObjPriceType();
    for (int i = 0; i < 3; ++i)
        request.lines[i] = head.value(i);
    request.columnCount = import_columns::ColumnCount(head.value(0));
    request.importKind = pane.GetImportEventType();
    request.dataName = path.trimmed();
    request.userFolder = m_strPathChtUser;
    request.trNumber = m_strChtTRNumber;
    ChartDataWizardAnswer answer;
    if (factory->RunDataWizardDialog(request, answer) != IDOK)
        return false;
    const int kind = answer.importKind;
    if ((answer.closeField.isEmpty() && (kind == 2 || kind == 3)) || (answer.separator.isEmpty() && request.columnCount > 1))
        return false;
    separator = answer.separator.isEmpty() ? separator : answer.separator;
    name = answer.dataName;
    close = answer.closeField;
    date = answer.dateField;
    time = answer.timeField;
    newestFirst = answer.newestFirst;

    pane.SetImportEventType(kind);
    MessageBeep(UINT(-1));
    if (kind == 0 || kind == 1) {
        // The chart's own data is replaced: the frame's real-time feed stops first.
        pane.MessageDisplay(QStringLiteral("[주의]리얼 타임 수신 멈춤"), 0);
        SendMessage(m_hParentCtrl, WM_CHART_DATA_EVENT, CHART_DATA_EVENT_STOP_REAL, 0);
        pane.ClearHeadQueryData();
        if (kind == 1)
            pane.ClearAllBlockData(1, -1);
        else
            pane.ClearAllMainData(1);
    }
    if (kind == 1) {
        pane.DeleteBasicBlockAll(0, 0);
        for (const UINT update : {WM_CHART_DATAGRID_UPDATE, WM_CHART_DATATRACE_UPDATE, WM_CHART_DATAWATCH_UPDATE})
            SendMessage(m_hParentWnd, update, 1, 1);
    }
    return true;
}
