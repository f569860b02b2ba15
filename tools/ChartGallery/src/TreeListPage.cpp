/*
 * Seeds a library folder with sample formula lists where needed, shows it in a tree list and turns
 * the tree's notifications into text lines. The constructor settles the folder, writes the lists
 * and only then hands the System and User paths to the tree, so the files are there before the
 * tree is initialised. The two buttons act on the tree's current node. The tree answers through
 * WindowProc, which formats a line and passes it to notice; a copy is the one action whose line
 * comes straight from the button's handler.
 */
#include "TreeListPage.h"

#include "ChartWidgets/TreeListCtrl.h"
#include "ChartWidgets/TreeListMessages.h"

#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

// Both strings point to literals that live as long as the program, so plain pointers need no
// owner.
struct SampleEntry {
    const char16_t* name;
    const char16_t* scale; // null for none
};

// The section serves twice, as the folder below the library root and as the section name inside
// the file, so the two cannot drift apart.
struct SampleList {
    const char16_t* file;
    const char* section;
    QList<SampleEntry> entries;
};

// The sample library: a few items of every kind in the system folder, a user indicator and
// a user function.
const QList<SampleList>& SampleLists()
{
    // Built on the first call and shared afterwards. A file name may occur twice, as
    // New_indica.dat does, because the section puts each in its own folder.
    static const QList<SampleList> lists{
        {u"New_indica.dat",
         "System",
         {{u"가격이동평균", u"0"},
          {u"MACD", u"4,7"},
          {u"RSI", u"4"},
          {u"Bollinger Band", u"5"},
          {u"Envelope", u"6"},
          {u"ADX", u"7"},
          {u"OBV", u"1"},
          {u"VR", u"8"},
          {u"투자심리선", u"9"}}},
        {u"New_optimize.dat", "System", {{u"이동평균교차", u"0"}, {u"MACD전략", u"0"}}},
        {u"New_signal.dat", "System", {{u"골든크로스", u"0"}, {u"데드크로스", u"0"}, {u"추세전환", u"1"}}},
        {u"New_pattern.dat", "System", {{u"망치형", u"0"}, {u"상승장악형", u"0"}, {u"유성형", u"2"}, {u"삼각수렴", u"4"}}},
        {u"New_region.dat", "System", {{u"RSI과열구간", nullptr}, {u"RSI침체구간", nullptr}}},
        {u"New_fill.dat", "System", {{u"이동평균채움", u"0"}, {u"거래량채움", u"1"}, {u"종목채움", u"4"}}},
        {u"New_function.dat", "System", {{u"MA", u"0"}, {u"EMA", u"0"}, {u"ABS", u"0"}, {u"CrossUp", u"0"}}},
        {u"New_indica.dat", "User", {{u"MyMACD", u"10"}}},
        {u"New_function.dat", "User", {{u"PivotLine", u"0"}}},
    };
    return lists;
}

// The formula manager's folders, in its order.
struct SampleFolder {
    const char16_t* caption;
    int kind;
};
// The kinds have gaps (2, then 8 to 13), so they are written out and cannot be derived from the
// position.
const SampleFolder kSampleFolders[] = {{u"지표", 2},  {u"시스템트레이딩", 8}, {u"시그널", 9}, {u"캔들패턴", 10},
                                       {u"강세/약세", 11}, {u"채움", 12},        {u"기본함수", 13}};

// Only for notifications whose lParam is a record pointer or null; the folder notification carries
// a plain index there and must not come through here.
QString NameOf(LPARAM record)
{
    return record ? reinterpret_cast<const tagOUTBARTREEINFO*>(record)->strName : QStringLiteral("-");
}

} // namespace

void WriteSampleFormulaLibrary(const QString& folder)
{
    // This one file stands for the whole library. While it exists nothing is written, so changed
    // lists survive the next opening; once it is missing, the sample keys of all nine lists are
    // written again.
    if (QFileInfo::exists(folder + QStringLiteral("/System/New_indica.dat")))
        return;
    for (const SampleList& list : SampleLists()) {
        const QString section = QString::fromLatin1(list.section);
        const QString dir = folder + QLatin1Char('/') + section + QLatin1Char('/');
        QDir().mkpath(dir);
        const QString path = dir + QString::fromUtf16(list.file);
        // Keys are numbered from 0 and Count tells how many there are: the optimize list gives
        // Count=2 with Name0, Name1, Scale0 and Scale1.
        WritePrivateProfileString(section, QStringLiteral("Count"), QString::number(list.entries.size()), path);
        for (int i = 0; i < list.entries.size(); ++i) {
            const SampleEntry& entry = list.entries[i];
            WritePrivateProfileString(section, QStringLiteral("Name%1").arg(i), QString::fromUtf16(entry.name), path);
            // A null scale leaves the key out altogether instead of writing an empty value, so the
            // region list has Name0 and Name1 but no Scale keys.
            if (entry.scale)
                WritePrivateProfileString(section, QStringLiteral("Scale%1").arg(i), QString::fromUtf16(entry.scale), path);
        }
    }
}

CTreeListPage::CTreeListPage(const QString& libraryFolder)
{
    setWindowTitle(QStringLiteral("Indicator tree"));
    m_hWnd.Create(this, this);
    if (libraryFolder.isEmpty()) {
        // QTemporaryDir deletes its folder when it is destroyed, so the page holds it as a member;
        // a local one would take the library away as soon as the constructor returned.
        m_pTemporary = std::make_unique<QTemporaryDir>();
        m_strFolder = m_pTemporary->path();
    } else {
        // Made absolute so that a later change of the working directory does not move the library.
        m_strFolder = QDir(libraryFolder).absolutePath();
    }
    WriteSampleFormulaLibrary(m_strFolder);
    // The call above returns early for a folder that already has the system list, and such a
    // folder may lack a User part.
    QDir().mkpath(m_strFolder + QStringLiteral("/User"));

    m_pTreeList = new CTreeListCtrl(this);
    m_pTreeList->setGeometry(8, 8, 244, 444);
    m_pTreeList->SetMsgTargetWnd(this);
    const QString system = m_strFolder + QStringLiteral("/System/");
    const QString user = m_strFolder + QStringLiteral("/User/");
    // All seven trees get the same two folders and differ by caption and kind. They are added
    // before InitializeOutBar is called.
    for (const SampleFolder& folder : kSampleFolders)
        m_pTreeList->AddTree(QString::fromUtf16(folder.caption), system, user, folder.kind, -1, 1);
    m_pTreeList->InitializeOutBar();

    m_pCopy = new QPushButton(QStringLiteral("Copy"), this);
    m_pCopy->setGeometry(262, 8, 90, 26);
    connect(m_pCopy, &QPushButton::clicked, this, [this] { copySelected(); });
    m_pDelete = new QPushButton(QStringLiteral("Delete"), this);
    m_pDelete->setGeometry(262, 40, 90, 26);
    connect(m_pDelete, &QPushButton::clicked, this, [this] { deleteSelected(); });
    resize(362, 460);
}

CTreeListPage::~CTreeListPage()
{
    // The tree list is a child widget and is deleted by the QWidget base after this body, when the
    // page's own part is already gone. Clearing the target keeps late notifications from reaching
    // it.
    m_pTreeList->SetMsgTargetWnd(nullptr);
    m_hWnd.Reset();
}

void CTreeListPage::copySelected()
{
    // An empty name is taken as a failed copy; otherwise it is the name reported in the COPIED
    // line.
    const QString name = m_pTreeList->CopyNode(m_pTreeList->GetCurNodeInfo());
    notice(name.isEmpty() ? QStringLiteral("COPY FAILED") : QStringLiteral("COPIED ") + name);
}

void CTreeListPage::deleteSelected()
{
    // No line is sent here: TREE DELETED follows from the tree's own TREELIST_NOTIFY_DELETE, so a
    // delete that sends none stays silent.
    m_pTreeList->DeleteNode(m_pTreeList->GetCurNodeInfo());
}

LRESULT CTreeListPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_TREELIST_NOTIFY)
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    switch (wParam) {
    case TREELIST_NOTIFY_SELCHANGE:
        notice(QStringLiteral("TREE SELECT ") + NameOf(lParam));
        break;
    case TREELIST_NOTIFY_FOLDER:
        // Here lParam is the number itself, not a pointer to a record.
        notice(QStringLiteral("TREE FOLDER %1").arg(lParam));
        break;
    case TREELIST_NOTIFY_DBLCLICK:
        notice(QStringLiteral("TREE OPEN ") + NameOf(lParam));
        break;
    // Both label edit codes end in the same line, so a listener cannot tell them apart.
    case TREELIST_NOTIFY_LABELEDIT:
    case TREELIST_NOTIFY_NEWLABELEDIT:
        notice(QStringLiteral("TREE RENAMED ") + NameOf(lParam));
        break;
    case TREELIST_NOTIFY_DELETE:
        notice(QStringLiteral("TREE DELETED ") + NameOf(lParam));
        break;
    // Codes not listed are swallowed: they give no line and still return 0, without going to
    // DefWindowProc.
    default:
        break;
    }
    return 0;
}

void CTreeListPage::notice(const QString& line)
{
    // Calling an empty std::function throws, and the handler can be set only after construction,
    // so earlier lines are dropped.
    if (m_notice)
        m_notice(line);
}
