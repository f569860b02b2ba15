/*
 * Holds what the records share: a versioned head with name and password, which derived records
 * write and read before their own fields, and the variable element used in their lists.
 */
#include "ChartKernel/DBSubRecord.h"

#include "logic/RecordPassword.h"

CDBSubRecord::CDBSubRecord(qint32 currentVersion) : m_version(currentVersion), m_currentVersion(currentVersion)
{
}

CDBSubRecord::~CDBSubRecord() = default;

void CDBSubRecord::SetPassword(const QString& password)
{
    m_password = chart_records::StoredPassword(password);
}

bool CDBSubRecord::CheckPassword(const QString& entered) const
{
    return chart_records::PasswordMatches(m_password, entered);
}

// Writes m_currentVersion, not m_version, since the fields that follow are in the newest layout.
void CDBSubRecord::StoreHead(CArchive& ar) const
{
    ar << m_currentVersion << m_name << m_headValue << m_headNumber << chart_records::StoredPassword(m_password)
       << m_headFlag;
}

qint32 CDBSubRecord::LoadHead(CArchive& ar)
{
    qint32 fileVersion = 0;
    ar >> fileVersion;
    // With a current version of 7, a file marked 8 fails as badFormat. IsOk() comes first, so a
    // read that already failed is not reported as a wrong version.
    if (ar.IsOk() && (fileVersion < 0 || fileVersion > m_currentVersion)) {
        ar.Fail(CArchive::badFormat,
                QStringLiteral("the record is of version %1; this program reads versions 0 to %2")
                    .arg(fileVersion)
                    .arg(m_currentVersion));
        return -1;
    }
    ar >> m_name >> m_headValue >> m_headNumber >> m_password >> m_headFlag;
    return ar.IsOk() ? fileVersion : -1;
}

void CDBSubINDICA_VAR::Store(CArchive& ar) const
{
    ar << m_name << m_type << m_value;
}

void CDBSubINDICA_VAR::Load(CArchive& ar, qint32)
{
    ar >> m_name >> m_type >> m_value;
}
