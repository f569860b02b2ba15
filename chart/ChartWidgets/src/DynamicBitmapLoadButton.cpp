/*
 * A push button whose face is a picture file, one for the normal and one for the pressed state.
 * Load only stores the paths; the file is read again at every paint, and a crossed box stands in
 * when it cannot be read.
 */
#include "ChartWidgets/DynamicBitmapLoadButton.h"

#include "platform/CodePage.h"

#include <QImage>
#include <QLoggingCategory>
#include <QPainter>

Q_LOGGING_CATEGORY(lcBitmapButton, "kavra.chart.widgets.bitmapbutton")

CDynamicBitmapLoadButton::CDynamicBitmapLoadButton(QWidget* parent) : QPushButton(parent) {}

CDynamicBitmapLoadButton::~CDynamicBitmapLoadButton() = default;

// A null path becomes an empty one, which is treated like an unreadable file.
void CDynamicBitmapLoadButton::Load(const char* normal, const char* pressed)
{
    m_strNormal = normal ? FromAnsi(normal) : QString();
    m_strPressed = pressed ? FromAnsi(pressed) : QString();
    update();
}

void CDynamicBitmapLoadButton::SetToggleState(bool on)
{
    m_bToggle = on;
    setDown(on);
}

// A missing file used to raise a message box at every paint, and each box's own repaint
// of the button raised the next; now it is logged once and the button stays usable.
QImage CDynamicBitmapLoadButton::loadPicture(const QString& path)
{
    QImage picture;
    if (!path.isEmpty())
        picture.load(path);
    if (picture.isNull() && !m_missing.contains(path)) {
        // Remembers the path just to warn once; reading is still tried at the next paint, so a
        // file that appears later is shown.
        m_missing.insert(path);
        qCWarning(lcBitmapButton) << "button bitmap cannot be read:" << (path.isEmpty() ? QStringLiteral("(no file)") : path);
    }
    return picture;
}

void CDynamicBitmapLoadButton::paintEvent(QPaintEvent*)
{
    m_nPressed = isDown() ? 1 : 0;
    const QImage picture = loadPicture(m_nPressed ? m_strPressed : m_strNormal);
    QPainter dc(this);
    const QRect all = rect();
    if (!picture.isNull()) {
        dc.drawImage(all, picture);
        return;
    }
    dc.fillRect(all, palette().button());
    dc.setPen(palette().color(QPalette::Mid));
    // drawRect covers one pixel more than the rectangle's width and height, hence the smaller
    // size.
    dc.drawRect(all.adjusted(0, 0, -1, -1));
    dc.drawLine(all.topLeft(), all.bottomRight());
    dc.drawLine(all.topRight(), all.bottomLeft());
}

void CDynamicBitmapLoadButton::keyReleaseEvent(QKeyEvent* event)
{
    QPushButton::keyReleaseEvent(event);
    // The base class may raise the button on key release, so the toggle state is put back after
    // it.
    setDown(m_bToggle);
}

// Uses the state of the last paint. An unreadable picture leaves the size unchanged.
void CDynamicBitmapLoadButton::SizeToContent()
{
    const QImage picture = loadPicture(m_nPressed ? m_strPressed : m_strNormal);
    if (!picture.isNull())
        resize(picture.size());
}
