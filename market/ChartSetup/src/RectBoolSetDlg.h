#pragma once

#include "platform/WinGeometry.h"

#include <QDialog>
#include <QString>

// Edits the four on/off sides (left, top, right, bottom) of a rectangle property, whose
// text is "%d,%d,%d,%d". A picture of the rectangle shows each side's band black when on;
// a click on a band, the centre or a corner toggles its sides, the arrow keys toggle one
// side each. Regions share their edge pixels, and a click acts for every region holding it.
class CRectBoolSetDlg : public QDialog {
public:
    explicit CRectBoolSetDlg(QWidget* parent = nullptr);
    ~CRectBoolSetDlg() override;

    // Reads up to four numbers; sides the text does not give keep their values.
    void SetText(const QString& text);
    QString GetText() const;

    int GetLeft() const { return m_nLeft; }
    int GetTop() const { return m_nTop; }
    int GetRight() const { return m_nRight; }
    int GetBottom() const { return m_nBottom; }
    // The outer rectangle of the picture, in client pixels.
    CRect GetOuterRect() const { return m_rcOuter; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetGeometryFrom(const CRect& outer);
    void ClickAt(const CPoint& point);

    CRect m_rcOuter;
    CRect m_rcLeft, m_rcTop, m_rcRight, m_rcBottom, m_rcCenter;
    CRect m_rcTopLeft, m_rcTopRight, m_rcBottomLeft, m_rcBottomRight;
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0;
    int m_nBottom = 0;
};
