// A dialog library for the application tests. Copied under the names of the real dialog
// libraries beside the dialog probe, it writes every call it gets to standard output, one
// line each, starting with the file name it was loaded as:
//   LOAD / UNLOAD                        the library is loaded / unloaded
//   CREATE <type id> <parent>            CreateComDialog; the parent's object name or "none"
//   DESTROY <type id>                    DestroyComDialog (not exported when built with
//                                        KAVRA_FAKE_NO_DESTROY)
//   <type id> LONG|STR|PTR <key> <value> named values; STYLE shows the style in hex,
//                                        Parent the window handle it points to
//   <type id> MYPTR | CAPTION <n> | MODAL
// A type id with "Refused" in it, or the one named by $KAVRA_FAKE_REFUSE, is not made.
// "UpdateForm" answers 0 for a path holding "stale"; DoModalDlg answers the number after
// "modal=" in the dialog's "Args", else 1.
#include "FakeComDialog.h"
#include "platform/Export.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

#include <cstdio>

#include <dlfcn.h>

namespace {

QString LibraryName()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&LibraryName), &info) || !info.dli_fname)
        return QStringLiteral("?");
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
}

void Say(const QString& line)
{
    std::printf("%s %s\n", qPrintable(LibraryName()), qPrintable(line));
    std::fflush(stdout);
}

struct LoadNote {
    LoadNote() { Say(QStringLiteral("LOAD")); }
    ~LoadNote() { Say(QStringLiteral("UNLOAD")); }
} g_loadNote;

class NotingDialog : public FakeComDialog {
public:
    explicit NotingDialog(const QString& typeId) : m_type(typeId) {}
    ~NotingDialog() override
    {
        if (m_owner)
            *m_owner = nullptr;
    }

    int SetValueLong(const QString& key, LONG value) override
    {
        Say(QStringLiteral("%1 LONG %2 %3").arg(m_type, key).arg(value));
        return FakeComDialog::SetValueLong(key, value);
    }
    int SetValueString(const QString& key, const QString& value) override
    {
        Say(QStringLiteral("%1 STR %2 %3").arg(m_type, key, value));
        FakeComDialog::SetValueString(key, value);
        if (key == QLatin1String("UpdateForm"))
            return value.contains(QLatin1String("stale")) ? 0 : 1;
        return 1;
    }
    int SetValuePtr(const QString& key, void* value) override
    {
        QString shown = value ? QStringLiteral("set") : QStringLiteral("null");
        if (value && key == QLatin1String("STYLE"))
            shown = QString::number(*static_cast<const DWORD*>(value), 16);
        else if (value && key == QLatin1String("Parent"))
            shown = QString::number(*static_cast<const HWND*>(value));
        Say(QStringLiteral("%1 PTR %2 %3").arg(m_type, key, shown));
        return FakeComDialog::SetValuePtr(key, value);
    }
    void SetMyPtr(IComDialog** owner) override
    {
        Say(m_type + QStringLiteral(" MYPTR"));
        m_owner = owner;
    }
    void ShowCaptionSystemButton(int show) override { Say(QStringLiteral("%1 CAPTION %2").arg(m_type).arg(show)); }
    int DoModalDlg(IFormCtrl*) override
    {
        Say(m_type + QStringLiteral(" MODAL"));
        static const QRegularExpression modal(QStringLiteral("(?:^|\\|)modal=(\\d+)"));
        const QRegularExpressionMatch match = modal.match(strings.value(QStringLiteral("Args")));
        return match.hasMatch() ? match.captured(1).toInt() : 1;
    }

private:
    QString m_type;
    IComDialog** m_owner = nullptr;
};

} // namespace

KAVRA_EXTERN_C IComDialog* CreateComDialog(const char16_t* typeId, QWidget* parent)
{
    const QString type = QString::fromUtf16(typeId);
    Say(QStringLiteral("CREATE %1 %2").arg(type, parent ? parent->objectName() : QStringLiteral("none")));
    if (type.contains(QLatin1String("Refused")) || qEnvironmentVariable("KAVRA_FAKE_REFUSE") == type)
        return nullptr;
    return new NotingDialog(type);
}

#ifndef KAVRA_FAKE_NO_DESTROY
KAVRA_EXTERN_C void DestroyComDialog(const char16_t* typeId, IComDialog* dialog)
{
    Say(QStringLiteral("DESTROY ") + QString::fromUtf16(typeId));
    delete static_cast<NotingDialog*>(dialog);
}
#endif
