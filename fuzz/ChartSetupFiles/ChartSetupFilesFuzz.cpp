// The chart setup dialogs' data files of any bytes, read as the dialogs read them: the
// bytes are the indicator tree file, the wizard's condition catalogue, a function catalogue,
// a user strategy file, a candle pattern list or a user indicator (one of them an input). The tree is empty or built within its depth, every picture
// number names a picture, and the state written back reopens as the same tree with the
// same entry chosen; the wizard's rows keep within their tokens and its snippets take their
// values; a catalogue read twice keeps its first entries, each with a syntax; a strategy
// read is saved and read back to the same body; a name becomes a path only inside the user folder;
// candle pattern lists and descriptions; a user indicator file written again as UTF-16.
// Seeds: the sample installation's files.
#include "FuzzSupport.h"

#include "CandlePatternTokens.h"
#include "FunctionCatalogue.h"
#include "IndicatorTreeFile.h"
#include "StockMatrix.h"
#include "StrategyLibrary.h"
#include "UserIndicatorFile.h"
#include "WizardScript.h"

#include "ChartBox/ChartPropRecords.h"
#include "CommonKit/XmlParser.h"
#include "Memory/MemoryImpl.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>

namespace {

struct SetupFilesInstall {
    QTemporaryDir root;
    SetupFilesInstall()
    {
        FUZZ_CHECK(root.isValid());
        for (const char* name : {"Data", "UserData", "I18N", "Image"}) {
            const QString folder = root.path() + QLatin1Char('/') + QLatin1String(name);
            FUZZ_CHECK(QDir().mkpath(folder));
            CMemoryImpl::SetValue(QStringLiteral("Directory"), QLatin1String(name), folder);
        }
    }
    QString Write(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(bytes) == bytes.size());
        return path;
    }
};

// Labels, open state and depth of every node in pre-order.
void SetupTreeShape(QTreeWidgetItem* item, int depth, QStringList& shape, int images)
{
    FUZZ_CHECK(depth < CIndicatorTreeFile::kMaxDepth);
    const int image = item->data(0, CIndicatorTreeFile::ImageRole).toInt();
    FUZZ_CHECK(image == 0 || (image > 0 && image < images));
    shape.append(QString::number(depth) + (item->isExpanded() ? QLatin1Char('+') : QLatin1Char('-')) + item->text(0));
    for (int i = 0; i < item->childCount(); ++i)
        SetupTreeShape(item->child(i), depth + 1, shape, images);
}

QStringList SetupTreeShapeOf(QTreeWidget& tree, int images)
{
    QStringList shape;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        SetupTreeShape(tree.topLevelItem(i), 0, shape, images);
    return shape;
}

void CheckTree(const SetupFilesInstall& install, const QByteArray& bytes)
{
    const QString path = install.Write(CIndicatorTreeFile::PathFor(true), bytes);
    QTreeWidget tree;
    CIndicatorTreeFile file;
    if (!file.Load(&tree, path)) {
        FUZZ_CHECK(tree.topLevelItemCount() == 0);
        FUZZ_CHECK(!file.SaveTreeState(&tree, path));
        return;
    }
    const QStringList shape = SetupTreeShapeOf(tree, file.ImageCount());
    for (int mode = 0; mode <= 3 && tree.topLevelItemCount() > 0; ++mode) {
        const QString pattern = tree.topLevelItem(0)->text(0).left(2);
        const bool found = CIndicatorTreeFile::FindItem(&tree, pattern, 0, tree.topLevelItem(0), mode);
        // The first node's own label matches in every mode but where a prefix must be whole.
        FUZZ_CHECK(found || mode == 0 || mode == 2);
        const QString label = tree.currentItem() ? tree.currentItem()->text(0) : QString();
        if (found && mode == 0)
            FUZZ_CHECK(label == pattern);
        if (found && mode == 1)
            FUZZ_CHECK(label.startsWith(pattern));
    }
    if (!file.SaveTreeState(&tree, path))
        return; // the document holds what its writer cannot give back
    const QString chosen = file.SelNode();
    QTreeWidget again;
    CIndicatorTreeFile reopened;
    FUZZ_CHECK(reopened.Load(&again, path));
    FUZZ_CHECK(SetupTreeShapeOf(again, reopened.ImageCount()) == shape);
    // Where the file keeps the chosen entry, it is chosen again.
    if (tree.currentItem() && reopened.SelNode() == chosen && reopened.SelSeq() == file.SelSeq())
        FUZZ_CHECK(again.currentItem() && again.currentItem()->text(0) == chosen);
}

void CheckWizard(const SetupFilesInstall& install, const QByteArray& bytes)
{
    QList<CMatrix> templates;
    if (!LoadStockMatrix(install.Write(StockMatrixPath(), bytes), templates)) {
        FUZZ_CHECK(templates.isEmpty());
        return;
    }
    for (const CMatrix& matrix : templates) {
        QStringList values;
        for (const QString& arg : matrix.args) {
            const QList<WizardCell> cells = ParseRowDescriptor(arg);
            FUZZ_CHECK(cells.size() <= arg.count(QLatin1Char('|')) + 1);
            values.append(cells.value(1).text);
        }
        QList<WizardCondition> conditions;
        for (qsizetype row = 0; row < matrix.lists.size() && row < 50; ++row) {
            const QList<WizardCell> cells = ParseRowDescriptor(matrix.lists.at(row));
            QStringList texts;
            for (int col = 0; col < 4; ++col)
                texts.append(cells.value(col).text);
            const int first = ChoicePosition(cells.value(1).text, cells.value(1).choices);
            const int second = ChoicePosition(cells.value(3).text, cells.value(3).choices);
            FUZZ_CHECK(first >= -1 && second >= -1);
            const QString key = ScriptKey(int(row), first, second);
            const auto script = matrix.scripts.constFind(key);
            if (script == matrix.scripts.cend())
                continue;
            WizardCondition condition;
            condition.python = SubstituteValues(script.value(), values, texts);
            // Without placeholders the snippet stays as it is.
            if (!script.value().contains(QLatin1Char('N')) && !script.value().contains(QLatin1Char('D')))
                FUZZ_CHECK(condition.python == script.value());
            conditions.append(condition);
        }
        const QString text = MakeWizardScript(conditions);
        FUZZ_CHECK(conditions.size() < 2 || text.count(QLatin1String("Cond")) >= 2 * conditions.size());
    }
    QList<CMatrix> again;
    FUZZ_CHECK(LoadStockMatrix(StockMatrixPath(), again) && again.size() == templates.size());
}

void CheckCatalogue(const SetupFilesInstall& install, const QByteArray& bytes)
{
    const QString path = install.Write(CMemoryImpl::GetI18NDir() + QStringLiteral("/Indicator.xml"), bytes);
    QHash<QString, CFuncInfo> map;
    const QList<QString> names = CFunctionCatalogue::LoadFunctionList(path, map);
    FUZZ_CHECK(map.size() <= names.size());
    for (const CFuncInfo& info : std::as_const(map))
        FUZZ_CHECK(!info.syntax.isEmpty() && names.contains(info.name));
    // The first entry of a name wins: a second reading changes nothing.
    const QHash<QString, CFuncInfo> first = map;
    FUZZ_CHECK(CFunctionCatalogue::LoadFunctionList(path, map) == names);
    FUZZ_CHECK(map.size() == first.size());
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        FUZZ_CHECK(map.value(it.key()).syntax == it.value().syntax && map.value(it.key()).example == it.value().example);

    QTreeWidget tree;
    CFunctionCatalogue catalogue;
    catalogue.AddIndicator(&tree);
    FUZZ_CHECK(tree.topLevelItemCount() == CFunctionCatalogue::Categories().size());
    FUZZ_CHECK(tree.topLevelItem(0)->childCount() == names.size());
}

void CheckStrategy(const SetupFilesInstall& install, const QByteArray& bytes)
{
    CStrategyLibrary::MakeFolders();
    install.Write(CStrategyLibrary::StrategyPath(QStringLiteral("Fuzz"), false), bytes);
    CSysTradeProp record;
    record.m_strName = QStringLiteral("kept");
    if (!CStrategyLibrary::LoadSystem(QStringLiteral("Fuzz"), false, record)) {
        FUZZ_CHECK(record.m_strName == QStringLiteral("kept"));
    } else {
        QString message;
        FUZZ_CHECK(CStrategyLibrary::SaveSystem(QStringLiteral("Again"), record, &message));
        CSysTradeProp back;
        FUZZ_CHECK(CStrategyLibrary::LoadSystem(QStringLiteral("Again"), false, back));
        FUZZ_CHECK(back.ToXml() == record.ToXml());
    }
    // The bytes as a name: a path only inside the user folder.
    const QString name = QString::fromUtf8(bytes.left(80));
    if (CStrategyLibrary::IsValidName(name)) {
        const QFileInfo path(CStrategyLibrary::StrategyPath(name, false));
        FUZZ_CHECK(path.absolutePath() == QFileInfo(ResolvePath(CStrategyLibrary::UserFolder())).absoluteFilePath());
    }
}

// Candle patterns: the bytes as the pattern list (each token a name and a group within
// the table) and as a description file (a description only for a name it holds).
void CheckCandlePatterns(const SetupFilesInstall& install, const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    for (const CandlePatternToken& token : ParseCandlePatterns(text)) {
        FUZZ_CHECK(!token.name.contains(QLatin1Char(',')) && !token.name.contains(QLatin1Char('\n')));
        FUZZ_CHECK(token.fileNumber >= 0 && token.fileNumber <= 4);
        FUZZ_CHECK(token.imageIndex >= -1 && token.imageIndex <= 8);
    }
    CXmlParser parser;
    if (!parser.Open(install.Write(CMemoryImpl::GetI18NDir() + QStringLiteral("/CandlePattern1.xml"), bytes), 1))
        return;
    const CXmlNode root = parser.GetRoot();
    const CXmlNode first = root ? root.GetFirstChild() : CXmlNode();
    const QString name = first ? first.GetAttribute(QStringLiteral("NAME"), QString(), Qt::CaseInsensitive) : QString();
    const QString description = FindCandleDescription(root, name);
    if (!description.isEmpty())
        FUZZ_CHECK(root.GetNodeName().compare(QLatin1String("INDICATORS"), Qt::CaseInsensitive) == 0);
    FUZZ_CHECK(FindCandleDescription(root, name + QStringLiteral("\x01none")).isEmpty());
}

// A user indicator file: what is read is written as UTF-16 and reads back with its lines.
void CheckUserIndicator(const SetupFilesInstall& install, const QByteArray& bytes)
{
    QDir().mkpath(userindicator::Folder());
    CChartPropData record;
    if (!userindicator::Read(install.Write(userindicator::Folder() + QStringLiteral("/Fuzz.xml"), bytes), record))
        return;
    const QByteArray written = userindicator::Serialise(record);
    FUZZ_CHECK(written.startsWith("\xff\xfe"));
    CChartPropData back;
    FUZZ_CHECK(userindicator::Parse(written, back));
    FUZZ_CHECK(back.m_arrLines.size() == record.m_arrLines.size());
    FUZZ_CHECK(back.m_arrBaseLines.size() == record.m_arrBaseLines.size());
    FUZZ_CHECK(back.m_strAnalName == QStringLiteral("UserIndicator"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApplication<QApplication>();
    static SetupFilesInstall install;
    const QByteArray bytes = FuzzBytes(data, size);
    // One of the six readers an input, as the bytes' sum picks it.
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    using Check = void (*)(const SetupFilesInstall&, const QByteArray&);
    const Check checks[] = {&CheckTree, &CheckWizard, &CheckCatalogue, &CheckStrategy, &CheckCandlePatterns,
                            &CheckUserIndicator};
    checks[sum % std::size(checks)](install, bytes);
    return 0;
}
