// Chart-event notice and alarm texts of any bytes (read as UTF-8 and as code page 949, as
// they may reach the control from a pane or another program), split into the list's two
// columns and made into a one-line message. One or two "@": the columns are the text's
// own parts in order, the content never holds an "@"; any other count: both empty. The
// message never holds an "@" and is never longer than the text.
// Seeds: the notice and alarm texts of the event bar and alarm list tests.
#include "FuzzSupport.h"

#include "ChartKernel/EventNoticeText.h"

#include "platform/CodePage.h"

namespace {

void CheckText(const QString& text)
{
    const qsizetype ats = text.count(u'@');
    const EventNoticeColumns columns = SplitEventNoticeText(text);
    if (ats == 1 || ats == 2) {
        FUZZ_CHECK(text.startsWith(columns.when + u'@' + columns.what));
        FUZZ_CHECK(!columns.when.contains(u'@') && !columns.what.contains(u'@'));
        if (ats == 1)
            FUZZ_CHECK(text.size() == columns.when.size() + 1 + columns.what.size());
    } else {
        FUZZ_CHECK(columns.when.isEmpty() && columns.what.isEmpty());
    }
    const QString message = EventNoticeMessageText(text);
    FUZZ_CHECK(!message.contains(u'@'));
    FUZZ_CHECK(message.size() <= text.size());
    FUZZ_CHECK(EventNoticeMessageText(message) == message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = FuzzBytes(data, size);
    CheckText(QString::fromUtf8(input));
    CheckText(FromAnsi(input));
    return 0;
}
