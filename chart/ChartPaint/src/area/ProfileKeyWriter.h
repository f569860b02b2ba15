#pragma once

#include "platform/WinTypes.h"

#include <QLoggingCategory>
#include <QString>

// The chart area's settings files (tool defaults, logic copies, mark settings).
Q_DECLARE_LOGGING_CATEGORY(lcChartAreaFiles)

// The dialogs' result that also keeps their settings in files (their OK).
constexpr int kDialogSaved = 1;

// Sets keys of one section of a profile file one by one, in the order they are given. The
// first key that cannot be written is logged and ends the writing: the keys after it are not
// tried, so a read-only folder costs one failed write and leaves the file as it was.
class ProfileKeyWriter {
public:
    ProfileKeyWriter(QString path, QString section);

    void Text(const QString& key, const QString& value);
    void Int(const QString& key, int value);
    // A colour as the signed decimal the profile readers take back.
    void Colour(const QString& key, COLORREF value) { Int(key, int(value)); }
    // A real number: "%.3f", "%f" ... (always with a point).
    void Number(const QString& key, const char* format, double value);
    // A key named by a format with one number ("LineShow_%d", "SUBDB_Color%d").
    static QString Key(const char* format, int number);
    // Deletes a key.
    void Remove(const QString& key);
    // An int key as the file holds it now, defaultValue without it.
    int Read(const QString& key, int defaultValue) const;
    bool Ok() const { return m_ok; }

private:
    void Write(const QString& key, const QString& value);

    QString m_path;
    QString m_section;
    bool m_ok = true;
};
