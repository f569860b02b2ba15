#include "ChartBox/ShChart.h"

#include "ChartBoxLog.h"

#include "LogService/Log.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

// The setting dialogs the menu opens, by the plug-in's type ids.
struct SetupEntry {
    const char* caption;
    const char* typeId;
};
constexpr SetupEntry kSetupEntries[] = {
    {"Chart Property...", "ChartBox.ChartProperty.1"},
    {"Append Indicator...", "ChartBox.AppendGraph.1"},
    {"Chart Setting...", "ChartBox.MiscSetChartDlg.1"},
    {"X Axis...", "ChartBox.XAxisPropertyDlg.1"},
    {"Y Axis...", "ChartBox.YAxisPropertyDlg.1"},
    {"Layout...", "ChartBox.ChartSet.1"},
    // The user's own indicators and trading strategies.
    {"User Indicator...", "ChartBox.UserIndicator.1"},
    {"System Trading...", "ChartBox.SysTradeSetDlg.1"},
};

// The graph the property dialog edits: the pane's first line indicator, else its first graph.
CGraphBase* EditedGraph(CSubFrame* frame)
{
    if (!frame)
        return nullptr;
    for (int i = 0; i < frame->GetGraphCnt(); ++i)
        if (frame->GetGraph(i)->GetKind() == CGraphBase::kLine)
            return frame->GetGraph(i);
    return frame->GetGraph(0);
}

} // namespace

void CShChart::contextMenuEvent(QContextMenuEvent* event)
{
    // The sheet and pane under the mouse, in the model's coordinates (the chart's parent's):
    // the dialogs work on them, each sheet with its own analysis engine.
    RECT own;
    GetRect(&own);
    const QPoint at = event->pos() + QPoint(own.left, own.top);
    const auto holds = [&at](const CRect& r) {
        return at.x() >= r.left && at.x() < r.right && at.y() >= r.top && at.y() < r.bottom;
    };
    CSheet* sheet = GetSheet(0);
    for (const auto& each : m_sheets)
        if (holds(each->GetRect()))
            sheet = each.get();
    if (!m_bSheetMode || m_bPreview || !IsRunMode() || !sheet || (sheet->GetDisableFlag() & CSheet::kDisableMenu)) {
        QWidget::contextMenuEvent(event);
        return;
    }
    m_pMenuFrame = sheet->GetFrame(0);
    for (int i = 0; i < sheet->GetFrameCnt(); ++i)
        if (holds(sheet->GetFrame(i)->GetRect()))
            m_pMenuFrame = sheet->GetFrame(i);
    QMenu menu(this);
    for (const SetupEntry& entry : kSetupEntries) {
        const QString typeId = QLatin1String(entry.typeId);
        menu.addAction(QLatin1String(entry.caption), this, [this, typeId] { OpenSetupDialog(typeId); });
    }
    menu.exec(event->globalPos());
}

CSheet* CShChart::MenuSheet() const
{
    // The menu's pane may have gone since the menu opened; then the first sheet's.
    for (const auto& sheet : m_sheets)
        if (m_pMenuFrame && sheet->IndexOfFrame(m_pMenuFrame) >= 0)
            return sheet.get();
    return GetSheet(0);
}

CSubFrame* CShChart::MenuFrame() const
{
    CSheet* sheet = MenuSheet();
    if (!sheet)
        return nullptr;
    return sheet->IndexOfFrame(m_pMenuFrame) >= 0 ? m_pMenuFrame : sheet->GetFrame(0);
}

int CShChart::OpenSetupDialog(const QString& typeId)
{
    return OpenSetupDialog(typeId, EditedGraph(MenuFrame()));
}

int CShChart::OpenSetupDialog(const QString& typeId, CGraphBase* edited)
{
    IApplication* app = GetApplication();
    CSubFrame* frame = edited && edited->GetFrame() ? edited->GetFrame() : MenuFrame();
    CSheet* sheet = frame && frame->GetSheet() ? frame->GetSheet() : MenuSheet();
    IComDialog* dialog = app && sheet ? app->CreateDialogByType(typeId, 0, this) : nullptr;
    if (!dialog) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("ShChart %s: the dialog %s is not available", qUtf8Printable(GetName()), qUtf8Printable(typeId));
        return 0;
    }
    // As a host does: the live objects in, a modal run, the results back on OK, destroyed.
    CGraphBase* graph = edited ? edited : EditedGraph(frame);
    // A graph the append dialog added whose properties the user asked for ("Attribute...").
    CGraphBase* askedFor = nullptr;
    CChartPropData record = graph ? graph->GetPropData() : CChartPropData();
    dialog->SetValuePtr(QStringLiteral("APPLICATION"), app);
    // The append dialog spells its key with three P.
    dialog->SetValuePtr(QStringLiteral("APPPLICATION"), app);
    dialog->SetValuePtr(QStringLiteral("SHEET"), sheet);
    dialog->SetValuePtr(QStringLiteral("SUBFRAME"), frame);
    dialog->SetValuePtr(QStringLiteral("CHART"), this);
    dialog->SetValuePtr(QStringLiteral("DATASET"), &sheet->GetDataSet());
    if (graph)
        dialog->SetValuePtr(QStringLiteral("CHARTPROPDATA"), &record);
    const int result = dialog->DoModalDlg(GetFormCtrl());
    if (result == 1) {
        if (typeId == QLatin1String("ChartBox.ChartProperty.1") && graph) {
            // The dialog writes into the record the reference names (not into a pointer).
            if (dialog->GetValuePtr(QStringLiteral("CHARTPROPDATA"), reinterpret_cast<void*&>(record)))
                graph->SetPropData(record);
        } else if (typeId == QLatin1String("ChartBox.AppendGraph.1") && frame) {
            // The append dialog answers 0 to its pointer keys even when it gives one.
            void* chosen = nullptr;
            dialog->GetValuePtr(QStringLiteral("SELECTEDPROP"), chosen);
            LONG target = 0;
            dialog->GetValueLong(QStringLiteral("ADDTARGET"), target);
            // Overlapped on the pane (0), on a pane of its own below (1), or on a sheet of its
            // own under the sheet (2).
            CSheet* onto = target == 2 && chosen ? AppendSheetBelow(sheet) : sheet;
            CSubFrame* into = !chosen || !onto ? nullptr : target == 0 ? frame : AppendEmptyFrame(onto);
            CGraphBase* added =
                into ? into->AppendGraph(into->CreateGraphByProp(*static_cast<CChartPropData*>(chosen), 0, 0)) : nullptr;
            LONG properties = 0;
            if (added && dialog->GetValueLong(QStringLiteral("MODALPROPDLG"), properties) && properties == 1)
                askedFor = added;
            if (into && into != frame) {
                sheet->UpdateThis();
                if (onto != sheet)
                    onto->UpdateThis();
            }
        } else if (typeId == QLatin1String("ChartBox.UserIndicator.1") && frame) {
            // The editor copies its indicator into the record the reference names.
            CChartPropData made;
            if (dialog->GetValuePtr(QStringLiteral("CHARTPROPDATA"), reinterpret_cast<void*&>(made)))
                frame->AppendGraph(frame->CreateGraphByProp(made, 0, 0));
        }
        sheet->UpdateAxis(nullptr);
    }
    app->DestroyDialogByType(typeId, dialog, 0);
    Invalidate();
    if (askedFor)
        OpenSetupDialog(QStringLiteral("ChartBox.ChartProperty.1"), askedFor);
    return result;
}
