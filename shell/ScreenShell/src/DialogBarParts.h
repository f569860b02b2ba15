#pragma once

#include "ScreenShell/MyXTPDialogBar.h"

#include <QWidget>

// The caption strip of a dialog bar, its title bar widget: the grip and the line under
// the caption; the title and the hide button are its children.
class CMyXTPDialogBar::CCaptionStrip : public QWidget {
public:
    explicit CCaptionStrip(CMyXTPDialogBar* bar);
    // The dock widget sizes its title area by the hint: the measured caption height.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CMyXTPDialogBar* m_pBar;
};

// The area below the caption that the hosted window sits in; its margins are the frame.
class CMyXTPDialogBar::CClientArea : public QWidget {
public:
    explicit CClientArea(CMyXTPDialogBar* bar);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CMyXTPDialogBar* m_pBar;
};
