/*
 * Shows a frameless tip window with a text near a title rectangle of its owner. SetToolTip stores
 * both and either starts the delay timer or calls Show at once. Show needs the cursor over the
 * owner, so Create has to supply one first; it then measures the text, prepares the bands and the
 * two columns, and places the window. paintEvent only draws what Show left in the members. A mouse
 * move, a click or a key press hides the tip and is handed on to the window beneath or to the
 * owner.
 */
#include "ChartWidgets/TitleTipEx.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

#include <algorithm>

namespace {

constexpr int kMaxTextLength = 4095;
constexpr int kMaxNewsTextLength = 19999;
constexpr COLORREF kFirstBandColour = 0xDACFF3;
constexpr COLORREF kBandColour = 0xDEDEDE;
constexpr UINT kTipTextFormat = DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;

// One source shared by all tips. It is empty until SetDesktopRectSource fills it, and
// GetDesktopRect then asks Qt for the screen instead.
CTitleTipEx::DesktopRectSource& DesktopSource()
{
    static CTitleTipEx::DesktopRectSource source;
    return source;
}

// A painter on a scratch image with the tip's font, for measuring.
class TipMeasure {
public:
    TipMeasure() : m_surface(1, 1, QImage::Format_RGB32), m_dc(&m_surface) { m_dc.setFont(CTitleTipEx::TipFont()); }
    CSize extent(const QString& text) { return GetTextExtent(&m_dc, text); }

private:
    // Declared before m_dc so that it is built first and destroyed last: a painter must not
    // outlive the image it draws on.
    QImage m_surface;
    QPainter m_dc;
};

} // namespace

CTitleTipEx::CTitleTipEx()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Showing the tip must not take the activation from the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, moves would arrive only while a button is down, and the tip would not give
    // way to a plain move.
    setMouseTracking(true);
}

CTitleTipEx::~CTitleTipEx() = default;

QFont CTitleTipEx::TipFont()
{
    LOGFONT description{};
    description.lfHeight = 12;
    description.lfCharSet = HANGEUL_CHARSET;
    SetLogFontFaceName(description, QStringLiteral("굴림체"));
    return CreateFontIndirect(description);
}

BOOL CTitleTipEx::Create(QWidget* owner)
{
    m_pOwner = owner;
    return TRUE;
}

void CTitleTipEx::SetColor(COLORREF text, COLORREF back)
{
    m_crText = text;
    m_crBack = back;
    update();
}

void CTitleTipEx::SetDesktopRectSource(DesktopRectSource source)
{
    DesktopSource() = std::move(source);
}

// A source that was set wins; next comes the usable area of the screen holding the point, then the
// whole primary screen, and an empty rectangle when there is no screen. A null point means (0, 0).
CRect CTitleTipEx::GetDesktopRect(const POINT* point) const
{
    const POINT at = point ? *point : POINT{0, 0};
    if (DesktopSource())
        return DesktopSource()(at);
    if (QScreen* screen = QGuiApplication::screenAt(QPoint(at.x, at.y)))
        return CRect(screen->availableGeometry());
    if (QScreen* primary = QGuiApplication::primaryScreen())
        return CRect(primary->geometry());
    return CRect();
}

void CTitleTipEx::SetToolTip(const CRect& title, const QString& text)
{
    // An empty text changes nothing: a tip already shown stays, and so does a timer that is
    // running.
    if (text.isEmpty())
        return;
    m_rcTitle = title;
    // Show refuses while m_nShown is set, so a tip with another text has to be hidden first. With
    // the same text it stays up where it is.
    if (text != m_strTitle && m_nShown)
        Hide();
    m_strTitle = text;
    // A delay below 100 means no timer at all. Starting a running timer again begins its wait
    // anew.
    if (m_nDelay >= 100)
        m_delayTimer.start(m_nDelay, this);
    else
        Show(m_rcTitle, m_strTitle, 0);
}

// The timer is not stopped here. Once the tip is up, later ticks return at the top of Show; while
// the cursor is outside the owner, each tick is a new try.
void CTitleTipEx::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_delayTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    Show(m_rcTitle, m_strTitle, 0);
}

bool CTitleTipEx::cursorInOwner() const
{
    if (!m_pOwner || !m_pOwner->isVisible() || m_pOwner->visibleRegion().isEmpty())
        return false;
    return m_pOwner->visibleRegion().contains(m_pOwner->mapFromGlobal(QCursor::pos()));
}

// Pure arithmetic in screen coordinates. With title.left 500, title.top 100, width 200 and 2 lines
// of 12, the tip spans 512 to 724 across and 142 to 174 down.
CRect CTitleTipEx::PlaceTip(const CRect& title, int width, int lines, int lineHeight, bool news, const CRect& area)
{
    CRect tip;
    tip.left = title.left + 12;
    tip.top = title.top + 30 + 12;
    tip.right = tip.left + 12 + width;
    tip.bottom = tip.top + std::max(1, lines) * lineHeight + 8;
    if (tip.right > area.right) {
        // If that right edge of 724 passes an area ending at 700, a news tip jumps to the left of
        // the title (285 to 497, ending 3 pixels before it), while another tip slides back by 24
        // to end at 700.
        if (news) {
            tip.left = tip.left - 15 - 12 - width;
            tip.right = tip.left + 12 + width;
        } else {
            tip.OffsetRect(-(tip.right - area.right), 0);
        }
    }
    if (tip.bottom > area.bottom) {
        const int height = tip.Height();
        // Flips the tip above the title: its bottom lands 8 pixels over title.top, as 42 - 50 =
        // -8. A tip too tall for that starts at 0 and keeps its height.
        tip.top = tip.top - 50 - height;
        if (tip.top < 0) {
            tip.top = 0;
            tip.bottom = height;
        } else {
            tip.bottom = tip.top + height;
        }
    }
    return tip;
}

// The title is in the owner's coordinates. A non-zero force rebuilds a tip that is already up;
// without it a shown tip is left alone. An empty title or a cursor outside the owner also ends the
// call before any member is changed.
void CTitleTipEx::Show(const CRect& title, const QString& text, int force)
{
    if (title.IsRectEmpty() || (m_nShown && !force))
        return;
    if (!cursorInOwner())
        return;
    const QPoint topLeft = m_pOwner->mapToGlobal(QPoint(title.left, title.top));
    const CRect screenTitle(topLeft.x(), topLeft.y(), topLeft.x() + title.Width(), topLeft.y() + title.Height());
    m_strDisplay = text + QLatin1Char(' ');
    auto startsNear = [this](const QString& word) {
        const qsizetype at = m_strDisplay.indexOf(word);
        return at >= 0 && at <= 10;
    };
    // News is recognised by either word starting within the first eleven characters (index 0 to
    // 10). It raises the length limit, changes the placement and turns the two columns off.
    m_nNews = startsNear(QStringLiteral("뉴스")) || startsNear(QStringLiteral("이슈")) ? 1 : 0;
    // Longer texts are cut at the limit rather than refused: the tip shows their start.
    const int limit = m_nNews ? kMaxNewsTextLength : kMaxTextLength;
    if (m_strDisplay.size() > limit)
        m_strDisplay.truncate(limit);
    m_bands.clear();

    TipMeasure measure;
    int textWidth = 0;
    int lineHeight = measure.extent(QStringLiteral(" ")).cy;
    const QStringList lines = m_strDisplay.split(QLatin1Char('\n'));
    int breaks = 0;
    qsizetype position = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const bool ended = i + 1 < lines.size();
        if (ended)
            ++breaks;
        // The dollar sign only marks a line for a band, so it must not widen the tip.
        QString plain = line;
        plain.remove(QLatin1Char('$'));
        const CSize extent = measure.extent(plain);
        if (extent.cx > textWidth) {
            textWidth = extent.cx;
            lineHeight = extent.cy;
        }
        const qsizetype dollar = line.indexOf(QLatin1Char('$'));
        // A dollar sign as the very first character of the text makes no band. Here breaks already
        // counts the break that ends this line: for the second of three lines n is 2, and with a
        // line height of 12 the band runs from 12 to 25. The key is the band's running number, by
        // which paintEvent picks the colour.
        if (dollar >= 0 && position + dollar > 0) {
            const int n = breaks;
            m_bands.insert(int(m_bands.size()), CRect(0, (n - 1) * lineHeight, extent.cx, n * lineHeight + 1));
        }
        position += line.size() + 1;
    }
    int lineCount = 1 + breaks;
    // A short last line, counted with the space added above, gets no height: "a: 1\n" becomes "a:
    // 1\n ", whose last line is one space, so lineCount falls from 2 to 1. It can reach 0 for a
    // one-letter text, and PlaceTip then still takes one line.
    if (m_strDisplay.endsWith(QLatin1Char('\n')) || lines.last().size() < 3)
        --lineCount;

    int width = textWidth;
    // The same condition as in paintEvent: the columns must be built here whenever they are going
    // to be drawn there.
    if (!m_nControlTip && !m_nNews) {
        SetMousePosDatas();
        width = std::max(width, m_nLabelWidth + m_nValueWidth);
    }
    const POINT corner{screenTitle.left + m_nMarginX, screenTitle.top + 30 + m_nMarginY};
    m_rcWindow = PlaceTip(screenTitle, width, lineCount, lineHeight, m_nNews != 0, GetDesktopRect(&corner));
    setGeometry(m_rcWindow.ToQRect());
    show();
    raise();
    update();
    m_nShown = 1;
}

// Splits m_strDisplay into a label and a value column at the first colon of each line: "High: 5\n"
// gives "High" and " 5". Only text closed by a line break enters the columns; what follows the
// last break is left out. A text without any break leaves both widths at -1.
void CTitleTipEx::SetMousePosDatas()
{
    m_strLabels.clear();
    m_strValues.clear();
    m_nLabelWidth = -1;
    m_nValueWidth = -1;
    if (m_strDisplay.isEmpty())
        return;
    TipMeasure measure;
    qsizetype start = 0;
    // If some line starts with "@", all the text before the first such line is taken as one piece,
    // and the "@" itself is skipped.
    qsizetype end = m_strDisplay.indexOf(QStringLiteral("\n@"));
    qsizetype next = end >= 0 ? end + 2 : -1;
    if (end < 0) {
        end = m_strDisplay.indexOf(QLatin1Char('\n'));
        next = end + 1;
    }
    while (end >= 0) {
        const QString line = m_strDisplay.mid(start, end - start);
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            const QString label = line.left(colon);
            QString value = line.mid(colon + 1);
            while (value.endsWith(QLatin1Char('$')))
                value.chop(1);
            m_strLabels += label + QLatin1Char('\n');
            // The 20 pixels are the gap between the columns, since paintEvent starts the values at
            // m_nLabelWidth.
            m_nLabelWidth = std::max<int>(m_nLabelWidth, measure.extent(label).cx + 20);
            m_strValues += value + QLatin1Char('\n');
            m_nValueWidth = std::max<int>(m_nValueWidth, measure.extent(value).cx);
        } else {
            const qsizetype dollar = line.indexOf(QLatin1Char('$'));
            // A line without a value shows whole in the label column.
            m_strLabels += (dollar >= 0 ? line.left(dollar) : line) + QLatin1Char('\n');
            if (dollar < 0)
                m_nLabelWidth = std::max<int>(m_nLabelWidth, measure.extent(line).cx + 20);
            const bool continued = next < m_strDisplay.size() && m_strDisplay[next] == QLatin1Char('@');
            // Both columns get a line break in each pass, even for an empty value, so that labels
            // and values stay level.
            m_strValues += continued ? QStringLiteral("@\n") : QStringLiteral("\n");
            if (continued)
                ++next;
            m_nValueWidth = std::max<int>(m_nValueWidth, measure.extent(QStringLiteral(" ")).cx);
        }
        start = next;
        end = m_strDisplay.indexOf(QLatin1Char('\n'), start);
        next = end + 1;
    }
}

void CTitleTipEx::Hide()
{
    if (m_nDelay >= 100)
        m_delayTimer.stop();
    if (mouseGrabber() == this)
        releaseMouse();
    m_nShown = 0;
    hide();
}

void CTitleTipEx::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    dc.setFont(TipFont());
    SetBkMode(&dc, TRANSPARENT);
    const CRect client(0, 0, width(), height());
    FillSolidRect(&dc, client, m_crBack);
    for (auto band = m_bands.cbegin(); band != m_bands.cend(); ++band) {
        // Bands after the first start 2 pixels lower, because the band above may reach that far
        // down: 12 to 25 fills 12 to 27 for key 0, and 24 to 37 fills 26 to 39 for key 1. The fill
        // takes the full window width, not the measured one.
        CRect fill(0, band.value().top + (band.key() == 0 ? 0 : 2), client.right, band.value().bottom + 2);
        FillSolidRect(&dc, fill, band.key() == 0 ? kFirstBandColour : kBandColour);
    }
    Draw3dRect(&dc, client, m_crText, m_crText);
    SetTextColor(&dc, m_crText);
    CRect text = client;
    text.OffsetRect(5, 3);
    text.top += 2;
    if (!m_nControlTip && !m_nNews) {
        DrawText(&dc, m_strLabels, &text, kTipTextFormat);
        text.left += m_nLabelWidth;
        DrawText(&dc, m_strValues, &text, kTipTextFormat);
    } else {
        DrawText(&dc, m_strDisplay, &text, kTipTextFormat);
    }
}

// A click or move that reaches the tip goes to the window beneath it, at the same place.
void CTitleTipEx::passMouseOn(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF global = mouse->globalPosition();
    // Hidden before the lookup, as widgetAt would otherwise find the tip itself under the cursor.
    Hide();
    QWidget* below = QApplication::widgetAt(global.toPoint());
    if (!below || below == this)
        below = m_pOwner;
    if (!below)
        return;
    QMouseEvent passed(mouse->type(), below->mapFromGlobal(global), global, mouse->button(), mouse->buttons(),
                       mouse->modifiers());
    QApplication::sendEvent(below, &passed);
}

bool CTitleTipEx::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
        passMouseOn(event);
        return true;
    case QEvent::KeyPress:
    case QEvent::Leave:
        Hide();
        if (m_pOwner && event->type() == QEvent::KeyPress)
            QApplication::sendEvent(m_pOwner, event);
        return true;
    default:
        return QWidget::event(event);
    }
}
