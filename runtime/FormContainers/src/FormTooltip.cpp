#include "FormTooltip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QWidget>

namespace {

// The tip sits below and right of the mouse, as the system's tips do.
constexpr QPoint kTipOffset{2, 16};

} // namespace

CFormTooltip::CFormTooltip() = default;

CFormTooltip::~CFormTooltip()
{
    delete m_tip;
}

void CFormTooltip::SetWindowTool(QWidget* window, const QString& text)
{
    if (!window)
        return;
    if (text.isEmpty()) {
        m_windowTools.remove(window);
        return;
    }
    m_windowTools.insert(window, text);
    Watch(window);
}

void CFormTooltip::SetRectTool(QWidget* formWindow, int id, const CRect& rect, const QString& text)
{
    if (!formWindow)
        return;
    if (m_formWindow != formWindow)
        m_rectTools.clear();
    m_formWindow = formWindow;
    m_rectTools.removeIf([id](const RectTool& tool) { return tool.id == id; });
    if (text.isEmpty())
        return;
    m_rectTools.append({id, rect, text});
    Watch(formWindow);
}

void CFormTooltip::SetFont(const QFont& font)
{
    m_font = font;
    m_fontSet = true;
    if (m_tip)
        m_tip->setFont(font);
}

void CFormTooltip::Watch(QWidget* window)
{
    if (m_watched.contains(window))
        return;
    m_watched.insert(window);
    window->installEventFilter(this);
    // The tips show over windows that are not active too.
    window->window()->setAttribute(Qt::WA_AlwaysShowToolTips);
    connect(window, &QObject::destroyed, this, [this](QObject* gone) {
        m_windowTools.remove(static_cast<QWidget*>(gone));
        m_watched.remove(static_cast<QWidget*>(gone));
    });
}

QString CFormTooltip::TextAt(QWidget* window, const QPoint& point) const
{
    if (const auto it = m_windowTools.constFind(window); it != m_windowTools.cend())
        return it.value();
    if (window != m_formWindow)
        return {};
    for (const RectTool& tool : m_rectTools) {
        if (tool.rect.PtInRect(CPoint(point.x(), point.y())))
            return tool.text;
    }
    return {};
}

bool CFormTooltip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = TextAt(static_cast<QWidget*>(watched), help->pos());
        if (text.isEmpty()) {
            Hide();
            return false;
        }
        Show(text, help->globalPos());
        return true;
    }
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Hide:
        Hide();
        return false;
    default:
        return false;
    }
}

void CFormTooltip::Show(const QString& text, const QPoint& globalPoint)
{
    if (!m_tip) {
        m_tip = new QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
        m_tip->setObjectName(QStringLiteral("FormTooltip"));
        // "&" is shown as it stands; long texts wrap at the maximum width.
        m_tip->setTextFormat(Qt::PlainText);
        m_tip->setWordWrap(true);
        m_tip->setMaximumWidth(kMaxTipWidth);
        m_tip->setForegroundRole(QPalette::ToolTipText);
        m_tip->setBackgroundRole(QPalette::ToolTipBase);
        m_tip->setAutoFillBackground(true);
        m_tip->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_tip->setMargin(2);
        if (m_fontSet)
            m_tip->setFont(m_font);
        m_autoPop = new QTimer(m_tip);
        m_autoPop->setSingleShot(true);
        m_autoPop->setInterval(kAutoPopMs);
        connect(m_autoPop, &QTimer::timeout, this, [this] { Hide(); });
    }
    m_tip->setText(text);
    m_tip->adjustSize();
    m_tip->move(globalPoint + kTipOffset);
    m_tip->show();
    m_autoPop->start();
}

void CFormTooltip::Hide()
{
    if (m_autoPop)
        m_autoPop->stop();
    if (m_tip)
        m_tip->hide();
}
