#pragma once

// A desktop opener of the test's own, first on the PATH while it lives: the terminal's
// "open with the system's program" starts it instead of the desktop's, and it notes every
// file it was asked to open, one a line.
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class NotingDesktopOpener {
public:
    NotingDesktopOpener() : m_path(qgetenv("PATH"))
    {
        QFile opener(m_folder.filePath(QStringLiteral("xdg-open")));
        if (!opener.open(QIODevice::WriteOnly))
            return;
        opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(NoteFile()).toUtf8());
        opener.close();
        opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", m_folder.path().toLocal8Bit() + ':' + m_path);
    }
    ~NotingDesktopOpener() { qputenv("PATH", m_path); }
    NotingDesktopOpener(const NotingDesktopOpener&) = delete;
    NotingDesktopOpener& operator=(const NotingDesktopOpener&) = delete;

    // The files opened so far, oldest first.
    QStringList Opened() const
    {
        QFile note(NoteFile());
        if (!note.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(note.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString NoteFile() const { return m_folder.filePath(QStringLiteral("opened.txt")); }
    QTemporaryDir m_folder;
    QByteArray m_path;
};
