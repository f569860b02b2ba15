#include "platform/FramePacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <pthread.h>

#include <algorithm>
#include <cstdint>

namespace {

// A repaint that Qt deferred (after QWidget::update) comes as a posted event, which lives on
// the heap; QWidget::repaint sends its request from the caller's stack and is painted before
// repaint returns. The stack of the calling thread tells the two apart.
bool OnThisThreadsStack(const void* address)
{
    thread_local const auto bounds = [] {
        std::uintptr_t low = 0, high = 0;
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
            void* start = nullptr;
            size_t size = 0;
            if (pthread_attr_getstack(&attributes, &start, &size) == 0) {
                low = std::uintptr_t(start);
                high = low + size;
            }
            pthread_attr_destroy(&attributes);
        }
        return std::make_pair(low, high);
    }();
    const auto at = std::uintptr_t(address);
    return at >= bounds.first && at < bounds.second;
}

thread_local int t_pacedDepth = 0;

} // namespace

CPacedRepaints::CPacedRepaints()
{
    ++t_pacedDepth;
}

CPacedRepaints::~CPacedRepaints()
{
    --t_pacedDepth;
}

bool CPacedRepaints::Active()
{
    return t_pacedDepth > 0;
}

struct CFramePacer::Window {
    qint64 lastNs = -1;  // when it was last let through
    bool waiting = false; // a repaint is held for its next frame
    int passed = 0;
    int atOnce = 0;
};

struct CFramePacer::State {
    qint64 frameNs = 0;
    QElapsedTimer clock;
    QHash<QWidget*, Window> windows;
    int passed = 0;
    int atOnce = 0;
    int held = 0;
};

CFramePacer::CFramePacer(int framesPerSecond)
    : m_state(std::make_unique<State>())
{
    m_state->frameNs = 1000000000LL / (framesPerSecond > 0 ? framesPerSecond : 60);
    m_state->clock.start();
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

CFramePacer::~CFramePacer()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    // Repaints still held are asked for again, so that no window is left unpainted (Qt
    // asks for none while it counts one outstanding).
    for (auto it = m_state->windows.cbegin(); it != m_state->windows.cend(); ++it) {
        if (it.value().waiting)
            QCoreApplication::postEvent(it.key(), new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
}

int CFramePacer::Passed(const QWidget* window) const
{
    if (!window)
        return m_state->passed;
    const auto found = m_state->windows.constFind(const_cast<QWidget*>(window));
    return found == m_state->windows.cend() ? 0 : found.value().passed;
}

int CFramePacer::PassedAtOnce(const QWidget* window) const
{
    if (!window)
        return m_state->atOnce;
    const auto found = m_state->windows.constFind(const_cast<QWidget*>(window));
    return found == m_state->windows.cend() ? 0 : found.value().atOnce;
}

int CFramePacer::Held() const
{
    return m_state->held;
}

bool CFramePacer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::UpdateRequest || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;
    auto found = m_state->windows.find(window);
    if (found == m_state->windows.end()) {
        found = m_state->windows.insert(window, Window{});
        connect(window, &QObject::destroyed, this, [this, window] { m_state->windows.remove(window); });
    }
    Window& state = found.value();
    const qint64 now = m_state->clock.nsecsElapsed();
    const qint64 due = state.lastNs < 0 ? now : state.lastNs + m_state->frameNs;
    const bool inFrame = now < due;
    if (!inFrame || (OnThisThreadsStack(event) && !CPacedRepaints::Active())) {
        state.lastNs = now;
        ++state.passed;
        ++m_state->passed;
        state.atOnce += inFrame ? 1 : 0;
        m_state->atOnce += inFrame ? 1 : 0;
        return false;
    }
    // Qt asks no more while this request is outstanding; everything changed meanwhile is
    // painted by the one repaint of the next frame.
    ++m_state->held;
    if (!state.waiting)
        RepaintLater(window, state, due);
    return true;
}

void CFramePacer::RepaintLater(QWidget* window, Window& state, qint64 dueNs)
{
    state.waiting = true;
    const int waitMs = int((dueNs - m_state->clock.nsecsElapsed() + 999999) / 1000000);
    QTimer::singleShot(std::max(waitMs, 0), Qt::PreciseTimer, this, [this, target = QPointer<QWidget>(window)] {
        if (!target)
            return;
        auto found = m_state->windows.find(target.data());
        if (found != m_state->windows.end())
            found.value().waiting = false;
        QCoreApplication::postEvent(target.data(), new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    });
}
