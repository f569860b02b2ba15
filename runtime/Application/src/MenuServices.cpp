// The user's link menu of forms and the menu names of TR codes.
#include "AppImpl.h"

#include "DataKeeper/MenuItemData.h"
#include "Memory/MemoryImpl.h"

void CAppImpl::SetFormLinkMenu(const QString& links)
{
    // A text of separators and brackets alone names no form and leaves the menu as it is.
    QString codes = links;
    codes.remove(u'|').remove(u'[').remove(u']');
    if (codes.trimmed().isEmpty())
        return;
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("UserMyPage"), QStringLiteral("MyPage"),
                           links);
}

QString CAppImpl::GetMenuName(const QString& trCode)
{
    QString code = trCode;
    code.remove(u'[').remove(u']');
    code = code.trimmed();
    if (code.isEmpty())
        return {};
    const IMenuItemData* item = m_dataManager.menu.FindByTrCode(code);
    return item ? item->GetName() : QString();
}
