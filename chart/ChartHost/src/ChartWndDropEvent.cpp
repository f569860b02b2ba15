// Drops handed to the chart window itself: a drop text the host passes through the control
// names an object to add here, a dropped data file is loaded as user data, and a code text
// from another program is handed to the control as an item drop. Item texts are started
// by the control's own drop handling, so the window adds nothing for them.

#include "ChartWnd.h"

#include "ChartDropText.h"
#include "ChartHostLog.h"
#include "ChartScreenPoint.h"

#include "ChartPaint/BasicBlock.h"

#include <QFileInfo>

void CChartWnd::DoDropEvent(const QString& text, const QPoint& screen)
{
    using chart_host::DropKind;
    if (text.isEmpty() || !QRect(mapToGlobal(QPoint(0, 0)), size()).contains(screen))
        return;
    const chart_host::DropText drop = chart_host::ParseWindowDropText(text);
    if (drop.kind == DropKind::None) {
        qCInfo(lcChartHost) << "drop text names nothing for the chart window:" << text;
        return;
    }
    if (drop.kind == DropKind::Item) {
        if (drop.code.isEmpty())
            return;
        const bool main = drop.code == m_strItemCode && drop.itemName == m_strItemName
                          && drop.market == m_strMarketCode.toInt();
        if (!main && CheckOverlapCode(drop.code, drop.market) != 1)
            qCInfo(lcChartHost) << "item drops start through the chart control:" << drop.code;
        return;
    }
    if (drop.name.isEmpty())
        return;
    AddFMChartObject(ENObjectKindType(drop.objectKind), drop.yScale, drop.name, 0);
}

LRESULT CChartWnd::OnDataDropEvent(WPARAM, LPARAM lParam)
{
    QString text = lParam ? QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)) : QString();
    // The window's drop target ends every line it delivers with CR LF.
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    // A dropped data file is read as the file imports read theirs: text files tab-separated,
    // csv and xls as tables.
    const QString ext = QFileInfo(text).suffix().toLower();
    const bool file = !text.contains(u'\n') && !text.startsWith(QLatin1String("[ChartCode]"));
    if (file && ext == QLatin1String("txt")) {
        LoadChartUserData(text, QString(), 2);
        return 1;
    }
    if (file && (ext == QLatin1String("csv") || ext == QLatin1String("xls"))) {
        LoadChartUserData(text, QString(), 0);
        return 1;
    }
    // Codes dragged from another program: the first one is started as an item dropped on
    // this window, through the control that owns it.
    const QString item = chart_host::ItemDropOfCodeText(text);
    if (item.isEmpty()) {
        qCInfo(lcChartHost) << "dropped text is neither user data nor a code:" << text;
        return 1;
    }
    const QPoint centre = mapToGlobal(rect().center());
    SendToControl(WM_CHART_DATA_DROP, WPARAM(chart_host::PackScreenPoint(centre)), reinterpret_cast<LPARAM>(item.utf16()));
    return 1;
}

int CChartWnd::GetSystemChartObj(int kind, const QString& name)
{
    return m_pBasicBlock ? m_pBasicBlock->GetSystemChartObj(ENObjectKindType(kind), name) : 0;
}
