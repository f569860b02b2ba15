/*
 * Replaces the chart control's frames and their chart windows with fakes that note what they are
 * asked and answer from plain fields a test can set. While a FrameRecorder lives, the frame
 * factory it installs makes a FakeChartFrame, which holds its FakeChartWindow as a member. Frames
 * write their life cycle to the recorder's shared log, while a window keeps its own lists, mainly
 * calls and toolCalls. The frames reach the recorder through a plain pointer, also from their
 * destructor, so the recorder has to outlive them. Three members are defined at the end, where the
 * frame type is complete.
 */
#pragma once

#include "ChartHost/ChartFrame.h"

#include "ChartDialogs/PropertyBASE.h"

#include "platform/DlgCtrlId.h"
#include "platform/WinMessages.h"
#include "platform/Window.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

// A chart frame that records what the control asks of it, and its chart window. The
// frames a test makes are listed in a FrameRecorder, which installs itself as the frame
// factory while it lives.
class FakeChartFrame;

// Installs the frame factory on construction and puts the former one back on destruction, so
// recorders that overlap must end in reverse order of their making. It does not own the frames:
// whoever asked the factory for one deletes it.
struct FrameRecorder {
    FrameRecorder()
    {
        // The factory holds this recorder's address, which is why copying is disabled below.
        m_previous = SetChartFrameFactory([this]() -> ChartFrame* { return make(); });
    }
    ~FrameRecorder() { SetChartFrameFactory(m_previous); }
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    // Frames made so far (deleted ones stay listed by their id in the log).
    QList<FakeChartFrame*> alive;
    // "created 101", "destroyed 101", "deleted 101", "pane 101" ... in order.
    QStringList log;
    // The next this many windows cannot be made.
    int failCreates = 0;

    // Compares whole entries, so "created 10" does not count "created 101".
    int Count(const QString& entry) const { return int(log.count(entry)); }

private:
    // Defined below the frame class, because creating a frame needs the complete type.
    ChartFrame* make();
    ChartFrameFactory m_previous;
};

// The chart window inside a fake frame. Many setters store their argument in a field that starts
// at -1 or -2, so a test can tell a call with 0 from no call; others append a line of text, which
// also keeps the order of the calls. Getters answer from fields or with fixed values.
class FakeChartWindow : public ChartFrameWindow {
public:
    // Stores the pointer and nothing more, since the frame is still under construction at this
    // point.
    explicit FakeChartWindow(FakeChartFrame* frame) : m_frame(frame) {}

    void SetFX_Order_Chart(int mode) override { fxOrder = mode; }
    void SetChartFrameType(ENChartFrameType type) override { frameType = type; }
    void SetChartDesignMode(BOOL design) override { designMode = design; }
    void LoadDesignSampleData(int kind) override { sampleKind = kind; }
    void SetShowTopBar(int show) override { showTopBar = show; }
    void SetLoginToDate(int date) override { loginDate = date; }
    void SetLogoWallPaper(BOOL logo) override { logoWallPaper = logo; }
    void SetLogoPathWallPaper(const QString& path) override { logoPath = path; }
    int GetChartBlockCount() override { return blockCount; }
    void SetFocus() override { ++focusTaken; }
    CBasicBlock* GetBasicBlock() override;
    // Keeps the raw argument: -1 means no call yet, 0 hidden. IsShowDataGridDlg reports 1 as shown
    // and any other value as not shown.
    void ChangeShowDataGridDlg(int show) override { dataGridShown = show; }
    // Commands: the data-grid round trip reads the flag back.
    int IsShowDataGridDlg() override { return dataGridShown == 1; }
    void RunOptimizeDlg() override { ++optimizerRuns; }
    // The mini-chart indicator dialog.
    int CallMiniChartIndicaAdd() override { return ++indicaAddRuns; }
    // Also the dialog call's result: the count is raised first, so the first call returns 1 and
    // the second 2.
    int indicaAddRuns = 0;
    int optimizerRuns = 0;
    // Shares its list with SaveCommProperty, which adds "comm", so the order of the two kinds of
    // save can be checked.
    void SaveChartProperty(const QString& file) override { saved.append(file); }
    void SaveCommProperty() override { saved.append(QStringLiteral("comm")); }
    int GetPacketViewSize() override { return viewSize; }
    // The pictures asked for: "<file> <scope> <delete temporary>".
    void SaveImageToFile(const QString& path, int scope, int deleteTemp) override
    {
        pictures.append(QStringLiteral("%1 %2 %3").arg(path).arg(scope).arg(deleteTemp));
    }
    QStringList pictures;
    int GetChartWidth() const override { return chartWidth; }
    // The FX order lines: copies handed out (each a list of its own), and the lists the
    // window was given (with their free flag) or deleted unused.
    QList<CANALDraw*>* GetANALNewObjectList() override
    {
        // The caller takes over this empty list and has to hand it back, through
        // SetANALObjectLists with freeList 1 or through DeleteANALObjectLists; otherwise it stays
        // allocated.
        auto* list = new QList<CANALDraw*>;
        orderListsMade.append(list);
        return list;
    }
    void SetANALObjectLists(QList<CANALDraw*>* list, int freeList) override
    {
        // Noted before the list may be freed. With a freeList other than 1 the list remains the
        // caller's to free.
        orderListsTaken.append({list, freeList});
        if (freeList == 1)
            FreeOrderList(list);
    }
    void DeleteANALObjectLists(QList<CANALDraw*>* list) override { FreeOrderList(list); }
    void FreeOrderList(QList<CANALDraw*>* list)
    {
        // The address is kept after the delete for comparison with orderListsMade, so entries here
        // must not be dereferenced. Deleting the list does not delete objects its pointers refer
        // to.
        orderListsFreed.append(list);
        delete list;
    }
    int chartWidth = 0;
    QList<QList<CANALDraw*>*> orderListsMade;
    QList<QPair<QList<CANALDraw*>*, int>> orderListsTaken;
    QList<QList<CANALDraw*>*> orderListsFreed;
    tagCommRequest GetCommRequest(int fill, int resetView, int useData) override
    {
        // The three flags are written without spaces, so fill 1, resetView 0 and useData 1 read
        // "get 101". They do not change the answer, which is a copy of the current request.
        calls.append(QStringLiteral("get %1%2%3").arg(fill).arg(resetView).arg(useData));
        return request;
    }
    void SetCommRequest(const tagCommRequest& incoming, ENChartDataEventType event) override
    {
        calls.append(QStringLiteral("set %1").arg(event));
        // The incoming record is not simply assigned: ApplyCommRequest gets the event too and
        // updates the request that later getters read.
        ApplyCommRequest(request, incoming, event);
    }
    void ReInitChartData(int mode, int size, int last) override
    {
        calls.append(QStringLiteral("reinit %1 %2 %3").arg(mode).arg(size).arg(last));
    }
    void StartRequestCode(const QString& code, const QString&, int, int, int a, int startKind, int c) override
    {
        // The name and the two numbers after it are left out of the entry; the numbers shown are
        // a, startKind and c.
        calls.append(QStringLiteral("start %1 %2 %3 %4").arg(code).arg(a).arg(startKind).arg(c));
    }
    int GetObjPriceType() override { return priceType; }
    // Read from the request, so it follows SetPacketPeriodType and whatever ApplyCommRequest
    // writes there.
    int GetPacketPeriodType() override { return request.nPeriodType; }
    int GetIntradayCycleCount() override { return intradayCycle; }
    void SetIntradayCycleCount(int count) override { intradayCycle = count; }
    int GetDailyCycleCount() override { return dailyCycle; }
    void ReRequestCommData(int query, int event, int unused, int value) override
    {
        calls.append(QStringLiteral("rerequest %1 %2 %3 %4").arg(query).arg(event).arg(unused).arg(value));
    }
    int CheckOverlapCode(const QString& code, int market) override
    {
        // A test lists an item as "code/market": "005930/1001" makes the answer 1 for that code on
        // market 1001 and leaves it 0 on another market.
        return overlapCodes.contains(QStringLiteral("%1/%2").arg(code).arg(market)) ? 1 : 0;
    }
    int GetCompareObjCount(int) override { return compareCount; }
    void SetForceSpaceSize(int size) override { calls.append(QStringLiteral("space %1").arg(size)); }
    void HoldChartPaint(int hold) override { calls.append(QStringLiteral("holdpaint %1").arg(hold)); }
    void InitSystemTrading() override { calls.append(QStringLiteral("trading")); }
    void ClearHeadQueryData() override { calls.append(QStringLiteral("clearhead")); }
    int ReceiveHeadQuery(const QString& a, int b, const QString& c) override
    {
        calls.append(QStringLiteral("head %1 %2 %3").arg(a).arg(b).arg(c));
        // A fixed result unlike the 1 many other calls give, so a test can see whether the control
        // passes it on.
        return 7;
    }
    int ReceiveQuery(const QString& code, const QString& name, const QString& key, int market, void* data, void*,
                     void*, void*, short kind, int more, int last) override
    {
        // Reads code, name, key, market, "data" or "null", kind, more, last. Of the four data
        // pointers, just the first one shows in the entry.
        calls.append(QStringLiteral("query %1 %2 %3 %4 %5 %6 %7 %8")
                         .arg(code, name, key)
                         .arg(market)
                         .arg(data ? "data" : "null")
                         .arg(kind)
                         .arg(more)
                         .arg(last));
        // The pointer arrives untyped and is read as a CPacketMemory, so a test must pass nothing
        // else. An empty packet gives 0 rows, a null pointer -1.
        lastRows = data ? static_cast<CPacketMemory*>(data)->GetPacketSize() : -1;
        return intakeResult;
    }
    int ReceiveGraphQuery(const QString& code, const QString& name, short market, short kind, void*, int last) override
    {
        // Shares intakeResult with ReceiveQuery but leaves lastRows as it was, since the data
        // pointer is not read here.
        calls.append(QStringLiteral("graph %1 %2 %3 %4 %5").arg(code, name).arg(market).arg(kind).arg(last));
        return intakeResult;
    }
    void DoQueryEventPrepare(int a, int b, int c, int d) override
    {
        calls.append(QStringLiteral("prepare %1 %2 %3 %4").arg(a).arg(b).arg(c).arg(d));
    }
    void DoQueryEventComplete(int a, int, int, int, ENDataParsingType parsing, int e) override
    {
        // Records the first argument, the parsing type and the last argument; the three numbers
        // between them are ignored.
        calls.append(QStringLiteral("complete %1 %2 %3").arg(a).arg(int(parsing)).arg(e));
    }
    void SetQueryEvent(int hold) override { calls.append(QStringLiteral("hold %1").arg(hold)); }
    void SetMainQueryRecieved(int received) override { calls.append(QStringLiteral("received %1").arg(received)); }
    // "realkey CODE KEY KIND".
    int RegisterRealKey(const QString& code, const QString&, const QString& key, int, int kind) override
    {
        calls.append(QStringLiteral("realkey %1 %2 %3").arg(code, key).arg(kind));
        return 1;
    }
    // "realdata CODE TIME PRICE" per record.
    int ProcessRealData(const QString& code, const tagRealRecvData_NUM* records, int count, int, const QString&) override
    {
        // A null record pointer adds no entry whatever the count says, and the call still returns
        // 1. The time is read up to its terminating zero, so szTime must have one.
        for (int i = 0; records && i < count; ++i)
            calls.append(QStringLiteral("realdata %1 %2 %3")
                             .arg(code, QString::fromUtf16(records[i].szTime))
                             .arg(records[i].dPrice));
        return 1;
    }
    int SetRealCommStatus(int state) override
    {
        calls.append(QStringLiteral("real %1").arg(state));
        // A fixed answer that does not depend on the state.
        return -1;
    }
    int GetPacketTotSize() override { return totSize; }
    // Returns the size it replaces: the first call gives back 120 unless a test set viewSize.
    int SetPacketViewSize(int count) override { return std::exchange(viewSize, count); }
    // Fixed date keys: whichever arguments come in, the data runs from 2 January to 28 June 2024.
    double GetStartDateTime(int, int) override { return 20240102.0; }
    double GetEndDateTime(int, int) override { return 20240628.0; }
    QString GetBaseCode() override { return request.strCode; }
    QString GetBaseName() override { return request.strName; }
    // Built from the request's current code, so 005930 gives the key K005930 and a new code
    // changes the key with it.
    QString GetBaseRealKey() override { return QStringLiteral("K") + request.strCode; }
    void SetBaseMarketStatus(int status) override { calls.append(QStringLiteral("market %1").arg(status)); }
    // The check keeps an invalid period from indexing the request's array; such a period answers
    // -1.
    int GetDataPeriodValue(int period) override { return IsValidPeriodType(period) ? request.nPrdValue[period] : -1; }
    // Recorded without touching the request, so GetDataPeriodValue goes on returning the old
    // value.
    void SetDataPeriodValue(int period, int value) override
    {
        calls.append(QStringLiteral("value %1 %2").arg(period).arg(value));
    }
    void SetDailyCycleCount(int count) override { dailyCycle = count; }
    void CalculateChart() override { calls.append(QStringLiteral("calculate")); }
    void RedrawChart() override { calls.append(QStringLiteral("redraw")); }
    void SetBaseMarketStartDT(double time) override { calls.append(QStringLiteral("open %1").arg(time)); }
    // The answer carries the argument: asking for 2 gives 1002, which shows which one the control
    // asked for.
    int GetRealPacketMemSize(int which) override { return 1000 + which; }
    int IsDataShowAll() override { return 1; }
    void SetEmptyDateTime(double start, double end) override
    {
        // Format 'f' with no decimals writes a date key in full, as 20240102; the default format
        // would shorten it to 2.02401e+07.
        calls.append(QStringLiteral("empty %1 %2").arg(start, 0, 'f', 0).arg(end, 0, 'f', 0));
    }
    int AddDeriveDataBasic(tagPacketCoreData record, int a, int b, int c) override
    {
        calls.append(QStringLiteral("derive %1 %2 %3 %4").arg(record.dClose).arg(a).arg(b).arg(c));
        return 1;
    }
    tagPacketCoreData GetUserPrcBasic(int, int) override
    {
        // Both arguments are ignored. The close of 101.5 is the one field set, so that is the
        // value to look for in the caller's result.
        tagPacketCoreData record;
        record.dClose = 101.5;
        return record;
    }
    void CancelRequest(int mode) override { calls.append(QStringLiteral("cancel %1").arg(mode)); }
    // Drops and keys handed on by the control.
    int GetSystemChartObj(int, const QString& name) override { return systemLogic.contains(name) ? 1 : 0; }
    // Just wParam is kept, which for a key message is the virtual key code. The message pointer is
    // read unchecked and must not be null.
    void DoTranslateMessage(MSG* message) override { calls.append(QStringLiteral("key %1").arg(message->wParam)); }
    // The names GetSystemChartObj answers 1 for; the comparison is exact and case-sensitive.
    QStringList systemLogic;
    void DoZoomChange(int kind, int count, int) override { calls.append(QStringLiteral("zoom %1 %2").arg(kind).arg(count)); }
    double GetPacketStartDateTime(int, int) override { return viewStart; }
    double GetPacketEndDateTime(int, int) override { return viewEnd; }
    void DoMatchViewDateTime(double start, double end, int code, int position) override
    {
        calls.append(QStringLiteral("match %1 %2 %3 %4").arg(start, 0, 'f', 0).arg(end, 0, 'f', 0).arg(code).arg(position));
    }
    void LoadChartStatus(int, int, int, int) override { calls.append(QStringLiteral("load status")); }
    int IsANALItemLink() override { return itemLink; }
    void ClearAllANALData(int, int) override { calls.append(QStringLiteral("clear drawings")); }
    QString SaveANALToolsOfCode(int) override
    {
        calls.append(QStringLiteral("save drawings"));
        // A fixed key: if the control hands it on to LoadAutoAnalList, the entry there contains
        // "[KEY]".
        return QStringLiteral("KEY");
    }
    // The "pane" entries from here on go to this window's calls; the "pane 101" kind that
    // GetBasicBlock writes goes to the recorder's log.
    void ChangeShowXLayer(int show) override { calls.append(QStringLiteral("pane xlayer %1").arg(show)); }
    void DeleteBasicBlockAll(int type) override { calls.append(QStringLiteral("pane delete %1").arg(type)); }
    void ResizeBlockChain(int value) override { calls.append(QStringLiteral("pane resize %1").arg(value)); }
    void SetChartBlockRatio(int block, double first, double second, int resize) override
    {
        calls.append(QStringLiteral("pane ratio %1 %2 %3 %4").arg(block).arg(first).arg(second).arg(resize));
    }
    void SetChartYScaleRatio(int block, double ratio) override
    {
        calls.append(QStringLiteral("pane yscale %1 %2").arg(block).arg(ratio));
    }
    void SetShowBlockExBtn(int show, int redraw) override
    {
        calls.append(QStringLiteral("pane buttons %1 %2").arg(show).arg(redraw));
    }

    // Objects and tools through the control, recorded apart from the other calls.
    // Recorded twice: with the window's other calls (as drops hand it on) and with the tool calls.
    void AddFMChartObject(ENObjectKindType kind, int yScale, const QString& name, int option) override
    {
        // This list prints the kind cast to int. The second entry starts with "fm", so ToolCallsOf
        // can pick it out by prefix.
        calls.append(QStringLiteral("add %1 %2 %3 %4").arg(int(kind)).arg(yScale).arg(name).arg(option));
        toolCalls.append(QStringLiteral("fm %1 %2 %3 %4").arg(kind).arg(yScale).arg(name).arg(option));
    }
    void AddMKChartObj(ENObjectYScaleType yScale, const QString& name, int notify, int option) override
    {
        toolCalls.append(QStringLiteral("mk %1 %2 %3 %4").arg(int(yScale)).arg(name).arg(notify).arg(option));
    }
    int ChangeANALToolType(ENANALToolType kind, int param) override
    {
        toolCalls.append(QStringLiteral("tool %1 %2").arg(int(kind)).arg(param));
        // Returns the tool that was active before: -1 on the first call, then the kind set by the
        // previous one.
        return std::exchange(toolKind, int(kind));
    }
    int GetANALToolType() override { return toolKind; }
    void ChangeFUNCToolType(int tool, int value, double number) override
    {
        // DBL_MAX counts as no number given: tool 3 with value 1 reads "func 3 1", and any other
        // number adds the word "number" without its value.
        toolCalls.append(QStringLiteral("func %1 %2%3").arg(tool).arg(value).arg(number == DBL_MAX ? "" : " number"));
    }
    void SetShowTitleBar(int show) override { toolCalls.append(QStringLiteral("titlebar %1").arg(show)); }
    void MakeChartANALApply(const QString& key, int apply) override
    {
        toolCalls.append(QStringLiteral("set %1 %2").arg(key).arg(apply));
    }
    int toolKind = -1;
    QStringList toolCalls;
    // Market objects, the tool links and the symbol palette at control level.
    tagMarketObjInfo GetMarketChartObject(const QString& name) override
    {
        toolCalls.append(QStringLiteral("get market %1").arg(name));
        tagMarketObjInfo info;
        info.strName = name;
        // Carries the frame's id, so the caller's result shows which frame's window answered.
        info.nIndex1 = id();
        return info;
    }
    void DelMarKetChartObject(ENObjectYScaleType yScale, const QString& name, int resize) override
    {
        toolCalls.append(QStringLiteral("del market %1 %2 %3").arg(int(yScale)).arg(name).arg(resize));
    }
    void SetANALItemLink(int link) override { toolCalls.append(QStringLiteral("item link %1").arg(link)); }
    void SetANALPeriodChange(int change) override { toolCalls.append(QStringLiteral("period change %1").arg(change)); }
    void ChangeANALInfo_Symbol(const tagANALSymbolInfo* record, int mode, int toSelected) override
    {
        // A null record is allowed and shows as symbol -1.
        toolCalls.append(QStringLiteral("symbol %1 %2 %3").arg(record ? record->nSymbolIndex : -1).arg(mode).arg(toSelected));
    }
    int id() const;

    // ----- Chart settings, templates and the configuration dialogs.
    bool SaveChartTempl(const QString& name, const QString& comment) override
    {
        // A bar separates name and comment, since either may contain spaces.
        calls.append(QStringLiteral("templ save %1|%2").arg(name, comment));
        return templResult;
    }
    bool LoadChartTemplEvent(const QString& name, int type, int fullPath) override
    {
        calls.append(QStringLiteral("templ load %1 %2 %3").arg(name).arg(type).arg(fullPath));
        return templResult;
    }
    void SetChartWorkspacePropMode(int mode) override { calls.append(QStringLiteral("workspace mode %1").arg(mode)); }
    // Notes that a setting arrived but keeps nothing of it; ApplyWorkspaceProperty is the call
    // that copies one.
    void SetChartGlobalProperty(const CProperty_BASE&) override { calls.append(QStringLiteral("take property")); }
    void SetFastModeViewSize(int size) override { fastModeSize = size; }
    void SetMaxCompareCount(int count) override { maxCompare = count; }
    void SetMaxDataSize(int count) override { maxData = count; }
    void SetPacketPeriodType(int type) override
    {
        calls.append(QStringLiteral("period %1").arg(type));
        // Kept in the request as well, so GetPacketPeriodType answers with the new type
        // afterwards.
        request.nPeriodType = type;
    }
    void SetPeriodTypeValue(int type, int value) override
    {
        calls.append(QStringLiteral("period value %1 %2").arg(type).arg(value));
    }
    // Succeeds in every case and writes no file; templResult governs the template calls, not this
    // one or the load below.
    bool SaveChartPropertyFile(const QString& path) override
    {
        calls.append(QStringLiteral("save period file ") + path);
        return true;
    }
    bool LoadChartPropertyFile(const QString& path, int reserved, int fxBuySell) override
    {
        calls.append(QStringLiteral("load period file %1 %2 %3").arg(path).arg(reserved).arg(fxBuySell));
        return true;
    }
    void LoadAutoAnalList(const QString& key, int keep) override
    {
        // The brackets make an empty key visible in the entry.
        calls.append(QStringLiteral("load drawings [%1] %2").arg(key).arg(keep));
    }
    // Same-configuration propagation: the kept rules, the passing files and the drawings.
    int GetEventHistorySize() override { return int(rules.size()); }
    int GetEventHistoryOrder() override { return rulesOrder; }
    // QList::value answers an index outside the list with a default record instead of failing.
    tagEventHistoryInfo GetEventHistoryData(int i) override { return rules.value(i); }
    void SetEventHistoryOrder(int order) override { rulesOrder = order; }
    void AddEventHistoryData(const tagEventHistoryInfo& rule) override { rules.append(rule); }
    void InitEventHistoryData() override
    {
        // Empties the rules but leaves rulesOrder as it is. Adding a rule leaves no entry in
        // calls, so tests look at rules for that.
        calls.append(QStringLiteral("history"));
        rules.clear();
    }
    int DeleteChartTempl(const QString& name) override
    {
        calls.append(QStringLiteral("templ delete ") + name);
        return 1;
    }
    void SaveANALToolsFile(const QString& name) override { calls.append(QStringLiteral("drawings save ") + name); }
    void LoadANALToolsFile(const QString& name) override { calls.append(QStringLiteral("drawings load ") + name); }
    void ResetANALLists(int nearest, int redraw) override
    {
        calls.append(QStringLiteral("drawings reset %1 %2").arg(nearest).arg(redraw));
    }
    QList<tagEventHistoryInfo> rules;
    int rulesOrder = -1;
    // The setting handed out: the window's own kept one unless a test names another (or none).
    CProperty_BASE* globalProperty = &setting;
    // Result of saving and loading a template; set it to false to play a failure.
    bool templResult = true;
    int fastModeSize = -1;
    int maxCompare = -1;
    int maxData = -1;

    int fxOrder = -2;
    int frameType = -1;
    int designMode = -1;
    int sampleKind = -1;
    int showTopBar = -1;
    int loginDate = -2;
    int logoWallPaper = -1;
    QString logoPath;
    int blockCount = 3;
    int focusTaken = 0;
    int dataGridShown = -1;
    QStringList saved;
    int viewSize = 120;
    // The frame's request record and what the control asked of it.
    tagCommRequest request;
    QStringList calls;
    int priceType = 0;
    int intradayCycle = 2;
    int dailyCycle = 2;
    // What both ReceiveQuery and ReceiveGraphQuery return.
    int intakeResult = 1;
    // The records of the last answer part handed in (-1 for none).
    int lastRows = -1;
    int totSize = 0;
    // The view's first and last date key (for the scroll synchronisation).
    double viewStart = DBL_MAX;
    double viewEnd = DBL_MAX;
    int itemLink = 0;
    // The items "code/market" the frame shows already, and its comparison items.
    QStringList overlapCodes;
    int compareCount = 0;

    // Workspaces: the window's kept setting (a save copies it, a restore replaces it).
    CProperty_BASE* GetChartGlobalProperty(int refresh, int) override
    {
        // Adds the flag itself, so calls with refresh 0 are not counted.
        refreshes += refresh;
        return globalProperty;
    }
    void ApplyWorkspaceProperty(const CProperty_BASE& record) override
    {
        // Copies into the window's own setting even when a test has pointed globalProperty
        // elsewhere; GetChartGlobalProperty then does not show the restored values.
        setting.CopyProperty(&record, 0, 1);
        ++workspaceApplied;
    }
    // The object globalProperty points to by default. A test that points globalProperty to null
    // makes the window answer that it has no setting.
    CProperty_BASE setting;
    int refreshes = 0;
    int workspaceApplied = 0;

private:
    // The owning frame, used for its id and its recorder. The window is a member of that frame, so
    // the pointer stays valid for the window's whole life.
    FakeChartFrame* m_frame;
};

// The frame the control gets from the factory. It has a real window handle, so messages sent to
// that handle arrive in WindowProc. Its life has separate steps in the log: created or failed,
// destroyed when the window goes, deleted when the object goes.
class FakeChartFrame : public QObject, public ChartFrame, public IWindowProc {
public:
    explicit FakeChartFrame(FrameRecorder* recorder) : m_recorder(recorder), window(this) {}
    ~FakeChartFrame() override
    {
        // Writes to the recorder, so a frame deleted after its recorder would use a dead pointer.
        // Leaving alive here keeps that list free of deleted frames.
        m_recorder->log.append(QStringLiteral("deleted %1").arg(id));
        m_recorder->alive.removeAll(this);
    }

    BOOL Create(DWORD style, const CRect& rect, QWidget* parent, UINT frameId, ChartFrameOwner frameOwner) override
    {
        // Set before the failure check, so a "failed" entry carries the id too.
        id = int(frameId);
        owner = frameOwner;
        // Counts down per attempt: with 2, the next two frames fail and the third is created. A
        // failed frame has no window handle but stays in alive until it is deleted.
        if (m_recorder->failCreates > 0) {
            --m_recorder->failCreates;
            m_recorder->log.append(QStringLiteral("failed %1").arg(id));
            return FALSE;
        }
        m_hWnd.Create(this, this);
        m_recorder->log.append(QStringLiteral("created %1").arg(id));
        return TRUE;
    }
    HWND GetSafeHwnd() const override { return m_hWnd.Get(); }
    int GetDlgCtrlID() const override { return id; }
    BOOL DestroyWindow() override
    {
        m_recorder->log.append(QStringLiteral("destroyed %1").arg(id));
        // Releases the window handle but leaves the object alive; the id stays, so the later
        // "deleted" entry still names the frame.
        m_hWnd.Reset();
        return TRUE;
    }
    // The pointer leads into the frame itself and is valid as long as the frame is. Setting
    // noChartWnd gives a frame without a chart window.
    ChartFrameWindow* GetChartWnd() override { return noChartWnd ? nullptr : &window; }
    void SetShowBars(int scroll, int title) override
    {
        showScrollBar = scroll;
        showTitleBar = title;
    }
    int GetShowScrollBar() const override { return showScrollBar; }
    int GetShowTitleBar() const override { return showTitleBar; }
    void SetPathChtSys(const QString& path) override { system = path; }
    void SetPathChtUser(const QString& path) override { user = path; }
    void SetChtTRNumber(const QString& number) override { screen = number; }
    // Sets two fields in one statement: the parent the bars were made for, and graphBars, which is
    // 0 here, 1 for the graph bars and -1 while neither was asked for.
    void CreateDlgBars(QWidget* parent, int) override { barsOwner = parent, graphBars = 0; }
    void CreateGraphDlgBars(QWidget* parent, int) override { barsOwner = parent, graphBars = 1; }
    void InitChartManager(const QString&, const QString&, const QString&, int mode) override { initMode = mode; }
    void SetFrameFocus(int value) override { focus = value; }
    void SetFrameIndex(int value) override { index = value; }
    void SetFrameCount(int value) override { count = value; }
    void SetFrameSync(int value) override { sync = value; }
    void SetFrameMaxStatus(int value) override { maxStatus = value; }
    // Adds the title flag, so a redraw with 0 does not count. A theme change counts as one more
    // title redraw.
    void RedrawBars(int title, int) override { titleRedraws += title; }
    void ChangeMainTheme(int) override { ++titleRedraws; }
    void SetAutoScroll(int value) override { autoScroll = value; }
    void SetScrollBarHolder(int value) override { holder = value; }
    int IsScrollBarHolder() const override { return holder; }
    void SetCodePeriodValue(const QString& code, const QString& text, int period, int value) override
    {
        // Text comes before code, the reverse of the parameters: code 005930, text Samsung, period
        // 3 and value 5 give "Samsung|005930|3|5". A later call replaces it.
        title = QStringLiteral("%1|%2|%3|%4").arg(text, code).arg(period).arg(value);
    }
    int SetEventObserveStatus(int status) override
    {
        observe = status;
        return 1;
    }
    // The starting -1 and every value other than 1 count as not synchronised.
    int IsFrameSync() override { return sync == 1 ? 1 : 0; }
    QString GetChartTitle() const override { return chartTitle; }
    void SetChartTitle(const QString& text) override { chartTitle = text; }
    void HideBars() override { ++barsHidden; }
    void ChangeTitleSkin(int redraw) override { skinReloads += redraw; }
    void SetScrollBoundary(int type, int total, int view, int, int notify) override
    {
        // Keeps the last call alone, and leaves out the fourth argument, which is not recorded.
        boundary = QStringLiteral("%1 %2 %3 %4").arg(type).arg(total).arg(view).arg(notify);
    }

    LRESULT WindowProc(UINT message, WPARAM, LPARAM lParam) override
    {
        // For WM_SIZE lParam packs the width in the low word and the height in the high word; it
        // is stored packed, one entry per message. Other messages are ignored and answered with 0
        // as well.
        if (message == WM_SIZE)
            sizes.append(lParam);
        return 0;
    }

    // Takes the window away, as a damaged list entry has none.
    void LoseWindow() { m_hWnd.Reset(); }
    FrameRecorder* Recorder() const { return m_recorder; }

    // 0 until Create runs, then the number that names this frame in the log.
    int id = 0;
    ChartFrameOwner owner = ChartFrameOwner::Chart;
    int showScrollBar = 1;
    int showTitleBar = 1;
    QString system, user, screen;
    QWidget* barsOwner = nullptr;
    int graphBars = -1;
    int initMode = -9;
    int focus = -1;
    int index = -1;
    int count = -1;
    int sync = -1;
    int maxStatus = -1;
    int titleRedraws = 0;
    int autoScroll = 0;
    int holder = 1;
    QList<LPARAM> sizes;
    QString title;
    int observe = -1;
    QString chartTitle;
    int barsHidden = 0;
    int skinReloads = 0;
    QString boundary;
    // The frame has its window but no chart window.
    bool noChartWnd = false;

private:
    // Not owned; it has to stay valid until the frame's destructor has run.
    FrameRecorder* m_recorder;
    CWindowHandle m_hWnd;

public:
    // Declared last, so it is destroyed before the window handle and the recorder pointer its
    // frame holds.
    FakeChartWindow window;
};

// Inline, as are the two definitions below, so that several test sources can include this header.
// The frame is listed in alive before the control sees it, and so in the order of making.
inline ChartFrame* FrameRecorder::make()
{
    auto* frame = new FakeChartFrame(this);
    alive.append(frame);
    return frame;
}

inline CBasicBlock* FakeChartWindow::GetBasicBlock()
{
    // Written to the shared log rather than to calls, so its place among the created and destroyed
    // entries of all frames can be checked. The null result makes this a window without a pane.
    m_frame->Recorder()->log.append(QStringLiteral("pane %1").arg(m_frame->id));
    return nullptr;
}

inline int FakeChartWindow::id() const
{
    return m_frame->id;
}

// What the frames' chart windows were asked through the control's tool and object calls,
// "id: call" in frame order, for the calls that start with prefix.
inline QStringList ToolCallsOf(const FrameRecorder& frames, const QString& prefix)
{
    // Walks the frames in alive, so deleted frames do not appear. Entries are grouped by frame,
    // which means the order says nothing about timing between frames: two frames asked for tool 3
    // with parameter 0 give "101: tool 3 0", then "102: tool 3 0".
    QStringList result;
    for (FakeChartFrame* frame : frames.alive)
        for (const QString& call : frame->window.toolCalls)
            if (call.startsWith(prefix))
                result.append(QStringLiteral("%1: %2").arg(frame->id).arg(call));
    return result;
}
