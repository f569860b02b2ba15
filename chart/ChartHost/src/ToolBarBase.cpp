/*
 * Runs a vertical strip of chart tool buttons: it builds them from the tool tables or a user's
 * list file, shows the page that fits, and turns clicks into calls on the chart window and the
 * owning control. A click goes through OnCommand to the drawing-tool, function or arrow handler,
 * and faces are repainted through SetSkin. The list m_arBtnList holds the tool buttons but not the
 * two arrows, and m_nSelectTool remembers the pressed drawing tool, -1 for none. The pager decides
 * what is visible, and its decisions reach the widgets only through RePositionBtnList.
 */
#include "ChartHost/ToolBarBase.h"

#include "ChartHostLog.h"
#include "ToolBarIcons.h"
#include "ToolStripPager.h"
#include "ToolStripTables.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Profile.h"
#include "platform/Window.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <cfloat>

namespace ts = tool_strip;

namespace {

constexpr const char* kStripSkinProperty = "skin";
constexpr const char* kStripIdProperty = "toolId";
// The host is told that the chart's period kind changed (event code 6 of the strip).
constexpr int kHostPeriodChanged = 6;

// A button id's picture: the tool id of a tool button, the arrow's own id for an arrow.
int PictureOf(int id)
{
    return id >= ts::kNextArrowId ? id : id - ts::kButtonIdBase;
}

// A tool the pictures do not know (an unknown id on a user strip) shows its first letter.
QString GlyphOf(int id, const QString& tip)
{
    return ts::HasToolPicture(PictureOf(id)) || tip.isEmpty() ? QString() : tip.left(1);
}

} // namespace

ToolBarOwner::~ToolBarOwner() = default;
ToolBarWindow::~ToolBarWindow() = default;

CToolBarBase::CToolBarBase(QWidget* parent) : QWidget(parent), m_pPager(std::make_unique<ts::ToolStripPager>())
{
    setAttribute(Qt::WA_NoSystemBackground);
    // The arrows: next first, then previous, hidden until the strip pages.
    m_pNextArrow = MakeButton(ts::kNextArrowId, 0, ts::kNextArrowBmp, ts::kNextArrowBmp, QStringLiteral("다음"));
    m_pPrevArrow = MakeButton(ts::kPrevArrowId, 0, ts::kPrevArrowBmp, ts::kPrevArrowBmp, QStringLiteral("이전"));
    m_pNextArrow->hide();
    m_pPrevArrow->hide();
    confirm = [this](const QString& text, const QString& caption) {
        return QMessageBox::warning(this, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
}

CToolBarBase::~CToolBarBase()
{
    // The two arrows are not in the list; as child widgets they go with QWidget's own destructor.
    UnLoadBtnList_ToolTip();
}

// The strip becomes the parent, so Qt deletes whatever button is still alive with it. The slot
// only gives a first position, which RePositionBtnList may change.
QPushButton* CToolBarBase::MakeButton(int id, int slot, int normal, int pressed, const QString& tip)
{
    auto* button = new QPushButton(GlyphOf(id, tip), this);
    button->setProperty(kStripIdProperty, id);
    button->setIconSize(QSize(ts::kIconSize, ts::kIconSize));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCheckable(true);
    button->setGeometry(0, slot * ts::kButtonSize, ts::kButtonSize, ts::kButtonSize);
    button->setProperty("pressedSkin", pressed);
    // SetSkin finds the picture through the id property, so the id has to be set before this call.
    SetSkin(button, normal, false);
    // A checkable button flips its check state before clicked is sent, which is why the handler
    // first restores it from the down property.
    connect(button, &QPushButton::clicked, this, [this, id, button] {
        // The face follows the state the strip keeps, not the click.
        button->setChecked(button->property("down").toBool());
        OnCommand(id);
    });
    button->show();
    return button;
}

// Keeps three things in step: the bitmap number that SkinOf returns, the down flag that the click
// handler reads, and the check state. A null button is ignored, since a group partner looked up
// with GetButton may not be on this strip.
void CToolBarBase::SetSkin(QPushButton* button, int bitmap, bool down)
{
    if (!button)
        return;
    button->setProperty(kStripSkinProperty, bitmap);
    button->setProperty("down", down);
    button->setChecked(down);
    const int picture = PictureOf(button->property(kStripIdProperty).toInt());
    if (ts::HasToolPicture(picture))
        button->setIcon(ts::ToolIcon(picture, down));
    button->update();
}

int CToolBarBase::SkinOf(const QPushButton* button)
{
    return button ? button->property(kStripSkinProperty).toInt() : -1;
}

// Searches the tool buttons only, not the arrows, and returns the first match when a user strip
// holds the id twice.
QPushButton* CToolBarBase::GetButton(int id) const
{
    for (QPushButton* button : m_arBtnList)
        if (button->property(kStripIdProperty).toInt() == id)
            return button;
    return nullptr;
}

// Appends the buttons of a fixed strip, kind 1 for drawing tools and kind 0 for functions; another
// kind adds nothing here. It does not clear the list, so a second call without
// UnLoadBtnList_ToolTip would double the buttons.
int CToolBarBase::LoadBtnList_ToolTip()
{
    if (m_nKindType == 1) {
        for (int t = 0; t < ts::kAnalCount; ++t) {
            if (t == ts::kOrderLine || (m_pParentCtrl && m_pParentCtrl->IsHideChartFuncion(t) == 1))
                continue;
            const int normal = ts::AnalToolBmpId(t);
            // The slot is the current list size, so a hidden tool leaves no gap: with tool 5
            // hidden, tool 6 takes the slot after tool 4.
            m_arBtnList.append(MakeButton(ts::kButtonIdBase + t, int(m_arBtnList.size()), normal,
                                          t < 4 ? normal : normal + 1, ts::AnalToolName(t)));
        }
    } else if (m_nKindType == 0) {
        for (int f = ts::kFuncFirst; f <= ts::kFuncLast; ++f) {
            if (!ts::OnFunctionStrip(f) || (m_pParentCtrl && m_pParentCtrl->IsHideChartFuncion(f) == 1))
                continue;
            int command = 0;
            const int bitmap = ts::FuncToolBmpId(f, command);
            m_arBtnList.append(MakeButton(ts::kButtonIdBase + f, int(m_arBtnList.size()), bitmap, bitmap, ts::FuncToolName(f)));
        }
    }
    return 0;
}

// Adds one button for a user strip. For kind 1 the index is the drawing tool itself, otherwise it
// counts from kFuncFirst. The result is the new list size, hence above zero.
int CToolBarBase::LoadBtnList_ToolTip(int kind, int slot, int index)
{
    QPushButton* button = nullptr;
    if (kind == 1) {
        const int normal = ts::AnalToolBmpId(index);
        // A negative bitmap number is kept as it is, because adding one to -1 would turn it into
        // 0.
        button = MakeButton(ts::kButtonIdBase + index, slot, normal, index < 4 || normal < 0 ? normal : normal + 1,
                            ts::AnalToolName(index));
    } else {
        const int type = ts::kFuncFirst + index;
        int command = 0;
        const int bitmap = ts::FuncToolBmpId(type, command);
        button = MakeButton(ts::kButtonIdBase + type, slot, bitmap, bitmap, ts::FuncToolName(type));
    }
    m_arBtnList.append(button);
    return int(m_arBtnList.size());
}

void CToolBarBase::UnLoadBtnList_ToolTip()
{
    qDeleteAll(m_arBtnList);
    m_arBtnList.clear();
}

// Rebuilds the strip from the user's list; without the file it ends up with no tool buttons.
void CToolBarBase::ReloadToolList()
{
    UnLoadBtnList_ToolTip();
    // The name is appended directly, so m_strPathChtInfo has to end in a separator.
    const QString file = m_strPathChtInfo + QStringLiteral("UserToolLists.utl");
    if (QFileInfo::exists(file)) {
        const QString section = QStringLiteral("UserTool");
        const int count = GetPrivateProfileInt(section, QStringLiteral("Count"), 0, file);
        int slot = 0;
        for (int i = 0; i < count; ++i) {
            // A missing key reads as -1 and ends the list, even if Count promises more entries.
            const int value = GetPrivateProfileInt(section, QStringLiteral("Index%1").arg(i), -1, file);
            if (value < 0)
                break;
            // Ids no click can reach (a function value of 200 and above) get no button.
            if (value >= 200) {
                qCWarning(lcChartHost) << "user tool id out of range skipped:" << value;
                continue;
            }
            // Values 5, 250 and 110 give two buttons, in slots 0 and 1, because the skipped one
            // does not advance the slot. A function is passed as its distance from kFuncFirst,
            // which the overload adds back.
            const int made = value < ts::kFuncFirst ? LoadBtnList_ToolTip(1, slot, value)
                                                : LoadBtnList_ToolTip(0, slot, value - ts::kFuncFirst);
            if (made > 0)
                ++slot;
        }
    }
    InitBtnLists(1);
}

void CToolBarBase::InitBtnLists(int relayout)
{
    m_pPager->Reset();
    if (relayout == 1)
        OnSizeBtnList();
}

void CToolBarBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() > 0)
        OnSizeBtnList();
}

void CToolBarBase::OnSizeBtnList()
{
    if (rect().isEmpty() || m_arBtnList.isEmpty())
        return;
    m_pPager->Layout(int(m_arBtnList.size()), height());
    RePositionBtnList();
}

// Copies the pager's decisions to the widgets. A negative top means the button is not on the
// current page, so it is hidden and keeps its old geometry.
void CToolBarBase::RePositionBtnList()
{
    const ts::ToolStripPager& pager = *m_pPager;
    m_pPrevArrow->setVisible(pager.PrevShown());
    if (pager.PrevShown())
        m_pPrevArrow->move(0, 0);
    for (int i = 0; i < m_arBtnList.size(); ++i) {
        const int top = pager.TopOf(i);
        m_arBtnList[i]->setVisible(top >= 0);
        if (top >= 0)
            m_arBtnList[i]->setGeometry(0, top, ts::kButtonSize, ts::kButtonSize);
    }
    m_pNextArrow->setVisible(pager.NextShown());
    if (pager.NextShown())
        m_pNextArrow->setGeometry(0, height() - ts::kButtonSize, ts::kButtonSize, ts::kButtonSize);
}

void CToolBarBase::OnBtnToolDetailNext()
{
    m_pPager->Next();
    RePositionBtnList();
}

void CToolBarBase::OnBtnToolDetailPrev()
{
    m_pPager->Prev();
    RePositionBtnList();
}

// Routes by id range: 1100 to 1199 are drawing tools, 1200 to 1299 functions, and the arrows match
// by their own ids. Other ids are ignored.
void CToolBarBase::OnCommand(int id)
{
    if (id >= 1100 && id <= 1199)
        OnAnalToolButtonList(id);
    else if (id >= 1200 && id <= 1299)
        OnFuncToolButtonList(id);
    else if (id == ts::kNextArrowId)
        OnBtnToolDetailNext();
    else if (id == ts::kPrevArrowId)
        OnBtnToolDetailPrev();
}

void CToolBarBase::OnAnalToolButtonList(int id)
{
    QPushButton* button = GetButton(id);
    if (!button)
        return;
    const int t = id - ts::kButtonIdBase;
    // Tools 0 and 1 act at once and do not stay pressed. The selected tool is released first, then
    // the chart gets the command and the owner is passed -1 for no tool.
    if (t == 0 || t == 1) {
        InitANALStatus(0);
        if (m_pChartWnd)
            m_pChartWnd->ChangeANALToolType(t, 1);
        if (m_pParentCtrl)
            m_pParentCtrl->ChangeANALToolType(-1, 1, 1);
        return;
    }
    // Tools 2 and 3 are immediate too, but they leave the current selection alone and go to the
    // chart only.
    if (t == 2 || t == 3) {
        if (m_pChartWnd)
            m_pChartWnd->ChangeANALToolType(t, 1);
        return;
    }
    // A second click on the selected tool switches it off and tells the owner.
    if (t == m_nSelectTool) {
        InitANALStatus(1);
        return;
    }
    SetSkin(button, ts::AnalToolBmpId(t) + 1, true);
    // With tool 4 selected, a click on 37 has just pressed 37; this releases 4 and the other
    // buttons from 4 to 68.
    if (m_nSelectTool >= 4 && m_nSelectTool <= 68) {
        for (QPushButton* other : std::as_const(m_arBtnList)) {
            const int o = other->property(kStripIdProperty).toInt() - ts::kButtonIdBase;
            if (other != button && o >= 4 && o <= 68)
                SetSkin(other, ts::AnalToolBmpId(o), false);
        }
    }
    if (m_pParentCtrl)
        m_pParentCtrl->ChangeANALToolType(t, 1, 1);
    // Set after the owner's call, so a release the owner makes during that call still acts on the
    // previous tool.
    m_nSelectTool = t;
}

// Drops the selected drawing tool. With notify 1 the owner is told -1; with 0 only the strip
// changes.
void CToolBarBase::InitANALStatus(int notify)
{
    // Covers -1 as well: with no tool held there is no face to restore and nothing to report.
    if (m_nSelectTool < 4) {
        m_nSelectTool = -1;
        return;
    }
    // Every button of the tool shows released (a user strip may hold it twice).
    for (QPushButton* button : std::as_const(m_arBtnList))
        if (button->property(kStripIdProperty).toInt() == ts::kButtonIdBase + m_nSelectTool)
            SetSkin(button, ts::AnalToolBmpId(m_nSelectTool), false);
    if (notify == 1 && m_pParentCtrl)
        m_pParentCtrl->ChangeANALToolType(-1, 0, 1);
    m_nSelectTool = -1;
}

void CToolBarBase::ReleaseANALToolStatus()
{
    // The 0 means no call goes to the owner, so the owner can use this method without being called
    // back.
    if ((m_nKindType == 1 || m_nKindType == 2) && m_nSelectTool != -1)
        InitANALStatus(0);
}

// Works out the new on or off state, repaints the faces, then sends one command to the owner or to
// the chart. A function that is not a toggle sends 1 each time.
void CToolBarBase::OnFuncToolButtonList(int id)
{
    QPushButton* button = GetButton(id);
    if (!button)
        return;
    const int f = id - ts::kButtonIdBase;
    // Function 100 resets the chart settings and goes ahead only on a yes; with no confirm
    // callback set it does nothing.
    if (f == 100 && !(confirm && confirm(QStringLiteral("차트 설정을 초기화하시겠습니까?"), QStringLiteral("경고"))))
        return;
    int on = 1;
    if (ts::IsToggleType(f)) {
        // The state is asked from the object that keeps it, not read from the face: the owner for
        // 130 and 131, the chart for the rest. Without that object the result is -1, which counts
        // as off.
        const auto stateOf = [this](int type) {
            if (type == 130 || type == 131)
                return m_pParentCtrl ? m_pParentCtrl->GetFuncToolType(-1, type) : -1;
            return m_pChartWnd ? m_pChartWnd->GetFuncToolStatus(type) : -1;
        };
        int command = 0;
        const int bitmap = ts::FuncToolBmpId(f, command);
        if (bitmap < 0)
            return;
        // The group's states as they were before this click.
        QList<int> group;
        if (f >= 107 && f <= 109)
            group = {107, 108, 109};
        else if (f == 112 || f == 113)
            group = {112, 113};
        QList<int> before;
        for (int member : std::as_const(group))
            before.append(stateOf(member));
        // Within 107 to 109, or 112 and 113, switching one on releases the others. If 107 is on
        // and 109 is clicked, before holds a 1 for 107 only, so 109 is pressed and the face of 107
        // released; no separate command goes out for 107.
        if (stateOf(f) == 1) {
            SetSkin(button, bitmap, false);
            on = 0;
        } else {
            SetSkin(button, bitmap + 1, true);
            for (int i = 0; i < group.size(); ++i) {
                if (group[i] == f || before[i] != 1)
                    continue;
                int unused = 0;
                SetSkin(GetButton(ts::kButtonIdBase + group[i]), ts::FuncToolBmpId(group[i], unused), false);
            }
        }
    }
    // Control functions go to the owner and end here; the rest go to the chart.
    if (ts::IsControlFunction(f)) {
        if (m_pParentCtrl)
            m_pParentCtrl->ChangeFUNCToolType(f, on, 0);
        // The low word carries the event code and the high word 0xFFFF, giving 0xFFFF0006.
        if (f >= 136 && f <= 138)
            NotifyOwnerHost(MAKEWPARAM(kHostPeriodChanged, 0xFFFF), 0);
        return;
    }
    if (m_pChartWnd)
        m_pChartWnd->ChangeFUNCToolType(f, on, DBL_MAX);
    // The reset may have changed the toggles, so the faces are read back from the chart.
    if (f == 100)
        ResetBtnStatus();
}

// Reaches the parent of the owner's window. SendMessage returns only after the host has handled
// the message, so the host's reaction runs inside this call.
void CToolBarBase::NotifyOwnerHost(WPARAM wParam, LPARAM lParam)
{
    QWidget* owner = m_pParentCtrl ? m_pParentCtrl->OwnerWindow() : nullptr;
    const HWND host = owner ? WindowFromObject(owner->parentWidget()) : HWND(0);
    if (host)
        ::SendMessage(host, WM_CHART_HOST_NOTIFY, wParam, lParam);
}

// Brings the faces in line with the chart without sending commands. Kind 2 can mix both sorts of
// button and runs through both parts.
void CToolBarBase::ResetBtnStatus()
{
    if ((m_nKindType == 0 || m_nKindType == 2) && m_pChartWnd) {
        for (QPushButton* button : std::as_const(m_arBtnList)) {
            const int f = button->property(kStripIdProperty).toInt() - ts::kButtonIdBase;
            int command = 0;
            const int bitmap = ts::FuncToolBmpId(f, command);
            if (!ts::IsToggleType(f) || bitmap < 0)
                continue;
            const bool on = m_pChartWnd->GetFuncToolStatus(f) == 1;
            SetSkin(button, on ? bitmap + 1 : bitmap, on);
        }
    }
    if ((m_nKindType == 1 || m_nKindType == 2) && m_pChartWnd) {
        const int current = m_pChartWnd->GetANALToolType();
        // Outside 4 to 68 the drawing-tool faces and m_nSelectTool are left as they are.
        if (current < 4 || current > 68)
            return;
        for (QPushButton* button : std::as_const(m_arBtnList)) {
            const int t = button->property(kStripIdProperty).toInt() - ts::kButtonIdBase;
            if (t >= 4 && t <= 68)
                SetSkin(button, t == current ? ts::AnalToolBmpId(t) + 1 : ts::AnalToolBmpId(t), t == current);
        }
        // Later clicks compare with this value, so a click on the tool now shown pressed switches
        // it off.
        m_nSelectTool = current;
    }
}

void CToolBarBase::keyPressEvent(QKeyEvent* event)
{
    // Escape stays here; other keys go on to the parent (the chart's short keys).
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    event->ignore();
}
