#pragma once

// One vertical strip of 20 x 20 tool buttons of the chart tool bar: the trend-line tools
// (kind 1), the function tools (kind 0) or the user's own list (kind 2, read from
// "UserToolLists.utl" [UserTool]). It pages its buttons with a previous arrow at the top and
// a next arrow at the bottom, keeps the pressed drawing tool and the two-state function
// buttons in step with the focused chart window, and turns each click into a call on the
// owning control or on that window.

#include "ChartHost/ToolBarLinks.h"

#include "platform/Export.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;

namespace tool_strip {
class ToolStripPager;
}

class KAVRA_EXPORT CToolBarBase : public QWidget {
public:
    explicit CToolBarBase(QWidget* parent = nullptr);
    ~CToolBarBase() override;

    void SetToolBarKindType(int kind) { m_nKindType = kind; }
    int GetToolBarKindType() const { return m_nKindType; }
    void SetPathChtInfo(const QString& path) { m_strPathChtInfo = path; }
    void SetChtTRNumber(const QString& number) { m_strChtTRNumber = number; }
    ToolBarWindow* m_pChartWnd = nullptr;
    ToolBarOwner* m_pParentCtrl = nullptr;

    // The built-in list of a kind-1 or kind-0 strip: 0, or -1 when a button cannot be made.
    int LoadBtnList_ToolTip();
    // Appends one button (kind 1 a drawing tool index, else function type 100 + index) at
    // that slot: the new number of buttons, -1 when none was made.
    int LoadBtnList_ToolTip(int kind, int slot, int index);
    void UnLoadBtnList_ToolTip();
    // A user strip rebuilt from the info path's "UserToolLists.utl" [UserTool].
    void ReloadToolList();
    // Forgets the layout; with relayout 1 lays the strip out again at once.
    void InitBtnLists(int relayout);
    int GetBtnListSize() const { return int(m_arBtnList.size()); }

    void OnSizeBtnList();
    void OnBtnToolDetailNext();
    void OnBtnToolDetailPrev();

    void InitANALStatus(int notify);
    void ReleaseANALToolStatus();
    void ResetBtnStatus();
    void SelectTool(unsigned tool) { OnAnalToolButtonList(int(tool) + 1100); }
    int GetSelectedTool() const { return m_nSelectTool; }

    // A button's click by control id (1100-1299 tools, 2100 next, 2101 previous).
    void OnCommand(int id);

    // The buttons top to bottom, the first with that id (null when none), the arrows.
    const QList<QPushButton*>& GetButtons() const { return m_arBtnList; }
    QPushButton* GetButton(int id) const;
    QPushButton* GetNextArrow() const { return m_pNextArrow; }
    QPushButton* GetPrevArrow() const { return m_pPrevArrow; }
    const tool_strip::ToolStripPager& Pager() const { return *m_pPager; }
    // The bitmap a button shows (-1 none), and whether it shows pressed.
    // test seam
    static int SkinOf(const QPushButton* button);

    // The reset question ("차트 설정을 초기화하시겠습니까?"): true for Yes. Tests answer it.
    std::function<bool(const QString& text, const QString& caption)> confirm;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* MakeButton(int id, int slot, int normal, int pressed, const QString& tip);
    void OnAnalToolButtonList(int id);
    void OnFuncToolButtonList(int id);
    void RePositionBtnList();
    void SetSkin(QPushButton* button, int bitmap, bool down);
    void NotifyOwnerHost(WPARAM wParam, LPARAM lParam);

    std::unique_ptr<tool_strip::ToolStripPager> m_pPager;
    QList<QPushButton*> m_arBtnList;
    QPushButton* m_pPrevArrow = nullptr;
    QPushButton* m_pNextArrow = nullptr;
    int m_nSelectTool = -1;
    int m_nKindType = -1;
    QString m_strPathChtInfo;
    QString m_strChtTRNumber;
};
