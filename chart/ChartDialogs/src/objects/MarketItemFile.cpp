/*
 * Reads and saves the settings of a market item, held in one section per y scale of a
 * profile-style text file. ReadItem takes an item's file from the system or user folder, and
 * ReadComp reads the comparison file chosen by the y scale, with defaults where it is missing.
 * SaveItem never edits a file in place: it copies the shipped file to a temporary one beside the
 * target, writes the section there and renames it over the user's default copy. DeleteDefaultCopy
 * removes that copy again. Failures come back as an ItemFileStatus, and the readers fill their
 * output only on success.
 */
#include "ChartDialogs/MarketItemFile.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/ItemFileNames.h"
#include "ChartKernel/TextUtil.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>

Q_LOGGING_CATEGORY(lcMarketItemFile, "kavra.chart.dialogs.marketitem")

namespace {

const QString kExtension = QStringLiteral(".ind");

constexpr int kResetText = CMarketItemSection::kResetText;
constexpr int kCompText = CMarketItemSection::kCompText;

// Writes keys into one section of a file, all at once when asked whether every write
// succeeded (a save of a few dozen keys wrote the whole file as often).
class SectionWriter {
public:
    SectionWriter(const QString& file, QString section) : m_file(file), m_section(std::move(section)) {}

    // After the first failed write m_ok stays false and later calls do nothing, so a caller can
    // set many keys and check once through Ok.
    void Set(const QString& key, const QString& value)
    {
        // A null value would delete the key.
        if (m_ok && !m_file.Write(m_section, key, value.isNull() ? QStringLiteral("") : value))
            m_ok = false;
    }
    void Set(const QString& key, int value) { Set(key, QString::number(value)); }
    void Set(const char* key, int number, int value) { Set(Key(key, number), value); }
    void Set(const char* key, int number, const QString& value) { Set(Key(key, number), value); }
    void Remove(const QString& key)
    {
        // The null string is what deletes the key; an empty one would leave it with an empty
        // value.
        if (m_ok && !m_file.Write(m_section, key, QString()))
            m_ok = false;
    }
    // Writes the keys set so far.
    bool Ok()
    {
        // Skips the commit once any write has failed, so a partial set of keys is not written out.
        m_ok = m_ok && m_file.Commit();
        return m_ok;
    }

private:
    static QString Key(const char* key, int number) { return CMarketItemSection::Key(key, number); }

    CProfileFileWriter m_file;
    QString m_section;
    bool m_ok = true;
};

// A copy of source under a new temporary name beside target, with source's modification
// time and ordinary permissions; empty when it cannot be made.
QString TemporaryCopy(const QString& source, const QString& target)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = from.readAll();
    // readAll returns what it got before an error, so the error state must be checked or a
    // truncated copy could pass as whole.
    if (from.error() != QFileDevice::NoError)
        return {};
    // Made in the target's folder because rename() cannot move a file across file systems. Until
    // auto-removal is switched off, each early return deletes it.
    QTemporaryFile copy(target + QStringLiteral(".XXXXXX"));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return {};
    const QDateTime modified = QFileInfo(from).lastModified();
    // QTemporaryFile creates its file for the owner alone; the copy is to be readable by others as
    // an ordinary file is.
    if (!copy.setFileTime(modified, QFileDevice::FileModificationTime)
        || !copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                | QFileDevice::ReadOther))
        return {};
    copy.close();
    // From here the file outlives this function and the caller must rename or remove it.
    copy.setAutoRemove(false);
    return copy.fileName();
}

} // namespace

CMarketItemFile::CMarketItemFile(QString sysFolder, QString userFolder)
    : m_sysFolder(std::move(sysFolder)), m_userFolder(std::move(userFolder))
{
}

// The match is exact. For this item the ETCGubun key holds text, where other items keep a number
// there.
bool CMarketItemFile::IsTradeHistory(const QString& name)
{
    return name == QStringLiteral("매매_내역");
}

QString CMarketItemFile::FindItemFile(const QString& name) const
{
    // The leading :: picks the free function; without it the name would resolve to this method.
    // The system folder is searched before the user's.
    return ::FindItemFile(&GetPath_Logic_Market, m_sysFolder, m_userFolder, name, kExtension);
}

// An item "abc" gives "New_abc.ind" in the user's market folder; a name that IsLogicFileName
// refuses gives an empty path.
QString CMarketItemFile::DefaultCopy(const QString& name) const
{
    return DefaultCopyFile(&GetPath_Logic_Market, m_userFolder, name, kExtension);
}

QString CMarketItemFile::CompFile(int yScale) const
{
    // A y scale without a suffix has no comparison file, which ReadComp reports as Missing.
    const QString suffix = GetCompFileSuffix(yScale);
    if (suffix.isEmpty())
        return {};
    return GetPath_Logic_Indica(m_sysFolder) + QStringLiteral("comp") + suffix + kExtension;
}

ItemFileStatus CMarketItemFile::ReadItem(const QString& name, int yScale, int lineCount,
                                         MarketItemSettings& out) const
{
    const QString path = FindItemFile(name);
    if (path.isEmpty())
        return ItemFileStatus::Missing;
    const QString section = GetYScaleSectionName(yScale);
    if (section.isEmpty())
        return ItemFileStatus::OpenError;
    // The file is there (FindItemFile looked): read once, it says whether it could be read.
    const CMarketItemSection read(path, section);
    if (!read.Readable())
        return ItemFileStatus::OpenError;
    // Filled apart from out, so a caller's settings stay as they were on every failure above.
    MarketItemSettings s;
    s.nDataGubun = read.Int(QStringLiteral("DataGubun"), 1);
    s.nUseGubun = read.Int(QStringLiteral("UseGubun"), 0);
    s.nEtcGubun = read.Int(QStringLiteral("ETCGubun"), 0);
    // The same key is read a second time as text, since its number form cannot carry this item's
    // value.
    if (IsTradeHistory(name))
        s.strEtcText = read.Text(QStringLiteral("ETCGubun"), kResetText);
    s.nFloatPoint = read.Int(QStringLiteral("FloatPoint"), -1);
    s.bTitle = read.Int(QStringLiteral("Title"), 1);
    s.nTitleObjDsp = read.Int(QStringLiteral("TitleObjDsp"), 0);
    // Keys are numbered from 1 while the list counts from 0: line n ends up at index n - 1. A
    // lineCount of 0 gives no lines.
    for (int n = 1; n <= lineCount; ++n) {
        MarketItemLine line = read.Line(n, 255);
        read.LineOptions(n, line);
        s.lines.append(line);
    }
    s.bases = read.Bases();
    out = s;
    return ItemFileStatus::Ok;
}

ItemFileStatus CMarketItemFile::ReadComp(int yScale, int lineCount, MarketItemSettings& out) const
{
    const QString path = CompFile(yScale);
    if (path.isEmpty())
        return ItemFileStatus::Missing;
    // A missing file reads as the defaults; one that is there must be readable.
    const CMarketItemSection read(path, GetYScaleSectionName(yScale));
    // Found without Readable is the one error case here; a missing file goes on and still returns
    // Ok.
    if (read.Found() && !read.Readable())
        return ItemFileStatus::OpenError;
    MarketItemSettings s;
    for (int n = 1; n <= lineCount; ++n) {
        MarketItemLine line = read.Line(n, 0);
        line.strName = read.Text("SUBDB_Name%d", n, kCompText);
        // The comparison files give no further settings.
        line.nSubType3 = line.nSubType4 = line.nSubType5 = 0;
        s.lines.append(line);
    }
    s.nFloatPoint = read.Int(QStringLiteral("FloatPoint"), -1);
    s.bTitle = read.Int(QStringLiteral("Title"), 1);
    s.nTitleObjDsp = read.Int(QStringLiteral("TitleObjDsp"), 0);
    s.vars = read.Vars();
    out = s;
    return ItemFileStatus::Ok;
}

ItemFileStatus CMarketItemFile::SaveItem(const QString& name, int yScale, const MarketItemSettings& settings) const
{
    // Only a shipped item has a file to copy.
    if (!IsLogicFileName(name))
        return ItemFileStatus::Missing;
    // Looks in the system folder alone, unlike FindItemFile, so an item that exists just in the
    // user's folder is Missing here.
    const QString shipped = ResolvePath(GetPath_Logic_Market(m_sysFolder) + name + kExtension);
    if (!QFileInfo(shipped).isFile())
        return ItemFileStatus::Missing;
    // Checked before the copy is made, so that this return leaves no temporary file behind.
    const QString section = GetYScaleSectionName(yScale);
    if (section.isEmpty())
        return ItemFileStatus::SaveError;
    const QString target = ResolvePath(DefaultCopy(name));
    // Each save starts from the shipped file rather than an earlier copy, so sections other than
    // this one hold the shipped values afterwards.
    const QString copy = TemporaryCopy(shipped, target);
    if (copy.isEmpty()) {
        qCWarning(lcMarketItemFile) << "cannot copy" << shipped << "beside" << target;
        return ItemFileStatus::SaveError;
    }

    // Works on the temporary copy; an existing default copy stays untouched until the rename.
    SectionWriter write(copy, section);
    write.Set(QStringLiteral("ETCGubun"), settings.nEtcGubun);
    // Must follow the numeric write: both use one key, and for this item the text is the value to
    // keep.
    if (IsTradeHistory(name))
        write.Set(QStringLiteral("ETCGubun"), settings.strEtcText);
    write.Set(QStringLiteral("UseGubun"), settings.nUseGubun);
    write.Set(QStringLiteral("DataGubun"), settings.nDataGubun);
    write.Set(QStringLiteral("FloatPoint"), settings.nFloatPoint);
    write.Set(QStringLiteral("Title"), settings.bTitle);
    write.Set(QStringLiteral("TitleObjDsp"), settings.nTitleObjDsp);
    // Line keys numbered above the saved count are not touched and keep what the shipped file gave
    // them.
    for (int i = 0; i < settings.lines.size(); ++i) {
        const MarketItemLine& line = settings.lines.at(i);
        const int n = i + 1;
        write.Set("SUBDB_Color%d", n, int(line.crColor));
        write.Set("SUBDB_Style%d", n, line.nStyle);
        write.Set("SUBDB_Weight%d", n, line.nWeight);
        write.Set("SUBDB_DrawType%d", n, line.nDrawType);
        write.Set("SUBDB_SubType%d", n, line.nSubType);
        write.Set("SUBDB_SubType2%d", n, line.nSubType2);
        write.Set("SUBDB_SubType3%d", n, line.nSubType3);
        write.Set("SUBDB_SubType4%d", n, line.nSubType4);
        write.Set("SUBDB_SubType5%d", n, line.nSubType5);
    }
    // Every count the section holds goes: a delete takes the first key of a name, and the
    // next one of the same name would be read in its place (base lines the saved settings
    // do not have).
    const QString baseCount = QStringLiteral("BASE_CNT");
    // One removal is queued per occurrence: a section with BASE_CNT twice needs two. This has to
    // come before the new count is set, or the removal would take that one.
    for (const QString& line : CProfileFileReader(copy).GetSection(section)) {
        if (line.section(u'=', 0, 0).trimmed().compare(baseCount, Qt::CaseInsensitive) == 0)
            write.Remove(baseCount);
    }
    if (!settings.bases.isEmpty()) {
        write.Set(QStringLiteral("BASE_CNT"), int(settings.bases.size()));
        for (int i = 0; i < settings.bases.size(); ++i) {
            const MarketItemBase& base = settings.bases.at(i);
            const int n = i + 1;
            write.Set("BASE_Type%d", n, base.nType);
            // Stored as text with six decimals: 0.5 becomes "0.500000", and 0.0000001 is rounded
            // to "0.000000".
            write.Set("BASE_Value%d", n, FormatNumber(base.dValue));
            write.Set("BASE_Calc%d", n, base.nCalc);
            write.Set("BASE_Color%d", n, int(base.crColor));
            write.Set("BASE_Style%d", n, base.nStyle);
            write.Set("BASE_Weight%d", n, base.nWeight);
        }
    }
    // rename() replaces an earlier copy in one step.
    if (!write.Ok() || std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(target).constData()) != 0) {
        qCWarning(lcMarketItemFile) << "cannot save" << target;
        QFile::remove(copy);
        return ItemFileStatus::SaveError;
    }
    return ItemFileStatus::Ok;
}

void CMarketItemFile::DeleteDefaultCopy(const QString& name) const
{
    const QString path = DefaultCopy(name);
    // The path is empty for a refused name. Whether the removal succeeded is not reported, so a
    // copy that was never there is no error.
    if (!path.isEmpty())
        QFile::remove(ResolvePath(path));
}

QString CMarketItemFile::FormatNumber(double value)
{
    return QString::number(value, 'f', 6);
}

QString CMarketItemFile::TemporaryCopy(const QString& source, const QString& target)
{
    // Hands out the file-local helper; without the :: this method would call itself without end.
    return ::TemporaryCopy(source, target);
}
