#include "CommonKit/ParserIni.h"

#include "AnsiText.h"
#include "FilePath.h"

#include <QFile>

CParserIni::CParserIni(const QString& path)
{
    if (!path.isEmpty())
        Load(path);
}

CParserIni::~CParserIni() = default;

bool CParserIni::Load(const QString& path)
{
    m_sections.clear();
    QFile file(commonkit::ResolveFilePath(path));
    m_bLoaded = !path.isEmpty() && file.open(QIODevice::ReadOnly);
    if (!m_bLoaded)
        return false;
    const QString text = commonkit::DecodeFileText(file.readAll());
    qsizetype current = -1;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            m_sections.append({trimmed.mid(1, trimmed.size() - 2).trimmed(), {}});
            current = m_sections.size() - 1;
            continue;
        }
        if (current >= 0)
            m_sections[current].lines.append(trimmed);
    }
    return true;
}

bool CParserIni::IsLoaded() const
{
    return m_bLoaded;
}

int CParserIni::GetSectionNames(QStringList* names) const
{
    QStringList result;
    for (const Section& s : m_sections)
        result.append(s.name);
    if (names)
        *names = result;
    return int(result.size());
}

int CParserIni::GetKeyLines(const QString& section, QStringList* lines) const
{
    for (const Section& s : m_sections) {
        if (s.name.compare(section, Qt::CaseInsensitive) == 0) {
            if (lines)
                *lines = s.lines;
            return int(s.lines.size());
        }
    }
    if (lines)
        lines->clear();
    return 0;
}
