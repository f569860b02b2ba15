// The chart control's host-wide settings that the box's properties carry: the order mode of
// an order chart, the navigation mode, the chart functions the screen hides, the items whose
// tick and minute periods may be shown, and the period choices of the data-period dialog.
#include "ChartBox/ShChart.h"

#include "ChartBoxLog.h"

#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/CommRequest.h"

#include "LogService/Log.h"

#include <QVariantList>

#include <algorithm>
#include <iterator>

namespace {

// A list property's entries: comma-separated, blanks around them dropped, empty ones too.
QStringList ListEntries(const QString& text)
{
    QStringList entries;
    for (const QString& entry : text.split(u','))
        if (const QString trimmed = entry.trimmed(); !trimmed.isEmpty())
            entries << trimmed;
    return entries;
}

} // namespace

void CShChart::ApplyHostSettings()
{
    if (!m_pChart)
        return;
    m_pChart->ChangeOrderStatus(m_bOrderStatus);
    m_pChart->SetChartNavigate(m_nNavigate);
    for (const QString& id : ListEntries(m_strHideFunctions))
        m_pChart->DoHideChartFuncion(id.toInt());
    ApplyMinTickCodes();
}

void CShChart::ApplyMinTickCodes()
{
    m_pChart->Init_I_F_EnableMinTickList();
    for (const QString& code : ListEntries(m_strMinTickCodes))
        m_pChart->Add_I_F_EnableMinTickList(code);
}

int CShChart::getOrderStatus(QString& out)
{
    return ReturnInt(out, m_bOrderStatus);
}

int CShChart::setOrderStatus(const QString& text)
{
    if (!SetSwitch("OrderStatus", text, m_bOrderStatus))
        return 0;
    // A script switches the order mode of a running chart at once.
    if (m_pChart)
        m_pChart->ChangeOrderStatus(m_bOrderStatus);
    return 1;
}

int CShChart::getNavigate(QString& out)
{
    // The control's own mode once it runs: its frames' events may have switched it.
    return ReturnInt(out, m_pChart ? m_pChart->GetChartNavigate() : m_nNavigate);
}

int CShChart::setNavigate(const QString& text)
{
    bool number = false;
    const int given = text.trimmed().toInt(&number);
    if (!number || given < 0 || given > 2) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("ShChart %s: Navigate \"%s\" is not 0, 1 or 2; %d stays", GetName(), text, m_nNavigate);
        return 0;
    }
    m_nNavigate = given;
    if (m_pChart)
        m_pChart->SetChartNavigate(m_nNavigate);
    return 1;
}

int CShChart::getHideFunctions(QString& out)
{
    return ReturnStr(out, m_strHideFunctions);
}

int CShChart::setHideFunctions(const QString& text)
{
    for (const QString& id : ListEntries(text)) {
        bool number = false;
        id.toInt(&number);
        if (!number) {
            CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
            CLog::Log("ShChart %s: HideFunctions \"%s\" holds \"%s\", no function id; the list stays", GetName(), text,
                      id);
            return 0;
        }
    }
    m_strHideFunctions = text;
    return 1;
}

int CShChart::getMinTickCodes(QString& out)
{
    return ReturnStr(out, m_strMinTickCodes);
}

int CShChart::setMinTickCodes(const QString& text)
{
    m_strMinTickCodes = text;
    if (m_pChart)
        ApplyMinTickCodes();
    return 1;
}

int CShChart::fnEditPeriodChoices(void* args, const QString& format, void*& result)
{
    if (!m_pChart)
        return 0;
    int minutes[8];
    int ticks[8];
    std::copy(std::begin(m_arMinuteChoices), std::end(m_arMinuteChoices), minutes);
    std::copy(std::begin(m_arTickChoices), std::end(m_arTickChoices), ticks);
    // The values come back only on the dialog's OK.
    const int edited = m_pChart->DoCycleSetDlg(minutes, ticks);
    if (edited == 1) {
        std::copy(std::begin(minutes), std::end(minutes), m_arMinuteChoices);
        std::copy(std::begin(ticks), std::end(ticks), m_arTickChoices);
    }
    return SetResultText(QString::number(edited), result);
}

int CShChart::fnPeriodChoices(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource))
        return 0;
    const int* row = values.value(0).toInt() == 0 ? m_arMinuteChoices : m_arTickChoices;
    QStringList texts;
    for (int i = 0; i < 8; ++i)
        texts << QString::number(row[i]);
    return SetResultText(texts.join(u','), result);
}

int CShChart::fnShowDataGrids(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart)
        return 0;
    const int show = values.value(0).toInt();
    if (show != 0 && show != 1) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("ShowDataGrids takes 0 (hide) or 1 (show again) only");
        return 0;
    }
    m_pChart->ShowDataGridDlgs(show);
    return 1;
}

int CShChart::fnAccountInfo(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart)
        return 0;
    // The login's account entry "number name" that holds the number, dashes or not.
    return SetResultText(m_pChart->GetAccountInfoList(values.value(0).toString()), result);
}

int CShChart::fnAccountCount(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart)
        return 0;
    return SetResultText(QString::number(m_pChart->GetAccountSize(values.value(0).toInt())), result);
}

int CShChart::fnChangePeriod(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart)
        return 0;
    const int period = values.value(0).toInt();
    const int value = values.size() > 1 ? qMax(1, values.value(1).toInt()) : 1;
    const int frameId = m_pChart->GetCurrentChartID();
    if (period < 0 || period > 8 || frameId < 0) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("ChangePeriod without a period 0-8 or a chart frame");
        return 0;
    }
    // The frame keeps its look per period when the user chose so in the chart's settings.
    m_pChart->ChangeDataPeriodInfo(frameId, period, value, 1, 0);
    tagCommRequest record = m_pChart->GetChartCommInfoByID(frameId);
    record.nPeriodType = period;
    record.nPrdValue[period] = value;
    RequestNewestBars(frameId, record);
    return 1;
}

int CShChart::getFxItemList(QString& out)
{
    return ReturnStr(out, m_strFxItemList);
}

int CShChart::setFxItemList(const QString& text)
{
    // A task bar made afterwards lists them; the one shown keeps its rows.
    m_strFxItemList = text;
    if (m_pChart)
        m_pChart->SetFxItemList(m_strFxItemList);
    return 1;
}
