/*
 * Draws and runs the caption bar of one chart frame: code name and period, state notes, frame
 * position, price text and the close, maximise, sync and stop buttons. Setters store state that
 * paintEvent later turns into text from left to right, each part taking the room the earlier ones
 * left. LayoutButtons places the buttons and fixes the limit the text must respect. Clicks and
 * drags change no frame here; they go as window messages to the owning control, or to the chart
 * window for a stop. A drag lives in its floating label, which exists only while the pointer has
 * left the frame with the button held.
 */
#include "ChartTitleBar.h"

#include "ChartScreenPoint.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ColorUtil.h"

#include "platform/DlgCtrlId.h"
#include "platform/GdiColor.h"
#include "platform/GdiFont.h"
#include "platform/Window.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <utility>

namespace {

constexpr COLORREF kPressedBorder = 0xA9A9A9;
// COLORREF keeps red in the low byte and blue in the high one, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr COLORREF kNoteRed = 0x0000FF;
constexpr COLORREF kUpRed = 0x0000FF;
constexpr COLORREF kDownBlue = 0xFF0000;
// The maximise button's faces: maximise while the frame shares the control, restore while
// it fills it.
constexpr int kMaxFaceBmp = 28068;
constexpr int kRestoreFaceBmp = 28069;

QPushButton* MakeButton(QWidget* parent, int id, const QString& text, const QString& tip)
{
    auto* button = new QPushButton(text, parent);
    button->setFlat(true);
    // Without focus on click, pressing a bar button leaves the keyboard with the widget that had
    // it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tip);
    SetDlgCtrlID(button, id);
    return button;
}

int TextWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.horizontalAdvance(text);
}

} // namespace

CChartTitleBar::CChartTitleBar(QWidget* parent) : QWidget(parent), m_pParentCtrl(parent)
{
    // Qt skips erasing the background, so paintEvent has to fill the whole bar itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pClose = MakeButton(this, TITLE_CLOSE_BUTTON_ID, QStringLiteral("X"), QString::fromUtf16(u"차트 닫기"));
    m_pMax = MakeButton(this, TITLE_MAX_BUTTON_ID, QStringLiteral("M"), QString::fromUtf16(u"전체/기본 차트 크기"));
    m_pStop = MakeButton(this, TITLE_STOP_BUTTON_ID, QString::fromUtf16(u"중지"), QString());
    m_pSync = new QCheckBox(this);
    m_pSync->setFocusPolicy(Qt::NoFocus);
    SetDlgCtrlID(m_pSync, TITLE_SYNC_CHECK_ID);
    m_pStop->hide();
    m_nStopWidth = 34;
    m_pStop->resize(m_nStopWidth, 16);
    connect(m_pClose, &QPushButton::clicked, this, [this] { OnClose(); });
    connect(m_pMax, &QPushButton::clicked, this, [this] { OnMaximise(); });
    connect(m_pStop, &QPushButton::clicked, this, [this] { OnStop(); });
    // Qt emits clicked for the user's click but not for setChecked, so CheckFrameSync can set the
    // box without sending a sync message to the owner.
    connect(m_pSync, &QCheckBox::clicked, this, [this] { OnSync(); });
    m_pClose->setText(QString());
    m_pClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_pMax->setText(QString());
    ShowMaxFace();
    SetFrameCount(1);
}

CChartTitleBar::~CChartTitleBar()
{
    // The drag label has no parent widget, so Qt would not delete it along with the bar.
    DragImageClear();
}

bool CChartTitleBar::CreateTitleDlg(QWidget* frame)
{
    // From here the frame gives the area for the drag tests, while messages still go to the parent
    // given to the constructor.
    m_pParentMger = frame;
    if (frame && frame != parentWidget())
        setParent(frame);
    // The skin is read through the path members, so they must be set before this call.
    ChangeTitleSkin(-1);
    // Qt hides a widget whose parent changes, so it has to be shown again after setParent.
    show();
    return true;
}

void CChartTitleBar::SetFrameMaxStatus(int maximised)
{
    // Takes over a state decided elsewhere: the face changes but, unlike OnMaximise, no message
    // goes to the owner.
    m_bMaximised = maximised;
    ShowMaxFace();
}

void CChartTitleBar::ShowMaxFace()
{
    const bool restore = m_bMaximised == 1;
    // The property carries the bitmap number of the face, next to the style's icon that is really
    // drawn.
    m_pMax->setProperty("skin", restore ? kRestoreFaceBmp : kMaxFaceBmp);
    m_pMax->setIcon(style()->standardIcon(restore ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton));
}

void CChartTitleBar::SetCodePeriodValue(const QString& code, const QString& name, const QString& period)
{
    // Trailing blanks of the name go, as they would leave a gap before the period. Nothing is
    // repainted here; the new text shows at the next paint.
    QString item = name;
    while (item.endsWith(u' '))
        item.chop(1);
    m_strName = item;
    m_strCode = code;
    m_strPeriod = period;
    MakeChartTitle();
}

QString CChartTitleBar::MakeChartTitle()
{
    // The frame index counts from 0 and is shown from 1: index 0, name ABC and period D give "1 -
    // ABC[D]". Name and period are put in by one arg call, so a percent sign with a digit in the
    // name is not taken for a place marker.
    m_strTitle = QStringLiteral("%1 - %2[%3]").arg(m_nFrameIndex + 1).arg(m_strName, m_strPeriod);
    // Read by screen readers and by hosts' tests, which see only the control's widgets.
    setAccessibleName(m_strTitle);
    return m_strTitle;
}

int CChartTitleBar::SetRealCommStatus(int running)
{
    // The result is 1 only on a change. The note in the caption depends on this value, but the
    // repaint is left to the caller.
    if (m_nRealCommStatus == running)
        return 0;
    m_nRealCommStatus = running;
    return 1;
}

int CChartTitleBar::SetEventObserveStatus(int status)
{
    if (m_nEventObserve == status)
        return 0;
    m_nEventObserve = status;
    m_pStop->setVisible(status != 0);
    repaint();
    // The stop button needs its place at the right edge, which pushes the other buttons and the
    // text limit to the left.
    if (status == 1)
        LayoutButtons();
    return 1;
}

void CChartTitleBar::SetFrameCount(int count)
{
    // A single frame has nothing to sync with, maximise over or close, so these three buttons show
    // only from two frames on.
    const bool several = count > 1;
    m_pSync->setVisible(several);
    m_pMax->setVisible(several);
    m_pClose->setVisible(several && m_bShowCloseBtn == 1);
    // With the buttons gone the text may run over the full width until the next LayoutButtons.
    if (!several)
        m_nTextLimit = width();
    m_nFrameCount = count;
}

void CChartTitleBar::ShowHideCloseBtn(int show)
{
    m_bShowCloseBtn = show;
    // Runs the visibility rules again with the stored count. This also shows the sync box when
    // there are several frames, so a ShowFrameSyncBtn(0) holds only until the next call of this
    // method or SetFrameCount.
    SetFrameCount(m_nFrameCount);
}

void CChartTitleBar::ShowFrameSyncBtn(int show)
{
    m_pSync->setVisible(show == 1);
}

void CChartTitleBar::CheckFrameSync(int check)
{
    m_pSync->setChecked(check == 1);
}

int CChartTitleBar::GetFrameSyncChecked() const
{
    // Hidden means the box is not shown on its frame (a bar not laid out yet counts as shown).
    if (m_pSync->isHidden())
        return -1;
    return m_pSync->isChecked() ? 1 : 0;
}

void CChartTitleBar::ChangeTitleSkin(int skin)
{
    // Replaces all the skin's colours, including those set through SetTitleSkinHot and
    // SetTitleSkinNormal.
    m_skin = chart_host::ReadTitleSkin(m_strPathChtSys, m_strPathChtUser, skin);
    update();
}

void CChartTitleBar::SetTitleSkinHot(COLORREF start, COLORREF end)
{
    m_skin.hotStart = start;
    m_skin.hotEnd = end;
}

void CChartTitleBar::SetTitleSkinNormal(COLORREF start, COLORREF end)
{
    m_skin.normalStart = start;
    m_skin.normalEnd = end;
}

void CChartTitleBar::ChangeMainTheme(int)
{
    // The bar's colours come from the skin and not from the theme, so the index is ignored and a
    // repaint is enough.
    update();
}

void CChartTitleBar::RedrawControls()
{
    m_pSync->update();
    m_pClose->update();
    m_pMax->update();
    update();
}

int CChartTitleBar::GetMonthKeyValue(const QString& code)
{
    // The position in the list is the month: F gives 1, H gives 3, Z gives 12. The code must be
    // exactly one capital letter; anything else, an empty code included, gives -1.
    static const char16_t kLetters[] = u"FGHJKMNQUVXZ";
    for (int i = 0; i < 12; ++i)
        if (code == QChar(kLetters[i]))
            return i + 1;
    return -1;
}

int CChartTitleBar::CaptionFontHeight(int points, int dpiX, int dpiY)
{
    // A negative height means character height in the GDI convention. At 96 dpi 10 points give
    // -13. At 120 dpi they give -17, and the quarter taken off below (4) brings that back to -13,
    // so the caption keeps its pixel size on both.
    int height = -MulDiv(points, dpiY, 72);
    if (dpiX == 120)
        height += int(height * -0.25);
    return height;
}

HWND CChartTitleBar::OwnerHwnd() const
{
    return m_pParentCtrl ? WindowFromObject(m_pParentCtrl) : HWND(0);
}

CRect CChartTitleBar::FrameScreenRect() const
{
    // Before CreateTitleDlg has named a frame, the parent widget stands in for it.
    const QWidget* frame = m_pParentMger ? m_pParentMger : parentWidget();
    if (!frame)
        return CRect();
    const QPoint origin = frame->mapToGlobal(QPoint(0, 0));
    return CRect(origin.x(), origin.y(), origin.x() + frame->width(), origin.y() + frame->height());
}

void CChartTitleBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() > 0)
        LayoutButtons();
}

void CChartTitleBar::LayoutButtons()
{
    const QPoint barRight = mapToGlobal(QPoint(width(), 0));
    int margin = 2;
    if (m_pParentCtrl) {
        const int ownerRight = m_pParentCtrl->mapToGlobal(QPoint(m_pParentCtrl->width(), 0)).x();
        // A bar that ends within 36 pixels of the control's right edge has no neighbour there and
        // needs no margin. Otherwise 2 pixels stay free for the separator that paintEvent draws at
        // the right.
        margin = barRight.x() + 36 > ownerRight ? 0 : 2;
    }
    const int h = height();
    // Buttons are placed from right to left. With several frames, a width of 300 and margin 2,
    // close stands at 281 and maximise at 264. With the stop button (34 wide) at 265 they move to
    // 248 and 231.
    int x = width() - margin;
    const bool stop = m_nEventObserve > 0 && m_nStopWidth != 0;
    if (stop) {
        x = width() - 1 - m_nStopWidth;
        m_pStop->setGeometry(x, 2, m_nStopWidth, h + 2);
    }
    const bool several = SeveralFrames();
    const int closeX = several ? x - 17 : x;
    m_pClose->setGeometry(closeX, 2, 16, 16);
    const int maxX = several ? closeX - 17 : closeX;
    m_pMax->setGeometry(maxX, 2, 16, 16);
    m_pSync->setGeometry(1, 2, 14, 14);
    // Only the stop case stores the maximise button's left edge. Otherwise the limit is near the
    // bar's edge, and paintEvent itself keeps room for two buttons when it places the frame
    // position.
    m_nTextLimit = stop ? maxX : width() - 2;
}

void CChartTitleBar::paintEvent(QPaintEvent*)
{
    const CRect k(0, 0, width(), height());
    if (k.IsRectEmpty())
        return;
    QPainter dc(this);
    COLORREF start = m_skin.normalStart;
    COLORREF end = m_skin.normalEnd;
    // The pressed colours apply only to the focused bar; a pressed bar without focus keeps its
    // normal colours and gets just the border.
    if (m_bFocus == 1) {
        start = m_bPressed ? m_skin.hotPressStart : m_skin.hotStart;
        end = m_bPressed ? m_skin.hotPressEnd : m_skin.hotEnd;
    }
    if (start == end)
        dc.fillRect(k.ToQRect(), ColorFromRef(start));
    else
        DrawGradientRect(&dc, k, start, end, 1);
    if (m_bPressed) {
        dc.setPen(ColorFromRef(kPressedBorder));
        dc.setBrush(Qt::NoBrush);
        // QPainter draws an outline one pixel beyond the given size, hence the 1 taken off to keep
        // the right and bottom edges inside.
        dc.drawRect(k.left, k.top, k.Width() - 1, k.Height() - 1);
    }
    const bool several = SeveralFrames();
    // Separators between neighbouring frames: a line on top unless the bar is at the control's
    // top, and one at the right when more than 36 pixels of the control follow. A maximised frame
    // has no neighbours and gets neither.
    if (several && !m_bMaximised && m_pParentCtrl) {
        dc.setPen(ColorFromRef(m_skin.normalText));
        const QPoint barTop = mapToGlobal(QPoint(0, 0));
        const QPoint ownerTop = m_pParentCtrl->mapToGlobal(QPoint(0, 0));
        if (barTop.y() > ownerTop.y())
            dc.drawLine(k.left, k.top + 2, k.right, k.top + 2);
        const int barRight = mapToGlobal(QPoint(width(), 0)).x();
        if (barRight + 36 < ownerTop.x() + m_pParentCtrl->width())
            dc.drawLine(k.right - 2, k.top, k.right - 2, k.bottom);
    }

    QFont font(QString::fromUtf16(u"굴림"));
    font.setPixelSize(qAbs(CaptionFontHeight(10, logicalDpiX(), logicalDpiY())));
    // Bars narrower than 250 pixels keep the normal weight even with focus, as bold text would
    // take more of their little room.
    if (k.Width() >= 250)
        font.setWeight(m_bFocus == 1 ? QFont::Bold : QFont::Medium);
    dc.setFont(font);
    const QFontMetrics metrics(font);
    CRect r = k;
    // The sync box covers pixels 1 to 14, so text starts at 15 beside it.
    r.left = k.left + (m_pSync->isVisible() ? 15 : 1);
    // The caption is centred in the bar's height, so that a taller substitute font (where
    // "굴림" is not installed) stays inside the bar as the narrow one does.
    r.top = k.top;

    QString caption = QStringLiteral(" %1 (%2)").arg(m_strName, m_strPeriod);
    // drawAt treats a single ampersand as a mnemonic mark and would swallow it, so "S&P" is passed
    // as "S&&P". The width further down is measured with the single sign, as it appears on screen.
    if (caption.count(u'&') == 1)
        caption.replace(QStringLiteral("&"), QStringLiteral("&&"));

    // An arrow before the caption: 1 is a red one pointing up at the top, -1 a blue one pointing
    // down at the bottom, and other values except 0 a black one pointing down. The text then moves
    // 16 pixels to the right.
    if (m_nHighLowest != 0) {
        const QColor colour = ColorFromRef(m_nHighLowest == 1 ? kUpRed : m_nHighLowest == -1 ? kDownBlue : 0);
        dc.setPen(colour);
        dc.setBrush(colour);
        if (m_nHighLowest == 1) {
            const QPoint up[] = {{r.left, r.top + 8}, {r.left + 8, r.top}, {r.left + 16, r.top + 8}};
            dc.drawPolygon(up, 3);
            dc.drawRect(QRect(QPoint(r.left + 5, r.top + 8), QPoint(r.left + 11, r.top + 19)));
        } else {
            const QPoint down[] = {{r.left, r.bottom - 8}, {r.left + 8, r.bottom}, {r.left + 16, r.bottom - 8}};
            dc.drawPolygon(down, 3);
            dc.drawRect(QRect(QPoint(r.left + 5, r.bottom - 20), QPoint(r.left + 11, r.bottom - 9)));
        }
        dc.setBrush(Qt::NoBrush);
        r.left += 16;
    }
    const COLORREF text = m_bFocus == 1 ? m_skin.hotText : m_skin.normalText;
    // Draws without moving r.left; whoever draws advances it by the measured width, or the next
    // part would overprint this one.
    auto drawAt = [&](const CRect& where, const QString& s) {
        dc.drawText(where.ToQRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, s);
    };
    dc.setPen(ColorFromRef(text));
    drawAt(r, caption);
    r.left += TextWidth(metrics, QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&"))) + 1;

    // On a bar filled with plain red the red notes would vanish, so they take the inverted colour
    // there.
    const bool plainRed = start == kNoteRed && end == kNoteRed;
    const QColor noteColour = ColorFromRef(plainRed ? InvertColor(kNoteRed) : kNoteRed);
    // Draws a note, restores the normal text pen and moves the start on, so that several notes
    // stand one after the other.
    auto note = [&](const QString& s, int gap) {
        dc.setPen(noteColour);
        drawAt(r, s);
        dc.setPen(ColorFromRef(text));
        r.left += TextWidth(metrics, s) + gap;
    };
    if (m_nRealCommStatus != 1)
        note(QString::fromUtf16(u" - 리얼 멈춤"), 10);
    if (!m_strWarning.isEmpty())
        note(m_strWarning, 10);
    if (m_nEventObserve > 0)
        note(QString::fromUtf16(u" - 이벤트 감시중"), 0);

    // From here r is the free room after the caption and notes, and r2 the block at the right end
    // that holds the frame position.
    CRect r2 = r;
    int limit = m_nTextLimit < 0 ? k.right - 2 : m_nTextLimit;
    // SetFrameCount(1) stores the full width as limit. If that still stands when there are several
    // frames, 33 pixels are taken off for the buttons.
    if (several && limit >= r2.right)
        limit = r2.right - 33;
    r2.right = limit - 1;
    QString label;
    if (several) {
        label = QStringLiteral("[%1/%2]").arg(m_nFrameIndex + 1).arg(m_nFrameCount);
        // Two button widths are kept free for close and maximise. With a limit of 298 and a label
        // of 40 pixels, r2 runs to 297 and the label starts at 297 - 32 - 40 = 225.
        r2.left = r2.right - 2 * m_pClose->width() - TextWidth(metrics, label);
    } else {
        r2.left = r2.right;
    }
    if (!m_strGMTName.isEmpty()) {
        QString name = m_strGMTName;
        int w = TextWidth(metrics, name);
        // The name needs its width plus 25 pixels: 20 of gap before it and 5 after. If the full
        // name does not fit, the part before the bracket is tried, and if that is too wide as
        // well, nothing is drawn.
        if (r2.left < r.left + w + 25 && name.contains(u'(')) {
            name = name.left(name.indexOf(u'('));
            w = TextWidth(metrics, name);
        }
        if (r2.left >= r.left + w + 25) {
            CRect zone = r;
            zone.left += 20;
            zone.right = zone.left + w;
            drawAt(zone, name);
            r.left = zone.right;
        }
    }
    // If the frame position would run into the text already drawn, the shorter period in brackets
    // takes its place at the limit, and without room for that the label is dropped.
    if (r2.left >= r.left) {
        drawAt(r2, label);
    } else {
        label = QStringLiteral("(%1)").arg(m_strPeriod);
        r2.left = limit - 1 - TextWidth(metrics, label);
        if (r2.left >= r.left)
            drawAt(r2, label);
    }
    // The price text gets what is left between the last part drawn and the label.
    r.right = r2.left - 3;

    if (!m_strPriceInfo.isEmpty()) {
        QFont priceFont(QString::fromUtf16(u"굴림"));
        priceFont.setPixelSize(qAbs(CaptionFontHeight(9, logicalDpiX(), logicalDpiY())));
        priceFont.setWeight(QFont::Normal);
        dc.setFont(priceFont);
        const QFontMetrics pm(priceFont);
        // Split at the first brackets, which stay with the outer parts: "100 (▲5)" becomes "100
        // (", "▲5" and ")". Only the middle is coloured, red for ▲ and blue for ▼. Without a
        // proper pair of brackets the text is drawn whole in the normal colour.
        const int open = m_strPriceInfo.indexOf(u'(');
        const int close = m_strPriceInfo.indexOf(u')');
        if (open < 0 || close < 0 || close < open) {
            drawAt(r, m_strPriceInfo);
        } else {
            const QString head = m_strPriceInfo.left(open + 1);
            const QString middle = m_strPriceInfo.mid(open + 1, close - open - 1);
            const QString tail = m_strPriceInfo.mid(close);
            drawAt(r, head);
            r.left += TextWidth(pm, head) + 1;
            // If the middle does not fit, it is left out together with the tail.
            if (r.left + TextWidth(pm, middle) <= r.right) {
                if (middle.contains(QChar(0x25B2)))
                    dc.setPen(ColorFromRef(kUpRed));
                else if (middle.contains(QChar(0x25BC)))
                    dc.setPen(ColorFromRef(kDownBlue));
                drawAt(r, middle);
                r.left += TextWidth(pm, middle) + 1;
                dc.setPen(Qt::black);
                drawAt(r, tail);
            }
        }
    }
    m_strTitle = QStringLiteral("%1 - %2[%3]").arg(m_nFrameIndex + 1).arg(m_strName, m_strPeriod);
}

void CChartTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_bPressed = 1;
    const QPoint screen = event->globalPosition().toPoint();
    if (SeveralFrames()) {
        // The owner hears of the press before any drag state is set. The wParam 100 tells this
        // message from the one OnSync sends with 0.
        if (const HWND owner = OwnerHwnd())
            ::SendMessage(owner, WM_CHART_USER_LBUTTONUP, 100, chart_host::PackScreenPoint(screen));
        // Every press starts from a clean drag state. The press point is kept because
        // DragMoveEvent ends a drag only if it began inside the frame.
        m_ptPress = screen;
        m_bDragging = 0;
        m_strDropText.clear();
        DragImageClear();
        setCursor(Qt::SizeAllCursor);
    }
    update();
}

void CChartTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!SeveralFrames())
        return;
    // Only the left button alone drags; with a second button held the moves are ignored.
    if (event->buttons() == Qt::LeftButton)
        DragMoveEvent(event->globalPosition().toPoint());
}

void CChartTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    DragLBtnUpEvent(event->globalPosition().toPoint());
    // update only queues the paint, which therefore runs after the flag is cleared below and shows
    // the bar released.
    if (m_bPressed)
        update();
    m_bPressed = 0;
}

void CChartTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click does the same as the maximise button, and is ignored when one frame fills the
    // control.
    if (event->button() == Qt::LeftButton && SeveralFrames())
        OnMaximise();
}

void CChartTitleBar::keyPressEvent(QKeyEvent* event)
{
    // Escape never closes the bar.
    if (event->key() == Qt::Key_Escape)
        return event->accept();
    QWidget::keyPressEvent(event);
}

void CChartTitleBar::DragMoveEvent(const QPoint& screen)
{
    // Leaving the frame makes the label, moves outside carry it along, and coming back removes it.
    // Leaving again with the button still down makes a new one.
    const CRect frame = FrameScreenRect();
    const bool inside = frame.PtInRect(CPoint(screen.x(), screen.y()));
    if (!inside && !m_pDragImage) {
        // The drop text carries the index from 0, while the label shown to the user counts from 1:
        // index 2 gives "[Frame]2" but "[3/4]".
        m_strDropText = QStringLiteral("[Frame]%1").arg(m_nFrameIndex);
        const QString label = QStringLiteral("%1 %2").arg(
            m_strName, QStringLiteral("(%1) [%2/%3]").arg(m_strPeriod).arg(m_nFrameIndex + 1).arg(m_nFrameCount));
        if (!MakeDragImage(label))
            return;
        m_bDragging = 1;
        setCursor(Qt::ArrowCursor);
    }
    if (!inside && m_pDragImage) {
        // The hot spot is the label's centre.
        m_pDragImage->move(screen - QPoint(m_pDragImage->width() / 2, m_pDragImage->height() / 2));
        m_pDragImage->show();
    } else if (inside && m_bDragging && m_pDragImage && frame.PtInRect(CPoint(m_ptPress.x(), m_ptPress.y()))) {
        // Back in its own frame: the drag ends here.
        m_bDragging = 0;
        DragImageClear();
        m_strDropText.clear();
        unsetCursor();
        if (const HWND owner = OwnerHwnd())
            ::SendMessage(owner, WM_CHART_CTRL_EVENT, CHART_CTRL_TITLE_DRAG_BACK, 0);
    }
}

void CChartTitleBar::DragLBtnUpEvent(const QPoint& screen)
{
    m_bDragging = 0;
    unsetCursor();
    // No label means a plain click or a drag that came back to its frame, so nothing is dropped.
    if (!m_pDragImage)
        return;
    DragImageClear();
    update();
    // The message carries a bare pointer into this string. SendMessage returns only after the
    // owner has handled it, so the local copy lives long enough, but the pointer is dead
    // afterwards.
    const QString text = m_strDropText;
    if (const HWND owner = OwnerHwnd())
        ::SendMessage(owner, WM_CHART_DATA_DROP, WPARAM(DWORD(chart_host::PackScreenPoint(screen))),
                      reinterpret_cast<LPARAM>(text.utf16()));
}

int CChartTitleBar::MakeDragImage(const QString& text)
{
    DragImageClear();
    const QFontMetrics metrics(font());
    // Two pixels of margin on each side of the text, matched by the rectangle it is drawn in.
    const QSize size(metrics.horizontalAdvance(text) + 4, metrics.height() + 4);
    QPixmap picture(size);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.drawText(QRect(2, 2, size.width() - 4, size.height() - 4), Qt::AlignLeft | Qt::TextSingleLine, text);
    // Painting must be finished before the label takes the pixmap.
    painter.end();
    // A window of its own, so that the label can leave the frame; the mouse passes it.
    auto* image = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    image->setAttribute(Qt::WA_ShowWithoutActivating);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    image->setPixmap(picture);
    image->setAccessibleName(text);
    image->resize(size);
    // The label is still hidden here; DragMoveEvent moves it to the pointer first and then shows
    // it.
    m_pDragImage = image;
    return 1;
}

void CChartTitleBar::DragImageClear()
{
    // The member is cleared as the label goes, and deleting null does nothing, so repeated calls
    // are harmless.
    delete std::exchange(m_pDragImage, nullptr);
}

void CChartTitleBar::contextMenuEvent(QContextMenuEvent* event)
{
    // The title bar has no menu of its own, and the frame's must not open over it.
    event->accept();
}

void CChartTitleBar::OnClose()
{
    m_bFocus = 1;
    // Posted rather than sent, so the owner handles the close only after this button's click has
    // returned.
    if (const HWND owner = OwnerHwnd())
        ::PostMessage(owner, WM_CHART_FRAME_RESIZE, 14, m_nFrameIndex);
}

void CChartTitleBar::OnMaximise()
{
    // The state and face change before the message goes out: 12 asks for the maximised frame, 13
    // for the normal size.
    m_bMaximised = m_bMaximised ? 0 : 1;
    m_bFocus = 1;
    ShowMaxFace();
    if (const HWND owner = OwnerHwnd())
        ::SendMessage(owner, WM_CHART_FRAME_RESIZE, m_bMaximised ? 12 : 13, m_nFrameIndex);
}

void CChartTitleBar::OnSync()
{
    const HWND owner = OwnerHwnd();
    if (!owner)
        return;
    ::SendMessage(owner, WM_CHART_FRAME_SYNC, 100, m_pSync->isChecked() ? 1 : 0);
    // If the pointer is still over the frame after the sync, the owner also gets a click message
    // for that point.
    const QPoint cursor = QCursor::pos();
    if (FrameScreenRect().PtInRect(CPoint(cursor.x(), cursor.y())))
        ::SendMessage(owner, WM_CHART_USER_LBUTTONUP, 0, chart_host::PackScreenPoint(cursor));
}

void CChartTitleBar::OnStop()
{
    // The status must be 0 before LayoutButtons runs, which would otherwise still keep the stop
    // button's place.
    SetEventObserveStatus(0);
    if (m_pParentWnd)
        if (const HWND chart = WindowFromObject(m_pParentWnd))
            ::SendMessage(chart, WM_CHART_OBS_EVENT, 6, 0);
    // SetEventObserveStatus hides the stop button but lays out only for status 1, so the other
    // buttons are moved into the freed room here.
    LayoutButtons();
    update();
}
