// Sounds through Qt Multimedia where the build found it; one player for the process, so
// that a new sound replaces the one playing instead of piling up.
#include "platform/Sound.h"

#include "platform/Paths.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QUrl>

#ifdef KAVRA_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif

namespace {

// Guards both the chain of recorders and the request list inside each recorder. It isn't
// recursive, so code that holds it must not call anything that locks it again.
QMutex& RecorderMutex()
{
    static QMutex mutex;
    return mutex;
}

// Head of a chain linked through m_previous, newest recorder first, null when none lives. It is
// returned by reference so that the constructor and destructor can relink it; callers hold
// RecorderMutex.
CSoundRecorder*& CurrentRecorder()
{
    static CSoundRecorder* recorder = nullptr;
    return recorder;
}

// Records the request when a recorder lives; true then.
bool Recorded(const SoundRequest& request)
{
    // Held across the check and the call, so the recorder can't be destroyed between them. Only
    // the newest recorder gets the request.
    QMutexLocker lock(&RecorderMutex());
    if (!CurrentRecorder())
        return false;
    CurrentRecorder()->Record(request);
    return true;
}

// Runs the function on the user-interface thread: at once there, queued from elsewhere.
template <typename Function>
void OnInterfaceThread(Function function)
{
    QCoreApplication* application = QCoreApplication::instance();
    // Without an application object the call is dropped, not kept for later.
    if (!application)
        return;
    if (QThread::currentThread() == application->thread())
        function();
    else
        QMetaObject::invokeMethod(application, function, Qt::QueuedConnection);
}

void Bell()
{
    // QApplication::beep needs a widgets application, so under a plain QCoreApplication the cast
    // gives null and the bell stays silent.
    OnInterfaceThread([] {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::beep();
    });
}

#ifdef KAVRA_HAVE_MULTIMEDIA
QSoundEffect* Player()
{
    // The application owns the player and deletes it on its way out. The QPointer then reads null,
    // and a later application gets a new player instead of a dangling one.
    static QPointer<QSoundEffect> player;
    if (!player)
        player = new QSoundEffect(QCoreApplication::instance());
    return player;
}

bool AudioAvailable()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}
#endif

bool IsPlaying()
{
#ifdef KAVRA_HAVE_MULTIMEDIA
    bool playing = false;
    QCoreApplication* application = QCoreApplication::instance();
    // The player belongs to the application's thread and is touched only there; a call from
    // another thread gets false.
    if (application && QThread::currentThread() == application->thread())
        playing = AudioAvailable() && Player()->isPlaying();
    return playing;
#else
    return false;
#endif
}

void Stop()
{
#ifdef KAVRA_HAVE_MULTIMEDIA
    OnInterfaceThread([] { Player()->stop(); });
#endif
}

void Play(const QString& path, bool loop, bool wait)
{
#ifdef KAVRA_HAVE_MULTIMEDIA
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || !AudioAvailable())
        return;
    // Captures by value, because a queued call may run after Play has returned and its arguments
    // are gone.
    const auto start = [path, loop] {
        QSoundEffect* player = Player();
        player->stop();
        player->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        player->setSource(QUrl::fromLocalFile(path));
        player->play();
    };
    const bool here = QThread::currentThread() == application->thread();
    if (!here) {
        // A blocking call to the caller's own thread would deadlock, hence the split on `here`.
        // With wait, the calling thread is held until `start` has run, so the interface thread
        // must be handling events.
        QMetaObject::invokeMethod(application, start, wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
        return;
    }
    start();
    // A looping sound never ends by itself, so it isn't waited for even when wait is set.
    if (!wait || loop)
        return;
    // A synchronous sound: the thread goes on handling events until the sound ended or
    // could not be played; a file that never starts is given up after a minute.
    QEventLoop events;
    QSoundEffect* player = Player();
    QObject::connect(player, &QSoundEffect::playingChanged, &events, [&] {
        if (!player->isPlaying())
            events.quit();
    });
    QObject::connect(player, &QSoundEffect::statusChanged, &events, [&] {
        if (player->status() == QSoundEffect::Error)
            events.quit();
    });
    QTimer::singleShot(60000, &events, &QEventLoop::quit);
    // setSource may already have reported the error before statusChanged was connected, and then
    // no signal would come to end the loop.
    if (player->status() != QSoundEffect::Error)
        events.exec();
#else
    Q_UNUSED(path);
    Q_UNUSED(loop);
    Q_UNUSED(wait);
#endif
}

bool IsSystemAlias(const QString& name)
{
    static const QStringList aliases = {
        QStringLiteral("SystemAsterisk"), QStringLiteral("SystemDefault"), QStringLiteral("SystemExclamation"),
        QStringLiteral("SystemExit"),     QStringLiteral("SystemHand"),    QStringLiteral("SystemQuestion"),
        QStringLiteral("SystemStart"),    QStringLiteral(".Default"),
    };
    return aliases.contains(name, Qt::CaseInsensitive);
}

} // namespace

BOOL MessageBeep(UINT type)
{
    SoundRequest request;
    request.kind = SoundRequest::Beep;
    request.beepType = type;
    // The type is only recorded; the bell is the same for every type.
    if (!Recorded(request))
        Bell();
    return TRUE;
}

BOOL PlaySound(const QString& sound, void* module, DWORD flags)
{
    Q_UNUSED(module);
    SoundRequest request;
    request.kind = SoundRequest::Play;
    request.sound = sound;
    request.flags = flags;
    // Recorded before any check, so a recorder also sees stops and requests that are refused
    // below. While one lives nothing is heard, but the return value is still worked out.
    const bool recorded = Recorded(request);
    if (sound.isEmpty() || (flags & SND_PURGE)) {
        if (!recorded)
            Stop();
        return TRUE;
    }
    // In the Windows headers SND_RESOURCE is made of several bits, one shared with SND_MEMORY, so
    // it is compared whole.
    if ((flags & SND_RESOURCE) == SND_RESOURCE || (flags & SND_MEMORY))
        return FALSE;
    if ((flags & SND_NOSTOP) && !recorded && IsPlaying())
        return FALSE;
    // SND_FILENAME wins when both flags are set. An unknown alias rings the bell like a known one,
    // unless SND_NODEFAULT turns it into a failure.
    if ((flags & SND_ALIAS) && !(flags & SND_FILENAME)) {
        if (!IsSystemAlias(sound) && (flags & SND_NODEFAULT))
            return FALSE;
        if (!recorded)
            Bell();
        return TRUE;
    }
    // Made absolute because the player takes the file as a URL.
    const QString path = QFileInfo(ResolvePath(sound)).absoluteFilePath();
    if (!QFileInfo(path).isFile()) {
        if (!recorded && !(flags & SND_NODEFAULT))
            Bell();
        return FALSE;
    }
    if (!recorded)
        Play(path, flags & SND_LOOP, !(flags & SND_ASYNC));
    return TRUE;
}

CSoundRecorder::CSoundRecorder()
{
    QMutexLocker lock(&RecorderMutex());
    m_previous = CurrentRecorder();
    CurrentRecorder() = this;
}

CSoundRecorder::~CSoundRecorder()
{
    QMutexLocker lock(&RecorderMutex());
    // Recorders end in the reverse order of their start; one that ends early is unlinked.
    for (CSoundRecorder** link = &CurrentRecorder(); *link; link = &(*link)->m_previous) {
        // With the chain C, B, A and B ending, link points at C's m_previous, which is set to A.
        // For the newest recorder, link is the head itself.
        if (*link == this) {
            *link = m_previous;
            break;
        }
    }
}

QList<SoundRequest> CSoundRecorder::Requests() const
{
    QMutexLocker lock(&RecorderMutex());
    return m_requests;
}

int CSoundRecorder::BeepCount() const
{
    QMutexLocker lock(&RecorderMutex());
    int count = 0;
    for (const SoundRequest& request : m_requests)
        count += request.kind == SoundRequest::Beep;
    return count;
}

// Lists names in the order of the requests, including those PlaySound refused; a stop request may
// add an empty name.
QStringList CSoundRecorder::PlayedSounds() const
{
    QMutexLocker lock(&RecorderMutex());
    QStringList sounds;
    for (const SoundRequest& request : m_requests) {
        if (request.kind == SoundRequest::Play)
            sounds << request.sound;
    }
    return sounds;
}

void CSoundRecorder::Clear()
{
    QMutexLocker lock(&RecorderMutex());
    m_requests.clear();
}

void CSoundRecorder::Record(const SoundRequest& request)
{
    // Called with the recorders' lock held (MessageBeep, PlaySound) or by the owner.
    m_requests.append(request);
}
