#include "LadderOrder/GridManCommon.h"

#include "LayoutHelpers.h"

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
    // Settings this layout does not offer; the key spellings are the ones screens test.
    ladderlayout::MarkSettings(this, bag,
                               {{"_DISABLE_SHOWPANEL_MICHE_", "1"}, {"_DISALBE_SHOWCOL_STOPJAN_", "1"},
                                {"_DISABLE_SHOWCOL_X_", "1"}, {"_DISABLE_SHOWCOL_JANGO_", "1"}});
}
