#pragma once

#include "platform/Archive.h"
#include "platform/Export.h"
#include "platform/Object.h"
#include "platform/WinTypes.h"

#include <QString>

#include <cfloat>

// Saved logic records: a user's indicator, signal, region, fill, strategy, pattern and
// function definitions, one record to a file (".ind", ".sgl", ".rgn", ".fll", ".opt",
// ".ptn", ".fct"/".bic" in the Logic folders of the chart folder tree), each file exactly
// the bytes the record's Serialize writes.
//
// Every record starts with its format version and the head fields below. Writing always
// produces the class's current version with every field; reading takes the file's version
// and reads a field only when the file is of the version that added it, so missing fields
// keep their defaults. A file of an unknown (newer or negative) version, a count or text
// longer than the file, or a file that ends early is refused: the record is then left as it
// was and the archive says why.
class KAVRA_EXPORT CDBSubRecord : public CObject {
public:
    ~CDBSubRecord() override;

    // The item password guards modify, copy and rename in the formula manager. It is saved
    // as a salted hash (PBKDF2-HMAC-SHA256); files that hold it in clear text, as older
    // files do, are still checked against it. m_password holds what was read or set; the
    // hash is made on saving when it still holds clear text.
    bool HasPassword() const { return !m_password.isEmpty(); }
    void SetPassword(const QString& password);
    bool CheckPassword(const QString& entered) const;

    qint32 m_version;            // the class's current format version
    QString m_name;              // the item's name
    qint32 m_headValue = 1;      // kept and saved
    double m_headNumber = DBL_MAX; // kept and saved
    QString m_password;          // stored form of the item password (see above)
    qint32 m_headFlag = 0;       // kept and saved

protected:
    explicit CDBSubRecord(qint32 currentVersion);
    // Records are copied with CopyDataBase only.
    CDBSubRecord(const CDBSubRecord&) = default;
    CDBSubRecord& operator=(const CDBSubRecord&) = default;

    // Writes the current version and the head.
    void StoreHead(CArchive& ar) const;
    // Reads the version and the head and returns the file's version; -1 (the archive
    // failed) for a version this class does not know.
    qint32 LoadHead(CArchive& ar);

    // Serialize of a record class (a friend of this one, with private Store and Load): a
    // record is loaded into a fresh object and copied over this one only when complete.
    template <typename Record> static void SerializeRecord(Record& record, CArchive& ar)
    {
        if (ar.IsStoring()) {
            record.Store(ar);
            return;
        }
        Record loaded;
        loaded.Load(ar);
        if (ar.IsOk())
            record.CopyDataBase(&loaded);
    }

private:
    qint32 m_currentVersion;
};

// One formula parameter: the stored name, kind (0-5; 3 a price column) and value of a
// calculator parameter. The signal, region, fill and pattern records hold the same.
class KAVRA_EXPORT CDBSubINDICA_VAR {
public:
    QString m_name;
    qint32 m_type = 0;
    double m_value = 0.0;

    void Store(CArchive& ar) const;
    void Load(CArchive& ar, qint32 fileVersion);
    bool operator==(const CDBSubINDICA_VAR&) const = default;
};

using CDBSubSIGNAL_VAR = CDBSubINDICA_VAR;
using CDBSubREGION_VAR = CDBSubINDICA_VAR;
using CDBSubFILL_VAR = CDBSubINDICA_VAR;
using CDBSubPATTERN_VAR = CDBSubINDICA_VAR;
