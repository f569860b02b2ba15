#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

// Sounds: the system's beep and wave files, through Qt Multimedia where it is installed
// and an audio output exists; silent otherwise, with the same answers.

// PlaySound flags, with their Windows values.
constexpr DWORD SND_SYNC = 0x0000;
constexpr DWORD SND_ASYNC = 0x0001;
constexpr DWORD SND_NODEFAULT = 0x0002;
constexpr DWORD SND_MEMORY = 0x0004;
constexpr DWORD SND_LOOP = 0x0008;
constexpr DWORD SND_NOSTOP = 0x0010;
constexpr DWORD SND_PURGE = 0x0040;
constexpr DWORD SND_ALIAS = 0x00010000;
constexpr DWORD SND_FILENAME = 0x00020000;
constexpr DWORD SND_RESOURCE = 0x00040004;

// The sound of a message-box type (MB_OK, MB_ICONHAND ... of MessageBox.h, or 0xFFFFFFFF
// for the simple beep): the desktop's bell. Always TRUE.
KAVRA_EXPORT BOOL MessageBeep(UINT type);

// Plays a wave file (a Windows-form path, through ResolvePath) or a system alias
// ("SystemAsterisk" ... with SND_ALIAS, the bell). An empty sound or SND_PURGE stops the
// sound playing. One sound plays at a time: a new one replaces it, unless SND_NOSTOP finds
// one playing (FALSE). SND_LOOP repeats until stopped; SND_SYNC returns when the sound
// ended. A missing file answers FALSE after the bell (none with SND_NODEFAULT); sounds in
// memory or resources are not supported (FALSE). May be called from any thread: the sound
// plays on the user-interface thread.
KAVRA_EXPORT BOOL PlaySound(const QString& sound, void* module, DWORD flags);

// One request to MessageBeep or PlaySound, as a recorder keeps it.
struct SoundRequest {
    enum Kind { Beep, Play };
    Kind kind = Beep;
    UINT beepType = 0;   // MessageBeep's type
    QString sound;       // PlaySound's sound as given
    DWORD flags = 0;     // PlaySound's flags
};

// While a recorder lives, MessageBeep and PlaySound only record their requests (and answer
// as if they had played): tests see what would sound. Recorders nest; the newest records.
class KAVRA_EXPORT CSoundRecorder {
public:
    CSoundRecorder();
    ~CSoundRecorder();
    CSoundRecorder(const CSoundRecorder&) = delete;
    CSoundRecorder& operator=(const CSoundRecorder&) = delete;

    QList<SoundRequest> Requests() const;
    int BeepCount() const;
    // The sounds played, in order.
    QStringList PlayedSounds() const;
    void Clear();

    void Record(const SoundRequest& request);

private:
    CSoundRecorder* m_previous;
    QList<SoundRequest> m_requests;
};
