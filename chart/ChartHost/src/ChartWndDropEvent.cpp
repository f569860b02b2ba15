// Drops handed to the chart window itself: a drop text the host passes through the control
// names an object to add here, and a dropped data file is loaded as user data. Item texts
// are started by the control's own drop handling, so the window adds nothing for them.

#include "ChartWnd.h"

#include "ChartDropText.h"
#include "ChartHostLog.h"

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
    const QString path = lParam ? QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)) : QString();
    // The file is read as the file imports read theirs: text files tab-separated, csv and
    // xls as tables; anything else is not user data.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("txt"))
        LoadChartUserData(path, QString(), 2);
    else if (ext == QLatin1String("csv") || ext == QLatin1String("xls"))
        LoadChartUserData(path, QString(), 0);
    else
        qCInfo(lcChartHost) << "dropped file is not user data:" << path;
    return 1;
}
