// The watch list's readers of outside bytes: quote snapshot responses (TR 100012 and
// 100015) and the real-time records of its four real types, delivered to a list.
//
// The first byte chooses: 0 a response (the second byte picks the TR), anything else a
// record (the second byte picks "17", "18", "40" or "41"). The rest of the input is the
// bytes. The list holds "AAA", a blank row and "VN30F2412".
// Checked: the snapshot reader keeps no more records than the response counts, each with a
// trimmed code, and reads the same twice; a delivery never adds to the list's codes or
// items, and the grid rows stay where the list put them.
//
// Seeds: the sample server's snapshot replies (sample/fixtures.txt) and a trade record.
#include "FuzzSupport.h"

#include "WatchListCtrl/InterestPage.h"
#include "WatchListCtrl/WatchDataLink.h"
#include "WatchListCtrl/WatchItem.h"
#include "WatchListCtrl/WatchListCtrl.h"
#include "WatchListCtrl/WatchSnapshot.h"
#include "platform/Window.h"

#include <QApplication>
#include <QWidget>

namespace {

class QuietWatchLink : public IWatchDataLink {
public:
    int DoRequest(const QString&, const QByteArray&) override { return 1; }
    void DoRegister(const QString&, const QString&) override {}
    void DoUnRegister(const QString&, const QString&) override {}
    void DoUnRegisterAll() override {}
    QString GetReceiveRQTrCode() override { return trCode; }
    QString GetReceiveRTTrCode() override { return realType; }
    QString trCode;
    QString realType;
};

class ListHolder : public QWidget, public IWindowProc {
public:
    ListHolder() { hwnd = RegisterWindow(this, this); }
    LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return 0; }
    HWND hwnd = 0;
};

void checkReader(const QByteArray& bytes, bool futures)
{
    const watchlist::SnapshotRecords first = watchlist::ReadSnapshot(bytes, futures);
    const int counted = bytes.size() >= 2 ? (quint8(bytes[0]) << 8 | quint8(bytes[1])) : 0;
    FUZZ_CHECK(first.records.size() <= counted);
    for (const CItem& record : first.records)
        FUZZ_CHECK(record.code == record.code.trimmed());
    const watchlist::SnapshotRecords second = watchlist::ReadSnapshot(bytes, futures);
    FUZZ_CHECK(second.records.size() == first.records.size());
    FUZZ_CHECK(second.truncated == first.truncated);
    for (int i = 0; i < first.records.size(); ++i) {
        FUZZ_CHECK(second.records[i].code == first.records[i].code);
        FUZZ_CHECK(second.records[i].name == first.records[i].name);
    }
}

// The list and its holder window, made once for the process; each input starts it from
// the same three rows (SetItems clears the list first).
struct WatchList {
    WatchList()
    {
        list.SetDataLink(&link);
        list.m_rcReal = CRealRect(0, 0, 400, 200);
        FUZZ_CHECK(list.Create(holder.hwnd, nullptr, 7) == 1);
    }
    ListHolder holder;
    QuietWatchLink link;
    CWatchListCtrl list;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication<QApplication>();
    FuzzInput in(data, size);
    const bool response = in.byte() == 0;
    static const char* const types[] = {"17", "18", "40", "41"};
    const int choice = in.byte();
    const QByteArray bytes = in.rest();
    if (response)
        checkReader(bytes, choice & 1);

    // Kept to the end of the process, as the application's windows are.
    static WatchList* made = new WatchList;
    QuietWatchLink& link = made->link;
    CWatchListCtrl& list = made->list;
    link.trCode.clear();
    link.realType.clear();
    list.SetItems(3, QStringLiteral("AAA||VN30F2412"));
    if (response) {
        link.trCode = (choice & 1) ? QStringLiteral("100015") : QStringLiteral("100012");
        SendMessage(list.m_hWnd, WM_USER + 4, WPARAM(bytes.constData()), LPARAM(bytes.size()));
    } else {
        link.realType = QLatin1String(types[choice % 4]);
        SendMessage(list.m_hWnd, WM_USER + 5, WPARAM(bytes.constData()), LPARAM(bytes.size()));
    }
    FUZZ_CHECK(list.GetCodes() == (QStringList{QStringLiteral("AAA"), QString(), QStringLiteral("VN30F2412")}));
    FUZZ_CHECK(list.FindItem(QStringLiteral("AAA")) && list.FindItem(QString())
               && list.FindItem(QStringLiteral("VN30F2412")));
    FUZZ_CHECK(list.FindItem(QStringLiteral("AAA"))->positions == QList<int>{0});
    FUZZ_CHECK(list.GetPage(0)->IsRowEmpty(1));
    return 0;
}
