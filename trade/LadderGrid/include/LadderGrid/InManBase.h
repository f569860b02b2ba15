/*
 * Gives the order-marker and quote managers a common base holding the same four pointers, so that
 * each can reach the other, the row map and the grid.
 */
#pragma once

#include "platform/Export.h"

class CInShowerMan;
class CInHogaMan;
class CMapHogaRow;
class ICellGridManager;

// The record the control hands both input managers: nothing in it is owned.
struct SInManInit {
    CInShowerMan* m_pShowerMan = nullptr;
    CInHogaMan* m_pHogaMan = nullptr;
    CMapHogaRow* m_pMap = nullptr;
    ICellGridManager* m_pGridMan = nullptr;
};

class KAVRA_EXPORT CInManBase {
public:
    CInManBase();
    virtual ~CInManBase();
    virtual void Init(const SInManInit& record);
    // Empty because the base keeps only pointers; a manager with rows or markers of its own
    // overrides it.
    virtual void Reset() {}

    CMapHogaRow* GetMap() const { return m_pMap; }
    ICellGridManager* GetGridMan() const { return m_pGridMan; }

protected:
    // Null by default, so GetMap and GetGridMan can answer null before Init.
    CInShowerMan* m_pShowerMan = nullptr;
    CInHogaMan* m_pHogaMan = nullptr;
    CMapHogaRow* m_pMap = nullptr;
    ICellGridManager* m_pGridMan = nullptr;
};
