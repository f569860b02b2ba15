#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QSplitter>

// A splitter with thin flat bars (5 pixels, a shadow and highlight frame) that can be
// locked so that its bars take no mouse input.
class KAVRA_EXPORT CFlatSplitterWnd : public QSplitter {
public:
    explicit CFlatSplitterWnd(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);
    ~CFlatSplitterWnd() override;

    void SetLockWnd(BOOL lock);
    BOOL IsLocked() const { return m_bLock; }
    void SetColRowInit();
    int PressedBar() const { return m_nPressedBar; }

protected:
    QSplitterHandle* createHandle() override;

private:
    friend class FlatSplitterHandle;
    int m_nPressedBar = -1;
    BOOL m_bLock = FALSE;
};
