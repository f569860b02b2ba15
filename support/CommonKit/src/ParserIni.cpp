#include "CommonKit/ParserIni.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QFileInfo>

CParserIni::CParserIni(const QString& path)
{
    if (!path.isEmpty())
        Load(path);
}

CParserIni::~CParserIni() = default;

bool CParserIni::Load(const QString& path)
{
    m_names.clear();
    m_lines.clear();
    m_bLoaded = !path.isEmpty() && QFileInfo(ResolvePath(path)).isReadable();
    if (!m_bLoaded)
        return false;
    m_names = GetPrivateProfileSectionNames(path);
    for (const QString& name : m_names)
        m_lines.append(GetPrivateProfileSection(name, path));
    return true;
}

bool CParserIni::IsLoaded() const
{
    return m_bLoaded;
}

int CParserIni::GetSectionNames(QStringList* names) const
{
    if (names)
        *names = m_names;
    return int(m_names.size());
}

int CParserIni::GetKeyLines(const QString& section, QStringList* lines) const
{
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        if (m_names.at(i).compare(section, Qt::CaseInsensitive) == 0) {
            if (lines)
                *lines = m_lines.at(i);
            return int(m_lines.at(i).size());
        }
    }
    if (lines)
        lines->clear();
    return 0;
}
