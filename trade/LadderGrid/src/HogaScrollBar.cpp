/*
 * Packs a scroll code and a position into one message and sends it to the bar's parent window.
 */
#include "LadderGrid/HogaScrollBar.h"

void CHogaScrollBar::SendScrollMsg(int code, int position)
{
    if (!m_hWndParent || !IsWindow(m_hWndParent))
        return;
    const WPARAM wParam = WPARAM(DWORD(position) << 16) | WPARAM(code & 0xFFFF);
    SendMessage(m_hWndParent, m_bHorizontal ? WM_HSCROLL : WM_VSCROLL, wParam, LPARAM(GetSafeHwnd()));
}
