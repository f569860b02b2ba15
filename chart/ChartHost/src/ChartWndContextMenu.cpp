// The chart window's context menus: which one a right press shows and how it is edited for
// the chart's state at that moment. The menus persist between presses, so each edit is made
// against what the previous press left.
#include "ChartWndCommands.h"
#include "ConcernIndicaRegistry.h"

#include "ChartManager.h"
#include "ChartScreenPoint.h"
#include "ChartWnd.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostTypes.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartDataStore/ObjectTypes.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/TextUtil.h"

#include "platform/Paths.h"
#include "platform/Window.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTextStream>

#include <initializer_list>

namespace {

// The event types that take the object menu's "삭제" and "속성설정" away.
constexpr int kObjectMenuDeleteEvent = 10;
constexpr int kObjectMenuPropertyEvent = 17;
// The news and notices value scale.
constexpr int kObjectMenuNewsScale = 7;

// The moving-average objects: their lines are set in their own dialog and they have no
// formula to show.
bool IsAverageObjectName(const QString& name)
{
    static const char* const kNames[] = {"가격이동평균", "거래량이동평균", "이평그물지표", "거래대금"};
    for (const char* average : kNames)
        if (name.compare(QString::fromUtf8(average), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// One entry of a menu resource: a command, a separator (id 0), or a popup (id -1, its
// items follow until id -2).
struct MenuEntry {
    int id;
    const char* text;
};

constexpr MenuEntry kChartMenu[] = {
    {32899, "기본차트"}, {32827, "초기차트"}, {32848, "초기차트지정"}, {0, ""},
    {32902, "환경설정"}, {32810, "지표설정"}, {32912, "차트템플릿"}, {0, ""},
    {32904, "좌우수치조회창"}, {32905, "기본수치조회창"}, {32818, "데이터그리드"}, {0, ""},
    {-1, "툴팁설정"}, {32906, "해제"}, {32907, "텍스트"}, {32908, "상세조회"}, {32909, "돋보기"}, {-2, ""},
    {-1, "차트정렬"}, {32812, "가로배열"}, {32813, "세로배열"}, {32814, "바둑판식배열"}, {-2, ""}, {0, ""},
    {32910, "수식관리자"}, {32911, "최적화전략"}, {0, ""}, {32915, "차트인쇄"},
    {-1, "이미지저장"}, {32924, "클립보드"}, {32925, "파일저장"}, {32846, "PDF"}, {-2, ""}, {0, ""},
    {-1, "데이터저장"}, {32918, "엑셀데이터"}, {32917, "텍스트"}, {32916, "클립보드"}, {32919, "Html"},
    {32843, "엑셀차트"}, {-2, ""},
    {-1, "데이터불러오기"}, {32922, "Excel"}, {32921, "Text"}, {32920, "클립보드"}, {-2, ""},
    {32923, "리얼엑셀"}, {0, ""},
};

constexpr MenuEntry kChartSmallMenu[] = {
    {32899, "기본차트"}, {0, ""}, {32902, "환경설정"}, {32912, "차트템플릿"}, {0, ""},
    {32904, "좌우수치조회창"}, {32905, "기본수치조회창"}, {32818, "데이터그리드"}, {0, ""},
    {-1, "툴팁설정"}, {32906, "해제"}, {32907, "텍스트"}, {32908, "상세조회"}, {32909, "돋보기"}, {-2, ""}, {0, ""},
    {32915, "차트인쇄"}, {-1, "이미지저장"}, {32924, "클립보드"}, {32925, "파일저장"}, {-2, ""}, {0, ""},
    {-1, "데이터저장"}, {32918, "엑셀"}, {32917, "텍스트"}, {32916, "클립보드"}, {32919, "Html"}, {32844, "PDF"},
    {-2, ""},
    {-1, "데이터불러오기"}, {32922, "Excel"}, {32921, "Text"}, {32920, "클립보드"}, {-2, ""}, {0, ""},
};

constexpr MenuEntry kMiniMenu[] = {
    {32899, "기본차트"}, {32826, "지표추가"}, {32902, "환경설정"}, {32904, "수치조회창"},
};

// A comparison chart's frame (frame type 2).
constexpr MenuEntry kCompareFrameMenu[] = {
    {32898, "상단바보기"}, {0, ""}, {32902, "환경설정"}, {0, ""}, {32905, "수치조회창"}, {32915, "차트인쇄"}, {0, ""},
    {-1, "이미지저장"}, {32924, "클립보드"}, {32925, "파일저장"}, {-2, ""},
    {-1, "데이터저장"}, {32918, "Excel"}, {32917, "Text"}, {32916, "클립보드"}, {32919, "Html"}, {-2, ""}, {0, ""},
    {32824, "자동전환"},
};

// A graph frame (frame type 6), and one showing a market map.
constexpr MenuEntry kGraphFrameMenu[] = {
    {32905, "수치조회창"}, {32915, "차트인쇄"}, {0, ""},
    {-1, "이미지저장"}, {32924, "클립보드"}, {32925, "파일저장"}, {-2, ""},
    {-1, "데이터저장"}, {32918, "Excel"}, {32917, "Text"}, {32916, "클립보드"}, {32919, "Html"}, {-2, ""}, {0, ""},
    {32902, "환경설정"},
};

constexpr MenuEntry kMarketMapFrameMenu[] = {
    {32902, "환경설정"}, {32915, "차트인쇄"}, {0, ""},
    {-1, "데이터저장"}, {32918, "엑셀"}, {32917, "텍스트"}, {32916, "클립보드"}, {32919, "Html"}, {-2, ""},
    {-1, "이미지저장"}, {32924, "클립보드"}, {32925, "파일저장"}, {-2, ""}, {0, ""},
    {-1, "화면연결"}, {32847, "현재가"}, {32848, "종합차트"}, {-2, ""},
};

constexpr int kCompareFramePriceKind = 3;
constexpr int kGraphFrameMarketMapKind = 42;
constexpr int kRightPressStraightTool = 55;

template <std::size_t N> void FillMenu(QMenu* menu, const MenuEntry (&entries)[N])
{
    QMenu* target = menu;
    for (const MenuEntry& e : entries) {
        const QString text = QString::fromUtf8(e.text);
        if (e.id == 0)
            target->addSeparator();
        else if (e.id == -1)
            target = menu->addMenu(text);
        else if (e.id == -2)
            target = menu;
        else
            target->addAction(text)->setData(e.id);
    }
}

// The drawing tools of the "추세선" popup: tool number and text (0: a separator).
constexpr MenuEntry kTrendTools[] = {
    {2, "추세선-모두삭제"}, {3, "추세선-삭제"}, {0, ""}, {4, "직선추세선"}, {5, "수평선"}, {6, "수직선"},
    {7, "십자선"}, {34, "도형-사각형"}, {35, "도형-타원"}, {38, "글상자"}, {65, "화살표(↑)"},
    {66, "화살표(↓)"}, {67, "화살표(←)"}, {68, "화살표(→)"},
};

// The screens that keep "최적화전략".
bool KeepsOptimizer(int number)
{
    return number == 1403 || number == 1413 || number == 3403;
}

QAction* FindText(const QMenu* menu, const QString& text)
{
    const int at = FindMenuItem(menu, text);
    return at >= 0 ? menu->actions().at(at) : nullptr;
}

void RemoveAction(QMenu* menu, QAction* action)
{
    if (!action)
        return;
    menu->removeAction(action);
    action->deleteLater();
}

QAction* MakeAction(QMenu* menu, const QString& text, int id)
{
    auto* action = new QAction(text, menu);
    action->setData(id);
    return action;
}

} // namespace

namespace chart_host {

QAction* FindMenuCommand(const QMenu* menu, int id)
{
    if (!menu || id <= 0)
        return nullptr;
    // The menu's own items first, then those of its popups.
    const int at = FindMenuItemID(menu, unsigned(id));
    if (at >= 0)
        return menu->actions().at(at);
    for (QAction* action : menu->actions()) {
        if (action->menu())
            if (QAction* inner = FindMenuCommand(action->menu(), id))
                return inner;
    }
    return nullptr;
}

QStringList ReadFavouriteIndicators(const QString& path)
{
    // The registry's own reading, cut to the command ids there are.
    QStringList names = concern_registry::ReadEntries(path);
    if (names.size() > kMaxFavourites)
        names.resize(kMaxFavourites);
    return names;
}

} // namespace chart_host

int CChartWnd::IsFormMenuItem(const QString& text) const
{
    for (const QString& entry : m_arFormMenuAdd)
        if (entry.compare(text, Qt::CaseInsensitive) == 0)
            return 1;
    return 0;
}

int CChartWnd::IsUnsaveTRNumber(int number)
{
    for (int screen : {5031, 5141, 5301, 5302, 5304, 5305, 5306, 5307, 5308, 7756, 5803, 5802, 5732})
        if (screen == number)
            return 1;
    return 0;
}

void CChartWnd::FillMenuResources()
{
    MakeMenus();
    if (m_bMenusFilled || !m_menuChart)
        return;
    m_bMenusFilled = 1;
    FillMenu(m_menuChart.get(), kChartMenu);
    FillMenu(m_menuChartSmall.get(), kChartSmallMenu);
    FillMenu(m_menuMini.get(), kMiniMenu);
}

QMenu* CChartWnd::PrepareGeneralMenu()
{
    FillMenuResources();
    if (!m_pBasicBlock)
        return nullptr;
    CChartCtrl* control = OwnerChartCtrl();
    const int number = m_strChtTRNumber.toInt();
    // A selected order line ends its placement; the general menu follows.
    if (m_pBasicBlock->GetANALSelectedType() == 69) {
        EndContinuousDrawing();
        m_bRBtnANALSelected = 0;
    }
    QMenu* menu = m_pBasicBlock->IsAnalysisChart() ? m_menuChartSmall.get()
                  : (m_nFrameType == 1 || m_nFrameType == 7 || m_nFrameType == 8) ? m_menuMini.get()
                                                                                   : m_menuChart.get();
    RemoveAction(menu, FindText(menu, QStringLiteral("리얼엑셀")));
    // "중첩설정" only while a special price kind is shown.
    QAction* overlay = FindText(menu, QStringLiteral("중첩설정"));
    if (overlay && int(m_pBasicBlock->GetCalcPriceKind()) == -1) {
        RemoveAction(menu, overlay);
    } else if (!overlay && int(m_pBasicBlock->GetCalcPriceKind()) != -1) {
        const int at = FindMenuItem(menu, QStringLiteral("지표설정"));
        if (at >= 0) {
            const QList<QAction*> items = menu->actions();
            QAction* before = at + 1 < items.size() ? items.at(at + 1) : nullptr;
            menu->insertAction(before, MakeAction(menu, QStringLiteral("중첩설정"), 32831));
        }
    }
    if (!KeepsOptimizer(number))
        RemoveAction(menu, FindText(menu, QStringLiteral("최적화전략")));
    RemoveAction(menu, FindText(menu, QStringLiteral("USD환율")));

    // The initial-chart item names whether the screen has an initial chart now.
    QAction* insertBefore = nullptr;
    bool atEnd = true;
    if (QAction* initial = chart_host::FindMenuCommand(menu, chart_host::kCmdComposite);
        initial && initial->parent() == menu) {
        const bool exists =
            QFileInfo::exists(ResolvePath(GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("NewChartStatus.lcs")));
        const QString label = exists ? QStringLiteral("초기차트해제") : QStringLiteral("초기차트지정");
        atEnd = false;
        if (initial->text() != label) {
            initial->setText(label);
            // Relabelled in this press: the order items go after it.
            const QList<QAction*> items = menu->actions();
            const int at = int(items.indexOf(initial));
            insertBefore = at + 1 < items.size() ? items.at(at + 1) : nullptr;
            atEnd = insertBefore == nullptr;
        } else {
            insertBefore = initial;
        }
    }
    // The order items of an order chart follow the control's order mode.
    if (m_nFXOrderChart == 1 && control) {
        const bool on = control->IsOrderStatus() == 1;
        for (const auto& [id, text] : {std::pair{32829, "매수주문"}, std::pair{32830, "매도주문"}}) {
            QAction* item = chart_host::FindMenuCommand(menu, id);
            if (on && !item) {
                QAction* added = MakeAction(menu, QString::fromUtf8(text), id);
                menu->insertAction(atEnd ? nullptr : insertBefore, added);
            } else if (!on && item) {
                RemoveAction(menu, item);
            }
        }
    }
    // Favourites: refilled from the user's favourite-indicator file on every press.
    if (QAction* favourites = FindText(menu, QStringLiteral("즐겨찾기표")); favourites && favourites->menu()) {
        QMenu* popup = favourites->menu();
        popup->clear();
        int id = int(chart_host::kCmdFavouriteFirst);
        for (const QString& name : chart_host::ReadFavouriteIndicators(
                 ResolvePath(GetPath_Local(m_strPathChtUser, QString()) + QStringLiteral("ConcernIndica.inf"))))
            popup->addAction(name)->setData(id++);
    }
    // Mini charts: the trend-line popup once, the save item, the host's removals.
    if (m_nFrameType == 1 || m_nFrameType == 7) {
        const bool askTrend = m_nFrameType != 7 || IsFormMenuItem(QStringLiteral("추세선"));
        const bool askSave = m_nFrameType != 7 || IsFormMenuItem(QStringLiteral("현재차트저장"));
        if (m_nFrameType == 7 && !askTrend && !askSave) {
            RemoveAction(menu, FindText(menu, QStringLiteral("지표추가")));
        } else {
            if (askTrend && number != 5803 && number != 5732 && !FindText(menu, QStringLiteral("추세선"))) {
                m_menuPopup->clear();
                for (const MenuEntry& tool : kTrendTools) {
                    if (tool.id == 0)
                        m_menuPopup->addSeparator();
                    else
                        m_menuPopup->addAction(QString::fromUtf8(tool.text))->setData(int(chart_host::kCmdToolFirst) + tool.id);
                }
                m_menuPopup->setTitle(QStringLiteral("추세선"));
                menu->addMenu(m_menuPopup.get());
            }
            if (askSave && !chart_host::FindMenuCommand(menu, 32840) && !IsUnsaveTRNumber(number)
                && !(control && control->IsForm_NeedSaveLoad()))
                menu->addAction(QStringLiteral("현재차트저장"))->setData(32840);
        }
        // The reactions the host switched off take their items; then the host's removals.
        if (!menu->isEmpty()) {
            if (IsEventDisabled(18))
                RemoveAction(menu, FindText(menu, QStringLiteral("기본차트")));
            if (IsEventDisabled(19))
                RemoveAction(menu, FindText(menu, QStringLiteral("현재차트저장")));
            if (IsEventDisabled(kObjectMenuPropertyEvent))
                for (const char* text : {"환경설정", "속성설정", "지표설정"})
                    RemoveAction(menu, FindText(menu, QString::fromUtf8(text)));
        }
        for (const QString& text : m_arFormMenuDel)
            RemoveAction(menu, FindText(menu, text));
    }
    // Check and radio marks.
    auto check = [menu](int id, bool on) {
        if (QAction* item = chart_host::FindMenuCommand(menu, id)) {
            item->setCheckable(true);
            item->setChecked(on);
        }
    };
    check(32904, m_bShowDataTrace);
    check(32905, m_bShowDataWatch);
    check(32818, m_bShowDataGrid);
    check(32833, m_pBasicBlock->GetCurrencyScaleType() == 1);
    for (int i = 0; i < 3; ++i)
        check(32812 + i, m_pBasicBlock->GetBlockArrange() == i);
    // The tool-tip modes "해제", "텍스트", "상세조회", "돋보기": the one in force.
    for (int i = 0; i < 4; ++i)
        check(32906 + i, m_pBasicBlock->GetToolTipEx() == i);
    // The special price kinds, when the host put their popup in: the kind in force.
    if (FindText(menu, QStringLiteral("분석차트중첩"))) {
        const int kind = int(m_pBasicBlock->GetCalcPriceKind());
        for (int id = 32799; id <= 32805; ++id)
            check(id, kind == -1 ? id == 32799 : kind >= 10 && id == 32790 + kind);
    }
    // The host adds its screen links (and whatever else it likes) to the menu.
    if (control && control->IsLinkFormMenu() == 1)
        SendHostEvent(CHART_HOST_CONTEXT_MENU, reinterpret_cast<LPARAM>(menu));
    return menu;
}

void CChartWnd::FillObjectMenu(QMenu& menu)
{
    using namespace chart_host;
    const auto add = [&](const char* text, UINT id) { menu.addAction(QString::fromUtf8(text))->setData(int(id)); };
    if (!IsEventDisabled(kObjectMenuDeleteEvent))
        add("삭제", kCmdDelete);
    if (!IsEventDisabled(kObjectMenuPropertyEvent))
        add("속성설정", kCmdProperty);
    if (m_bRBtnANALSelected) {
        add("복사", kCmdThird);
        return;
    }
    // A mini chart's object menu stops here.
    if (m_nFrameType == 1 || m_nFrameType == 2 || m_nFrameType == 7 || m_nFrameType == 8)
        return;
    const int kind = m_nSelObjKind;
    if (kind == OBJECT_KIND_VOLUME || kind == OBJECT_KIND_INDICATOR) {
        // The value scale kept from the last press on the object: news and notices open
        // their screen, the others become favourites.
        if (m_nSelObjYScale == kObjectMenuNewsScale)
            add("뉴스공시창", kCmdThird);
        else if ((m_nSelObjYScale >= 0 && m_nSelObjYScale <= 4) || kind == OBJECT_KIND_VOLUME)
            add("즐겨찾기등록", kCmdThird);
    } else if (kind == OBJECT_KIND_STRATEGY && !IsEventDisabled(kObjectMenuPropertyEvent)) {
        add("조건설정", kCmdThird);
    }
    // The formula and its help in the formula manager; the average families have neither.
    if (kind == OBJECT_KIND_INDICATOR) {
        if (!IsAverageObjectName(m_pBasicBlock->GetObjectSelectedName())) {
            add("수식보기", kCmdFormula);
            add("도움말", kCmdFormulaHelp);
        }
    } else if (kind >= OBJECT_KIND_STRATEGY && kind <= OBJECT_KIND_FILL) {
        add("수식/도움말", kCmdFormula);
    }
}

QMenu* CChartWnd::OnContextMenuPress(const QPoint& point, int exec)
{
    using namespace chart_host;
    if (!m_pBasicBlock || m_bChartDesignMode)
        return nullptr;
    // Outside every pane there is nothing to offer.
    const QRect region = m_pBasicBlock->GetBasicBlockRegion().ToQRect();
    if (region.isEmpty() || !region.contains(point))
        return nullptr;
    // Screen 5122 shows the control's own three-item menu.
    if (m_strChtTRNumber.toInt() == 5122) {
        if (const HWND owner = WindowFromObject(m_pOwnerCtrl))
            ::PostMessage(owner, WM_CHART_INIT_EVENT, WPARAM((point.y() << 16) | (point.x() & 0xFFFF)), 0);
        return nullptr;
    }
    m_ptRButton = point;
    if (!m_bFrameFocus) {
        // A press and a release tell the control to focus this frame first.
        const LPARAM screen = PackScreenPoint(mapToGlobal(point));
        SendToControl(WM_CHART_USER_LBUTTONDOWN, MK_RBUTTON, screen);
        SendToControl(WM_CHART_USER_LBUTTONUP, MK_RBUTTON, screen);
    }
    if (m_pBlockChain)
        m_pBlockChain->SetHideToolTipWnd();
    if (EndContinuousOnRightPress())
        return nullptr;
    m_bRBtnANALSelected = m_pBasicBlock->IsANALSelected() && m_pBasicBlock->GetANALSelectedType() != 69 ? 1 : 0;
    m_nSelObjKind = int(m_pBasicBlock->GetObjectSelectedKind());
    const CChartCtrl* control = OwnerChartCtrl();
    const bool symbolDlg = control && control->IsShowSymbolDlg() == 1;
    QMenu* menu = nullptr;
    if (m_nFrameType == 2) {
        menu = ShowCompareFrameMenu(point);
    } else if (m_nFrameType == 6) {
        menu = ShowGraphFrameMenu(point);
    } else if (!symbolDlg && m_pBasicBlock->IsANALContinue() && m_pBasicBlock->GetANALToolType() >= 0
               && !m_bContinueDraw) {
        // Continuous drawing waits for the user to end it.
        m_menuObject = std::make_unique<QMenu>();
        m_menuObject->addAction(QStringLiteral("연속그리기해제"))->setData(int(kCmdDelete));
        menu = m_menuObject.get();
    } else if ((m_bRBtnANALSelected && !symbolDlg) || (m_nSelObjKind != -1 && m_nSelObjKind != 0)) {
        m_menuObject = std::make_unique<QMenu>();
        FillObjectMenu(*m_menuObject);
        menu = m_menuObject.get();
    } else {
        menu = PrepareGeneralMenu();
    }
    OnInitMenuPopup(menu);
    if (menu && exec == 1) {
        if (QAction* picked = menu->exec(mapToGlobal(point)); picked && !picked->menu())
            OnCmdMsg(UINT(picked->data().toInt()), 0);
    }
    QWidget::setFocus(Qt::PopupFocusReason);
    return menu;
}

bool CChartWnd::EndContinuousOnRightPress()
{
    CBasicBlock& pane = *m_pBasicBlock;
    if (!pane.IsANALContinue())
        return false;
    const int tool = pane.GetANALToolType();
    // The continuous straight line ends with a right click whatever the setting.
    const bool straight = tool == kRightPressStraightTool;
    if (!straight && (m_bContinueDraw != 1 || tool < 0))
        return false;
    // With several frames the control ends the drawing in all of them on code 11.
    if (straight || m_nFrameCount <= 1)
        EndContinuousDrawing();
    SendToControl(WM_CHART_CTRL_EVENT, 11, 1);
    if (!straight)
        RedrawChart();
    return true;
}

QMenu* CChartWnd::ShowCompareFrameMenu(const QPoint&)
{
    // Only a comparison chart has this frame's menu.
    if (int(m_pBasicBlock->GetPriceKind()) != kCompareFramePriceKind)
        return nullptr;
    m_menuObject = std::make_unique<QMenu>();
    FillMenu(m_menuObject.get(), kCompareFrameMenu);
    QMenu* menu = m_menuObject.get();
    const auto check = [menu](int id, bool on) {
        if (QAction* item = chart_host::FindMenuCommand(menu, id)) {
            item->setCheckable(true);
            item->setChecked(on);
        }
    };
    if (const CChartCtrl* control = OwnerChartCtrl())
        check(32898, const_cast<CChartCtrl*>(control)->IsShowCompareTopBar() == 1);
    check(32824, m_bBlink == 1);
    check(32905, m_bShowDataWatch == 1);
    return menu;
}

QMenu* CChartWnd::ShowGraphFrameMenu(const QPoint&)
{
    m_menuObject = std::make_unique<QMenu>();
    if (int(m_pBasicBlock->GetPriceKind()) == kGraphFrameMarketMapKind)
        FillMenu(m_menuObject.get(), kMarketMapFrameMenu);
    else
        FillMenu(m_menuObject.get(), kGraphFrameMenu);
    QMenu* menu = m_menuObject.get();
    if (IsEventDisabled(kObjectMenuPropertyEvent))
        RemoveAction(menu, FindText(menu, QStringLiteral("환경설정")));
    return menu;
}
