#include "editor/CrystalHighlighter.h"

#include "ChartKernel/CrystalEditWnd.h"

#include "platform/GdiColor.h"

#include <QTextCharFormat>

#include <vector>

CCrystalHighlighter::CCrystalHighlighter(CCrystalEditWnd* window)
    : QSyntaxHighlighter(static_cast<QObject*>(window)), m_pWindow(window)
{
}

void CCrystalHighlighter::highlightBlock(const QString& text)
{
    const int state = previousBlockState();
    const DWORD cookie = state < 0 ? 0 : DWORD(state);
    // A line gives at most a block per character and two per word.
    std::vector<TEXTBLOCK> blocks(std::size_t(text.size()) * 3 + 4);
    int count = int(blocks.size());
    const DWORD result = m_pWindow->ParseLine(cookie, currentBlock().blockNumber(), blocks.data(), count);
    setCurrentBlockState(int(result));
    for (int i = 0; i < count; ++i) {
        const int start = std::clamp(blocks[i].m_nCharPos, 0, int(text.size()));
        const int end = i + 1 < count ? std::clamp(blocks[i + 1].m_nCharPos, start, int(text.size())) : int(text.size());
        if (end <= start)
            continue;
        QTextCharFormat format;
        format.setForeground(ColorFromRef(m_pWindow->GetColor(blocks[i].m_nColorIndex)));
        setFormat(start, end - start, format);
    }
}
