// Role list files as an administrator left them: any bytes give roles or none, every role
// has a name, and the same bytes give the same roles. Seeds: the sample's file, a file
// with mixed-case children, comments, a nameless role and a repeated name, and a file
// cut short.
#include "FuzzSupport.h"

#include "RoleList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const QList<CRoleRecord> roles = ReadRoleList(bytes, QStringLiteral("fuzz"));
    for (const CRoleRecord& role : roles)
        FUZZ_CHECK(!role.name.isEmpty());
    const QList<CRoleRecord> again = ReadRoleList(bytes, QStringLiteral("fuzz"));
    FUZZ_CHECK(again.size() == roles.size());
    for (qsizetype i = 0; i < roles.size(); ++i)
        FUZZ_CHECK(again[i].name == roles[i].name && again[i].value == roles[i].value
                   && again[i].defCheck == roles[i].defCheck);
    return 0;
}
