#pragma once

// The settings files an open reading scope (ANALToolSettingsReading) keeps for its thread:
// the tools' defaults, the pane's swing-point and issue-mark settings, the installation's
// watermark settings and the frames' bar files (title skins, scroll-bar tool row), each read
// once while the scope is open, and the screen's "MainProperty.inf" a restore's frames and
// control read. A file written meanwhile on this thread (any file the platform writes, copies
// or removes counts) is read again at its next look-up: a look-up gives what reading the file
// would. A write on another thread leaves the readings kept here; the platform's
// ProfileFilesReading, which drops at every thread's write, keeps every profile read instead
// of these few, so it does not stand in for this scope.

#include "platform/Export.h"
#include "platform/Profile.h"

#include <QString>

#include <optional>

// The kept reading of the file at the path, read now if the scope has not read it yet; null
// when no scope is open on this thread (the caller reads the file itself).
// Exported: the pane, which test and fuzz programs link a copy of, shares the library's scope.
KAVRA_EXPORT const CProfileFileReader* KeptSettingsReader(const QString& path);

// Whether a file is at the path: the open scope's answer, looked for once while it is open
// (a file written meanwhile on this thread is looked for again); a look of its own when no
// scope is open.
KAVRA_EXPORT bool KeptFileIsFile(const QString& path);

// The chart area wrote the file: the next look-up inside the scope reads it again (a write
// through the platform's writers does this by itself).
KAVRA_EXPORT void ForgetKeptSettingsFile(const QString& path);

// A settings file's reading: the open scope's, else one of its own.
class SettingsFileReading {
public:
    explicit SettingsFileReading(const QString& path) : m_kept(KeptSettingsReader(path))
    {
        if (!m_kept)
            m_own.emplace(path);
    }
    const CProfileFileReader& operator*() const { return m_kept ? *m_kept : *m_own; }
    const CProfileFileReader* operator->() const { return &**this; }

private:
    const CProfileFileReader* m_kept = nullptr;
    std::optional<CProfileFileReader> m_own;
};
