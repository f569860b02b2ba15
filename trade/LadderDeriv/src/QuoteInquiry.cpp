// A series' quote asked of the server, and the order hand-off that sends nothing.
#include "DerivLadderBase.h"

#include "DerivDataLink.h"
#include "LadderGrid/GridManBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QElapsedTimer>

namespace LadderDeriv {

namespace {

// Writes the text left-aligned into the blank-filled field, cut to its width.
void putInquiryField(QByteArray& record, int offset, int width, const QString& text)
{
    // The cut is made on the converted bytes, and exactly as many blanks are replaced as bytes are
    // written. The record therefore keeps its length: "ABCDE" at width 3 writes "ABC".
    const QByteArray bytes = ToMultiByte(text, CP_THREAD_ACP).left(width);
    record.replace(offset, bytes.size(), bytes);
}

} // namespace

void CLadderOrderBase::RequestQuote(const QString& code, BOOL domestic)
{
    if (code.isEmpty() || !m_pGridMan || !m_pDataWnd)
        return;
    if (m_pFormCtrl) {
        QElapsedTimer clock;
        clock.start();
        // The milliseconds are cut to 32 bits, so the number starts over after about 49.7 days,
        // and its upper half prints as negative.
        const auto ticks = DWORD(clock.msecsSinceReference());
        m_pFormCtrl->CallOnUserEvent(1010, QStringLiteral("Send:%1").arg(int(ticks)));
    }
    QString first;
    QString second;
    LookupSeriesCodes(code, domestic, &first, &second);
    if (domestic) {
        // The market code (3) and the series code (12) fill the 15 bytes.
        QByteArray record(15, ' ');
        putInquiryField(record, 0, 3, first);
        putInquiryField(record, 3, 12, code);
        m_pDataWnd->DoRequest(m_hWnd, 0, QStringLiteral("pibo1002a"), record);
    } else {
        // Fields of 8, 20 and 20 bytes start at 0, 8 and 28 and fill the 48 bytes.
        QByteArray record(48, ' ');
        putInquiryField(record, 0, 8, first);
        putInquiryField(record, 8, 20, code);
        putInquiryField(record, 28, 20, second);
        m_pDataWnd->DoRequest(m_hWnd, 1, QStringLiteral("pibo7012"), record);
    }
}

// The order is not touched, so it stays with the caller.
int CLadderOrderBase::SendOrder(CSet_Order*)
{
    return 0;
}

} // namespace LadderDeriv
