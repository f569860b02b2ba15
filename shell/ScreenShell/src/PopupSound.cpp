/*
 * Plays popup sounds through a single shared Qt player, or only logs the path in builds without
 * multimedia support.
 */
#include "PopupSound.h"

#include "ShellLog.h"

#include "LogService/Log.h"
#include "platform/Paths.h"

#ifdef KAVRA_HAVE_MULTIMEDIA
#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#endif

void PlayPopupSound(const QString& path)
{
    if (path.trimmed().isEmpty())
        return;
#ifdef KAVRA_HAVE_MULTIMEDIA
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // One player for the popups; a new sound replaces the one still playing.
    static QPointer<QSoundEffect> player;
    // The application object owns the player and deletes it; the QPointer then reads null instead
    // of dangling.
    if (!player)
        player = new QSoundEffect(app);
    player->stop();
    player->setSource(QUrl::fromLocalFile(ResolvePath(path.trimmed())));
    player->play();
#else
    ShellLog(__LINE__, CLog::LOG_INFO, "No sound support: %s is not played.", path);
#endif
}
