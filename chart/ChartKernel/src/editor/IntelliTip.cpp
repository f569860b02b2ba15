/*
 * Shows a function's help text in a pale yellow box that leaves the keyboard focus with the
 * editor. SetFunction and SetCursorPoint both run UpdatePosition, which splits the text into
 * m_lines and sizes the box; paintEvent then draws those lines. Show starts a one-shot timer that
 * hides the box, and a further Show restarts it.
 */
#include "ChartKernel/IntelliTip.h"

#include <QFontMetrics>
#include <QPainter>

CIntelliTip::CIntelliTip(QWidget* editor)
    : QWidget(editor, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), m_pEditor(editor)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // The system's face at 15 pixels.
    m_font = font();
    m_font.setPixelSize(15);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { hide(); });
}

void CIntelliTip::Show()
{
    show();
    m_timer.start(m_nTimeout);
}

void CIntelliTip::Hide()
{
    hide();
    m_timer.stop();
}

void CIntelliTip::SetFunction(const QString& text)
{
    m_tipText = text;
    UpdatePosition();
}

void CIntelliTip::SetCurParam(int n)
{
    m_nCurParam = n;
    update();
}

void CIntelliTip::SetCursorPoint(CPoint pt)
{
    const QPoint screen = m_pEditor->mapToGlobal(QPoint(pt.x, pt.y));
    m_ptScreen = CPoint(screen.x(), screen.y());
    UpdatePosition();
}

void CIntelliTip::UpdatePosition()
{
    const QFontMetrics metrics(m_font);
    // The sample sets the least width and the line height, so a box with an empty text still has a
    // size.
    const QSize minimum = metrics.size(0, QString::fromUtf16(u"테스트"));
    m_lines.clear();
    for (QString line : m_tipText.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        m_lines << line;
    }
    int widest = minimum.width();
    for (const QString& line : m_lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // With a line height of 18 and a widest line of 120, three lines give 130 by 56 pixels.
    setGeometry(m_ptScreen.x, m_ptScreen.y, widest + 10, minimum.height() * int(m_lines.size()) + 2);
    update();
}

void CIntelliTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 200));
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    // The divisor is at least 1 because painting with m_lines still empty would otherwise divide
    // by zero.
    const int lineHeight = QFontMetrics(m_font).size(0, m_tipText).height() / std::max<qsizetype>(1, m_lines.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        painter.drawText(QRect(2, int(i) * lineHeight, width() - 2, lineHeight), Qt::AlignLeft | Qt::AlignTop, m_lines[i]);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
