// The data hub's record intake: records as the real-time controls hand them over (any
// length, any real type, key and notice kind) taken by a created hub whose windows are
// registered under a key and the wildcard of real type 17 and under the notice kinds "A"
// and "M", delivered at once or queued (mode 1 or 2) and passed on the timer.
//
// The first byte sets the delivery mode of "17" and of "A"; then each step is a flag byte
// (odd: a timer pass before the record), a length byte and that many record bytes.
// Checked after every step: each body a window received is the record's bytes from 18 (19
// for a notice), the real type and key it was told are those of a record taken since the
// last pass, a window hears the end of a pass at most once and only after data of that
// pass, and a record too short for its header reaches nobody.
#include "FuzzSupport.h"

#include "LiveDataHub/OpenDataWnd.h"
#include "LiveUpdates/LiveUpdatesManager.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QApplication>
#include <QList>
#include <QWidget>

#include <cstdlib>

namespace {

struct Delivered {
    QByteArray body;
    QString type;
    QString key;
};

class IntakeHolder : public QWidget, public IWindowProc {
public:
    IntakeHolder() { m_handle.Create(this, this); }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }

private:
    CWindowHandle m_handle;
};

// A registered window: what it received since the last pass, and the ends it heard.
class IntakeWindow {
public:
    explicit IntakeWindow(COpenDataWnd* hub)
        : m_window([this, hub](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_HUB_REAL_DATA) {
                FUZZ_CHECK(lParam >= 0 && (wParam || lParam == 0));
                received.append({QByteArray(reinterpret_cast<const char*>(wParam), qsizetype(lParam)),
                                 hub->GetReceiveRTTrCode(), hub->GetReceiveRTKey()});
                gotDataInPass = true;
            } else if (message == WM_HUB_REAL_END) {
                FUZZ_CHECK(gotDataInPass);
                FUZZ_CHECK(!endedPass);
                endedPass = true;
            }
            return 1;
        })
    {
    }
    HWND hwnd() const { return m_window.GetSafeHwnd(); }

    QList<Delivered> received;
    bool gotDataInPass = false;
    bool endedPass = false;

private:
    CMessageWindow m_window;
};

struct Intake {
    Intake()
    {
        SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        hub.Create(holder.hwnd(), nullptr, 0);
        hub.DoRegister(keyed.hwnd(), "17", "K1", 0);
        hub.DoRegister(wildcard.hwnd(), "17", "*", 0);
        hub.DoRegisterOrder(notices.hwnd(), "A", "*", 0);
        hub.DoRegisterOrder(notices.hwnd(), "M", "*", 0);
    }
    QList<IntakeWindow*> windows() { return {&keyed, &wildcard, &notices}; }

    IntakeHolder holder;
    COpenDataWnd hub;
    IntakeWindow keyed{&hub};
    IntakeWindow wildcard{&hub};
    IntakeWindow notices{&hub};
};

// What a record may be delivered as: its body, and the type and key it is told under.
struct Expected {
    QByteArray body;
    QString type;
    QString key;
};

bool Matches(const Delivered& got, const QList<Expected>& taken)
{
    for (const Expected& e : taken) {
        if (got.body == e.body && got.type == e.type && got.key == e.key)
            return true;
    }
    return false;
}

void Pass(Intake& intake, QList<Expected>& taken)
{
    intake.hub.RealTimeProc();
    for (IntakeWindow* window : intake.windows()) {
        for (const Delivered& got : std::as_const(window->received))
            FUZZ_CHECK(Matches(got, taken));
        window->received.clear();
        window->gotDataInPass = false;
        window->endedPass = false;
    }
    taken.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The widgets need the application first. The hub and the real-time manager go before
    // the libraries are unloaded at exit, while the application that is never destroyed
    // still stands.
    static Intake* intake = [] {
        FuzzApplication<QApplication>();
        auto* made = new Intake;
        std::atexit([] {
            delete intake;
            CLiveUpdatesManager::Shutdown();
        });
        return made;
    }();
    FuzzInput input(data, size);
    const std::uint8_t modes = input.byte();
    intake->hub.SetRealProcType(QStringLiteral("17"), modes % 3);
    intake->hub.SetRealProcType(QStringLiteral("A"), (modes / 3) % 3);

    QList<Expected> taken;
    while (!input.atEnd()) {
        const bool pass = input.flag();
        const QByteArray record = input.take(input.byte());
        if (pass)
            Pass(*intake, taken);
        const bool notice = record.size() > 5 && quint8(record.at(5)) == 112;
        const qsizetype bodyOffset = notice ? 19 : 18;
        if (record.size() >= bodyOffset) {
            QString type = QString::asprintf("%02d", int(static_cast<signed char>(record.at(5))));
            if (notice) {
                const char kind = record.at(18);
                type = (kind == 'C' || kind == 'N' || kind == 'R') ? QStringLiteral("A") : FromAnsi(QByteArray(1, kind));
            }
            taken.append({record.mid(bodyOffset), type, FromAnsi(record.mid(6, 12)).trimmed()});
        }
        intake->hub.LiveUpdates(1, record.isEmpty() ? nullptr : record.constData(), int(record.size()));
    }
    Pass(*intake, taken);
    return 0;
}
