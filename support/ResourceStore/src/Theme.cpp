/*
 * Keeps the one current theme of the process and answers lookups of its colours, fonts, pictures
 * and texts by number or id. A theme starts as the built-in one and is replaced as a whole, from
 * an XML file or by a reset, under the mutex. Each replacement also refills the colour tables and
 * raises the generation number. Readers get copies made under the lock, except for low-numbered
 * COLORREFs, which come from atomic words without it. The factory and palette classes at the end
 * are thin fronts over this shared state.
 */
#include "Theme.h"

#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/ResourceFactory.h"
#include "platform/GdiColor.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

namespace kavra::resources {

namespace {

// The theme used until a resource file is loaded: the colours the screens rely on most
// (grid headings and cells, tab strips), the standard font and the tree images.
Theme builtInTheme()
{
    Theme theme;
    const struct {
        int id;
        const char* name;
        QRgb rgb;
    } colors[] = {
        {0, "WindowBack", 0xFFFFFF},     {1, "WindowText", 0x000000},     {2, "DialogBack", 0xF0F0F0},
        {3, "ButtonFace", 0xE1E1E1},     {4, "ButtonText", 0x000000},     {5, "Border", 0xA0A0A0},
        {9, "Up", 0xE02020},             {10, "Down", 0x2040E0},          {11, "Steady", 0x000000},
        {12, "GridHeadBack", 0xD6DCE4},  {13, "GridHeadText", 0x000000},  {14, "GridReadOnly", 0xF2F2F2},
        {15, "GridLine", 0xC8C8C8},      {16, "GridSelect", 0xCCE4F7},    {17, "GridEditable", 0xFFFFFF},
        {29, "CaptionBack", 0x3B5A82},   {31, "TabBack", 0xDCE6F0},       {32, "TabText", 0x000000},
    };
    for (const auto& c : colors)
        theme.colors.insert(c.id, {QString::fromLatin1(c.name), QColor::fromRgb(c.rgb)});
    // The application's own face at 9 points becomes font 0, so text can be drawn before any theme
    // file is read.
    QFont standard = QGuiApplication::font();
    standard.setPointSizeF(9);
    theme.fonts.insert(0, {QStringLiteral("Standard"), standard});
    return theme;
}

// Colour numbers below this are also kept in a table by number: every cell of a ladder
// or a board reads several colours as it is made.
constexpr int kIndexedColors = 4096;

struct State {
    // Runs after the members below are initialised, so the theme is already filled when the tables
    // are built from it.
    State() { indexColors(); }

    // Fills the tables from the theme's colours; called whenever the theme is replaced,
    // under the lock.
    void indexColors()
    {
        colorById.assign(kIndexedColors, QColor());
        hasColor.assign(kIndexedColors, 0);
        // The new words are gathered here first and stored afterwards. Clearing refById in place
        // would let a reader without the lock find a colour missing in the middle of a change.
        std::vector<quint32> refs(kIndexedColors, 0);
        for (auto it = theme.colors.cbegin(); it != theme.colors.cend(); ++it)
            if (it.key() >= 0 && it.key() < kIndexedColors) {
                colorById[size_t(it.key())] = it.value().color;
                hasColor[size_t(it.key())] = 1;
                // The flag tells black, which is 0 as a COLORREF, from a number with no colour.
                // Colour 9 of the built-in theme, 0xE02020, is stored as 0x802020E0, with red in
                // the lowest byte.
                refs[size_t(it.key())] = kHasRef | RefFromColor(it.value().color);
            }
        // Each word changes on its own, so two colours read during a theme change may come from
        // different themes.
        for (size_t id = 0; id < refs.size(); ++id)
            refById[id].store(refs[id], std::memory_order_release);
    }

    // A COLORREF entry of refById that holds a colour (an RGB value uses the low 24 bits).
    static constexpr quint32 kHasRef = 0x80000000u;

    std::mutex mutex;
    Theme theme = builtInTheme();
    // Goes up by one with each replacement, which lets a caller that keeps theme values notice
    // that they are out of date.
    int generation = 0;
    std::vector<QColor> colorById;
    std::vector<char> hasColor;
    // The same colours as COLORREFs, read without the lock: cells take their colours as
    // COLORREFs, several a cell as it is made. Each entry is one word, so a reader sees a
    // colour of the theme before or after a change, as a reader taking the lock would.
    std::array<std::atomic<quint32>, kIndexedColors> refById{};
};

State& state()
{
    // Created on first use, and C++ makes that happen once even if several threads arrive
    // together.
    static State s;
    return s;
}

// A missing attribute, an empty one and one that is not a whole number all give the default.
int intAttribute(const pugi::xml_node& node, const char* name, int defaultValue)
{
    const pugi::xml_attribute a = node.attribute(name);
    bool ok = false;
    const int value = QString::fromUtf8(a.value()).trimmed().toInt(&ok);
    return a && ok ? value : defaultValue;
}

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

// Adds the file's entries to what the theme already holds. Only a file that cannot be opened or
// parsed, or has no root element, fails, and then the theme is untouched and the error says why.
// Single entries that cannot be used are skipped.
bool loadTheme(const QString& path, Theme* theme, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot be opened");
        return false;
    }
    const QByteArray bytes = file.readAll();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.constData(), size_t(bytes.size()));
    if (!parsed || !document.document_element()) {
        *error = QStringLiteral("%1 (at byte %2)").arg(text(parsed.description())).arg(qlonglong(parsed.offset));
        return false;
    }
    theme->file = path;
    // The built-in fonts stay unless the file replaces them: a theme without fonts still draws text.
    for (pugi::xml_node node : document.document_element().children()) {
        // Comments and loose text between the elements are children too.
        if (node.type() != pugi::node_element)
            continue;
        const QString kind = text(node.name());
        const QString name = text(node.attribute("name").value());
        // Texts are keyed by a string id, so they must be handled before the check for a number
        // below.
        if (kind.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0) {
            theme->texts.insert(text(node.attribute("id").value()), text(node.text().get()));
            continue;
        }
        const int id = intAttribute(node, "id", -1);
        // A missing or unreadable id reads as -1, so no negative number gets into the theme.
        if (id < 0)
            continue;
        if (kind.compare(QLatin1String("Color"), Qt::CaseInsensitive) == 0) {
            QColor color;
            if (ParseColorText(text(node.text().get()), &color))
                theme->colors.insert(id, {name, color});
        } else if (kind.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0) {
            QFont font(text(node.attribute("face").value()));
            // Qt needs a size above zero; a size that is missing or not a number reads as 0 and
            // becomes 1 point.
            font.setPointSizeF(std::max(1.0, QString::fromUtf8(node.attribute("size").value()).toDouble()));
            font.setWeight(QFont::Weight(std::clamp(intAttribute(node, "weight", 400), 1, 1000)));
            font.setItalic(intAttribute(node, "italic", 0) != 0);
            font.setUnderline(intAttribute(node, "underline", 0) != 0);
            theme->fonts.insert(id, {name, font});
        } else if (kind.compare(QLatin1String("Bitmap"), Qt::CaseInsensitive) == 0) {
            theme->bitmaps.insert(id, text(node.attribute("file").value()));
        } else if (kind.compare(QLatin1String("ImageList"), Qt::CaseInsensitive) == 0) {
            // The width is at least 1, so a theme entry never asks CImageListRes::FromBitmap for
            // square images; without the attribute it is 16.
            theme->imageLists.insert(id, {text(node.attribute("file").value()), std::max(1, intAttribute(node, "width", 16))});
        }
    }
    return true;
}

} // namespace

// Accepts six hex digits, three decimal channels with or without "RGB(...)", and a decimal
// COLORREF. The colour is written only on success.
bool ParseColorText(const QString& input, QColor* color)
{
    QString t = input.trimmed();
    static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    static const QRegularExpression triple(
        QStringLiteral("^(?:RGB\\s*\\()?\\s*(\\d{1,3})\\s*,\\s*(\\d{1,3})\\s*,\\s*(\\d{1,3})\\s*\\)?$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression decimal(QStringLiteral("^\\d{1,8}$"));
    // Six plain digits fit both the hex and the decimal form, and without "#" they count as
    // decimal. "#102030" gives red 16, green 32, blue 48, but "102030" is the COLORREF 0x018E8E:
    // red 142, green 142, blue 1.
    if (const auto m = hex.match(t); m.hasMatch() && (t.startsWith(QLatin1Char('#')) || !decimal.match(t).hasMatch())) {
        *color = QColor::fromRgb(m.captured(1).toUInt(nullptr, 16));
        return true;
    }
    if (const auto m = triple.match(t); m.hasMatch()) {
        const int r = m.captured(1).toInt(), g = m.captured(2).toInt(), b = m.captured(3).toInt();
        // The pattern lets through up to 999 a channel, so the range is checked here.
        if (r > 255 || g > 255 || b > 255)
            return false;
        *color = QColor(r, g, b);
        return true;
    }
    if (decimal.match(t).hasMatch()) {
        // Eight digits at most always fit 32 bits, so the conversion cannot overflow; anything
        // above 16777215 is refused next.
        const quint32 ref = t.toUInt();
        if (ref > 0xFFFFFF)
            return false;
        *color = QColor(GetRValue(ref), GetGValue(ref), GetBValue(ref));
        return true;
    }
    return false;
}

bool LookupColor(int id, ThemeColor* color)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    const auto it = s.theme.colors.constFind(id);
    if (it == s.theme.colors.cend())
        return false;
    *color = it.value();
    return true;
}

bool LookupColorValue(int id, QColor* color)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    // For these numbers the table has the full answer, so an empty slot means that there is no
    // such colour and the map need not be searched.
    if (id >= 0 && id < kIndexedColors) {
        if (!s.hasColor[size_t(id)])
            return false;
        *color = s.colorById[size_t(id)];
        return true;
    }
    const auto it = s.theme.colors.constFind(id);
    if (it == s.theme.colors.cend())
        return false;
    *color = it.value().color;
    return true;
}

bool LookupColorRef(int id, COLORREF* color)
{
    if (id >= 0 && id < kIndexedColors) {
        // The acquire load pairs with the release store in indexColors. This path takes no lock,
        // so drawing code does not wait for other readers.
        const quint32 entry = state().refById[size_t(id)].load(std::memory_order_acquire);
        if (!(entry & State::kHasRef))
            return false;
        *color = COLORREF(entry & ~State::kHasRef);
        return true;
    }
    // Higher numbers have no slot in the table and go through the map, under the lock.
    QColor value;
    if (!LookupColorValue(id, &value))
        return false;
    *color = RefFromColor(value);
    return true;
}

bool LookupFont(int id, QFont* font)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    const auto it = s.theme.fonts.constFind(id);
    if (it == s.theme.fonts.cend())
        return false;
    *font = it.value().font;
    return true;
}

// Finds a picture by looking in the configured theme folder, then beside the theme file, then in
// the image folder; the first existing file wins. Returns an empty string if there is none, so
// unlike CBitmapRes::lookup a non-empty result was there when checked.
QString ThemePictureFile(const QString& name)
{
    if (name.isEmpty())
        return {};
    QString themeFile;
    {
        // The lock covers only copying the file name, so the disk is searched without holding up
        // other readers.
        State& s = state();
        std::lock_guard lock(s.mutex);
        themeFile = s.theme.file;
    }
    QString relative = name;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QFileInfo(relative).isAbsolute() && QFileInfo::exists(relative))
        return relative;
    // Without its leading slashes a name such as "/icons/a.bmp" can be joined to each folder.
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    QStringList folders;
    const QString themeFolder = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Theme"));
    if (!themeFolder.isEmpty())
        folders << ResolvePath(themeFolder);
    // The built-in theme has no file, so there is no folder to add for it.
    if (!themeFile.isEmpty())
        folders << QFileInfo(themeFile).path();
    folders << CMemoryImpl::GetImageDir();
    for (const QString& folder : std::as_const(folders)) {
        const QString candidate = ResolvePath(folder + QLatin1Char('/') + relative);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return {};
}

QString BitmapFile(int id)
{
    QString name;
    {
        // The lock must be released before ThemePictureFile is called: that takes the same mutex,
        // and std::mutex cannot be locked twice by one thread. An unknown number gives an empty
        // name and so an empty path.
        State& s = state();
        std::lock_guard lock(s.mutex);
        name = s.theme.bitmaps.value(id);
    }
    return ThemePictureFile(name);
}

bool LookupImageList(int id, ThemeImageList* list)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    const auto it = s.theme.imageLists.constFind(id);
    if (it == s.theme.imageLists.cend())
        return false;
    *list = it.value();
    return true;
}

} // namespace kavra::resources

using namespace kavra::resources;

BOOL CResourceFactory::DoThemeChange(const QString& resourceFile)
{
    const QString path = ResolvePath(resourceFile);
    // The new theme is put together apart from the current one and without the lock, so a bad file
    // changes nothing and readers are not held up while it is parsed.
    Theme theme = builtInTheme();
    // The file's colours replace the built-in ones altogether: a number that the file leaves out
    // has no colour, while the built-in font remains.
    theme.colors.clear();
    QString error;
    if (!loadTheme(path, &theme, &error)) {
        CLog::SetInfo(__LINE__, "ResourceFactory", CLog::LOG_ERROR);
        CLog::Log("The theme resource file '%s' %s; the current theme stays.", path, error);
        return FALSE;
    }
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.theme = std::move(theme);
    // Must follow the assignment within the same lock, or lookups by number would go on giving the
    // old theme's colours.
    s.indexColors();
    ++s.generation;
    return TRUE;
}

void CResourceFactory::ResetTheme()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Drops the loaded texts, pictures, image lists and file name along with the colours and
    // fonts.
    s.theme = builtInTheme();
    s.indexColors();
    ++s.generation;
}

QString CResourceFactory::GetThemeFile()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.theme.file;
}

int CResourceFactory::GetThemeGeneration()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.generation;
}

QString CResourceFactory::GetThemeText(const QString& id, const QString& defaultText)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The default is returned only when the theme lacks the id; a text that is there but empty
    // comes back empty.
    return s.theme.texts.value(id, defaultText);
}

const CColorPalette& CResourceFactory::GetCachedColor()
{
    // The palette's methods read the shared state at each call, so this one object serves every
    // caller and stays current after a theme change.
    static const CColorPalette palette;
    return palette;
}

QList<int> CColorPalette::GetIDs() const
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Comes in the same order as GetColorNames, but each call locks separately, so a theme change
    // between the two can leave the lists out of step.
    return s.theme.colors.keys();
}

QStringList CColorPalette::GetColorNames() const
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    QStringList names;
    for (const ThemeColor& c : std::as_const(s.theme.colors))
        names << c.name;
    return names;
}

int CColorPalette::GetCount() const
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return int(s.theme.colors.size());
}

bool CColorPalette::HasColor(int id) const
{
    ThemeColor c;
    return LookupColor(id, &c);
}

QColor CColorPalette::GetColor(int id) const
{
    QColor color;
    // An unknown number gives an invalid QColor, where CColorRes would give black, so the caller
    // can tell the difference.
    return LookupColorValue(id, &color) ? color : QColor();
}

QString CColorPalette::GetName(int id) const
{
    ThemeColor c;
    return LookupColor(id, &c) ? c.name : QString();
}
