/*
 * Drives the request dialog over a temporary request folder or a given data source, and checks
 * what reaches the tree, the grid, the clipboard and the saved file. Helper objects swap the
 * request directory and the message box hook for the length of a scope and put the old ones back,
 * so their lifetime has to cover the dialog steps that depend on them. Edits go from the clipboard
 * through the grid into the parse info and from there into a UTF-16 file, which is read back by
 * other means than the dialog. The steps close the dialog themselves, mostly through done(2), the
 * result of Cancel.
 */
#include "DesignDialogSupport.h"
#include "ListGrid.h"
#include "RecordLayoutFixture.h"
#include "RequestGenDlg.h"
#include "RequestGenText.h"

#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"
#include "InPlaceEditors.h"
#include "TestMain/QtTry.h"

#include <pugixml.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// A request folder set as Memory "Directory::Request": a.XML, b.txt, a hidden .c.xml and
// sub/d.xml (the small definition of RecordLayoutSource).
class RequestFolder {
public:
    // The old directory is read before it is replaced, and the destructor writes it back for the
    // tests that follow.
    RequestFolder()
    {
        m_old = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Request"));
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Request"), m_dir.path());
        // The folder must exist before sub/d.xml is written, as opening a QFile for writing
        // creates no directories.
        QDir(m_dir.path()).mkdir(QStringLiteral("sub"));
        for (const char* name : {"a.XML", "b.txt", ".c.xml", "sub/d.xml"})
            Write(QString::fromLatin1(name), RecordLayoutSource::kDefinition);
    }
    ~RequestFolder() { CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Request"), m_old); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // The name is relative to the folder. A failed ASSERT_ leaves only this function, so the
    // constructor goes on with the next file.
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
    QString m_old;
};

// Message boxes answered with one answer; their texts are kept.
class AnswerBoxes {
public:
    // The hook keeps a pointer to this object, so it must stay where it is until the destructor
    // has put the former hook back. Objects of this kind may be nested if they end in reverse
    // order, as scopes do.
    explicit AnswerBoxes(int answer)
    {
        m_old = SetMessageBoxHook([this, answer](QWidget*, const QString& text, const QString&, UINT) {
            texts.append(text);
            return answer;
        });
    }
    ~AnswerBoxes() { SetMessageBoxHook(m_old); }
    // One entry for each box shown, in order. An empty list therefore proves that nothing was
    // asked.
    QStringList texts;

private:
    MessageBoxHook m_old;
};

// Lists the entries below the item, depth first, with one more leading space for each level. The
// item itself is left out, so a file in sub appears as " d.xml" right after "sub".
QStringList TreeTexts(QTreeWidgetItem* item, const QString& indent = QString())
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i) {
        texts.append(indent + item->child(i)->text(0));
        texts += TreeTexts(item->child(i), indent + QLatin1Char(' '));
    }
    return texts;
}

// Selects the entry and calls the dialog's handler directly, without a mouse event. The text has
// to occur exactly once in the whole tree, and a failed check leaves only this helper.
void DoubleClickTree(CRequestGenDlg* dialog, const QString& text)
{
    QTreeWidget* tree = dialog->GetFileTree();
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    tree->setCurrentItem(found.first());
    dialog->OnTreeDoubleClicked();
}

// Column 0 holds the kind of a row, such as record or field, and column 1 its name. Gives the
// first match, or -1, which callers must check before selecting the row.
int RowOf(CListGrid* grid, const QString& kind, const QString& text)
{
    for (int row = 0; row < grid->GetRowCount(); ++row) {
        if (grid->GetRowText(row, 0) == kind && grid->GetRowText(row, 1) == text)
            return row;
    }
    return -1;
}

// The request file parsed as XML: its field names of one record, "" when unparsable.
QString FieldsOfRecord(const QString& path, const char* record)
{
    pugi::xml_document document;
    // The encoding is stated and not detected, so a file saved in UTF-8 would fail to parse and
    // give an empty result.
    if (!document.load_file(path.toLocal8Bit().constData(), pugi::parse_default | pugi::parse_declaration,
                            pugi::encoding_utf16_le))
        return QString();
    QStringList names;
    // The path finds the record at any depth, under input or output. A record that is missing or
    // has no fields also gives "", so a test should expect at least one name.
    const pugi::xpath_node_set fields =
        document.select_nodes((std::string("//record[@name='") + record + "']/field").c_str());
    for (const pugi::xpath_node& field : fields)
        names.append(QString::fromUtf8(field.node().attribute("name").value()));
    return names.join(QLatin1Char(','));
}

} // namespace

TEST(RequestGenFolder, TreeListsXmlInAnyCaseSkipsHiddenAndLoadsOnlyExactEnding)
{
    RequestFolder folder;
    DesignDialog dialog(u"Design.RequestGenDlg.1");
    RunModalDialog<CRequestGenDlg>(dialog.as<CRequestGenDlg>(), [](CRequestGenDlg* d) {
        QTreeWidget* tree = d->GetFileTree();
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("XML File List"));
        // The folder comes before the file. b.txt and the hidden .c.xml are missing, while a.XML
        // is listed in spite of its capital ending.
        EXPECT_EQ(TreeTexts(tree->topLevelItem(0)), (QStringList{QStringLiteral("sub"), QStringLiteral(" d.xml"),
                                                                  QStringLiteral("a.XML")}));

        DoubleClickTree(d, QStringLiteral("a.XML"));
        EXPECT_EQ(d->GetGrid()->GetRowCount(), 0);
        // Nothing loaded may mean no parse info at all or one without inputs; both are accepted.
        EXPECT_TRUE(!d->GetOwnSource()->GetParseInfo() || d->GetOwnSource()->GetParseInfo()->m_arrInput.isEmpty());

        DoubleClickTree(d, QStringLiteral("d.xml"));
        // The current file is kept relative to the request directory, with a leading backslash and
        // backslashes between the parts.
        EXPECT_EQ(d->GetCurrentFile(), QStringLiteral("\\sub\\d.xml"));
        EXPECT_EQ(d->GetNameEdit()->text(), QStringLiteral("t"));
        ASSERT_NE(d->GetOwnSource()->GetParseInfo(), nullptr);
        EXPECT_EQ(d->GetOwnSource()->GetParseInfo()->m_arrInput.size(), 2);
        EXPECT_GT(d->GetGrid()->GetRowCount(), 0);

        // DEL takes the entry out of the tree only; without a file selected it asks for one.
        AnswerBoxes boxes(IDOK);
        d->OnDel();
        // d.xml was the current entry. Its folder stays in the tree although it is now empty.
        EXPECT_EQ(TreeTexts(tree->topLevelItem(0)), (QStringList{QStringLiteral("sub"), QStringLiteral("a.XML")}));
        tree->setCurrentItem(tree->topLevelItem(0));
        // The root is no file, so this second call shows the message. It is the only text in the
        // list, which means that the first DEL asked nothing.
        d->OnDel();
        EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Select file ")});
        d->done(2);
    });
}

TEST(RequestGenSave, SavedFileIsUtf16WithPrologueAndHoldsPastedFields)
{
    RequestFolder folder;
    DesignDialog dialog(u"Design.RequestGenDlg.1");
    // Naming the file before the dialog runs opens it at once, without a double click in the tree.
    dialog->SetValueString(QStringLiteral("file"), QStringLiteral("\\sub\\d.xml"));
    RunModalDialog<CRequestGenDlg>(dialog.as<CRequestGenDlg>(), [](CRequestGenDlg* d) {
        EXPECT_EQ(d->GetNameEdit()->text(), QStringLiteral("t"));
        CListGrid* grid = d->GetGrid();
        const int row = RowOf(grid, QStringLiteral("record"), QStringLiteral("in0"));
        ASSERT_GE(row, 0);
        // The paste goes into the record whose row is selected, so in0 must be chosen first.
        grid->SelectRow(row);
        // The first cell of a line is the name and the third the type. "Double(8)" loses its
        // length and becomes 7. The last line has just two cells and is skipped, so three fields
        // are added.
        QApplication::clipboard()->setText(QStringLiteral("code2\tCode\tString\r\nprice2\tx\tDouble(8)\n"
                                                          "qty2\tx\tUnsigned Long\nshort\tline\n"));
        d->OnPaste();
        // These characters have to be escaped in an XML attribute; the check on the saved text
        // looks for their entities.
        d->GetDescriptEdit()->setText(QStringLiteral("edited <&>"));
        d->OnSave();
        d->done(2);
    });
    const QString path = folder.Path(QStringLiteral("sub/d.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The bytes FF FE are the UTF-16 mark for little-endian order.
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    // iconv reads the whole file as UTF-16 (the mark chooses the byte order).
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-16"), QStringLiteral("-t"),
                                          QStringLiteral("UTF-8"), path});
    ASSERT_TRUE(iconv.waitForFinished());
    ASSERT_EQ(iconv.exitCode(), 0);
    const QString text = QString::fromUtf8(iconv.readAllStandardOutput());
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
                                               "<?xml-stylesheet href='tableio.xsl' type='text/xsl'?>\r\n")))
        << text.left(120).toStdString();
    // The pasted fields follow the two old ones in clipboard order, and the next check shows that
    // the other record is untouched.
    EXPECT_EQ(FieldsOfRecord(path, "in0"), QStringLiteral("code,qty,code2,price2,qty2"));
    EXPECT_EQ(FieldsOfRecord(path, "out0"), QStringLiteral("name,price,volume"));
    EXPECT_TRUE(text.contains(QStringLiteral("descript=\"edited &lt;&amp;&gt;\""))) << text.toStdString();

    // The types of the pasted fields, read back by a data source.
    CDataSourceImpl reread;
    // The path is relative again, so this also reads through the request directory and not through
    // the absolute path used above.
    ASSERT_EQ(reread.setDefFile(QStringLiteral("\\sub\\d.xml")), 1);
    const CRecordInfo* in0 = reread.GetParseInfo()->m_arrInput.value(0);
    ASSERT_NE(in0, nullptr);
    // The checks below index up to 4, so fewer than five fields must stop the test here.
    ASSERT_EQ(in0->m_arrFields.size(), 5);
    EXPECT_EQ(in0->m_arrFields[2]->GetType(), 1);
    EXPECT_EQ(in0->m_arrFields[3]->GetType(), 7);
    EXPECT_EQ(in0->m_arrFields[4]->GetType(), 3);
}

TEST(RequestGenSave, UnwritableFileIsReportedAndSaveAfterSaveAsUsesTheFullPath)
{
    RequestFolder folder;
    DesignDialog dialog(u"Design.RequestGenDlg.1");
    RunModalDialog<CRequestGenDlg>(dialog.as<CRequestGenDlg>(), [&folder](CRequestGenDlg* d) {
        DoubleClickTree(d, QStringLiteral("d.xml"));
        AnswerBoxes boxes(IDOK);
        // A path whose folder does not exist cannot be written; the box names it.
        d->SaveAsPath(folder.Path(QStringLiteral("missing/x.xml")));
        // The failed attempt shows one box. The count is checked again at the end, where it must
        // still be 1.
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("cannot be written")));
        // After Save As a later Save writes the full path itself.
        const QString full = folder.Path(QStringLiteral("copy.xml"));
        d->SaveAsPath(full);
        EXPECT_EQ(d->GetCurrentFile(), full);
        // The file is removed so that finding it again proves that the Save wrote it, and not the
        // Save As before.
        QFile::remove(full);
        d->OnSave();
        EXPECT_EQ(FieldsOfRecord(full, "in0"), QStringLiteral("code,qty"));
        // Neither the successful Save As nor the Save after it shows a box.
        EXPECT_EQ(boxes.texts.size(), 1);
        d->done(2);
    });
}

TEST(RequestGenDataSource, CloseRestoresTheDefinitionOkAndEscapeKeepEdits)
{
    struct Case {
        const char* how;
        bool restored;
    };
    // The Cancel button and the Escape key end with the same result, 2, but only the button brings
    // the old definition back. OK ends with 1 and keeps the edits.
    const Case cases[] = {{"close", true}, {"ok", false}, {"escape", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        RecordLayoutSource source;
        source.Load();
        // A name other than the "t" of the definition shows that the dialog reads it from the
        // given source.
        source.SetRequestName(QStringLiteral("before"));
        AnswerBoxes boxes(IDOK);
        DesignDialog dialog(u"Design.RequestGenDlg.1");
        // The pointer is passed without its type, so it is first converted to the base class that
        // the dialog works with.
        dialog->SetValuePtr(QStringLiteral("DataSource"), static_cast<CDataSourceImpl*>(&source));
        // Copied into a std::string so that the comparisons in the steps compare the text and not
        // two pointers.
        const std::string how = c.how;
        const int result = RunModalDialog<CRequestGenDlg>(dialog.as<CRequestGenDlg>(), [how](CRequestGenDlg* d) {
            EXPECT_EQ(d->GetNameEdit()->text(), QStringLiteral("before"));
            // With a data source given, the ADD button is hidden.
            EXPECT_TRUE(d->GetDlgItem(CRequestGenDlg::IDC_ADD)->isHidden());
            CListGrid* grid = d->GetGrid();
            const int row = RowOf(grid, QStringLiteral("record"), QStringLiteral("in1"));
            ASSERT_GE(row, 0);
            grid->SelectRow(row);
            // One line with three cells adds one field to in1, the record selected above. This is
            // the edit that is later kept or undone.
            QApplication::clipboard()->setText(QStringLiteral("added\tx\tString"));
            d->OnPaste();
            if (how == "close") {
                d->GetDlgItem(IDCANCEL)->setFocus();
                static_cast<QAbstractButton*>(d->GetDlgItem(IDCANCEL))->click();
            } else if (how == "ok") {
                static_cast<QAbstractButton*>(d->GetDlgItem(IDOK))->click();
            } else {
                QTest::keyClick(d->GetNameEdit(), Qt::Key_Escape);
            }
        });
        EXPECT_EQ(result, how == "ok" ? 1 : 2);
        // The source itself is checked after the dialog has ended: the dialog edits it directly,
        // so keeping the edits needs no copying back.
        EXPECT_EQ(RecordLayoutSource::FieldNames(source.Input(1)).join(QLatin1Char(',')),
                  c.restored ? QStringLiteral("count") : QStringLiteral("count,added"));
        // Each of the three ways out shows exactly one box, answered with OK.
        EXPECT_EQ(boxes.texts.size(), 1);
    }
}

TEST(RequestGenText, JavaBeanTextMatchesGoldenFile)
{
    RecordLayoutSource source;
    source.Load();
    // The macro is a string literal that the compiler joins with the file name. The file is opened
    // without text mode, so its line ends are compared as they are.
    QFile golden(QStringLiteral(DESIGNER_TEST_DATA "/RequestJavaBean.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(RequestJavaBeanText(source.GetParseInfo()), QString::fromUtf8(golden.readAll()));
    // Without records the text still closes the class once after an empty line.
    CParseInfo empty;
    // Both headings stay even when there is nothing to list under them.
    EXPECT_TRUE(RequestJavaBeanText(&empty).endsWith(QStringLiteral("// input \r\n// output \r\n\r\n}\r\n")));

    DesignDialog dialog(u"Design.RequestGenDlg.1");
    RunModalDialog<CRequestGenDlg>(dialog.as<CRequestGenDlg>(), [](CRequestGenDlg* d) {
        AnswerBoxes boxes(IDOK);
        d->OnJavaBean();
        // The expected text is made from the dialog's own source, so this checks the copying; the
        // content was compared with the golden file above.
        EXPECT_EQ(QApplication::clipboard()->text(), RequestJavaBeanText(d->GetOwnSource()->GetParseInfo()));
        EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Source copy to clipboard")});
        d->done(2);
    });
}

TEST(RequestGenText, PasteLinesSplitAtLineFeedsAndTabs)
{
    // The carriage return before a line feed is not part of the last cell. Empty cells count, so
    // "\tx\t" gives three cells with x in the middle, and the last line needs no line feed.
    const QList<QStringList> lines = RequestPasteLines(QStringLiteral("a\tb\tc\r\nd\te\n\tx\t"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(lines[1], (QStringList{QStringLiteral("d"), QStringLiteral("e")}));
    EXPECT_EQ(lines[2], (QStringList{QString(), QStringLiteral("x"), QString()}));
}

TEST(RequestGenDlg, EnterIsConsumedAndResizingFollowsTheBottomAndRightEdges)
{
    RequestFolder folder;
    DesignDialog dialog(u"Design.RequestGenDlg.1");
    const int result = RunModalDialog<CRequestGenDlg>(dialog.as<CRequestGenDlg>(), [](CRequestGenDlg* d) {
        AnswerBoxes boxes(IDOK);
        // Return in an edit box would normally press a dialog's default button. Here the dialog
        // must stay open and show no message.
        QTest::keyClick(d->GetNameEdit(), Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(boxes.texts.isEmpty());

        // Positions are taken before the resize, as the checks need to tell what moved from what
        // kept its place.
        const QRect treeBefore = d->GetFileTree()->geometry();
        const QRect addBefore = d->GetDlgItem(CRequestGenDlg::IDC_ADD)->geometry();
        d->resize(900, 700);
        // The ids come from different enumerations, and the conversions to int give the list one
        // element type.
        for (int id : {int(CRequestGenDlg::IDC_ADD), int(CRequestGenDlg::IDC_SAVE), int(IDOK), int(IDCANCEL)}) {
            SCOPED_TRACE(id);
            // QRect::bottom() is top + height - 1, hence the + 1. At a height of 700 the buttons
            // end at 695, 5 above the edge.
            EXPECT_EQ(d->GetDlgItem(id)->geometry().bottom() + 1, 700 - 5);
        }
        // The buttons move down with the bottom edge but keep their horizontal place and their
        // size.
        EXPECT_EQ(d->GetDlgItem(CRequestGenDlg::IDC_ADD)->x(), addBefore.x());
        EXPECT_EQ(d->GetDlgItem(CRequestGenDlg::IDC_ADD)->size(), addBefore.size());
        // The tree grows downwards only and ends at 660, which leaves 40 for the button row.
        EXPECT_EQ(d->GetFileTree()->geometry().bottom() + 1, 700 - 40);
        EXPECT_EQ(d->GetFileTree()->width(), treeBefore.width());
        EXPECT_EQ(d->GetGrid()->geometry().bottom() + 1, 700 - 40);
        // The grid takes up the extra width as well and ends at 895 of 900.
        EXPECT_EQ(d->GetGrid()->geometry().right() + 1, 900 - 5);
        d->done(2);
    });
    EXPECT_EQ(result, 2);
}

namespace {

// The request dialog leaves a cell's keys to the grid: Enter on the type cell opens the
// type list and Enter there takes the type; Enter on a text cell opens its editor, whose
// Enter keeps and Escape drops the typing; none of them closes or asks. Escape on the grid
// itself asks whether to close.
TEST(RequestGenDlg, TheGridTakesEnterAndEscapeOfItsCellsBeforeTheDialog)
{
    RequestFolder folder;
    DesignDialog dialog(u"Design.RequestGenDlg.1");
    dialog->SetValueString(QStringLiteral("file"), QStringLiteral("\\sub\\d.xml"));
    const int result = RunModalDialog<CRequestGenDlg>(dialog.as<CRequestGenDlg>(), [](CRequestGenDlg* d) {
        // Answering Cancel keeps the dialog open when Escape asks about closing at the end.
        AnswerBoxes boxes(IDCANCEL);
        d->activateWindow();
        // Key events and focus depend on the window being active, so the steps wait for that
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        CListGrid* grid = d->GetGrid();
        int row = -1;
        for (int r = 0; r < grid->GetRowCount(); ++r) {
            // The row is found by kind and name, as a record row could carry the same text; the
            // definition has one field named qty.
            if (grid->GetRowText(r, 0) == QLatin1String("field") && grid->GetRowText(r, CListGrid::ColFieldName) == QLatin1String("qty"))
                row = r;
        }
        ASSERT_GE(row, 0);
        IField* field = grid->FieldOfRow(row);
        ASSERT_TRUE(field);
        // Enter on a cell of the field's row, the grid focused.
        auto enterOn = [grid, row](int column) {
            // The grid takes the key only while it has the focus, and the key acts on the current
            // cell, so focus, row and column are set on each call.
            grid->setFocus();
            grid->SelectRow(row);
            grid->SetCurrentColumn(column);
            QTest::keyClick(grid, Qt::Key_Return);
        };

        enterOn(CListGrid::ColFieldType);
        auto* list = grid->findChild<CComboInListView*>();
        ASSERT_TRUE(list) << "Enter on the type cell opens the type list";
        // The popup is closed first, so that the Return below goes to the list control itself and
        // takes the entry set here.
        list->hidePopup();
        list->setCurrentIndex(list->findText(QStringLiteral("Double")));
        QTest::keyClick(list, Qt::Key_Return);
        // The type is retried for a while because it may be stored only after events have been
        // processed. The field began with type 2.
        QTRY_COMPARE(field->GetType(), 7);

        struct Case {
            Qt::Key end;
            QString name;
        };
        // Escape comes first because it must leave the name qty; the Return case then changes it
        // to lots, after which the first case could no longer hold.
        for (const Case& c : {Case{Qt::Key_Escape, QStringLiteral("qty")}, Case{Qt::Key_Return, QStringLiteral("lots")}}) {
            enterOn(CListGrid::ColFieldName);
            auto* edit = grid->findChild<CListEditCtrl*>();
            ASSERT_TRUE(edit) << "Enter on a text cell opens its editor";
            // The typed text replaces the old name: the result expected after Return is lots and
            // not qtylots.
            QTest::keyClicks(edit, QStringLiteral("lots"));
            QTest::keyClick(edit, c.end);
            // Waits until the editor is gone, so that the next round's findChild cannot pick up
            // the old one.
            QTRY_VERIFY(grid->findChild<CListEditCtrl*>() == nullptr);
            QTRY_COMPARE(field->GetFieldName(), c.name);
        }
        EXPECT_TRUE(d->isVisible());
        // No question so far means that none of the keys pressed in the cells reached the dialog.
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('|')).toStdString();

        // With no editor open and the focus on the grid itself, Escape does lead to the dialog's
        // question.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Escape);
        EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Do you want to close this dialog??")});
        EXPECT_TRUE(d->isVisible());
        // Ends the dialog directly; the boxes still answer Cancel, which has just kept it open.
        d->done(2);
    });
    EXPECT_EQ(result, 2);
}

} // namespace
