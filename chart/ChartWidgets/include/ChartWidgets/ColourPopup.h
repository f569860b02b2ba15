#pragma once

#include "ChartWidgets/SetResourceHandle.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>

// The palette the colour picker opens: 40 named colours in 8 columns, an automatic box
// above and an other-colour box below (each only with a caption). It holds the mouse and
// keys while open, reports every highlighted colour to its picker window and ends with
// WM_COLOURPICKER_SELENDOK or WM_COLOURPICKER_SELENDCANCEL; then it deletes itself.
class KAVRA_EXPORT CColourPopup : public QWidget {
public:
    struct ColourTableEntry {
        COLORREF crColour;
        const char* szName;
    };
    static constexpr int kColourCount = 40;
    static const ColourTableEntry m_crColours[kColourCount];

    // Asks for another colour (starting at the given one): true with the chosen colour, false
    // when the user gave up. The system colour dialog by default; tests answer for it.
    using OtherColourDialog = std::function<bool(COLORREF& colour, QWidget* owner)>;
    static OtherColourDialog SetOtherColourDialog(OtherColourDialog dialog); // test seam

    // Opens at the point (screen coordinates) with the colour; parent is the window handle
    // that receives the messages.
    CColourPopup(CPoint point, COLORREF colour, HWND parent, const QString& defaultText, const QString& customText);
    ~CColourPopup() override;

    int GetCurrentSelection() const { return m_nCurrentSel; }
    int GetChosenSelection() const { return m_nChosenColourSel; }
    COLORREF GetColour() const { return m_crColour; }
    int GetBoxSize() const { return m_nBoxSize; }
    int GetMargin() const { return m_nMargin; }
    CRect GetCustomTextRect() const { return m_CustomTextRect; }
    CRect GetDefaultTextRect() const { return m_DefaultTextRect; }
    // The client rectangle of a cell (0-39, -2 other-colour box, -3 automatic box).
    CRect GetCellRect(int index) const;
    // The index at a row and column, with the boxes' codes.
    int GetIndex(int row, int col) const;

    static COLORREF GetColour(int index);
    static QString GetColourName(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetWindowSize();
    void FindCellFromColour(COLORREF colour);
    void ChangeSelection(int index);
    void EndSelection(bool accepted);
    void DrawCell(QPainter* dc, int index);
    int GetRow(int index) const;
    int GetColumn(int index) const;
    int indexAt(const QPoint& point) const;

    int m_nNumColours = kColourCount;
    int m_nNumColumns = 8;
    int m_nNumRows = 5;
    int m_nBoxSize = 18;
    int m_nMargin = 0;
    int m_nCurrentSel = -1;
    int m_nChosenColourSel = -1;
    CRect m_CustomTextRect;
    CRect m_DefaultTextRect;
    CRect m_WindowRect;
    QString m_strDefaultText;
    QString m_strCustomText;
    QFont m_Font;
    COLORREF m_crInitialColour = 0x0058763A;
    COLORREF m_crColour = 0x0058763A;
    HWND m_pParent = 0;
    bool m_bEnded = false;
    SET_RESOURCE_HANDLE m_ResourceHandle;
};
