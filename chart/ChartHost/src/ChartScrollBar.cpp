/*
 * Runs a row of chart controls and turns what the user does with them into zoom and scroll
 * messages for the chart window or callbacks to the owner. ReloadBtnList reads the row as a list
 * of codes, notes the places of the scroll bar, slider and count box, and creates a button for
 * each code from 3 up; RePositionBtnList then lays them out. The show-all flag, the total and the
 * view count are shared by the slider, the box and the buttons, so each path updates them before
 * it sends its message. Calls from outside, such as SetScrollBoundary and SetSliderPos, change the
 * same state without sending anything.
 */
#include "ChartScrollBar.h"

#include "platform/WinScroll.h"

#include "ChartToolLists.h"

#include "ChartScreenPoint.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/BlockChain.h"
#include "ChartWidgets/QuoteWnd.h"

#include "platform/DlgCtrlId.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QCursor>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

namespace {

constexpr int kButtonWidth = 19;
// The header starts m_nShowAllSkin with the same 28600, so the two must change together.
constexpr int kShowAllOff = 28600;
constexpr int kShowAllOn = 28601;
constexpr int kQuoteWndId = 1600;

// The tool-tip texts of the codes 0-14.
const char16_t* const kToolTips[] = {u"스크롤",         u"데이터슬라이더",    u"데이터편집",     u"확대",
                                     u"축소",           u"전체보기",          u"[추세선]직선",   u"[추세선]수직",
                                     u"[추세선]수평",   u"[추세선]삭제",      u"[추세선]전체삭제", u"엑셀저장",
                                     u"이미지저장",     u"환경설정",          u"추가데이터"};

} // namespace

CChartScrollBar::CChartScrollBar(QWidget* frame) : QWidget(frame), m_pFrameWnd(frame)
{
    setAutoFillBackground(true);
    // The scroll bar and slider are made once and shown or hidden by each row; the buttons are
    // made anew for each row.
    m_pScroll = new QScrollBar(Qt::Horizontal, this);
    SetDlgCtrlID(m_pScroll, SCROLL_BAR_SCROLL_ID);
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setTickPosition(QSlider::TicksBelow);
    SetDlgCtrlID(m_pSlider, SCROLL_BAR_SLIDER_ID);
    // This also fires when code sets the value, so the setters below block the slider's signals;
    // otherwise a count reported to the bar would go back out as a zoom.
    connect(m_pSlider, &QSlider::valueChanged, this, [this] { OnSliderMoved(); });
    connect(m_pScroll, &QScrollBar::actionTriggered, this, [this](int action) {
        // The chart takes the scroll codes of a window's scroll bar, not the widget's actions.
        const int code = ScrollCodeOf(action);
        // While actionTriggered runs, sliderPosition() already holds the new position but value()
        // still holds the old one.
        if (code >= 0)
            OnScrolled(code, m_pScroll->sliderPosition());
    });
}

BOOL CChartScrollBar::CreateScrollDlg(QWidget* frame)
{
    // The folder and the frameType callback must be set before this call, because the row is read
    // right here.
    m_pFrameWnd = frame;
    ReloadBtnList();
    return TRUE;
}

int CChartScrollBar::ScrollCodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINELEFT;
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINERIGHT;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGELEFT;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGERIGHT;
    case QAbstractSlider::SliderMove:
        return SB_THUMBTRACK;
    case QAbstractSlider::SliderToMinimum:
        return SB_LEFT;
    case QAbstractSlider::SliderToMaximum:
        return SB_RIGHT;
    default:
        return -1;
    }
}

CChartScrollBar::~CChartScrollBar()
{
    // The buttons are still children of the bar, so QWidget's destructor deletes them even if
    // their deferred deletion has not run yet.
    UnLoadBtnList_ToolTip();
}

QPushButton* CChartScrollBar::GetButton(int code) const
{
    // A code without a button gives null. That includes -1, which ChangeANALToolImage passes for
    // an unknown tool: buttons exist only for codes from 3 up.
    for (QPushButton* button : m_arBtnList)
        if (GetDlgCtrlID(button) == SCROLL_TOOL_ID_BASE + code)
            return button;
    return nullptr;
}

int CChartScrollBar::TickStep(int total)
{
    // The limits belong to the lower step: 500 records give a mark every 10, 501 a mark every 50.
    // From 51 to 50000 records this keeps the slider at about 10 to 50 marks.
    if (total <= 50)
        return 1;
    if (total <= 100)
        return 5;
    if (total <= 500)
        return 10;
    if (total <= 1000)
        return 50;
    if (total <= 5000)
        return 100;
    if (total <= 10000)
        return 500;
    if (total <= 50000)
        return 1000;
    return 5000;
}

void CChartScrollBar::UnLoadBtnList_ToolTip()
{
    m_nScrollSlot = m_nSliderSlot = m_nEditSlot = -1;
    m_nShowAllBtn = -1;
    // The settings button's own click reloads the row (the wizard it opens saves a new
    // one): a button goes once its click has returned.
    for (QPushButton* button : std::as_const(m_arBtnList)) {
        // Deletion waits for the event loop, so the button is hidden now to keep it from showing
        // beside the new row.
        button->hide();
        button->deleteLater();
    }
    m_arBtnList.clear();
}

void CChartScrollBar::ReloadBtnList()
{
    UnLoadBtnList_ToolTip();
    const int type = frameType ? frameType() : 0;
    const QList<int> row = chart_host::ReadScrollToolRow(m_strPathChtUser, type, m_bMoreDataBtn == 1);
    // Everything is hidden first, so a control the new row does not place stays out of sight.
    m_pScroll->hide();
    m_pSlider->hide();
    if (m_pEdit)
        m_pEdit->hide();
    for (int i = 0; i < row.size(); ++i) {
        const int code = row[i];
        if (code == 0) {
            m_nScrollSlot = i;
            m_pScroll->show();
        } else if (code == 1) {
            m_nSliderSlot = i;
            m_pSlider->show();
        } else if (code == 2) {
            m_nEditSlot = i;
            MakeEdit()->show();
        } else if (code >= 3) {
            auto* button = new QPushButton(this);
            button->setFocusPolicy(Qt::NoFocus);
            // The code is the index into kToolTips, so a new tool code needs its text there as
            // well.
            button->setToolTip(QString::fromUtf16(kToolTips[code]));
            // Holding a zoom button down repeats its click, and with it the zoom message.
            button->setAutoRepeat(code == 3 || code == 4);
            button->setCheckable(code == 5);
            SetDlgCtrlID(button, SCROLL_TOOL_ID_BASE + code);
            connect(button, &QPushButton::clicked, this, [this, code] { OnScrollToolButtonList(SCROLL_TOOL_ID_BASE + code); });
            // Its size before it is shown: a button shown without one is first sized to its
            // text's measure (a font look-up), and the placing below sizes it again anyway.
            button->resize(kButtonWidth, height());
            button->show();
            // Taken before the append, the size is the index this button is about to get. It
            // counts buttons only, unlike the slots, which count places in the row.
            if (code == 5)
                m_nShowAllBtn = int(m_arBtnList.size());
            m_arBtnList.append(button);
        }
    }
    RePositionBtnList();
}

QLineEdit* CChartScrollBar::MakeEdit()
{
    // Made when a row first places it: the built-in rows of most frames have no view-count
    // box, and a line edit is the dearest of the bar's controls to make.
    if (!m_pEdit) {
        m_pEdit = new QLineEdit(this);
        // The upper limit fits an int, so toInt() in ApplyTypedViewCount cannot overflow. A typed
        // 0 passes here and is refused there.
        m_pEdit->setValidator(new QIntValidator(0, 999999999, m_pEdit));
        m_pEdit->installEventFilter(this);
        SetDlgCtrlID(m_pEdit, SCROLL_BAR_EDIT_ID);
    }
    return m_pEdit;
}

int CChartScrollBar::RePositionBtnList()
{
    const int buttons = int(m_arBtnList.size());
    const bool scroll = m_nScrollSlot >= 0, slider = m_nSliderSlot >= 0, edit = m_nEditSlot >= 0;
    const int places = buttons + (scroll ? 1 : 0) + (slider ? 1 : 0) + (edit ? 1 : 0);
    if (places == 0)
        return -1;
    const int h = height();
    int x = 0;
    int next = 0;
    // The slots claim their places and the buttons fill the others in order. The row 3, 0, 4 has
    // its scroll slot at 1, so it lays out zoom in, scroll bar, zoom out.
    for (int p = 0; p < places; ++p) {
        if (p == m_nScrollSlot) {
            // The scroll bar takes what the fixed-width controls leave, never less than 0. At
            // width 600 with slider, box and five buttons that is 600 - 90 - 38 - 95 = 377.
            const int w = qMax(0, width() - (slider ? m_nSliderWidth : 0) - (edit ? m_nEditWidth : 0)
                                      - kButtonWidth * buttons);
            m_pScroll->setGeometry(x, 0, w, h);
            x += w;
        } else if (p == m_nSliderSlot) {
            m_pSlider->setGeometry(x, 0, m_nSliderWidth, h);
            x += m_nSliderWidth;
        } else if (p == m_nEditSlot) {
            m_pEdit->setGeometry(x, 0, m_nEditWidth, h);
            x += m_nEditWidth;
        } else if (next < buttons) {
            m_arBtnList[next++]->setGeometry(x, 0, kButtonWidth, h);
            x += kButtonWidth;
            // Once past the right edge the remaining buttons keep their old geometry, and the x
            // returned is larger than the width.
            if (x > width())
                break;
        }
    }
    return x;
}

void CChartScrollBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() <= 0)
        return;
    RePositionBtnList();
    // SetShowQuoteWnd can set the flag before the quote window exists, so both are checked.
    if (m_bShowQuoteWnd && m_pQuoteWnd)
        m_pQuoteWnd->setGeometry(rect());
}

void CChartScrollBar::SetShowAllSkin(int skin)
{
    m_nShowAllSkin = skin;
    // The skin is remembered even without a button. setChecked() does not emit clicked, so no
    // command runs; setting m_bShowAll is left to the caller.
    if (m_nShowAllBtn >= 0 && m_nShowAllBtn < m_arBtnList.size())
        m_arBtnList[m_nShowAllBtn]->setChecked(skin == kShowAllOn);
}

void CChartScrollBar::SetScrollBoundary(int kind, int total, int view)
{
    if (total <= 0)
        return;
    m_nBoundaryKind = kind;
    int v = view;
    // Kind 4 is a full update. With a total of 300, a view of 300 or -1 means show all and becomes
    // 300, while a view of 120 switches show all off.
    if (kind == 4) {
        const bool changed = total != m_nTotalCount;
        m_nTotalCount = total;
        if (v < 0 || v >= total) {
            v = total;
            m_bShowAll = 1;
            SetShowAllSkin(kShowAllOn);
        } else if (m_bShowAll == 1) {
            SetShowAllSkin(kShowAllOff);
            m_bShowAll = 0;
        }
        // A new total needs a new range and tick step even when the value is the same.
        if (m_pSlider->value() != v || changed) {
            const QSignalBlocker quiet(m_pSlider);
            m_pSlider->setRange(0, total);
            m_pSlider->setTickInterval(TickStep(total));
            m_pSlider->setValue(v);
        }
    } else if (kind == 0) {
        m_nTotalCount = total;
        if (v < 1 || v >= total) {
            v = total;
            m_bShowAll = 1;
        }
    } else if (kind == 2) {
        // Here total is the number of records added: 300 and then 50 make 350. With show all on
        // the view grows to 350, otherwise the given view is used.
        m_nTotalCount += total;
        v = m_bShowAll == 1 ? m_nTotalCount : view;
    } else if (m_bShowAll != 1) {
        return;
    }
    // While the user types in the box, neither its text nor the remembered count is touched.
    if (m_pEdit && m_pEdit->hasFocus())
        return;
    // A slot of 0 or more means that ReloadBtnList has made the box, so the pointer needs no
    // check.
    if (m_nEditSlot >= 0)
        m_pEdit->setText(QString::number(v));
    m_nScrollViewCount = v;
}

void CChartScrollBar::SetSliderPos(int, int max, int pos)
{
    const QSignalBlocker quiet(m_pSlider);
    // A max of 0 keeps the present range, and setValue() then limits pos to that range.
    if (max != 0 && max != m_pSlider->maximum()) {
        m_pSlider->setRange(0, max);
        m_pSlider->setTickInterval(TickStep(max));
    }
    if (m_pSlider->value() != pos)
        m_pSlider->setValue(pos);
    if (m_nEditSlot >= 0) {
        m_pEdit->setText(QString::number(pos));
        m_nScrollViewCount = pos;
    }
}

void CChartScrollBar::SetShowAllStatus(int showAll)
{
    // Without a show-all button in the row the flag is left unchanged too.
    if (m_nShowAllBtn < 0 || showAll == m_bShowAll)
        return;
    m_bShowAll = showAll;
    SetShowAllSkin(showAll == 1 ? kShowAllOn : kShowAllOff);
}

void CChartScrollBar::ChangeANALToolImage(int tool, int state)
{
    // All three line tools are released first, so at most one looks pressed; a state other than 1
    // leaves them all up.
    for (int code : {6, 7, 8})
        if (QPushButton* button = GetButton(code))
            button->setDown(false);
    if (state != 1)
        return;
    // This is the reverse of the mapping in OnScrollToolButtonList, and the two must agree.
    const int code = tool == 4 ? 6 : tool == 6 ? 7 : tool == 5 ? 8 : -1;
    if (QPushButton* button = GetButton(code))
        button->setDown(true);
}

void CChartScrollBar::ChangeShowQuoteWnd(int show)
{
    if (show == m_bShowQuoteWnd)
        return;
    if (!m_pQuoteWnd) {
        // The quote strip: the pane writes the values under the mouse into it, and a mouse
        // move over it asks the frame to show the bar's controls again.
        m_pQuoteWnd = new CQuoteWnd(this);
        SetDlgCtrlID(m_pQuoteWnd, kQuoteWndId);
    }
    m_pQuoteWnd->setVisible(show == 1);
    const bool hide = show == 1;
    // Only controls the row places are switched, so closing the quote strip does not bring up one
    // the row lacks.
    if (m_nScrollSlot >= 0)
        m_pScroll->setHidden(hide);
    if (m_nSliderSlot >= 0)
        m_pSlider->setHidden(hide);
    if (m_nEditSlot >= 0)
        m_pEdit->setHidden(hide);
    for (QPushButton* button : std::as_const(m_arBtnList))
        button->setHidden(hide);
    m_bShowQuoteWnd = show;
    // resizeEvent sizes the strip only while it is shown, so it is fitted to the bar again on each
    // show.
    if (hide)
        m_pQuoteWnd->setGeometry(rect());
    update();
}

void CChartScrollBar::RedrawControls()
{
    if (m_nScrollSlot >= 0)
        m_pScroll->update();
    if (m_nSliderSlot >= 0)
        m_pSlider->update();
}

void CChartScrollBar::SendToChart(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pParentWnd)
        if (const HWND chart = WindowFromObject(m_pParentWnd))
            ::SendMessage(chart, message, wParam, lParam);
}

void CChartScrollBar::TellControlOfFocus(bool testRect)
{
    // With a single frame, or no owning control, nothing is sent.
    if (FrameCount() <= 1 || !m_pParentCtrl)
        return;
    const QPoint cursor = QCursor::pos();
    // Slider and scroll bar moves pass true, so they report only while the cursor is over the
    // frame; buttons and the typed count report wherever it is.
    if (testRect && m_pFrameWnd) {
        const QRect frame(m_pFrameWnd->mapToGlobal(QPoint(0, 0)), m_pFrameWnd->size());
        if (!frame.contains(cursor))
            return;
    }
    if (const HWND control = WindowFromObject(m_pParentCtrl))
        ::SendMessage(control, WM_CHART_USER_LBUTTONUP, 0, chart_host::PackScreenPoint(cursor));
}

void CChartScrollBar::OnSliderMoved()
{
    if (m_nSliderSlot < 0)
        return;
    // The slider never asks for fewer than one bar.
    const int v = qMax(1, m_pSlider->value());
    // Stops a second message when the value is already the count in view, for example when both 0
    // and 1 map to 1.
    if (v == m_nScrollViewCount)
        return;
    m_nScrollViewCount = v;
    // With a total of 300, the value 299 switches show all off and 300 switches it on.
    if (v < m_nTotalCount) {
        if (m_bShowAll == 1)
            SetShowAllSkin(kShowAllOff);
        m_bShowAll = 0;
    } else {
        SetShowAllSkin(kShowAllOn);
        m_bShowAll = 1;
    }
    if (m_nEditSlot >= 0)
        m_pEdit->setText(QString::number(v));
    SendToChart(WM_CHART_ZOOM, 5, v);
    TellControlOfFocus(true);
}

void CChartScrollBar::OnScrolled(int code, int position)
{
    SendToChart(WM_CHART_HSCROLL, WPARAM(code), LPARAM(position));
    TellControlOfFocus(true);
}

void CChartScrollBar::ApplyTypedViewCount()
{
    if (!m_pEdit)
        return;
    const QString text = m_pEdit->text().trimmed();
    // Return in an empty box changes no count and just gives the focus back to the frame.
    if (text.isEmpty()) {
        m_pEdit->clearFocus();
        if (m_pFrameWnd)
            m_pFrameWnd->setFocus();
        return;
    }
    int n = text.toInt();
    if (n <= 0) {
        MessageBox(this, QString::fromUtf16(u"ViewSize는 0보다 적을수 없습니다"), QString::fromUtf16(u"오류"),
                   MB_OK | MB_ICONSTOP);
        // The refused text is selected again, so the next key typed replaces it.
        m_pEdit->setFocus();
        m_pEdit->selectAll();
        return;
    }
    // A count below the total with show all already off needs neither branch. One at or above the
    // total is cut to it: 500 of 300 becomes 300 with show all on.
    if (n < m_nTotalCount && m_bShowAll == 1) {
        m_bShowAll = 0;
        SetShowAllSkin(kShowAllOff);
    } else if (n >= m_nTotalCount) {
        n = m_nTotalCount;
        m_bShowAll = 1;
        SetShowAllSkin(kShowAllOn);
    }
    TellControlOfFocus(false);
    m_nScrollViewCount = n;
    m_pEdit->setText(QString::number(n));
    // The box still has the focus here, so a SetScrollBoundary call made during this message
    // leaves the typed count alone.
    SendToChart(WM_CHART_ZOOM, 2, n);
    m_pEdit->clearFocus();
    if (m_pParentWnd)
        m_pParentWnd->setFocus();
}

void CChartScrollBar::OnScrollToolButtonList(int id)
{
    if (!GetButton(id - SCROLL_TOOL_ID_BASE))
        return;
    const int code = id - SCROLL_TOOL_ID_BASE;
    switch (code) {
    case 3:
        // Zooming in ends show all, while zooming out leaves the flag as it is.
        if (m_bShowAll == 1) {
            m_bShowAll = 0;
            SetShowAllSkin(kShowAllOff);
        }
        SendToChart(WM_CHART_ZOOM, 1, 0);
        break;
    case 4:
        SendToChart(WM_CHART_ZOOM, WPARAM(-1), 0);
        break;
    case 5:
        m_bShowAll = m_bShowAll == 1 ? 0 : 1;
        // The click has already flipped the checkable button by itself; this sets its look from
        // the flag so the two cannot drift apart.
        SetShowAllSkin(m_bShowAll == 1 ? kShowAllOn : kShowAllOff);
        SendToChart(WM_CHART_ZOOM, 0, m_bShowAll);
        break;
    case 6:
    case 7:
    case 8: {
        const int tool = code == 6 ? 4 : code == 7 ? 6 : 5;
        // A click on the tool already in use asks for it to be turned off. The pressed look is not
        // set here but by ChangeANALToolImage.
        const bool active = currentAnalTool && currentAnalTool() == tool;
        if (onControlAnalTool)
            onControlAnalTool(tool, active ? 0 : 1);
        break;
    }
    case 9:
    case 10:
    case 11:
    case 12:
        if (onWindowTool)
            onWindowTool(code);
        break;
    case 13:
        if (onControlFuncTool)
            onControlFuncTool(132);
        break;
    case 14:
        if (onControlFuncTool)
            onControlFuncTool(144);
        if (m_pFrameWnd)
            m_pFrameWnd->setFocus();
        // More data gives the focus back to the frame but skips the report to the control that the
        // other tools end with.
        return;
    default:
        break;
    }
    TellControlOfFocus(false);
    if (m_pFrameWnd)
        m_pFrameWnd->setFocus();
}

void CChartScrollBar::keyPressEvent(QKeyEvent* event)
{
    // Escape never closes the bar.
    if (event->key() == Qt::Key_Escape)
        return event->accept();
    QWidget::keyPressEvent(event);
}

bool CChartScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is caught here because QLineEdit emits returnPressed only for text its validator
        // accepts, and an empty box must reach ApplyTypedViewCount as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ApplyTypedViewCount();
            return true;
        }
        // Escape is swallowed in the box too, so the text and the focus stay as they are.
        if (key == Qt::Key_Escape)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
