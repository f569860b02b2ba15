#include "LadderOrder/GridManCommon.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/ParseProperty.h"
#include "LadderGrid/ShortKeyMan.h"

CGridManCommon::CGridManCommon(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan)
    : CGridManBase(control, showerMan, hogaMan)
{
}

void CGridManCommon::ApplyProperties(CParseProperty* bag)
{
    CGridManBase::ApplyProperties(bag);
    if (!bag)
        return;
    // Settings this layout does not offer; the key spellings are the ones screens test.
    bag->SetValue(QStringLiteral("_DISABLE_SHOWPANEL_MICHE_"), QStringLiteral("1"));
    bag->SetValue(QStringLiteral("_DISALBE_SHOWCOL_STOPJAN_"), QStringLiteral("1"));
    bag->SetValue(QStringLiteral("_DISABLE_SHOWCOL_X_"), QStringLiteral("1"));
    bag->SetValue(QStringLiteral("_DISABLE_SHOWCOL_JANGO_"), QStringLiteral("1"));
    GetShortKeyMan()->LoadShortKeys(bag);
}
