#pragma once

#include <QSyntaxHighlighter>

class CCrystalEditWnd;

// Colours the edit window's lines through its ParseLine: the block state of a line is the
// state (cookie) at its end, which the next line starts from.
class CCrystalHighlighter : public QSyntaxHighlighter {
public:
    explicit CCrystalHighlighter(CCrystalEditWnd* window);

protected:
    void highlightBlock(const QString& text) override;

private:
    CCrystalEditWnd* m_pWindow;
};
