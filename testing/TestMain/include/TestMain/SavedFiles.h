#pragma once

// The files a round-trip test loads and saves: the sample installation's files of a kind and
// the saved inputs of a fuzz target (its seeds in fuzz/<Target>/corpus, the inputs that
// once showed a fault in fuzz/<Target>/crashes).

#include "BuildPaths.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct SavedFile {
    QString name;     // where it comes from, below the source tree
    QByteArray bytes;
    // A file as the terminal writes it (a sample file, a seed): saved again it gives these
    // bytes where its format is byte-stable. A fault's input is any bytes.
    bool asWritten = true;
};

inline QList<SavedFile> SavedFilesIn(const QString& folder, const QStringList& patterns, bool asWritten,
                                     bool subfolders = false)
{
    QList<SavedFile> files;
    QDirIterator it(RootFile(folder), patterns, QDir::Files,
                    subfolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QStringList paths;
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    for (const QString& path : std::as_const(paths)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.append({QDir(RootFile(QString())).relativeFilePath(path), file.readAll(), asWritten});
    }
    return files;
}

// The sample installation's files of these name patterns below the folder (sample/<folder>).
inline QList<SavedFile> SampleFiles(const QString& folder, const QStringList& patterns)
{
    return SavedFilesIn(QStringLiteral("sample/") + folder, patterns, true, true);
}

// A fuzz target's saved inputs: the seeds, and the fault inputs unless left out.
inline QList<SavedFile> FuzzInputs(const QString& target, bool faults = true)
{
    QList<SavedFile> files = SavedFilesIn(QStringLiteral("fuzz/") + target + QStringLiteral("/corpus"), {}, true);
    if (faults)
        files += SavedFilesIn(QStringLiteral("fuzz/") + target + QStringLiteral("/crashes"), {}, false);
    return files;
}

// The files of these names (the ends of their names) marked as written by another program
// or an earlier version: they save in this version's form.
inline QList<SavedFile> WrittenElsewhere(QList<SavedFile> files, const QStringList& names)
{
    for (SavedFile& file : files)
        for (const QString& name : names)
            if (file.name.endsWith(name))
                file.asWritten = false;
    return files;
}

// One file format of a round-trip table: the files to load, and the load and save of the
// terminal's own code (the bytes it saves after loading a file; none when it refuses the
// file). byteStable: a file as the terminal writes it saves to its own bytes; otherwise the
// first save is the form the format settles in (a text's numbers written in their own form,
// a password stored as its hash), and from then on loading and saving change nothing.
struct RoundTripFormat {
    const char* name;
    QList<SavedFile> files;
    std::function<std::optional<QByteArray>(const QByteArray&)> loadAndSave;
    bool byteStable = true;
    // Whether a file is of the form this version writes (a record of an older version is
    // saved in the new one); null: every file written as the terminal writes it.
    std::function<bool(const QByteArray&)> ofThisVersion = nullptr;
};

// Runs the table: every file the format takes saves to bytes that load and save again to the
// same bytes (and to its own bytes where the format is byte-stable and the file was written
// as the terminal writes it); each format takes at least one of its files. A fault's input
// (any bytes) may be mended by its first load: from its second save on, nothing changes.
template <class Expect> void CheckRoundTrips(const QList<RoundTripFormat>& formats, Expect&& expect)
{
    for (const RoundTripFormat& format : formats) {
        int taken = 0;
        for (const SavedFile& file : format.files) {
            std::optional<QByteArray> first = format.loadAndSave(file.bytes);
            if (!first)
                continue;
            ++taken;
            if (!file.asWritten) {
                first = format.loadAndSave(*first);
                expect(first.has_value(), format.name, file.name, "what was saved is refused");
                if (!first)
                    continue;
            }
            const std::optional<QByteArray> second = format.loadAndSave(*first);
            expect(second.has_value(), format.name, file.name, "what was saved is refused");
            if (!second)
                continue;
            expect(*second == *first, format.name, file.name, "saved again it changes");
            if (format.byteStable && file.asWritten && (!format.ofThisVersion || format.ofThisVersion(file.bytes)))
                expect(*first == file.bytes, format.name, file.name, "saving what was loaded changes the file");
        }
        expect(taken > 0, format.name, QStringLiteral("(all)"), "no file of the format was taken");
    }
}
