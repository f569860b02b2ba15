#pragma once

#include "platform/Window.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class CColourPicker;
class CXListCtrl;
class CListCtrlEx;

// The chart widgets page: one of each of the chart dialogs' controls, filled as the dialogs
// fill them. It is the controls' parent window and tells what they report through its
// notice function, one line each ("COLOUR <row> <column> <rrggbb>", "CHECK <row> <column>
// <state>", "PICKER <message> <rrggbb>", "TAB <index>").
class CWidgetsPage : public QWidget, public IWindowProc {
public:
    CWidgetsPage();
    ~CWidgetsPage() override;

    CXListCtrl* VariableList() const { return m_pXList; }
    CListCtrlEx* IndicatorList() const { return m_pListEx; }
    CColourPicker* Picker() const { return m_pPicker; }
    void SetNoticeHandler(std::function<void(const QString&)> handler) { m_notice = std::move(handler); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void notice(const QString& line);

    CWindowHandle m_hWnd;
    CXListCtrl* m_pXList = nullptr;
    CListCtrlEx* m_pListEx = nullptr;
    CColourPicker* m_pPicker = nullptr;
    QStringList m_lineChoices;
    std::function<void(const QString&)> m_notice;
};

// Presses the colour cell of the row on the page's extended list, chooses the popup's
// colour cell (0-39, -3 the automatic box) with the pointer and Enter; false when no
// popup opened.
bool PickListColour(CWidgetsPage& page, int row, int cell);
