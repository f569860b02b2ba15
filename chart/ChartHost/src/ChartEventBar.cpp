// The event bar's window, its list and its buttons, and the drag of its top edge.

#include "ChartEventBar.h"
#include "EventNoticeRows.h"

#include "ChartDialogs/EventObserveDlg.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartWidgets/xShadeButton.h"

#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace event_bar;

namespace {

// kBarCodeEventBar is the wParam of WM_CHART_BAR_RESIZE, with kBarClosed or kBarResized as its
// lParam. kObsRebuild and kObsScope are wParams of WM_CHART_OBS_EVENT.
constexpr WPARAM kBarCodeEventBar = 4;
constexpr LPARAM kBarClosed = 0, kBarResized = 2;
constexpr WPARAM kObsRebuild = 3, kObsScope = 7;
constexpr int kStripHeight = 20, kBandHeight = 3, kTimeColumn = 200, kContentMargin = 222;

struct ButtonSpec {
    int id;
    const char* caption;
    int x; // dialog units of the 9-point font: 1 unit is about 1.5 pixels across
};
constexpr ButtonSpec kButtons[] = {
    {IDC_SETTING, "설정", 0}, {IDC_SAVE, "저장", 28},     {IDC_PRINT, "인쇄", 56},
    {IDC_CLEAR, "지움", 84},   {IDC_RUN_STOP, "멈춤", 117}, {IDC_CLOSE, "종료", 145},
};

// Integer division drops the half pixel: 28 units give 42 pixels, 117 give 175.
int DluX(int units)
{
    return units * 3 / 2;
}

} // namespace

CChartEventBar::CChartEventBar(QWidget* parentCtrl) : QWidget(nullptr), m_pParentCtrl(parentCtrl) {}

// The tracker is a child of the control's window, so Qt does not delete it along with the bar. If
// that window went first, the QPointer is null and the delete does nothing.
CChartEventBar::~CChartEventBar()
{
    delete m_pTracker;
}

// Turns the parentless widget of the constructor into a child of parent and builds its controls.
// Before this has run there is no list and no button, which is why other methods test m_pList and
// what GetButton returns.
bool CChartEventBar::CreateEventDlg(QWidget* parent)
{
    if (!parent)
        return false;
    m_pParentCtrl = parent;
    // Changing the parent hides a widget, so the bar appears only through the show() at the end.
    setParent(parent);
    setFont(QFont(QStringLiteral("굴림"), 9));
    // Moves without a button reach the bar too: the grip band shows its cursor.
    setMouseTracking(true);
    for (const ButtonSpec& spec : kButtons) {
        auto* button = new CxShadeButton(QString::fromUtf8(spec.caption), this);
        button->SetShade(CxShadeButton::SHS_HSHADE, 8, 10, 0, 0);
        // GetButton searches m_buttons for this id, so the loop has to finish before the connects
        // below.
        SetDlgCtrlID(button, spec.id);
        button->setGeometry(DluX(spec.x), 2, DluX(28), 16);
        button->setFocusPolicy(Qt::NoFocus);
        m_buttons.append(button);
    }
    connect(GetButton(IDC_SETTING), &QPushButton::clicked, this, [this] { OnButtonSetting(); });
    connect(GetButton(IDC_SAVE), &QPushButton::clicked, this, [this] { OnButtonSave(); });
    connect(GetButton(IDC_PRINT), &QPushButton::clicked, this, [this] { OnButtonPrint(); });
    connect(GetButton(IDC_CLEAR), &QPushButton::clicked, this, [this] { OnButtonClear(); });
    connect(GetButton(IDC_RUN_STOP), &QPushButton::clicked, this, [this] { OnButtonRunStop(); });
    connect(GetButton(IDC_CLOSE), &QPushButton::clicked, this, [this] { OnButtonClose(); });
    m_pAllChart = new QRadioButton(QStringLiteral("전체차트"), this);
    m_pSelectChart = new QRadioButton(QStringLiteral("선택차트"), this);
    SetDlgCtrlID(m_pAllChart, IDC_ALL_CHART);
    SetDlgCtrlID(m_pSelectChart, IDC_SELECT_CHART);
    // The template's width, or the width the caption needs when the font is wider.
    for (QRadioButton* radio : {m_pAllChart, m_pSelectChart})
        radio->resize(std::max(DluX(39), radio->sizeHint().width()), 15);
    // The handlers hang on clicked, which setChecked does not emit, so this first choice sends the
    // control no message.
    m_pAllChart->setChecked(true);
    connect(m_pAllChart, &QRadioButton::clicked, this, [this] { OnRadioAllChart(); });
    connect(m_pSelectChart, &QRadioButton::clicked, this, [this] { OnRadioSelectChart(); });
    m_pList = new COddColorListCtrl(this);
    SetDlgCtrlID(m_pList, IDC_EVENT_LIST);
    // Owner-drawn rows in alternating colours, the whole row selected, between grid lines.
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->SetShowSelAlways(true);
    m_pList->SetOwnerDraw(true);
    m_pList->SetHighlightType(COddColorListCtrl::HIGHLIGHT_ALLCOLUMNS);
    m_pList->SetGridLines(true);
    // These widths are only a start: LayoutControls replaces both before the bar is shown.
    m_pList->InsertColumn(0, QStringLiteral("일시"), 0, std::max(1, width() / 2 - 52));
    m_pList->InsertColumn(1, QStringLiteral("이벤트 내용"), 0, std::max(1, width() / 2 + 30));
    LayoutControls();
    show();
    return true;
}

QPushButton* CChartEventBar::GetButton(int id) const
{
    for (QPushButton* button : m_buttons)
        if (GetDlgCtrlID(button) == id)
            return button;
    return nullptr;
}

QRadioButton* CChartEventBar::GetRadio(int id) const
{
    return id == IDC_ALL_CHART ? m_pAllChart : id == IDC_SELECT_CHART ? m_pSelectChart : nullptr;
}

// While the bar is paused a notice is dropped, not held back, so it does not turn up once the bar
// runs again.
void CChartEventBar::AddEventText(const QString& text)
{
    if (m_bObserveRun == 0 || !m_pList)
        return;
    InsertNoticeRow(*m_pList, text);
}

// The key is ignored: any value empties the whole list.
void CChartEventBar::ClearEventList(int)
{
    if (m_pList)
        m_pList->DeleteAllItems();
}

// Returns to the running state whatever the state was. Caption and flag change together, as in
// OnButtonRunStop, so that they keep agreeing.
void CChartEventBar::InitObserveStatus()
{
    if (QPushButton* button = GetButton(IDC_RUN_STOP))
        button->setText(QStringLiteral("멈춤"));
    m_bObserveRun = 1;
}

void CChartEventBar::RedrawControls()
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->update();
}

// The caption names what the next click does: "멈춤" (pause) while running, "실행" (run) while paused.
// Rows already listed stay.
void CChartEventBar::OnButtonRunStop()
{
    m_bObserveRun = m_bObserveRun ? 0 : 1;
    if (QPushButton* button = GetButton(IDC_RUN_STOP))
        button->setText(m_bObserveRun ? QStringLiteral("멈춤") : QStringLiteral("실행"));
}

// The bar does not hide itself: it empties its list and leaves the rest to the control. The
// message is posted, so it is handled after the button's click has returned and not in the middle
// of it.
void CChartEventBar::OnButtonClose()
{
    ClearEventList(-1);
    SendToControl(WM_CHART_BAR_RESIZE, kBarCodeEventBar, kBarClosed, true);
}

// The scope travels in lParam: 0 for all charts, 1 (OnRadioSelectChart) for the selected one.
void CChartEventBar::OnRadioAllChart()
{
    SendToControl(WM_CHART_OBS_EVENT, kObsScope, 0, false);
}

void CChartEventBar::OnRadioSelectChart()
{
    SendToControl(WM_CHART_OBS_EVENT, kObsScope, 1, false);
}

// The rebuild message is sent, not posted: m_arFrameName and m_EventCate are copied into the
// dialog right after it, so the control has to have refreshed them by the time the call returns.
void CChartEventBar::OnButtonSetting()
{
    // The control refreshes the frame titles and the rule set first.
    SendToControl(WM_CHART_OBS_EVENT, kObsRebuild, 0, false);
    CEventObserveDlg dialog;
    dialog.InitChartFrameList();
    for (const QString& title : m_arFrameName)
        dialog.AddChartFrameName(title);
    dialog.SetEventHistoryCate(m_EventCate);
    dialog.SetPathChtSys(m_strPathChtSys);
    dialog.SetPathChtUser(m_strPathChtUser);
    dialog.SetChtTRNumber(m_strChtTRNumber);
    dialog.SetFX_Order_Chart(m_nFXOrderChart);
    dialog.SetParentWnd(m_pChartWnd);
    dialog.SetParentCtrl(m_pParentCtrl);
    // The dialog hands the edited rules to the control itself.
    dialog.DoModal();
}

// Returns the handler's answer for a sent message, but only PostMessage's own result for a posted
// one. Without a control window nothing goes out and the result is -1.
long CChartEventBar::SendToControl(unsigned message, quintptr wParam, quintptr lParam, bool post) const
{
    const HWND control = WindowFromObject(m_pParentCtrl ? m_pParentCtrl : parentWidget());
    if (!control)
        return -1;
    if (post)
        return PostMessage(control, message, WPARAM(wParam), LPARAM(lParam));
    return long(SendMessage(control, message, WPARAM(wParam), LPARAM(lParam)));
}

void CChartEventBar::LayoutControls()
{
    const int w = width(), h = height();
    m_rcResizeBand = QRect(0, 0, w, kBandHeight);
    if (m_pSelectChart && m_pAllChart) {
        // The radios are placed from the right edge inwards; the second position is taken from the
        // first, so this order matters.
        m_pSelectChart->move(w - 1 - m_pSelectChart->width(), 4);
        m_pAllChart->move(m_pSelectChart->x() - m_pAllChart->width(), 4);
    }
    if (!m_pList)
        return;
    m_pList->setGeometry(-1, kStripHeight, w, std::max(0, h - kStripHeight));
    m_pList->SetColumnWidth(0, kTimeColumn);
    // Together the columns take w - 22 pixels: at a width of 600 they are 200 and 378.
    m_pList->SetColumnWidth(1, w - kContentMargin);
}

// Sizes that arrive before CreateEventDlg has made the list are skipped; it calls LayoutControls
// itself.
void CChartEventBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() > 0 && m_pList)
        LayoutControls();
}

void CChartEventBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, kStripHeight);
    gradient.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    gradient.setColorAt(1, QColor(0xD8, 0xD8, 0xD8));
    painter.fillRect(QRect(0, 0, width(), kStripHeight), gradient);
}

// The press position is kept for every button, but only a left press inside the band starts a
// drag. Grabbing the mouse keeps the moves coming once the pointer leaves the bar upwards. The
// tracker is drawn here so that the first move has one to take away.
void CChartEventBar::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_ptLButtonDown = point;
    if (event->button() == Qt::LeftButton && m_rcResizeBand.contains(point)) {
        setCursor(GripCursor());
        m_bTrackResize = 1;
        grabMouse();
        setFocus();
        DrawResizeTracker(m_rcResizeBand);
    }
    QWidget::mousePressEvent(event);
}

void CChartEventBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_rcResizeBand.contains(point))
        setCursor(GripCursor());
    else if (!m_bTrackResize)
        unsetCursor();
    if (m_bTrackResize && event->buttons() == Qt::LeftButton) {
        // Both corners are inclusive, so the dragged band is six pixels high and ends at the
        // pointer: y = -40 gives rows -45 to -40.
        const QRect moved(QPoint(m_rcResizeBand.left(), point.y() - 5), QPoint(m_rcResizeBand.right(), point.y()));
        if (moved != m_rcResizeBand) {
            // The old place has to be drawn again before m_rcResizeBand changes, as that second
            // drawing is what removes the tracker there.
            DrawResizeTracker(m_rcResizeBand);
            m_rcResizeBand = moved;
            DrawResizeTracker(m_rcResizeBand);
        }
    }
    QWidget::mouseMoveEvent(event);
}

void CChartEventBar::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_bTrackResize == 1) {
        // An odd number of drawings has left the tracker visible; this one takes it away.
        DrawResizeTracker(m_rcResizeBand);
        releaseMouse();
        unsetCursor();
        if (point.y() != m_ptLButtonDown.y()) {
            // y is negative above the bar: the bar grows by that much.
            m_nBarHeight = std::max(kMinHeight, height() - point.y());
            // With a height of 150, a release at y = -40 gives 190, and one at y = 145 gives 5,
            // which is raised to kMinHeight, 20.
            if (m_nBarHeight != height())
                resize(width(), m_nBarHeight);
            // The message carries no height; the new one is kept in m_nBarHeight, which
            // GetBarHeight returns.
            SendToControl(WM_CHART_BAR_RESIZE, kBarCodeEventBar, kBarResized, true);
        }
        // LayoutControls resets the band only when the size changed, so a drag that ends at the
        // old height needs this line.
        m_rcResizeBand = QRect(0, 0, width(), kBandHeight);
    }
    m_bTrackResize = 0;
    m_ptLButtonDown = QPoint(-1, -1);
    QWidget::mouseReleaseEvent(event);
}

void CChartEventBar::keyPressEvent(QKeyEvent* event)
{
    // The bar never closes by Escape.
    if (event->key() == Qt::Key_Escape) {
        // An accepted key is not passed on to the parent widget, so Escape ends here.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
