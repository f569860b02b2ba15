#pragma once

// The screen links of a chart screen: the screens the user linked to this screen's TR code
// ("UserFormLink.xml", kept by the application) offered in the chart's context menus.

#include <QString>
#include <QStringList>

class IChartCtrl;
class QMenu;
struct tagFormLinkInfo;

namespace chartbox {

// The links of the screen registered with the control (command ids from 32400, at most 101
// of them) and the link menu switched on when there is one; the number registered.
int RegisterFormLinks(IChartCtrl& chart, const QStringList& linkedTrCodes);
// The link items appended to a context menu about to open (once per menu).
void AppendFormLinkItems(QMenu& menu, const QStringList& linkedTrCodes);
// The screen a picked link opens: its TR code, empty for a record that is not a link.
QString LinkedScreenOf(const tagFormLinkInfo& link);

} // namespace chartbox
