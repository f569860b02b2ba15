/*
 * Sets up and takes down the chart area around one pane, with the memory picture it draws on, the
 * window surface that shows it and the tooltip. The paths, the screen number, the period type and
 * the fast-mode size are kept here as well as handed to the pane, so they can be set before a pane
 * exists. InitBlockChain passes the paths and the number on again before it starts the pane, and
 * it needs them in place to find the settings file. The data methods then keep the pane's bar
 * count, its view and the scroll bar in step.
 */
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/KeptSettingsFiles.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartWidgets/TitleTipEx.h"

#include "platform/Profile.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

// The order matters: ParentClientRect reads m_hParentWnd, and CreateWindowParts sizes the picture
// from m_rcBlockChain. An empty rect means the whole client area of the parent.
CBlockChain::CBlockChain(HWND parent, CRect rect)
{
    m_hParentWnd = parent;
    m_rcBlockChain = rect.IsRectEmpty() ? ParentClientRect() : rect;
    CreateWindowParts();
    SetDefaults();
}

// Makes no pane, picture or tooltip, which is why the other methods test their pointers before
// using them.
CBlockChain::CBlockChain()
{
    SetDefaults();
}

// The pane goes before the memory picture, because it was given that picture's pointer when it was
// made. CloseAllExcel runs last, with both pointers already null, so it must not count on a pane
// here.
CBlockChain::~CBlockChain()
{
    delete m_pBasicBlock;
    m_pBasicBlock = nullptr;
    delete m_pMemDC;
    m_pMemDC = nullptr;
    m_pTitleTip.reset();
    if (m_bExcelOpened)
        CloseAllExcel();
    m_arExcelDisplayMsg.clear();
}

void CBlockChain::CreateWindowParts()
{
    // The surface starts at the chart area's size; the host's first size change makes it
    // the window's.
    // Every colour of the pane as drawn: the window's picture is RGB32 too (made at 32 bits
    // at once, not at the default count and made again).
    m_pMemDC = new CGlobalMemDC(nullptr, m_rcBlockChain, 32);
    // The pane takes the picture's pointer, so the picture has to exist by now.
    m_pBasicBlock = new CBasicBlock(this, m_pMemDC);
    m_pBasicBlock->SetParentWnd(m_hParentWnd);
    m_WindowSurface.SetWindow(m_hParentWnd);
    // Fit gets the far edges, not the width and height: an area from x 10 to 810 needs a surface
    // 810 wide. ResizeMemDC follows the same rule with x + cx.
    m_WindowSurface.Fit(m_rcBlockChain.right, m_rcBlockChain.bottom);
    m_pTitleTip = std::make_unique<CTitleTipEx>();
    m_pTitleTip->Create(m_hParentWnd ? qobject_cast<QWidget*>(WindowOwner(m_hParentWnd)) : nullptr);
    m_pTitleTip->SetDelay(0);
}

void CBlockChain::SetDefaults()
{
    m_bRealExcelTopDown = 1;
    m_bExcelOpened = 0;
    m_nRealExcelUpdateMode = 0;
    m_nRealExcelRow = 0;
    m_nShowAllStatus = -1;
    m_nLastThumbPos = -1;
    m_nPrevScrollMax = -1;
    m_nSaveViewStart = m_nSaveViewEnd = m_nSaveScrollPos = -1;
    m_nToolTipDataIndex = -1;
    m_ptLastMouse = CPoint(-1, -1);
    // SaveDataToExcelChart writes times for values below 4, so until a type is set it writes
    // dates.
    m_ePacketPeriodType = ENPacketPeriodType(4);
    m_nReserved = 0;
    m_ptToolTip = CPoint(-1, -1);
    m_bToolTipLinked = 0;
    m_bShowToolTipDlg = 0;
    m_nFastModeViewSize = 1000;
}

// Gives an empty rectangle when there is no window or its owner is not a widget; ResizeBlockChain
// does nothing in that case.
CRect CBlockChain::ParentClientRect() const
{
    const QWidget* host = m_hParentWnd ? qobject_cast<QWidget*>(WindowOwner(m_hParentWnd)) : nullptr;
    return host ? CRect(0, 0, host->width(), host->height()) : CRect();
}

// Without a pane only the scroll bar is kept, and the settings file is not read.
void CBlockChain::InitBlockChain(QScrollBar* hScroll)
{
    m_pHScroll = hScroll;
    if (!m_pBasicBlock)
        return;
    m_pBasicBlock->SetPathChtSys(m_strPathChtSys);
    m_pBasicBlock->SetPathChtUser(m_strPathChtUser);
    m_pBasicBlock->SetChtTRNumber(m_strChtTRNumber);
    m_pBasicBlock->InitBasicBlock(m_hParentWnd);
    // From the open scope's reading of the screen's settings, as the rest of the frame's
    // making reads them: a restore's frames read the file once, not once a frame.
    const SettingsFileReading file(GetPath_Local(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("MainProperty.inf"));
    SetFastModeViewSize(file->GetInt(QStringLiteral("FASTMODE"), QStringLiteral("Count"), 1000));
}

// Moves the surface and the pane to the new window. The area's rectangle stays as it is until the
// next resize.
void CBlockChain::SetParentWnd(HWND window)
{
    m_hParentWnd = window;
    m_WindowSurface.SetWindow(window);
    if (m_pBasicBlock)
        m_pBasicBlock->SetParentWnd(window);
}

void CBlockChain::SetParentCtrl(HWND window)
{
    m_hParentCtrl = window;
    if (m_pBasicBlock)
        m_pBasicBlock->SetParentCtrl(window);
}

void CBlockChain::SetParentMger(HWND window)
{
    m_hParentMger = window;
    if (m_pBasicBlock)
        m_pBasicBlock->SetParentMger(window);
}

void CBlockChain::SetPathChtSys(const QString& path)
{
    if (m_pBasicBlock)
        m_pBasicBlock->SetPathChtSys(path);
    m_strPathChtSys = path;
}

void CBlockChain::SetPathChtUser(const QString& path)
{
    if (m_pBasicBlock)
        m_pBasicBlock->SetPathChtUser(path);
    m_strPathChtUser = path;
}

void CBlockChain::SetChtTRNumber(const QString& number)
{
    if (m_pBasicBlock)
        m_pBasicBlock->SetChtTRNumber(number);
    m_strChtTRNumber = number;
}

void CBlockChain::SetPacketPeriodType(ENPacketPeriodType type)
{
    m_ePacketPeriodType = type;
    if (m_pBasicBlock)
        m_pBasicBlock->SetPacketPeriodType(type);
}

void CBlockChain::SetFastModeViewSize(int size)
{
    m_nFastModeViewSize = size;
    if (m_pBasicBlock)
        m_pBasicBlock->SetFastModeViewSize(size);
}

// Sets the type under both values of the pane's analysis flag and then restores the flag. With the
// flag at 0 the steps are: set, flag 1, set, flag 0.
void CBlockChain::SetYLayerExist(ENYLayerExistType type)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const int analysis = pane.IsAnalysisChart();
    pane.SetYLayerExist(type);
    pane.SetAnalysisChart(analysis ? 0 : 1);
    pane.SetYLayerExist(type);
    pane.SetAnalysisChart(analysis);
}

void CBlockChain::ChangeMouseTraceType(int type, int over)
{
    if (!m_pBasicBlock)
        return;
    m_pBasicBlock->SetMouseTraceType(type);
    m_pBasicBlock->SetMouseOverTrace(over);
}

// Does nothing when the volume chart is already in the wanted state. The layout is redone before
// the parent's views are told, and type 0 keeps the final draw off the fast path.
void CBlockChain::ChangeVolumeShow(int show)
{
    if (!m_pBasicBlock || m_pBasicBlock->IsExistVolumeChart() == show)
        return;
    m_pBasicBlock->SetVolume_PropertyInfo(20, show);
    m_pBasicBlock->ResizeBasicBlock(CRect(), 2);
    for (UINT message : {WM_CHART_DATAGRID_UPDATE, WM_CHART_DATATRACE_UPDATE, WM_CHART_DATAWATCH_UPDATE})
        SendMessage(m_hParentWnd, message, 1, 1);
    DrawBlockChain(ENDataParsingType(0));
}

void CBlockChain::InitPacketSize(int size, int calcWidth)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    pane.InitPacketSize(size);
    const int total = pane.GetPacketTotSize();
    // The last argument is the newest bar's index: 99 for 100 bars, and 0 rather than -1 when
    // there are none.
    SetHScrollRange(0, total, total, std::max(total - 1, 0));
    m_nPrevScrollMax = -1;
    const int frame = pane.GetChartFrameType();
    if (total < 1 || calcWidth != 1 || (frame >= 3 && frame <= 6))
        return;
    if (pane.GetEquiWidthType() != 1 && pane.GetEquiWidthType() != 2)
        return;
    // Bar widths are worked out from the pane's width, so a pane not laid out yet is left alone.
    if (pane.GetBasicBlockRegion().Width() <= 0)
        return;
    CalcEquiXWidthSize(pane.GetPacketViewSize());
    pane.ResizeEquiViewSize(0);
}

// Brings the view in line with the main packet after its data changed. Mode 1 moves the view to
// the newest bars; other modes leave the saved view range alone unless all bars are shown.
void CBlockChain::ReloadPacketData(int mode, int param, int setCurrent)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    if (pane.IsAnalysisChart()) {
        const int kind = pane.GetObjPriceType();
        // For an analysis chart of other kinds only the scroll is adjusted; these three go on as
        // bar charts do.
        if (kind != 12 && kind != 15 && kind != 18) {
            ResizePacketScroll(mode, mode == 1 ? -1 : param);
            return;
        }
    }
    const CPacketMemory* main = pane.GetPacket(ENPacketMemoryType(0));
    const int count = main ? main->GetPacketSize() : 0;
    const int last = count - 1;
    // While all bars are shown, the view grows with the data: 500 bars give a view of 0 to 499.
    if (m_nShowAllStatus == 1) {
        InitPacketSize(count, 0);
        pane.SetPacketViewSize(count);
        m_nSaveViewStart = 0;
        m_nSaveViewEnd = last;
        m_nSaveScrollPos = last;
        if (mode == 1 || setCurrent == 1)
            pane.SetCurrentDataIndex(last);
        return;
    }
    pane.SetPacketFullSize(count);
    if (mode == 1) {
        const int view = pane.GetPacketViewSize();
        // A view at least as long as the data turns the show-all state on, so later calls take the
        // branch above while it lasts. Otherwise 500 bars with a view of 120 start at 380 and end
        // at 499.
        if (view >= count) {
            m_nShowAllStatus = 1;
            pane.SetFullSizeStatus(1);
            m_nSaveViewStart = 0;
        } else {
            m_nSaveViewStart = count - view;
        }
        m_nSaveScrollPos = last;
        m_nSaveViewEnd = last;
        ResizePacketScroll(1, view);
        pane.SetCurrentDataIndex(last);
        return;
    }
    if (setCurrent == 1)
        pane.SetCurrentDataIndex(last);
    ResizePacketScroll(mode, param);
}

void CBlockChain::ClearAllBlockData(int initSize, int arg1, int arg2)
{
    if (!m_pBasicBlock)
        return;
    // The live sheet is stopped before the data it is fed from is cleared.
    if (m_bExcelOpened) {
        MessageBeep(UINT(-1));
        m_pBasicBlock->MessageDisplay(QStringLiteral("Real Excel Stop"), 0);
        CloseAllExcel();
    }
    m_pBasicBlock->ClearAllBlockData(arg1, arg2);
    if (initSize == 1)
        InitPacketSize(-1, 1);
}

QPainter* CBlockChain::GetCMemDC() const
{
    return m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
}

// A painter taken here is given back through ReleaseChartWndDC.
QPainter* CBlockChain::GetChartWndDC()
{
    return m_WindowSurface.GetDC();
}

void CBlockChain::ReleaseChartWndDC(QPainter* dc)
{
    m_WindowSurface.ReleaseDC(dc);
}

// The buffer must hold text.size() + 1 units, since a closing zero is written after the text: two
// letters take three units. Empty text writes just the zero.
void CBlockChain::CStringToChar(const QString& text, unsigned short* buffer)
{
    if (!buffer)
        return;
    const int n = int(text.size());
    for (int i = 0; i < n; ++i)
        buffer[i] = text.at(i).unicode();
    buffer[n] = 0;
}
