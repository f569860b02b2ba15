#pragma once

#include "CommonKit/XmlNode.h"
#include "platform/WinTypes.h"

#include <QString>

class IFormCtrl;
class IMenuItemData;

// The request to open one screen: which form file, which menu entry, which argument. The
// main frame fills it before the screen's frame is made; the view turns it into a form.
// It owns nothing but its texts: the menu entries belong to the menu store, and the kept
// values stay with the layout document they come from.
class CScreenShellDoc {
public:
    // The screen's display name ("[0101] Title"), the frame's first title.
    QString m_strTitle;
    // A form made elsewhere that the view adopts instead of opening the file; null for a
    // normal screen.
    IFormCtrl* m_pReadyForm = nullptr;
    // The full path of the form file.
    QString m_strFormPath;
    // The argument handed to the form.
    QString m_strArgument;
    // The screen number of the user-tab entry the screen was opened from.
    QString m_strTabScreenNo;
    IMenuItemData* m_pMenuItem = nullptr;
    // The menu entry of the user-tab screen number.
    IMenuItemData* m_pTabMenuItem = nullptr;
    // Saved control values to restore into the form (from a layout), or a null node.
    CXmlNode m_keepValues;
    // 1 when the screen was opened from a user tab; its number, -1 otherwise.
    BOOL m_bFromUserTab = FALSE;
    int m_nUserTab = -1;
    // 1 while a screen-picture print or preview is under way.
    BOOL m_bPrinting = FALSE;
};
