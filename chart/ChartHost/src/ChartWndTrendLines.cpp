// The drawing tools of an item kept in the save folder: one trend-line file ("<key>.sap")
// per item and period (or per item when the tools follow period changes), and the FX order
// lines of the save folder ("FXOrderANALInfo.foa"). Each file is a chart record in its
// short form (the tools without the chart's data part). A save replaces the old file only
// once the new one is complete; a chart without tools leaves no file.
#include "ChartWnd.h"

#include "ChartHostLog.h"

#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Longer trend-line files are taken as damaged and not read.
constexpr qint64 kMostTrendLineBytes = 1000000;
// The chart area's fill kinds of a record: the drawing tools and the FX order lines.
constexpr int kFillTools = 7;
constexpr int kFillOrderLines = 8;

const QString kOrderLineFile = QStringLiteral("FXOrderANALInfo.foa");

QString UnitName(int periodType)
{
    static const char* const kNames[] = {"틱", "초", "분", "시", "일", "주", "월", "분기", "년"};
    return periodType >= 0 && periodType < int(std::size(kNames)) ? QString::fromUtf8(kNames[periodType]) : QString();
}

QString PeriodPart(int periodType, int count)
{
    return QStringLiteral("%1_%2").arg(UnitName(periodType)).arg(count);
}

bool Exists(const QString& path)
{
    return QFileInfo(ResolvePath(path)).isFile();
}

// Removes a file the chart keeps, telling the readings that keep files.
void RemoveLocalFile(const QString& local)
{
    if (!QFile::exists(local))
        return;
    if (!QFile::remove(local))
        qCWarning(lcChartHost).noquote() << "drawing-tool file not removed:" << local;
    NoteFileWritten(local);
}

void RemoveFile(const QString& path)
{
    RemoveLocalFile(ResolvePath(path));
}

} // namespace

QString CChartWnd::TrendLineKey(int nPeriodSel, int itemKey) const
{
    QString name = m_strItemName;
    name.remove(QLatin1Char(' '));
    const QString item = QStringLiteral("%1_%2_%3").arg(m_strMarketCode, m_strItemCode, name);
    if (itemKey == -1)
        itemKey = m_pBasicBlock && m_pBasicBlock->GetANALPeriodChange() == 1 ? 1 : 0;
    if (itemKey == 1)
        return item;
    const int p = m_nPeriodType;
    const auto units = [this](int period) { return m_pBasicBlock ? m_pBasicBlock->GetPacketFreqValues(period) : 1; };
    QString part;
    if (nPeriodSel < 0 || nPeriodSel == p)
        part = PeriodPart(p, units(p));
    else if (nPeriodSel < 1000)
        part = PeriodPart(nPeriodSel, units(nPeriodSel));
    else
        part = PeriodPart(p, nPeriodSel / 1000);
    return item + QLatin1Char('_') + part;
}

QString CChartWnd::TrendLinePath(const QString& strKey) const
{
    return GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber) + ChangeVariableFileName(strKey, QStringLiteral("_")) +
           QStringLiteral(".sap");
}

QString CChartWnd::SaveANALToolsOfCode(int nPeriodSel)
{
    const QString key = TrendLineKey(nPeriodSel);
    SaveAutoAnalTools(key);
    return key;
}

namespace {

// The item state a drawing-tool file carries besides the tools.
void FillToolRecord(CProperty_BASE& record, int todayDate)
{
    record.m_objectsOnly = 1;
    record.m_dataLeftOut = 0;
    record.m_referenceDate = double(todayDate);
}

} // namespace

bool CChartWnd::SaveAutoAnalTools(const QString& strKey)
{
    if (!m_pBasicBlock || !m_pBlockChain || GetPacketTotSize(0) <= 0)
        return false;
    if (m_nFrameType != 0) {
        QString local = GetPath_Local(m_strPathChtUser, m_strChtTRNumber);
        QString save = GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber);
        MakeDirectory(local);
        MakeDirectory(save);
    }
    const QString path = TrendLinePath(strKey);
    if (m_pBasicBlock->GetANALToolCount() <= 0) {
        RemoveFile(path);
        return true;
    }
    CProperty_BASE record;
    FillToolRecord(record, m_nTodayDate);
    m_pBlockChain->GetChtGlobalProperty(&record, kFillTools, 0);
    FillToolRecord(record, m_nTodayDate);
    QString error;
    if (!StoreChartFile(path, record, &error)) {
        qCWarning(lcChartHost).noquote() << "trend lines not saved:" << error;
        return false;
    }
    return true;
}

void CChartWnd::LoadAutoAnalList(const QString& strKey, int bKeepTools)
{
    QString key = strKey;
    if (key.isEmpty()) {
        key = TrendLineKey(-1);
        // Tools that follow the period fall back to the period's own file.
        if (!Exists(TrendLinePath(key)))
            key = TrendLineKey(-1, 0);
    }
    if (bKeepTools == 0 && m_pBasicBlock)
        m_pBasicBlock->DeleteANALList(1, 1);
    LoadAutoAnalTools(key);
}

bool CChartWnd::ReadTrendLineFile(const QString& path, CProperty_BASE& record)
{
    if (QFileInfo(ResolvePath(path)).size() > kMostTrendLineBytes) {
        ShowChartMessage(QStringLiteral("[오류]%1 비정상적인 추세선 파일입니다").arg(path), 1500);
        return false;
    }
    record.m_objectsOnly = 1;
    record.m_dataLeftOut = 0;
    QString error;
    if (!LoadChartFile(path, record, &error)) {
        qCWarning(lcChartHost).noquote() << "trend lines not read:" << error;
        return false;
    }
    return true;
}

bool CChartWnd::LoadAutoAnalTools(const QString& strKey)
{
    const QString path = TrendLinePath(strKey);
    if (!Exists(path) || !m_pBlockChain)
        return false;
    CProperty_BASE record;
    if (!ReadTrendLineFile(path, record))
        return false;
    m_pBlockChain->ChangeChartProperty_ANAL(&record, kFillTools);
    return true;
}

void CChartWnd::SaveANALToolsFile(const QString& strName)
{
    // Drawings that could not be written leave no file either, so that no older drawings
    // are read in their place.
    if (!SaveAutoAnalTools(strName))
        RemoveFile(TrendLinePath(strName));
}

void CChartWnd::LoadANALToolsFile(const QString& strName)
{
    if (!m_pBasicBlock || !m_pBlockChain)
        return;
    const QString path = TrendLinePath(strName);
    CProperty_BASE record;
    // The drawings go only once the file was read; a refused file keeps them.
    const bool there = Exists(path);
    if (there && !ReadTrendLineFile(path, record))
        return;
    m_pBasicBlock->DeleteANALList(1, 1);
    if (there)
        m_pBlockChain->ChangeChartProperty_ANAL(&record, kFillTools);
}

void CChartWnd::ResetANALLists(int nearest, int redraw)
{
    if (!m_pBasicBlock)
        return;
    m_pBasicBlock->ReSetANALLists(nearest);
    if (redraw == 1 && m_pBlockChain)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

QList<CANALDraw*>* CChartWnd::GetANALNewObjectList()
{
    return m_pBasicBlock ? m_pBasicBlock->GetANALNewObjectList() : nullptr;
}

void CChartWnd::DeleteANALObjectLists(QList<CANALDraw*>* list)
{
    if (!list)
        return;
    qDeleteAll(*list);
    delete list;
}

void CChartWnd::SetANALObjectLists(QList<CANALDraw*>* list, int freeList)
{
    if (!m_pBasicBlock)
        return;
    m_pBasicBlock->SetANALObjectLists(list, ENANALToolType(-1), freeList);
    if (m_pBlockChain)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

void CChartWnd::DeleteANALFilesOfCode(const QString& strCode)
{
    const QDir folder(ResolvePath(GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber)));
    const QFileInfoList entries = folder.entryInfoList({QStringLiteral("*.sap")}, QDir::Files);
    for (const QFileInfo& entry : entries) {
        QString name = entry.fileName();
        name.chop(4);
        const int first = name.indexOf(QLatin1Char('_'));
        if (first < 0)
            continue;
        const int next = name.indexOf(QLatin1Char('_'), first + 1);
        const QString code = name.mid(first + 1, next < 0 ? -1 : next - first - 1);
        if (code.compare(strCode, Qt::CaseInsensitive) == 0)
            RemoveLocalFile(entry.filePath());
    }
}

void CChartWnd::DeletePeriodTrendLineFile()
{
    RemoveFile(TrendLinePath(TrendLineKey(-1, 0)));
}

void CChartWnd::SaveFXOrderANALInfo()
{
    const QString path = GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber) + kOrderLineFile;
    if (!m_pBasicBlock || !m_pBlockChain || m_pBasicBlock->IsAnalysisChart() ||
        m_pBasicBlock->GetANALTypeCount(-1, ENANALToolType(ANAL_TOOL_ORDER_LINE)) <= 0) {
        RemoveFile(path);
        return;
    }
    CProperty_BASE record;
    FillToolRecord(record, m_nTodayDate);
    m_pBlockChain->GetChtGlobalProperty(&record, kFillOrderLines, 0);
    FillToolRecord(record, m_nTodayDate);
    QString error;
    if (!StoreChartFile(path, record, &error))
        qCWarning(lcChartHost).noquote() << "order lines not saved:" << error;
}

void CChartWnd::LoadFXOrderANALInfo()
{
    const QString path = GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber) + kOrderLineFile;
    if (!Exists(path) || !m_pBlockChain)
        return;
    CProperty_BASE record;
    record.m_objectsOnly = 1;
    record.m_dataLeftOut = 0;
    QString error;
    if (!LoadChartFile(path, record, &error)) {
        qCWarning(lcChartHost).noquote() << "order lines not read:" << error;
        return;
    }
    m_pBlockChain->ChangeChartProperty_ANAL(&record, kFillTools);
}
