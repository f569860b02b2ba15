/*
 * Numbers a screen's links as menu commands and finds the screen again from a picked one. A link's
 * id is the first link id plus its position in the list, both in the control's records and in the
 * menu items. The two therefore agree only while they are built from the same list in the same
 * order.
 */
#include "ChartFormLinks.h"

#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartHostTypes.h"

#include <QAction>
#include <QMenu>

namespace chartbox {

namespace {

// The item text of a link: the linked screen's TR code.
QString LinkText(const QString& trCode)
{
    return QStringLiteral("[%1] 화면연결").arg(trCode);
}

// Caps the list at the id range, both ends included: with ids 32400 to 32500, 150 links give 101
// and the last 49 are dropped.
int LinkCount(const QStringList& links)
{
    return int(std::min<qsizetype>(links.size(), CHART_FORM_LINK_LAST - CHART_FORM_LINK_FIRST + 1));
}

} // namespace

int RegisterFormLinks(IChartCtrl& chart, const QStringList& linkedTrCodes)
{
    chart.InitFormLinkInfo();
    const int count = LinkCount(linkedTrCodes);
    for (int i = 0; i < count; ++i) {
        tagFormLinkInfo link;
        link.nKind = 0;
        link.strText1 = linkedTrCodes[i];
        link.strText2 = LinkText(linkedTrCodes[i]);
        link.nCommandID = CHART_FORM_LINK_FIRST + i;
        chart.AddFormLinkInfo(link);
    }
    chart.SetLinkFormMenu(count > 0 ? 1 : 0);
    return count;
}

void AppendFormLinkItems(QMenu& menu, const QStringList& linkedTrCodes)
{
    // The frames keep their menus between presses: items already there stay as they are.
    const int count = LinkCount(linkedTrCodes);
    bool separated = false;
    for (int i = 0; i < count; ++i) {
        const int id = CHART_FORM_LINK_FIRST + i;
        bool present = false;
        // An action without data reads as 0, which lies below the link ids and so never matches.
        for (const QAction* action : menu.actions())
            present = present || (!action->menu() && !action->isSeparator() && action->data().toInt() == id);
        if (present)
            continue;
        if (!separated && !menu.actions().isEmpty() && !menu.actions().last()->isSeparator())
            menu.addSeparator();
        // Set with the first item added, so one call adds at most one separator.
        separated = true;
        menu.addAction(LinkText(linkedTrCodes[i]))->setData(id);
    }
}

QString LinkedScreenOf(const tagFormLinkInfo& link)
{
    if (link.nCommandID < CHART_FORM_LINK_FIRST || link.nCommandID > CHART_FORM_LINK_LAST)
        return QString();
    return link.strText1.trimmed();
}

} // namespace chartbox
