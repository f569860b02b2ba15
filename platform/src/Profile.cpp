#include "platform/Profile.h"

#include "AbsentPath.h"
#include "ProfileDocument.h"
#include "ProfileReadings.h"
#include "ResolvedFileWrite.h"
#include "platform/PathChecks.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcProfile, "kavra.platform.profile")

using kavra::platform::detail::ProfileDocument;

namespace {

// Writers of this process take turns, so that two threads never lose each other's keys.
std::mutex g_writeMutex;

// The documents of the files read last, with the bytes they were read from. Every call
// reads its file again, as Windows does, so that a change another program made is seen at
// once; bytes parsed once are not parsed again, whichever of the files kept they came from
// (parsing and decoding every line was most of a call's time, screens read the same files
// key by key, and a list copied to another file holds the same bytes).
class ParsedFiles {
public:
    // (`identity`, when given, gets the file's device and number when it was read.)
    bool Load(const QString& path, ProfileDocument* document, bool* found = nullptr, struct stat* identity = nullptr)
    {
        QByteArray bytes;
        const Read read = readWhole(path, &bytes, identity);
        if (found)
            *found = read != Read::Missing;
        switch (read) {
        case Read::Missing:
            *document = ProfileDocument();
            return true;
        case Read::Failed:
            return false;
        case Read::Done:
            break;
        }
        {
            std::lock_guard lock(m_mutex);
            auto same = m_entries.end();
            for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
                if (it->bytes != bytes)
                    continue;
                if (it->path == path) {
                    *document = it->document;
                    std::rotate(m_entries.begin(), it, it + 1);
                    return true;
                }
                if (same == m_entries.end())
                    same = it;
            }
            // Another file's document of these bytes is this file's; the warning a load gives
            // about bytes it drops names the file, and is given for this one.
            if (same != m_entries.end()) {
                if (ProfileDocument::DropsBytes(bytes))
                    ProfileDocument::WarnDroppedByte(path);
                *document = same->document;
                keep(path, bytes, *document);
                return true;
            }
        }
        document->loadBytes(bytes, path);
        Store(path, bytes, *document);
        return true;
    }

    // The document this process just wrote to the file, as those bytes.
    void Store(const QString& path, const QByteArray& bytes, const ProfileDocument& document)
    {
        if (bytes.size() > kLargestKept)
            return;
        std::lock_guard lock(m_mutex);
        keep(path, bytes, document);
    }

private:
    // The file's entry, first; the one read longest ago goes when there are too many.
    void keep(const QString& path, const QByteArray& bytes, const ProfileDocument& document)
    {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [&path](const Entry& e) { return e.path == path; });
        if (it == m_entries.end()) {
            if (m_entries.size() == kKept)
                m_entries.pop_back();
            m_entries.push_back({path, bytes, document});
            it = m_entries.end() - 1;
        } else {
            it->bytes = bytes;
            it->document = document;
        }
        std::rotate(m_entries.begin(), it, it + 1);
    }

    enum class Read { Done, Missing, Failed };

    // The file's bytes through the system's calls: one open that finds a missing file, its
    // size, and reads until its end (the same bytes QFile reads, without its look-ups of
    // the file before the open, its engine and its buffers: a third of reading a small file).
    static Read readWhole(const QString& path, QByteArray* bytes, struct stat* identity)
    {
        if (path.isEmpty() || PathHoldsNul(path))
            return Read::Missing;
        const QByteArray name = QFile::encodeName(path);
        const auto refuse = [&path](int error) {
            qCWarning(lcProfile).noquote()
                << QStringLiteral("Cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
            return Read::Failed;
        };
        const int file = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return errno == ENOENT || errno == ENOTDIR ? Read::Missing : refuse(errno);
        struct stat status {};
        if (::fstat(file, &status) != 0 || S_ISDIR(status.st_mode)) {
            const int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
            ::close(file);
            return refuse(error);
        }
        if (identity)
            *identity = status;
        const qsizetype size = qsizetype(std::max<off_t>(status.st_size, 0));
        bytes->resize(size + 1);
        qsizetype at = 0;
        while (true) {
            if (at == bytes->size())
                bytes->resize(bytes->size() * 2);
            const ssize_t got = ::read(file, bytes->data() + at, size_t(bytes->size() - at));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                const int error = errno;
                ::close(file);
                return refuse(error);
            }
            if (got == 0)
                break;
            at += got;
            // The size the file had when opened, one byte short of the room: its end (the read
            // that would give nothing was a fifth of the calls of a read). A file that grew
            // fills the room and is read on.
            if (at == size)
                break;
        }
        ::close(file);
        bytes->truncate(at);
        return Read::Done;
    }

    static constexpr std::size_t kKept = 16;
    static constexpr qsizetype kLargestKept = 1 << 20;
    struct Entry {
        QString path;
        QByteArray bytes;
        ProfileDocument document;
    };
    std::mutex m_mutex;
    std::vector<Entry> m_entries; // the last read first
};

ParsedFiles& Parsed()
{
    static ParsedFiles files;
    return files;
}

// The settings files the open readings keep (ProfileFilesReading), each one thread's.
struct KeptReading {
    QString path;
    ProfileDocument document;
    bool found;
    dev_t device; // the file read, when found
    ino_t inode;
};
struct KeptReadings {
    std::vector<KeptReading> files; // the first read first
};
// A reading keeps at most this many files; the one read first goes for the next.
constexpr std::size_t kKeptReadings = 64;

// The open readings of every thread, and the drops made so far: a reading made while a write
// dropped what it would change is not kept.
std::mutex g_readingsMutex;
std::vector<KeptReadings*> g_openReadings;
std::atomic<int> g_openReadingCount{0};
std::uint64_t g_readingDrops = 0;
thread_local KeptReadings* t_readings = nullptr;

bool loadDocument(const QString& path, ProfileDocument* document, bool* found = nullptr)
{
    KeptReadings* const kept = t_readings;
    if (!kept)
        return Parsed().Load(path, document, found);
    std::uint64_t drops;
    {
        std::lock_guard lock(g_readingsMutex);
        for (const KeptReading& reading : kept->files) {
            if (reading.path == path) {
                *document = reading.document;
                if (found)
                    *found = reading.found;
                return true;
            }
        }
        drops = g_readingDrops;
    }
    bool there = false;
    struct stat identity {};
    if (!Parsed().Load(path, document, &there, &identity))
        return false;
    if (found)
        *found = there;
    std::lock_guard lock(g_readingsMutex);
    if (drops == g_readingDrops) {
        if (kept->files.size() == kKeptReadings)
            kept->files.erase(kept->files.begin());
        kept->files.push_back({path, *document, there, identity.st_dev, identity.st_ino});
    }
    return true;
}

// Loads the file a name gives, and says which path that is (where a write goes): a clean
// absolute path is read as written first (with "/" for each "\\", as the chart folders' paths
// are made), since where its file is there ResolvePath gives it back so after a look at the
// file before the open (a fifth of a read); where it is not, the resolution starts at the
// folders above it, since the read looked at the path itself.
bool loadNamed(const QString& fileName, ProfileDocument* document, bool* found, QString* path)
{
    QString written = fileName;
    written.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool asWritten = written.startsWith(QLatin1Char('/')) && QDir::cleanPath(written) == written;
    bool loaded = false;
    if (asWritten) {
        loaded = loadDocument(written, document, found);
        if (*found) {
            *path = written;
            return loaded;
        }
    }
    *path = asWritten ? ResolveAbsentPath(written) : ResolvePath(fileName);
    if (!asWritten || *path != written)
        loaded = loadDocument(*path, document, found);
    return loaded;
}

// Inside a reading, a file this thread just wrote is kept as the document written: a read of
// it from the disk would find these bytes and take this document for them. Not when another
// write came after (`drops` is the count the write's own drop left), nor when the file
// written may not be read (a read of it fails).
void keepWritten(const QString& path, const ProfileDocument& document, std::uint64_t drops)
{
    KeptReadings* const kept = t_readings;
    if (!kept || drops == 0)
        return;
    struct stat identity {};
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &identity) != 0 || !S_ISREG(identity.st_mode) || ::access(name.constData(), R_OK) != 0)
        return;
    std::lock_guard lock(g_readingsMutex);
    if (drops != g_readingDrops)
        return;
    if (kept->files.size() == kKeptReadings)
        kept->files.erase(kept->files.begin());
    kept->files.push_back({path, document, true, identity.st_dev, identity.st_ino});
}

// One pair of equal quotes around the whole value is dropped, as the Windows reader does.
QString stripQuotes(const QString& value)
{
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

QString trimTrailing(QString text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    text.truncate(n);
    return text;
}

// The leading integer of a value as the Windows conversion reads it; defaultValue when empty.
int profileInt(const QString& text, int defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    qsizetype i = 0;
    while (i < text.size() && text.at(i).unicode() <= u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    unsigned base = 10;
    if (i + 1 < text.size() && text.at(i) == QLatin1Char('0') && text.at(i + 1).toLower() == QLatin1Char('x')) {
        base = 16;
        i += 2;
    }
    // Unsigned arithmetic wraps on overflow as the Windows conversion does.
    std::uint32_t result = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        unsigned digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            break;
        if (digit >= base)
            break;
        result = result * base + digit;
    }
    // Negated in unsigned arithmetic: -2147483648 reads as itself, never a signed overflow.
    return int(negative ? 0u - result : result);
}

} // namespace

std::uint64_t DropKeptProfileReadings(const QString& resolvedPath, const struct stat* file)
{
    if (g_openReadingCount.load() == 0)
        return 0;
    std::lock_guard lock(g_readingsMutex);
    ++g_readingDrops;
    for (KeptReadings* readings : g_openReadings) {
        std::erase_if(readings->files, [&](const KeptReading& reading) {
            return !reading.found || reading.path.compare(resolvedPath, Qt::CaseInsensitive) == 0
                   || (file && reading.device == file->st_dev && reading.inode == file->st_ino);
        });
    }
    return g_readingDrops;
}

void DropKeptProfileReadings(const QString& resolvedPath)
{
    if (g_openReadingCount.load() == 0)
        return;
    struct stat status {};
    const QByteArray name = QFile::encodeName(resolvedPath);
    const bool named = !name.isEmpty() && ::stat(name.constData(), &status) == 0;
    DropKeptProfileReadings(resolvedPath, named ? &status : nullptr);
}

ProfileFilesReading::ProfileFilesReading()
{
    if (t_readings)
        return;
    auto* readings = new KeptReadings;
    {
        std::lock_guard lock(g_readingsMutex);
        g_openReadings.push_back(readings);
        ++g_openReadingCount;
    }
    t_readings = readings;
    m_opened = true;
}

ProfileFilesReading::~ProfileFilesReading()
{
    if (!m_opened)
        return;
    KeptReadings* const readings = t_readings;
    t_readings = nullptr;
    {
        std::lock_guard lock(g_readingsMutex);
        std::erase(g_openReadings, readings);
        --g_openReadingCount;
    }
    delete readings;
}

CProfileFileReader::CProfileFileReader(const QString& fileName) : m_document(std::make_unique<ProfileDocument>())
{
    QString path;
    m_loaded = loadNamed(fileName, m_document.get(), &m_found, &path);
}

CProfileFileReader::CProfileFileReader(std::unique_ptr<ProfileDocument> document, bool found)
    : m_document(std::move(document)), m_loaded(true), m_found(found)
{
}

CProfileFileReader::~CProfileFileReader() = default;

QString CProfileFileReader::GetString(const QString& section, const QString& key, const QString& defaultValue) const
{
    if (m_loaded && !section.isNull() && !key.isNull()) {
        if (const auto value = m_document->value(section, key))
            return stripQuotes(*value);
    }
    return trimTrailing(defaultValue);
}

bool CProfileFileReader::Holds(const QString& section, const QString& key, const QString& value) const
{
    // What the writer refuses or changes before it writes is never taken as held.
    if (!m_loaded || section.isNull() || key.isNull() || value.isNull() || hasLineBreak(section) || hasLineBreak(key)
        || hasLineBreak(value))
        return false;
    return m_document->holdsValue(section, key, value);
}

bool CProfileFileReader::HoldsSameReading(const CProfileFileReader& other) const
{
    return m_loaded == other.m_loaded && m_found == other.m_found && m_document->sharesLines(*other.m_document);
}

int CProfileFileReader::GetInt(const QString& section, const QString& key, int defaultValue) const
{
    return profileInt(GetString(section, key, QString()), defaultValue);
}

QStringList CProfileFileReader::GetSection(const QString& section) const
{
    return m_loaded ? m_document->sectionLines(section) : QStringList();
}

QStringList CProfileFileReader::GetKeys(const QString& section) const
{
    return m_loaded ? m_document->sectionKeys(section) : QStringList();
}

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& fileName)
{
    if (section.isNull() || key.isNull())
        return trimTrailing(defaultValue);
    return CProfileFileReader(fileName).GetString(section, key, defaultValue);
}

int GetPrivateProfileInt(const QString& section, const QString& key, int defaultValue, const QString& fileName)
{
    return profileInt(GetPrivateProfileString(section, key, QString(), fileName), defaultValue);
}

QStringList GetPrivateProfileSection(const QString& section, const QString& fileName)
{
    return CProfileFileReader(fileName).GetSection(section);
}

QStringList GetPrivateProfileSectionNames(const QString& fileName)
{
    ProfileDocument document;
    if (!loadDocument(ResolvePath(fileName), &document))
        return {};
    return document.sectionNames();
}

CProfileFileWriter::CProfileFileWriter(const QString& fileName) : m_fileName(fileName)
{
    // A list's edit makes a few changes at once (an entry moved is four), a save of a
    // screen's settings a few dozen (the order defaults thirty): room made once for either.
    m_changes.reserve(32);
}

CProfileFileWriter::~CProfileFileWriter()
{
    Commit();
}

BOOL CProfileFileWriter::Write(const QString& section, const QString& key, const QString& value)
{
    if (section.isNull() || hasLineBreak(section) || hasLineBreak(key))
        return FALSE;
    m_changes.push_back({section, key, value});
    return TRUE;
}

BOOL CProfileFileWriter::Commit()
{
    if (m_changes.empty() || m_inEdit)
        return TRUE;
    std::lock_guard lock(g_writeMutex);
    QString path;
    ProfileDocument document;
    bool found = false;
    if (!loadNamed(m_fileName, &document, &found, &path)) {
        m_changes.clear();
        return FALSE;
    }
    return apply(document, path);
}

BOOL EditPrivateProfile(const QString& fileName,
                        const std::function<void(const CProfileFileReader& file, CProfileFileWriter& writer)>& edit)
{
    std::lock_guard lock(g_writeMutex);
    QString path;
    auto document = std::make_unique<ProfileDocument>();
    bool found = false;
    if (!loadNamed(fileName, document.get(), &found, &path))
        return FALSE;
    // The reader's copy shares the lines until the changes are made to the document.
    const CProfileFileReader file(std::make_unique<ProfileDocument>(*document), found);
    CProfileFileWriter writer(fileName);
    writer.m_inEdit = true;
    edit(file, writer);
    writer.m_inEdit = false;
    return writer.m_changes.empty() ? TRUE : writer.apply(*document, path);
}

BOOL CProfileFileWriter::apply(ProfileDocument& document, const QString& path)
{
    const std::vector<Change> changes = std::move(m_changes);
    m_changes.clear();
    bool changed = false;
    for (const Change& change : changes) {
        bool changedNow;
        if (change.key.isNull()) {
            changedNow = document.removeSection(change.section);
        } else if (change.value.isNull()) {
            changedNow = document.removeKey(change.section, change.key);
        } else {
            QString flat = change.value;
            if (hasLineBreak(flat)) {
                flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
                flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
                flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
            }
            changedNow = document.setValue(change.section, change.key, flat);
        }
        // (The next change is made to lines that read back from their bytes as they stand,
        // as the next call would read them.)
        changed |= changedNow;
    }
    if (!changed)
        return TRUE;
    QString error;
    const QByteArray bytes = document.bytes();
    std::uint64_t drops = 0;
    if (!WriteResolvedFileAtomically(path, bytes, &error, path, &drops)) {
        qCWarning(lcProfile).noquote() << error;
        return FALSE;
    }
    // The next call reads these bytes back: it need not parse them again.
    Parsed().Store(path, bytes, document);
    keepWritten(path, document, drops);
    return TRUE;
}

BOOL WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName)
{
    CProfileFileWriter writer(fileName);
    return writer.Write(section, key, value) && writer.Commit();
}
