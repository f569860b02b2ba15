// Notice sounds through Qt Multimedia where it is built in; one player for the process, so
// that a new notice replaces the sound of the previous one instead of piling up.
#include "NoticeSound.h"

#include "ShellLog.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

#ifdef KAVRA_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif

void PlayNoticeSound(const QString& file)
{
    const QString name = file.trimmed();
    if (name.isEmpty())
        return;
    // Configured names keep their Windows form; they resolve below the installation.
    const QString path = ResolvePath(name);
    if (!QFileInfo::exists(path))
        return;
#ifdef KAVRA_HAVE_MULTIMEDIA
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QMediaDevices::audioOutputs().isEmpty())
        return;
    static QPointer<QSoundEffect> player;
    if (!player)
        player = new QSoundEffect(application);
    player->stop();
    player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    player->play();
#else
    ShellLog(__LINE__, CLog::LOG_INFO, "No sound support: %s is not played", path);
#endif
}
