/*
 * Receives drags over one registered window as an event filter and passes what is dropped to that
 * window as text. HandleDragEvent turns Qt's events into the OnDrag calls and their effects back
 * into accepted or ignored events. Entering with a chart code shows a floating picture made by
 * MakeDragImage, which leaving or dropping removes. A drop takes its text from DroppedText,
 * reshapes it in ConvertDroppedText and, once the user agrees in OnDragReadData, sends it as
 * WM_CHART_DROPTEXT.
 */
#include "ChartWidgets/ChartCodeDropTarget.h"

#include "platform/GdiFont.h"
#include "platform/GdiText.h"
#include "platform/MessageBox.h"
#include "platform/WinStyles.h"
#include "platform/Window.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace {

const QString kChartCodePrefix = QStringLiteral("[ChartCode] : ");

// Only the Control key matters to a drop on a chart.
DWORD KeyStateOfDrag(const QDropEvent& event)
{
    return (event.modifiers() & Qt::ControlModifier) ? DWORD(MK_CONTROL) : 0;
}

Qt::DropAction ActionOf(DWORD effect)
{
    return effect == DROPEFFECT_COPY ? Qt::CopyAction : effect == DROPEFFECT_MOVE ? Qt::MoveAction : Qt::IgnoreAction;
}

} // namespace

inline namespace ChartWidgetsDrop {

CDropTarget::CDropTarget() : m_dragFont(CreatePointFont(QStringLiteral("굴림"), 9)) {}

CDropTarget::~CDropTarget()
{
    DragImageInfoClear();
    Revoke();
}

// One target serves one window: a new registration ends the previous one, while a null window
// leaves it as it was.
BOOL CDropTarget::Register(QWidget* window)
{
    if (!window)
        return FALSE;
    Revoke();
    m_pWnd = window;
    window->installEventFilter(this);
    window->setAcceptDrops(true);
    return TRUE;
}

void CDropTarget::Revoke()
{
    if (m_pWnd) {
        m_pWnd->removeEventFilter(this);
        m_pWnd->setAcceptDrops(false);
    }
    m_pWnd = nullptr;
}

// True keeps the watched window from seeing the drag itself; other events pass through to it.
bool CDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    return watched == m_pWnd && HandleDragEvent(event);
}

bool CDropTarget::HandleDragEvent(QEvent* event)
{
    if (!m_pWnd)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const CPoint at(drag->position().toPoint());
        // OnDragEnter answers copy or move and never none, so entry is accepted whatever is
        // carried. Qt sends no move events after a refused entry, so the refusal is left to
        // OnDragOver.
        const DWORD effect = event->type() == QEvent::DragEnter
            ? OnDragEnter(m_pWnd, drag->mimeData(), KeyStateOfDrag(*drag), at)
            : OnDragOver(m_pWnd, drag->mimeData(), KeyStateOfDrag(*drag), at);
        if (effect == DROPEFFECT_NONE) {
            drag->ignore();
        } else {
            drag->setDropAction(ActionOf(effect));
            drag->accept();
        }
        return true;
    }
    case QEvent::DragLeave:
        OnDragLeave(m_pWnd);
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const DWORD effect = drop->dropAction() == Qt::CopyAction ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
        if (OnDrop(m_pWnd, drop->mimeData(), effect, CPoint(drop->position().toPoint())))
            drop->acceptProposedAction();
        else
            drop->ignore();
        return true;
    }
    default:
        return false;
    }
}

DWORD CDropTarget::OnDragEnter(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point)
{
    // Only a chart code (a text with the code prefix) is shown while dragged.
    if (data && data->hasText() && !m_dragLabel && data->text().contains(kChartCodePrefix)) {
        const QString text = DraggedCode(data->text());
        // MakeDragImage has to run before the label is made, since it clears any label and then
        // fills m_dragImage.
        if (!text.isEmpty() && MakeDragImage(text) && window) {
            m_dragLabel = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
            // Keeps the label, which lies under the mouse, from becoming the drop target itself.
            m_dragLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_dragLabel->setPixmap(QPixmap::fromImage(m_dragImage));
            const QPoint screen = window->mapToGlobal(QPoint(point.x, point.y));
            m_dragLabel->move(screen - QPoint(m_dragImage.width() / 2, m_dragImage.height() / 2));
            m_dragLabel->show();
        }
    }
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DWORD CDropTarget::OnDragOver(QWidget*, const QMimeData* data, DWORD, CPoint)
{
    // A copy whenever there is something to take: the Control key, which chose the effect on
    // entry, no longer counts.
    return DroppedText(data).isEmpty() ? DROPEFFECT_NONE : DROPEFFECT_COPY;
}

void CDropTarget::OnDragLeave(QWidget*)
{
    DragImageInfoClear();
}

BOOL CDropTarget::OnDrop(QWidget*, const QMimeData* data, DWORD, CPoint)
{
    // Cleared first, as OnDragReadData opens a message box and the picture would otherwise stay up
    // beside it.
    DragImageInfoClear();
    const QString text = DroppedText(data);
    if (text.isEmpty())
        return FALSE;
    return OnDragReadData(ConvertDroppedText(text), 1);
}

QString CDropTarget::DroppedText(const QMimeData* data)
{
    if (!data)
        return QString();
    // A file manager offers a file as its address; the window reads the file by its path.
    if (data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                return QDir::toNativeSeparators(url.toLocalFile());
    // The first local file wins over any text; addresses that are not local fall back to the text.
    return data->hasText() ? data->text() : QString();
}

QString CDropTarget::DraggedCode(const QString& text)
{
    // The prefix is 14 characters: cutting one more would drop the code's first character.
    const qsizetype prefix = text.indexOf(kChartCodePrefix);
    // "ab[ChartCode] : X1" gives "X1": anything before the prefix goes too.
    return prefix < 0 ? QString() : text.mid(prefix + kChartCodePrefix.size());
}

QString CDropTarget::ConvertDroppedText(const QString& text)
{
    // Makes comma-separated lines that each end in CR LF: "a\tb\nc" becomes "a,b\r\nc\r\n". A
    // final line feed adds no empty line, and a chart code keeps its prefix here.
    QString joined;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QString line = text.mid(start, end - start);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line.replace(QLatin1Char('\t'), QLatin1Char(','));
        joined += line + QStringLiteral("\r\n");
        start = end + 1;
    }
    return joined;
}

BOOL CDropTarget::OnDragReadData(const QString& text, int)
{
    const int answer = MessageBox(QApplication::activeWindow(),
                                  QStringLiteral("다른 프로그램에서 Drag&Drop을 실행했습니다.계속 진행 하시겠습니까?"),
                                  QStringLiteral("알림"), MB_OKCANCEL | MB_ICONEXCLAMATION);
    if (answer != IDOK)
        return FALSE;
    const HWND target = WindowFromObject(m_pWnd);
    // The pointer leads into text and lasts only as long as that string, so the window must copy
    // what it keeps.
    if (target)
        SendMessage(target, WM_CHART_DROPTEXT, 0, LPARAM(text.utf16()));
    return TRUE;
}

// Two rows: the code before the first tab or line break, and what follows it on that line.
BOOL CDropTarget::MakeDragImage(const QString& text)
{
    if (!m_pWnd)
        return FALSE;
    DragImageInfoClear();
    // For "A\tB\tC\r\nD" the rows are "A" and "B C"; trimming also drops the carriage return.
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QString rows[2] = {firstLine.section(QLatin1Char('\t'), 0, 0),
                             firstLine.section(QLatin1Char('\t'), 1).replace(QLatin1Char('\t'), QLatin1Char(' '))};
    QImage measure(1, 1, QImage::Format_RGB32);
    CSize size;
    {
        QPainter dc(&measure);
        dc.setFont(m_dragFont);
        for (const QString& row : rows) {
            CRect bounds(0, 0, 0, 0);
            DrawText(&dc, row, &bounds, DT_SINGLELINE | DT_CALCRECT);
            if (bounds.Width() > size.cx)
                size = CSize(bounds.Width(), bounds.Height());
        }
    }
    // A widest row of 50 by 12 gives a picture of 54 by 32, with the rows at heights 2 to 14 and
    // 16 to 28.
    m_dragImage = QImage(size.cx + 4, 2 * size.cy + 8, QImage::Format_RGB32);
    m_dragImage.fill(Qt::black);
    QPainter dc(&m_dragImage);
    dc.setFont(m_dragFont);
    SetTextColor(&dc, 0xFFFFFF);
    CRect first(2, 2, size.cx + 2, size.cy + 2);
    CRect second(2, size.cy + 4, size.cx + 2, 2 * size.cy + 4);
    DrawText(&dc, rows[0], &first, DT_SINGLELINE);
    DrawText(&dc, rows[1], &second, DT_SINGLELINE);
    return TRUE;
}

bool CDropTarget::IsDragImageShown() const
{
    return bool(m_dragLabel);
}

// Resetting the label also lets the next OnDragEnter show a picture, as it makes none while one
// exists.
void CDropTarget::DragImageInfoClear()
{
    m_dragLabel.reset();
    m_dragImage = QImage();
}

} // namespace ChartWidgetsDrop
