// The item files of the standard controls as a screen's combo box and menu bar read them
// from the installation's "Ini" folder: the input is the file, taken by a combo box as a
// ".cmb" list (key "=" text up to DEL, in the ANSI code page, a line of 511 bytes and more
// in pieces), by a combo box as an ".ini" list (the first section but "MINOR") and by a menu
// bar as its menu ("level=code<DEL>name" lines).
// Checked: the combo's window rows and its three lists stay in step, never more rows than
// pieces of lines (lines for the INI form), and the same file read again gives the same
// rows; the menu bar's five lists stay in step with no more items than pieces of lines,
// each top-level group opens and closes, the menu lays out and paints, and a second load
// gives the same items.
// Seeds: the sample's side menu and account list, an INI list, a file with a line of 1,200
// bytes, CR LF and lone CR lines, a negative level and a file of DEL and "=" alone.
#include "FormFuzzSupport.h"

#include "CommonKit/TypeInfo.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FormControls/StdComboCtrl.h"
#include "FormControls/StdMenuBarCtrl.h"
#include "SkinPainter/SkinPainterImpl.h"

#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr qsizetype kControlDataPiece = 511;

struct ControlDataEnvironment {
    CSkinPainterImpl painter;
    FuzzHostWindow host;
    FakeScript script;
    FakeFormCtrl form;
    CStdComboCtrl combo;
    CStdMenuBarCtrl menu;
};

ControlDataEnvironment& controlDataEnvironment()
{
    static ControlDataEnvironment* made = [] {
        FuzzApplication<QApplication>();
        const QString folder = FuzzInstall().path(QStringLiteral("Data"));
        FUZZ_CHECK(QDir().mkpath(folder));
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Ini"), folder);
        auto* env = new ControlDataEnvironment;
        CCtrlBase::m_pSkinPainter = &env->painter;
        env->form.formHwnd = env->host.hwnd();
        // A running screen: the combo reads its file when "DataFile" is set.
        env->form.script = &env->script;
        env->combo.SetName(QStringLiteral("combo1"));
        env->combo.SetScript(&env->script);
        env->combo.m_rcReal = CRealRect(10, 10, 210, 32);
        FUZZ_CHECK(env->combo.Create(env->host.hwnd(), &env->form, 300) == 1);
        env->menu.SetName(QStringLiteral("menu1"));
        env->menu.SetScript(&env->script);
        env->menu.m_rcReal = CRealRect(10, 40, 160, 400);
        FUZZ_CHECK(env->menu.Create(env->host.hwnd(), &env->form, 301) == 1);
        return env;
    }();
    return *made;
}

void setProperty(CCtrlBase& control, const char* name, const QString& value)
{
    CTypeInfo* info = control.GetTypeInfo(QString::fromLatin1(name));
    FUZZ_CHECK(info);
    info->setPropAsString(&control, value);
}

// The pieces a reader cuts the bytes into: each line up to its line feed, 511 bytes at most.
qsizetype linePieces(const QByteArray& bytes)
{
    qsizetype pieces = 0;
    for (qsizetype from = 0; from < bytes.size();) {
        const qsizetype feed = bytes.indexOf('\n', from);
        const qsizetype end = feed < 0 ? bytes.size() : feed + 1;
        pieces += (end - from + kControlDataPiece - 1) / kControlDataPiece;
        from = end;
    }
    return pieces;
}

QStringList comboRows(CStdComboCtrl& combo)
{
    QComboBox* window = combo.GetComboWindow();
    FUZZ_CHECK(window);
    const int rows = window->count();
    FUZZ_CHECK(combo.m_arrKeys.size() == rows && combo.m_arrTexts.size() == rows && combo.m_arrDisplay.size() == rows);
    QStringList out;
    for (int i = 0; i < rows; ++i) {
        FUZZ_CHECK(window->itemText(i) == combo.m_arrDisplay.at(i));
        FUZZ_CHECK(combo.KeyOfRow(i) == combo.m_arrKeys.at(i));
        out << combo.m_arrKeys.at(i) + QLatin1Char('\x1f') + combo.m_arrTexts.at(i);
    }
    return out;
}

void readByCombo(ControlDataEnvironment& env, const QString& file, qsizetype most)
{
    setProperty(env.combo, "DataFile", QString());
    setProperty(env.combo, "DataFile", file);
    const QStringList first = comboRows(env.combo);
    FUZZ_CHECK(first.size() <= most);
    setProperty(env.combo, "DataFile", QString());
    setProperty(env.combo, "DataFile", file);
    FUZZ_CHECK(comboRows(env.combo) == first);
}

QStringList menuItems(CStdMenuBarCtrl& menu)
{
    const int count = menu.GetCountMenu();
    FUZZ_CHECK(count >= 0);
    FUZZ_CHECK(menu.m_arrRect.size() == count && menu.m_arrShow.size() == count && menu.m_arrLevel.size() == count
               && menu.m_arrName.size() == count && menu.m_arrCode.size() == count);
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << menu.m_arrLevel.at(i) + QLatin1Char('\x1f') + menu.m_arrCode.at(i) + QLatin1Char('\x1f') + menu.m_arrName.at(i);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ControlDataEnvironment& env = controlDataEnvironment();
    const QByteArray bytes = FuzzBytes(data, size);
    const QString folder = FuzzInstall().path(QStringLiteral("Data"));
    for (const char* name : {"items.cmb", "items.ini"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(bytes) == bytes.size());
    }

    setProperty(env.combo, "ItemType", QStringLiteral("1"));
    setProperty(env.combo, "ShowTextOnly", QString::number(size % 2));
    setProperty(env.combo, "Sort", QString::number((size / 2) % 2));
    readByCombo(env, QStringLiteral("items.cmb"), linePieces(bytes));
    readByCombo(env, QStringLiteral("items.ini"), bytes.count('\n') + bytes.count('\r') + 1);

    setProperty(env.menu, "DataFile", QStringLiteral("items.cmb"));
    const QStringList first = menuItems(env.menu);
    FUZZ_CHECK(first.size() <= linePieces(QByteArray(bytes).replace("\r\n", "\n")));
    // Every group opens and closes; the menu lays out and paints in both states.
    QPixmap canvas(160, 360);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < std::min<int>(first.size(), 64); ++i)
            env.menu.SelectMenu(i);
        env.menu.ResizeHeight();
        QPainter painter(&canvas);
        env.menu.OnPaint(&painter, CRect(0, 0, 160, 360));
    }
    FUZZ_CHECK(menuItems(env.menu) == first);
    setProperty(env.menu, "DataFile", QString());
    setProperty(env.menu, "DataFile", QStringLiteral("items.cmb"));
    FUZZ_CHECK(menuItems(env.menu) == first);
    return 0;
}
