// The chart workspace record loaded from arbitrary bytes (ChartRecordFuzzSupport.h), at the
// version it was stored with, and its comment read from the header alone as the workspace
// window reads it.
// Seeds: the workspace images of the ChartDialogs tests, written by
// chart/ChartDialogs/tests/chart_images.py --write corpus.
#include "ChartRecordFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    chart_record_fuzz::QuietBoxes();
    const QByteArray input = FuzzBytes(data, size);
    chart_record_fuzz::checkRecord<CCharTotProperty>(input);

    // The comment is read from the header alone: never more than a whole load reads, and
    // the header's fields as the whole load gives them.
    CArchive header(input);
    CCharTotProperty comment;
    if (comment.GetLCWComment(header)) {
        CArchive whole(input);
        CCharTotProperty workspace;
        workspace.Serialize(whole);
        if (whole.IsOk()) {
            FUZZ_CHECK(header.BytesLeft() >= whole.BytesLeft());
            FUZZ_CHECK(workspace.m_comment == comment.m_comment);
            FUZZ_CHECK(workspace.m_windowRect == comment.m_windowRect);
        }
    } else {
        FUZZ_CHECK(comment.m_comment.isEmpty());
    }
    return 0;
}
