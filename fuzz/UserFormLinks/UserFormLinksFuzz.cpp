// The user's form-link file ("UserFormLink.xml") as another version or a broken disk left
// it: a refused file leaves the links as they were; a read one keeps no empty or untrimmed
// code and no screen without links, and what it writes reads back to the same links and
// the same bytes.
// Seeds: files written by CUserFormLinks::SaveToText (two screens with links, an empty
// table).
#include "FuzzSupport.h"

#include "DataKeeper/UserFormLinks.h"

namespace {

bool isKept(const QString& code)
{
    return !code.isEmpty() && code == code.trimmed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CUserFormLinks links;
    links.SetLinks(QStringLiteral("0101"), {QStringLiteral("0202")});
    const QByteArray before = links.SaveToText();
    if (!links.LoadFromText(FuzzBytes(data, size))) {
        FUZZ_CHECK(links.SaveToText() == before);
        return 0;
    }

    for (const QString& code : links.GetTrCodes()) {
        FUZZ_CHECK(isKept(code));
        const QStringList linked = links.GetLinks(code);
        FUZZ_CHECK(!linked.isEmpty());
        for (const QString& link : linked)
            FUZZ_CHECK(isKept(link));
    }

    const QByteArray written = links.SaveToText();
    CUserFormLinks again;
    FUZZ_CHECK(again.LoadFromText(written));
    FUZZ_CHECK(again.GetTrCodes() == links.GetTrCodes());
    for (const QString& code : links.GetTrCodes())
        FUZZ_CHECK(again.GetLinks(code) == links.GetLinks(code));
    FUZZ_CHECK(again.SaveToText() == written);
    return 0;
}
