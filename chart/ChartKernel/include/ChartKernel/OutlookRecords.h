#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

// The records of the outlook-style bar: folders hold items, items hold sub-items. The bar
// owns them; rectangles are set by each layout and emptied before it, so that hit tests
// follow what was last laid out.

// The kinds of sub-items.
enum : int {
    OLTL_BULLET = 0,    // a text entry with a bullet or an icon
    OLTL_RADIO = 1,
    OLTL_LINK = 2,
    OLTL_CHECK = 3,
    OLTL_DRAGGABLE = 4, // an indicator entry that can be dragged onto a chart
    OLTL_WINDOW = 5,    // an embedded child window
};

class KAVRA_EXPORT COLTLSubItem {
public:
    virtual ~COLTLSubItem();

    QString m_strName;
    QIcon m_hIcon;
    int m_nKind = OLTL_BULLET;
    CRect m_rcRect;
    // Kinds 0-4: the command id (0 for none); kind 5: the window's height, -1 to fill the
    // rest of the folder.
    int m_nCmdID = 0;
    QPointer<QWidget> m_hWnd; // kind 5
    int m_nState = 0;         // the last command-update state (COLTLCCmdUI bits)
    int m_nRowNumber = 0;
    int m_nValueA = 0;
    int m_nDragNumber = 0;
};

class KAVRA_EXPORT COLTLItem {
public:
    virtual ~COLTLItem();

    QString m_strName; // empty or "@": no header row
    DWORD m_dwData = 0;
    CRect m_rcRect;
    int m_nRowNumber = 0;
    QList<COLTLSubItem*> m_arSubItems;
};

class KAVRA_EXPORT COLTLFolder {
public:
    virtual ~COLTLFolder();

    QString m_strName;
    QIcon m_hSelectedIcon;
    QIcon m_hNormalIcon;
    int m_nReserved = 0;
    CRect m_rcButton;
    QList<COLTLItem*> m_arItems;
    DWORD m_dwData = 0;
};

// A command-update query about one sub-item: the handler calls what applies, and the bar
// keeps the state bits. Only the checked bit changes what the bar draws or does.
class KAVRA_EXPORT COLTLCCmdUI {
public:
    enum : int { StateEnabled = 1, StateChecked = 2, StateRadio = 4 };

    COLTLCCmdUI(UINT id, COLTLSubItem* subItem) : m_nID(id), m_pSubItem(subItem) {}

    void Enable(BOOL on = TRUE);
    void SetCheck(int check = 1);
    void SetRadio(BOOL on = TRUE);
    void SetText(const QString& text);

    UINT m_nID;
    COLTLSubItem* m_pSubItem;
    int m_nState = 0;
};
