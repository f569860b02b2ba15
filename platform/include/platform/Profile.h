#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace kavra::platform::detail {
class ProfileDocument;
}

// Private-profile (INI) files with the rules of the Windows functions: section and key
// names compared without regard to case, the first matching section and key win, no
// escaping, values trimmed of blanks and of one pair of surrounding quotes. A file is in
// code page 949, or UTF-16LE when it starts with the mark FF FE; writing keeps the file's
// encoding and leaves its other lines as they were, and goes through a temporary file.
// File names go through ResolvePath (Windows form, case differences, relative to the root).

class CProfileFileReader;
class CProfileFileWriter;

// A file read once and changed in the same pass, under the writers' turn: `edit` gets the
// file as it stands and a writer of it, and the changes it writes are made to what it read
// and written once (the writer's Commit does nothing inside the edit). An add to a list that
// reads the list's count and writes the next entry reads the file once, and no writer of
// this process comes in between. FALSE when the file cannot be read or written.
KAVRA_EXPORT BOOL EditPrivateProfile(const QString& fileName,
                                     const std::function<void(const CProfileFileReader& file, CProfileFileWriter& writer)>& edit);

// One file read once for many lookups, by the rules of the functions below: a list of a few
// hundred keys (an item library) read key by key would read and parse the file as often.
// It holds what the file said when it was made; later writes are not seen.
class KAVRA_EXPORT CProfileFileReader {
public:
    explicit CProfileFileReader(const QString& fileName);
    ~CProfileFileReader();
    CProfileFileReader(const CProfileFileReader&) = delete;
    CProfileFileReader& operator=(const CProfileFileReader&) = delete;

    // As GetPrivateProfileString, GetPrivateProfileInt and GetPrivateProfileSection.
    QString GetString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    int GetInt(const QString& section, const QString& key, int defaultValue) const;
    QStringList GetSection(const QString& section) const;
    // The key names of the section's entries in file order, as GetSection's lines hold them
    // before their "=" (trimmed): a list's numbered keys without a copy of every line.
    QStringList GetKeys(const QString& section) const;
    // Whether the file was there (a file that could not be read was, and reads as empty).
    bool Found() const { return m_found; }
    // Whether the file was there and its bytes were read (a folder, or a file this process
    // may not read, was there but was not): what a reader that opens the file first asks.
    bool Readable() const { return m_found && m_loaded; }
    // Whether a write of the value (one without line breaks) as it stands would leave the
    // file as it was read: a writer may skip a write that changes nothing.
    bool Holds(const QString& section, const QString& key, const QString& value) const;
    // Whether this reader holds what the other one read: both took one parse of the same
    // bytes (a reading of a file whose bytes had not changed since the other one, while the
    // other one lives, shares that parse), so every look-up gives both the same answers. False
    // says nothing: the same bytes parsed twice are not taken as the same.
    bool HoldsSameReading(const CProfileFileReader& other) const;

private:
    friend BOOL EditPrivateProfile(const QString&,
                                   const std::function<void(const CProfileFileReader&, CProfileFileWriter&)>&);
    CProfileFileReader(std::unique_ptr<kavra::platform::detail::ProfileDocument> document, bool found);

    std::unique_ptr<kavra::platform::detail::ProfileDocument> m_document;
    bool m_loaded = false;
    bool m_found = false;
};

// While one is open on a thread, each settings file the thread reads is read from the disk
// once: a later read of the same path (by any reader above, an edit's or a writer's too)
// takes what was read. A write of the file by this process through the platform (profile
// writes, whole files, and the copies and removals that tell NoteFileWritten, on any thread)
// drops it, so that the next read goes to the disk again; a profile write of this thread
// keeps the file as written (reading those bytes back gives the same). A change another
// program makes meanwhile is not seen: open one around a few steps that read the same files
// again and again (a list read key by key, an edit that reads the list it just read) and
// write them only through the platform. One opened inside another adds nothing.
class KAVRA_EXPORT ProfileFilesReading {
    Q_DISABLE_COPY_MOVE(ProfileFilesReading)
    // Whether this one holds the thread's readings (none was open when it was made).
    bool m_opened = false;

public:
    ProfileFilesReading();
    ~ProfileFilesReading();
};

// One file changed key by key and written once: a save of a few dozen keys written key by
// key would read, parse and write the whole file (through a temporary file) as often. The
// changes are kept in order and made by Commit (or the destructor) as the same calls of
// WritePrivateProfileString one after another would make them, in one write under the
// writers' turn; the file is read when they are made, so a change another program made in
// between is kept. Nothing is read back before Commit: read the file after it.
class KAVRA_EXPORT CProfileFileWriter {
public:
    explicit CProfileFileWriter(const QString& fileName);
    ~CProfileFileWriter();
    CProfileFileWriter(const CProfileFileWriter&) = delete;
    CProfileFileWriter& operator=(const CProfileFileWriter&) = delete;

    // As WritePrivateProfileString, kept for Commit: FALSE (and nothing kept) for a name
    // WritePrivateProfileString refuses.
    BOOL Write(const QString& section, const QString& key, const QString& value);
    // Makes the changes kept so far: FALSE when the file cannot be read or written (then
    // none is made). Nothing is written when they change nothing.
    BOOL Commit();

private:
    friend BOOL EditPrivateProfile(const QString&,
                                   const std::function<void(const CProfileFileReader&, CProfileFileWriter&)>&);
    // Makes the changes kept so far to the document read from the path, and writes it.
    BOOL apply(kavra::platform::detail::ProfileDocument& document, const QString& path);

    struct Change {
        QString section;
        QString key;
        QString value;
    };
    QString m_fileName;
    std::vector<Change> m_changes;
    bool m_inEdit = false; // the writer EditPrivateProfile gives: its changes are made after the edit
};

// The value, or defaultValue (trailing blanks removed) when the file, section or key is missing.
KAVRA_EXPORT QString GetPrivateProfileString(const QString& section, const QString& key,
                                             const QString& defaultValue, const QString& fileName);
// The value read as an integer: leading blanks, a sign, then decimal digits (or "0x" and
// hexadecimal digits) up to the first other character; defaultValue when missing or empty.
KAVRA_EXPORT int GetPrivateProfileInt(const QString& section, const QString& key, int defaultValue,
                                      const QString& fileName);
// The lines "key=value" of a section in file order (comments and blank lines left out).
KAVRA_EXPORT QStringList GetPrivateProfileSection(const QString& section, const QString& fileName);
// The names of all sections in file order.
KAVRA_EXPORT QStringList GetPrivateProfileSectionNames(const QString& fileName);
// Sets a key, creating the file (code page 949) and the section when missing. A null key
// (QString()) deletes the whole section, a null value deletes the key. Line breaks in the
// value are written as blanks, so a value cannot add lines to the file. FALSE when the file
// cannot be written or a name holds a line break.
KAVRA_EXPORT BOOL WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                                            const QString& fileName);
