/*
 * Checks a source tree against the layer order and returns the uses that run upward or sideways. A
 * Tree first lists the files, finds the deliverables and settles where headers are looked up; both
 * checks then ask it where a file lies. CheckIncludes reads the include lines of product sources,
 * CheckLinks the targets named in CMake files, and both decide with Allowed and append to one list
 * of findings. CMake text is split into commands but not evaluated, so variables and conditions
 * stay as written. A name that cannot be placed in the tree, such as a system header, makes no
 * finding.
 */
#include "LayerCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

struct LayerRank {
    const char* folder;
    // Only the order of the ranks counts. A use of another layer needs a strictly lower rank, so
    // the 2 that net and chart share keeps them apart.
    int rank;
};

// A layer uses the layers of a lower rank; folders of one rank are siblings. The more
// specific folder comes first: runtime/RuntimeInterfaces lies below the rest of runtime/.
constexpr LayerRank kLayers[] = {
    {"platform", 0}, {"support", 1}, {"net", 2},    {"chart", 2},  {"runtime/RuntimeInterfaces", 3},
    {"runtime", 4},  {"data", 5},    {"market", 6}, {"trade", 7},  {"design", 7},
    {"script", 7},   {"shell", 8},
};

// A new product folder needs an entry here and one in kLayers: PlaceOf falls back to the rank of
// the top folder, and the -1 of a missing entry would pass as the lowest layer of all.
const QStringList kProductFolders = {"platform", "support", "net",   "chart",  "runtime", "data",
                                     "market",   "trade",   "design", "script", "shell"};
// May use anything, never used by the product.
const QStringList kOpenFolders = {"testing", "tools", "bench", "fuzz", "tests"};
// Folders of a deliverable that hold test code.
const QStringList kTestFolders = {"tests", "testsupport"};

// Compared with the part after the last dot, case included. A file with another suffix can still
// be the target of an include, but its own includes are not read.
const QStringList kSourceSuffixes = {"h", "hh", "hpp", "c", "cc", "cpp", "cxx", "inc", "ipp"};

// Matches the whole name, not a prefix: "runtime/RuntimeInterfaces" gives 3, "runtime" gives 4 and
// "runtime/Forms" gives -1, which tells PlaceOf to use the top folder instead.
int RankOf(const QString& layer)
{
    for (const LayerRank& l : kLayers)
        if (layer == QLatin1String(l.folder))
            return l.rank;
    return -1;
}

// Where a file or target lies: the deliverable (or open folder) that owns it, and its layer.
struct Place {
    // Empty for a path that belongs nowhere. Test code of a deliverable gets the path of its test
    // folder, e.g. data/Delta/tests, so it never shares an owner with the product code beside it.
    QString owner;
    QString layer;
    bool product = false;

    bool IsKnown() const { return !owner.isEmpty(); }
};

// Expects a product user; both checks skip the others beforehand. data (5) may use support (1),
// support may not use data, and net may not use chart because 2 < 2 is false.
bool Allowed(const Place& user, const Place& used)
{
    // Must come before the ranks are compared: "tests" and "testing" have no entry in kLayers, and
    // their -1 would count as lower than every product layer.
    if (!used.product)
        return false;
    if (used.layer == user.layer)
        return true;
    return RankOf(used.layer) < RankOf(user.layer);
}

QString FirstPart(const QString& path)
{
    return path.section(QLatin1Char('/'), 0, 0);
}

// The files of the tree (paths relative to its root) and where each deliverable keeps its
// headers.
class Tree {
public:
    explicit Tree(const QString& root) : m_root(QDir(root).absolutePath())
    {
        // The walk has to come first, since the search for deliverables and the header roots of
        // the open folders both read what it stored.
        for (const QString& top : kProductFolders + kOpenFolders)
            Walk(top);
        for (const QString& top : kProductFolders) {
            // A product folder with its own CMakeLists.txt is one deliverable as a whole; without
            // one, each direct child that has the file becomes a deliverable.
            if (m_files.contains(top + QStringLiteral("/CMakeLists.txt"))) {
                m_deliverables.insert(top);
                continue;
            }
            for (const QString& child : QDir(m_root + QLatin1Char('/') + top).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (m_files.contains(top + QLatin1Char('/') + child + QStringLiteral("/CMakeLists.txt")))
                    m_deliverables.insert(top + QLatin1Char('/') + child);
        }
        // A QSet has no fixed order. Sorting makes the same deliverable win on every run when two
        // of them offer a header of the same name.
        QStringList sorted(m_deliverables.begin(), m_deliverables.end());
        sorted.sort();
        for (const QString& d : sorted) {
            m_publicRoots << d + QStringLiteral("/include");
            m_privateRoots << d + QStringLiteral("/src");
        }
        // The open folders' headers lie beside their CMakeLists.txt (testing/RuntimeFakes).
        m_publicRoots << m_openCMakeFolders;
    }

    const QString& Root() const { return m_root; }
    // Answers from the collected list, not from the disk, so files in skipped folders do not exist
    // here, and neither does the empty path that Join may return.
    bool Exists(const QString& path) const { return m_files.contains(path); }
    const QStringList& Files() const { return m_fileList; }

    // Works on the text of the path. For data/Delta/src/Delta.cpp, with data no deliverable
    // itself, data/Delta is tried and gives the owner data/Delta and the layer data. A file lying
    // directly in data would then get the empty place.
    Place PlaceOf(const QString& path) const
    {
        const QString top = FirstPart(path);
        if (kOpenFolders.contains(top))
            return {top, top, false};
        if (!kProductFolders.contains(top))
            return {};
        QString deliverable = top;
        if (!m_deliverables.contains(top)) {
            deliverable = path.section(QLatin1Char('/'), 0, 1);
            if (!m_deliverables.contains(deliverable))
                return {};
        }
        // Only the folder right below the deliverable decides: data/Delta/tests/ is test code,
        // while data/Delta/src/tests/ would stay product code.
        const QString inside = FirstPart(path.mid(deliverable.size() + 1));
        if (kTestFolders.contains(inside))
            return {deliverable + QLatin1Char('/') + inside, QStringLiteral("tests"), false};
        // The deliverable's own entry goes before that of its top folder, which makes
        // runtime/RuntimeInterfaces a layer by itself while runtime/Forms takes the layer runtime.
        const QString layer = RankOf(deliverable) >= 0 ? deliverable : top;
        return {deliverable, layer, true};
    }

    // The file an include of `file` names, as the compiler finds it: beside the file, in
    // the file's own deliverable, in a deliverable's include/ or an open folder, and last
    // (quoted includes only) in another deliverable's src/; empty for system headers.
    QString Resolve(const QString& file, bool quoted, const QString& included) const
    {
        if (quoted) {
            const QString beside = Join(QFileInfo(file).path(), included);
            if (Exists(beside))
                return beside;
        }
        const QString own = PlaceOf(file).owner;
        QString found = FirstBelow({own + QStringLiteral("/include"), own + QStringLiteral("/src"), own}, included);
        if (found.isEmpty())
            found = FirstBelow(m_publicRoots, included);
        // Another deliverable's private header is resolved rather than given up, so that
        // "DeltaParts.h" included from support/Gamma is placed in data/Delta and can be reported.
        if (found.isEmpty() && quoted)
            found = FirstBelow(m_privateRoots, included);
        return found;
    }

private:
    QString FirstBelow(const QStringList& roots, const QString& included) const
    {
        for (const QString& root : roots) {
            const QString candidate = Join(root, included);
            if (Exists(candidate))
                return candidate;
        }
        return {};
    }

    static QString Join(const QString& folder, const QString& relative)
    {
        // From support/Gamma/src, the include ../../../data/Delta/src/DeltaParts.h becomes
        // data/Delta/src/DeltaParts.h. A path that still climbs above the root after cleaning
        // turns into an empty string.
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + relative);
        return path.startsWith(QStringLiteral("../")) || path == QStringLiteral("..") ? QString() : path;
    }

    // Uses a stack of folders instead of recursion; the order in which they come off does not
    // reach m_fileList, which is sorted at the end. A top folder that is absent adds nothing, so a
    // tree may hold just some of them.
    void Walk(const QString& top)
    {
        const QString base = m_root + QLatin1Char('/') + top;
        if (!QFileInfo(base).isDir())
            return;
        QStringList folders = {base};
        while (!folders.isEmpty()) {
            const QString folder = folders.takeLast();
            const QDir dir(folder);
            for (const QFileInfo& entry : dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
                // Fixture trees are data of the tests that read them, not code of the tree.
                if (entry.isDir()) {
                    // Tests only names met below a top folder, so a tree that itself lies inside a
                    // fixtures folder can still be given as the root.
                    if (entry.fileName() != QStringLiteral("fixtures"))
                        folders << entry.filePath();
                    continue;
                }
                // Entry paths begin with m_root; cutting its length and one slash leaves a path
                // such as net/Alpha/CMakeLists.txt, the form all lookups use.
                const QString relative = entry.filePath().mid(m_root.size() + 1);
                m_files.insert(relative);
                m_fileList << relative;
                if (entry.fileName() == QStringLiteral("CMakeLists.txt") && kOpenFolders.contains(top))
                    m_openCMakeFolders << QFileInfo(relative).path();
            }
        }
        m_fileList.sort();
    }

    QString m_root;
    // Holds the same paths as m_fileList: the set serves the lookups, the sorted list gives the
    // checks a fixed order.
    QSet<QString> m_files;
    QStringList m_fileList;
    QSet<QString> m_deliverables;
    QStringList m_publicRoots;
    QStringList m_privateRoots;
    QStringList m_openCMakeFolders;
};

// A file that cannot be opened gives no lines and so no findings. A \r left at the end of a line
// does no harm, as the include pattern is not anchored there.
QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// Reads the text without preprocessing, so an include counts in whichever #if branch it stands.
void CheckIncludes(const Tree& tree, QList<LayerFinding>& findings)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^">]+)[">])"));
    for (const QString& file : tree.Files()) {
        if (!kSourceSuffixes.contains(QFileInfo(file).suffix()))
            continue;
        const Place user = tree.PlaceOf(file);
        if (!user.product)
            continue;
        const QStringList lines = ReadLines(tree.Root() + QLatin1Char('/') + file);
        for (int i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch match = include.match(lines[i]);
            if (!match.hasMatch())
                continue;
            const QString included = match.captured(2);
            const QString resolved = tree.Resolve(file, match.captured(1) == QStringLiteral("\""), included);
            if (resolved.isEmpty())
                continue;
            const Place used = tree.PlaceOf(resolved);
            if (!used.IsKnown() || used.owner == user.owner || Allowed(user, used))
                continue;
            findings << LayerFinding{file, i + 1, included, used.owner, user.layer, used.layer, false};
        }
    }
}

// One command of a CMake file with its arguments and the line of each.
struct CMakeArgument {
    QString text;
    // The line where the argument begins, so that a finding in a command spread over several lines
    // points at the target and not at the command's name.
    int line = 0;
};
struct CMakeCommand {
    QString name; // lower case
    QList<CMakeArgument> args;
};

// Goes through the text once, with i as the position and line as the current line number; whatever
// passes a newline must count it, or later findings name wrong lines. Nested parentheses are
// flattened: if((A) AND B) gives the arguments A, AND and B. Text that ends inside a command still
// yields it with the arguments read so far.
QList<CMakeCommand> ParseCMake(const QString& text)
{
    QList<CMakeCommand> commands;
    int line = 1;
    int i = 0;
    const int n = text.size();
    auto skipComment = [&] {
        // A bracket comment #[[ ... ]] or a comment to the end of the line.
        if (text.mid(i, 3) == QStringLiteral("#[[")) {
            const int end = text.indexOf(QStringLiteral("]]"), i);
            const int stop = end < 0 ? n : end + 2;
            line += text.mid(i, stop - i).count(QLatin1Char('\n'));
            i = stop;
            return;
        }
        // Stops on the newline without passing it, which leaves the counting to the calling loop.
        while (i < n && text[i] != QLatin1Char('\n'))
            ++i;
    };
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n')) {
            ++line;
            ++i;
        } else if (c == QLatin1Char('#')) {
            skipComment();
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            const int start = i;
            while (i < n && (text[i].isLetterOrNumber() || text[i] == QLatin1Char('_')))
                ++i;
            CMakeCommand command{text.mid(start, i - start).toLower(), {}};
            while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
                ++i;
            // A word without a parenthesis is dropped; i already stands behind it, so the outer
            // loop goes on from there.
            if (i >= n || text[i] != QLatin1Char('('))
                continue;
            ++i;
            int depth = 1;
            QString current;
            int currentLine = line;
            // Ends the argument being read. It runs at every separator, so a row of blanks adds
            // nothing, and an empty quoted argument leaves no entry either.
            auto flush = [&] {
                if (!current.isEmpty())
                    command.args << CMakeArgument{current, currentLine};
                current.clear();
            };
            while (i < n && depth > 0) {
                const QChar a = text[i];
                if (a == QLatin1Char('\n') || a == QLatin1Char(' ') || a == QLatin1Char('\t') || a == QLatin1Char('\r')) {
                    flush();
                    if (a == QLatin1Char('\n'))
                        ++line;
                    ++i;
                } else if (a == QLatin1Char('#') && current.isEmpty()) {
                    skipComment();
                } else if (a == QLatin1Char('(') || a == QLatin1Char(')')) {
                    flush();
                    depth += a == QLatin1Char('(') ? 1 : -1;
                    ++i;
                } else if (a == QLatin1Char('"')) {
                    currentLine = current.isEmpty() ? line : currentLine;
                    ++i;
                    // Blanks, parentheses and # are plain text inside quotes. A backslash is
                    // dropped and the character after it taken as it is, so an escaped quote does
                    // not end the argument.
                    while (i < n && text[i] != QLatin1Char('"')) {
                        if (text[i] == QLatin1Char('\\') && i + 1 < n)
                            ++i;
                        if (text[i] == QLatin1Char('\n'))
                            ++line;
                        current += text[i++];
                    }
                    // Passes the closing quote without a flush: text that follows directly joins
                    // the same argument.
                    ++i;
                } else {
                    if (current.isEmpty())
                        currentLine = line;
                    current += a;
                    ++i;
                }
            }
            flush();
            commands << command;
        } else {
            ++i;
        }
    }
    return commands;
}

bool IsCMakeFile(const QString& path)
{
    return QFileInfo(path).fileName() == QStringLiteral("CMakeLists.txt") || path.endsWith(QStringLiteral(".cmake"));
}

bool IsKeyword(const QString& arg)
{
    static const QRegularExpression keyword(QStringLiteral("^[A-Z][A-Z_]*$"));
    return keyword.match(arg).hasMatch();
}

// The commands that declare a target, and the target name each makes of its first argument.
QStringList DeclaredNames(const CMakeCommand& command)
{
    // A name that contains a variable cannot be known without running CMake, so such a command
    // declares nothing here.
    if (command.args.isEmpty() || command.args[0].text.contains(QLatin1Char('$')))
        return {};
    const QString name = command.args[0].text;
    const QString& kind = command.name;
    // With INTERNAL among its arguments, Delta declares both Delta and DeltaInternals. The plain
    // name must stay first, because CheckLinks takes the first name as the user.
    if (kind == QStringLiteral("kavra_add_library")) {
        for (const CMakeArgument& arg : command.args)
            if (arg.text == QStringLiteral("INTERNAL"))
                return {name, name + QStringLiteral("Internals")};
        return {name};
    }
    if (kind == QStringLiteral("add_library") || kind == QStringLiteral("kavra_add_program") ||
        kind == QStringLiteral("add_executable") || kind == QStringLiteral("add_custom_target"))
        return {name};
    if (kind == QStringLiteral("kavra_add_tests"))
        return {name + QStringLiteral("Tests")};
    if (kind == QStringLiteral("kavra_add_fuzz_target"))
        return {QStringLiteral("Fuzz") + name};
    return {};
}

// The targets a command links or depends on.
QList<CMakeArgument> UsedTargets(const CMakeCommand& command)
{
    if (command.args.isEmpty())
        return {};
    // Words such as PUBLIC come along as if they were targets; CheckLinks drops the names it finds
    // no declaration for.
    if (command.name == QStringLiteral("target_link_libraries") || command.name == QStringLiteral("add_dependencies"))
        return command.args.mid(1);
    QList<CMakeArgument> used;
    if (command.name.startsWith(QStringLiteral("kavra_add_"))) {
        bool inList = false;
        for (const CMakeArgument& arg : command.args.mid(1)) {
            // Each keyword opens or closes the list. In "Delta PRIVATE_LINK Gamma Alpha INTERNAL",
            // Gamma and Alpha are taken, and INTERNAL ends the list.
            if (IsKeyword(arg.text))
                inList = arg.text == QStringLiteral("PUBLIC_LINK") || arg.text == QStringLiteral("PRIVATE_LINK") ||
                         arg.text == QStringLiteral("LINK");
            else if (inList)
                used << arg;
        }
    }
    return used;
}

void CheckLinks(const Tree& tree, QList<LayerFinding>& findings)
{
    QList<QPair<QString, QList<CMakeCommand>>> files;
    for (const QString& file : tree.Files()) {
        if (!IsCMakeFile(file))
            continue;
        QFile in(tree.Root() + QLatin1Char('/') + file);
        if (in.open(QIODevice::ReadOnly))
            files << qMakePair(file, ParseCMake(QString::fromUtf8(in.readAll())));
    }
    // Each target belongs where it is declared; kavra_add_tests makes test code wherever it is.
    QHash<QString, Place> targets;
    // The declarations of all files are collected before any link is judged, because a link may
    // name a target declared in a file that sorts later.
    for (const auto& [file, commands] : files) {
        for (const CMakeCommand& command : commands) {
            Place place = tree.PlaceOf(file);
            if (command.name == QStringLiteral("kavra_add_tests") && place.product)
                place = {place.owner + QStringLiteral("/tests"), QStringLiteral("tests"), false};
            for (const QString& name : DeclaredNames(command))
                if (!targets.contains(name))
                    targets.insert(name, place);
        }
    }
    for (const auto& [file, commands] : files) {
        for (const CMakeCommand& command : commands) {
            const QList<CMakeArgument> used = UsedTargets(command);
            if (used.isEmpty())
                continue;
            // The target the command declares (kavra_add_tests makes <Name>Tests), else the
            // one it names first (target_link_libraries).
            const QString userName = DeclaredNames(command).value(0, command.args[0].text);
            // A declared target brings its own place along: links given to a test target count as
            // test uses even when the command stands in a product's CMake file. An undeclared name
            // takes the place of the file.
            const Place user = targets.value(userName, tree.PlaceOf(file));
            if (!user.product)
                continue;
            for (const CMakeArgument& arg : used) {
                const auto target = targets.constFind(arg.text);
                if (target == targets.constEnd() || target->owner == user.owner || Allowed(user, *target))
                    continue;
                findings << LayerFinding{file, arg.line, arg.text, target->owner, user.layer, target->layer, true};
            }
        }
    }
}

} // namespace

QString LayerFinding::Text() const
{
    // Each single arg call fills the lowest marker left, so the calls must keep the order of the
    // numbers; the last call fills %5 to %7 at once.
    return QStringLiteral("%1:%2: %3 %4 of %5, but %6 may not use %7")
        .arg(file)
        .arg(line)
        .arg(isLink ? QStringLiteral("links") : QStringLiteral("includes"))
        .arg(isLink ? used : QLatin1Char('"') + used + QLatin1Char('"'))
        .arg(usedOwner, userLayer, usedLayer);
}

// Findings from includes come before those from links, each in the order of the sorted files. A
// root that holds none of the known folders gives an empty list too.
QList<LayerFinding> FindLayerViolations(const QString& root)
{
    const Tree tree(root);
    QList<LayerFinding> findings;
    CheckIncludes(tree, findings);
    CheckLinks(tree, findings);
    return findings;
}
