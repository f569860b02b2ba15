/*
 * Turns typed values into text for one section of a profile file. The setters end in Write, which
 * does nothing once m_ok is false; Read goes straight to the file and does not look at that flag.
 */
#include "area/ProfileKeyWriter.h"

#include "platform/Profile.h"
#include "ChartPaint/KeptSettingsFiles.h"

Q_LOGGING_CATEGORY(lcChartAreaFiles, "kavra.chart.area.files")

ProfileKeyWriter::ProfileKeyWriter(QString path, QString section)
    : m_path(std::move(path)), m_section(std::move(section))
{
    if (m_path.isEmpty()) {
        qCWarning(lcChartAreaFiles) << "no settings file for section" << m_section;
        m_ok = false;
    }
}

void ProfileKeyWriter::Text(const QString& key, const QString& value)
{
    // A null value would delete the key.
    Write(key, value.isNull() ? QStringLiteral("") : value);
}

void ProfileKeyWriter::Int(const QString& key, int value)
{
    Write(key, QString::number(value));
}

void ProfileKeyWriter::Number(const QString& key, const char* format, double value)
{
    // The format must hold one conversion for a double: "%.3f" turns 2.5 into "2.500".
    Write(key, QString::asprintf(format, value));
}

QString ProfileKeyWriter::Key(const char* format, int number)
{
    return QString::asprintf(format, number);
}

void ProfileKeyWriter::Remove(const QString& key)
{
    // The null string is what makes the profile call delete the key; an empty one would leave it
    // with no value.
    Write(key, QString());
}

int ProfileKeyWriter::Read(const QString& key, int defaultValue) const
{
    return GetPrivateProfileInt(m_section, key, defaultValue, m_path);
}

void ProfileKeyWriter::Write(const QString& key, const QString& value)
{
    if (!m_ok)
        return;
    const bool written = WritePrivateProfileString(m_section, key, value, m_path);
    // A reading scope open around the write reads the file again at its next look-up.
    ForgetKeptSettingsFile(m_path);
    if (!written) {
        qCWarning(lcChartAreaFiles) << "cannot write" << m_section << key << "to" << m_path;
        // Nothing sets the flag back, so a caller can check Ok() once after its last key.
        m_ok = false;
    }
}
