/*
 * Base of a settings page: Create builds the window from the template id given to the constructor,
 * and Enter and Escape are accepted here so that they go no further.
 */
#include "ChartDialogs/ConfigMiniChartPage.h"

#include "compact/CompactControls.h"

#include <QKeyEvent>

CConfigMiniChartPage::CConfigMiniChartPage(UINT templateId, QWidget* parent) : CKDialog(templateId, parent) {}

CConfigMiniChartPage::~CConfigMiniChartPage() = default;

BOOL CConfigMiniChartPage::Create(QWidget* parent)
{
    return CKDialog::Create(GetTemplateId(), parent);
}

void CConfigMiniChartPage::keyPressEvent(QKeyEvent* event)
{
    if (compact::IsEnterOrEscape(event->key())) {
        event->accept();
        return;
    }
    CKDialog::keyPressEvent(event);
}
