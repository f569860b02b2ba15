// Group answers of the order-notice window as the server sends them, whole, cut short or
// with counts that promise more than they carry: never more groups than announced, never
// more codes than 12-byte slots arrived, and the same groups when read twice.
// Seeds: the answers of shell/ScreenShell/tests/proc_group_answers.py.
#include "FuzzSupport.h"

#include "ProcGroupAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    for (const bool withNumber : {true, false}) {
        const ProcGroupAnswer answer = ReadProcGroupAnswer(bytes.constData(), int(bytes.size()), withNumber);
        FUZZ_CHECK(answer.groups.size() <= qMax(0, answer.announced));
        qsizetype slotBytes = 0;
        for (const ProcGroup& group : answer.groups) {
            FUZZ_CHECK(group.codes.size() <= qMax(0, group.announced));
            FUZZ_CHECK(withNumber || group.number.isEmpty());
            for (const QString& code : group.codes)
                FUZZ_CHECK(code.size() <= 12);
            slotBytes += group.codes.size() * 12;
        }
        FUZZ_CHECK(slotBytes <= bytes.size());
        const ProcGroupAnswer again = ReadProcGroupAnswer(bytes.constData(), int(bytes.size()), withNumber);
        FUZZ_CHECK(again.groups.size() == answer.groups.size());
        for (qsizetype i = 0; i < again.groups.size(); ++i) {
            FUZZ_CHECK(again.groups[i].name == answer.groups[i].name);
            FUZZ_CHECK(again.groups[i].codes == answer.groups[i].codes);
        }
    }
    return 0;
}
