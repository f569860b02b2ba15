/*
 * Lets the user flip four 0/1 flags by clicking a picture or pressing arrow keys. SetText fills
 * the flags from the property text, clicks and keys flip them through Toggle, and GetText writes
 * them out again. Hit testing and painting share the rectangles that SetGeometryFrom computes, so
 * what is drawn and what reacts stay in step. OK writes nothing back itself: the result is read
 * through the getters.
 */
#include "RectBoolSetDlg.h"

#include "RectSidesText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// The picture's outer rectangle, in client pixels.
constexpr CRect kOuter(20, 20, 250, 150);
constexpr QSize kClientSize(272, 196);

// A CRect's right and bottom lie one past its last pixel, while a QRect built from two points
// includes both, hence the minus one: 20 to 250 becomes 20 to 249, still 230 pixels wide.
QRect ToQRect(const CRect& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

void Toggle(int& flag)
{
    flag = flag == 0 ? 1 : 0;
}

} // namespace

CRectBoolSetDlg::CRectBoolSetDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(kClientSize);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setGeometry(kClientSize.width() - 86, kClientSize.height() - 34, 76, 24);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The arrow keys belong to the picture, not to the button.
    ok->setFocusPolicy(Qt::NoFocus);
    // The dialog itself takes the focus, so the arrow keys reach keyPressEvent; Enter still
    // presses OK, the default button.
    setFocusPolicy(Qt::StrongFocus);
    SetGeometryFrom(kOuter);
}

CRectBoolSetDlg::~CRectBoolSetDlg() = default;

// Bands overlap the corners by one row or column but stop where the centre begins. With the outer
// rectangle 20,20,250,150 the left band covers x 20 to 60 and y 40 to 129, the top-left corner y
// 20 to 40, and the centre starts at x 61.
void CRectBoolSetDlg::SetGeometryFrom(const CRect& outer)
{
    const int L = outer.left, T = outer.top, R = outer.right, B = outer.bottom;
    m_rcOuter = outer;
    m_rcLeft = CRect(L, T + 20, L + 41, B - 20);
    m_rcTop = CRect(L + 40, T, R - 40, T + 21);
    m_rcRight = CRect(R - 41, T + 20, R, B - 20);
    m_rcBottom = CRect(L + 40, B - 21, R - 40, B);
    m_rcCenter = CRect(L + 41, T + 21, R - 41, B - 21);
    m_rcTopLeft = CRect(L, T, L + 41, T + 21);
    m_rcTopRight = CRect(R - 41, T, R, T + 21);
    m_rcBottomLeft = CRect(L, B - 21, L + 41, B);
    m_rcBottomRight = CRect(R - 41, B - 21, R, B);
}

void CRectBoolSetDlg::SetText(const QString& text)
{
    RectSides sides{m_nLeft, m_nTop, m_nRight, m_nBottom};
    ReadRectSides(text, sides);
    m_nLeft = sides.left;
    m_nTop = sides.top;
    m_nRight = sides.right;
    m_nBottom = sides.bottom;
    update();
}

QString CRectBoolSetDlg::GetText() const
{
    return WriteRectSides({m_nLeft, m_nTop, m_nRight, m_nBottom});
}

// At (30, 40) both the left band and the top-left corner hold the point: left flips twice and
// stays, top flips once. The tests must therefore remain separate ifs, not an else chain.
void CRectBoolSetDlg::ClickAt(const CPoint& point)
{
    if (!m_rcOuter.PtInRect(point))
        return;
    // Every region holding the point acts, so a pixel two regions share toggles a side
    // twice.
    if (m_rcLeft.PtInRect(point))
        Toggle(m_nLeft);
    if (m_rcTop.PtInRect(point))
        Toggle(m_nTop);
    if (m_rcRight.PtInRect(point))
        Toggle(m_nRight);
    if (m_rcBottom.PtInRect(point))
        Toggle(m_nBottom);
    if (m_rcCenter.PtInRect(point)) {
        Toggle(m_nLeft);
        Toggle(m_nTop);
        Toggle(m_nRight);
        Toggle(m_nBottom);
    }
    if (m_rcTopLeft.PtInRect(point)) {
        Toggle(m_nLeft);
        Toggle(m_nTop);
    }
    if (m_rcTopRight.PtInRect(point)) {
        Toggle(m_nTop);
        Toggle(m_nRight);
    }
    if (m_rcBottomLeft.PtInRect(point)) {
        Toggle(m_nLeft);
        Toggle(m_nBottom);
    }
    if (m_rcBottomRight.PtInRect(point)) {
        Toggle(m_nRight);
        Toggle(m_nBottom);
    }
    update(ToQRect(m_rcOuter));
}

void CRectBoolSetDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        ClickAt(CPoint(p.x(), p.y()));
    }
    QDialog::mousePressEvent(event);
}

void CRectBoolSetDlg::keyPressEvent(QKeyEvent* event)
{
    int* flag = nullptr;
    switch (event->key()) {
    case Qt::Key_Left:
        flag = &m_nLeft;
        break;
    case Qt::Key_Up:
        flag = &m_nTop;
        break;
    case Qt::Key_Right:
        flag = &m_nRight;
        break;
    case Qt::Key_Down:
        flag = &m_nBottom;
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    // The flag is set by now: other keys have gone to QDialog, which handles Enter and Escape.
    Toggle(*flag);
    update();
    event->accept();
}

void CRectBoolSetDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // The frame around the client area: the dialog has no caption and a thin border.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
    // rectangle is shrunk to keep its right and bottom lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawRect(ToQRect(m_rcOuter));

    const struct {
        const CRect& band;
        int on;
        const char* caption;
    } sides[] = {
        {m_rcLeft, m_nLeft, "Left"},
        {m_rcTop, m_nTop, "Top"},
        {m_rcRight, m_nRight, "Right"},
        {m_rcBottom, m_nBottom, "Bottom"},
    };
    for (const auto& side : sides) {
        const QRect band = ToQRect(side.band);
        painter.setPen(Qt::black);
        painter.setBrush(side.on ? Qt::black : Qt::white);
        painter.drawRect(band);
        painter.setPen(side.on ? Qt::white : Qt::black);
        painter.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, QString::fromLatin1(side.caption));
    }
    // Drawn last, so that the three-pixel outline lies over the inner edges of the bands.
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(Qt::white);
    painter.drawRect(ToQRect(m_rcCenter));
}
