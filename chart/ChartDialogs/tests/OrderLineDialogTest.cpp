// The order line's dialogs driven as a user drives them: the order defaults and the file
// they write (read back by Python's configparser), the order line dialog (a new line's
// defaults, the kind label, the price spin, the checks before OK and "정정주문"), the
// liquidation dialog (its notices to the chart window, the real-time quotes and their
// flash, the fill range), and the chart pane's way in through the library's factory, which
// keeps the account's password out of every dialog.
#include "DialogTestSupport.h"
#include "PageTestSupport.h"
#include "ToolDialogSupport.h"

#include "ChartDialogs/AnalysisOrderDlgs.h"
#include "ChartDialogs/AnalysisOrderIds.h"
#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/OrderDefaultsFile.h"
#include "ChartDialogs/OrderDialogRules.h"
#include "ChartDialogs/ToolDialogIds.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/HotEdit.h"
#include "ChartWidgets/HotStatic.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

// A named namespace keeps the names used below out of the files compiled with this one.
namespace order_line_dialog_test {

using dialog_tests::MessageLog;
using tool_tests::RunModal;

// Both refusals are compared with the recorded message boxes character for character, so a change
// of wording in the dialogs has to be made here as well.
const QString kVolumeRefused = QStringLiteral("유효한 주문수량을 입력하세요");
const QString kPriceRefused = QStringLiteral("유효한 주문가격을 입력하세요");

// Finds a control by its id and casts it to the wanted class. The cast gives null when the id is
// absent or belongs to another class, and the callers use the result without a check, so the id
// and the class named in a call have to belong together.
template <class Control> Control* Item(const CDialog& dialog, UINT id)
{
    return dynamic_cast<Control*>(dialog.GetDlgItem(id));
}

// Sends a real press and release to the middle of the control, so the click takes the same path as
// a user's and a disabled button ignores it.
void Click(const CDialog& dialog, UINT id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

// A click on a spin's upper half steps up, on its lower half down.
void StepSpin(const CDialog& dialog, UINT id, int delta)
{
    QWidget* spin = dialog.GetDlgItem(id);
    // Only the sign of delta counts: a call is one click and so one step, whatever the size of
    // delta. Several steps take several calls.
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, delta > 0 ? 1 : spin->height() - 2));
}

// Replaces the whole text through key events, so validators and change signals run as they do for
// a user. Setting the text directly would pass by the validators.
void Type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    // An empty string has no keys to send, so the selected text is removed with Delete instead.
    // Without this branch the old text would stay in the field.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Runs the dialog modally; the user acts once the window is on the screen and the messages
// posted while it opened have arrived (a timer, after the queue). A dialog still open then
// is ended with -7.
template <class Dialog> int RunShown(Dialog& dialog, const std::function<void(Dialog&)>& user)
{
    // The timer is started before DoModal because that call blocks; it fires inside the dialog's
    // own loop. Capturing by reference is sound, since this function does not return until the
    // dialog has ended.
    QTimer::singleShot(20, &dialog, [&] {
        user(dialog);
        // The user's step may already have ended the dialog. Ending it again would put -7 in place
        // of the result the test wants to see.
        if (dialog.isVisible())
            dialog.EndDialog(-7);
    });
    // Returns the code the dialog ended with, -7 meaning that nothing the user did had closed it.
    return dialog.DoModal();
}

// The keys of [ORDER] in file order with their values, as Python's configparser reads them.
QList<std::pair<QString, QString>> OrderSectionByPython(const QString& path)
{
    // An independent reader, so a mistake shared by the library's own reader and writer cannot
    // hide. The optionxform line keeps the case of the keys, which configparser otherwise lowers;
    // interpolation is off so that a percent sign stays plain text; cp949 decodes Korean values
    // such as the font name. A key written twice makes configparser raise, which fails the run.
    // The JSON output is plain ASCII, so the console's encoding does not matter.
    const QString script = QStringLiteral(
        "import configparser, json, sys\n"
        "cp = configparser.ConfigParser(interpolation=None)\n"
        "cp.optionxform = str\n"
        "with open(sys.argv[1], encoding='cp949') as f:\n"
        "    cp.read_file(f)\n"
        "print(json.dumps(list(cp.items('ORDER')) if cp.has_section('ORDER') else []))\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path});
    // An ASSERT cannot be used in a function that returns a value. After a failed run the output
    // does not parse, the list stays empty, and the caller's comparison fails too.
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    QList<std::pair<QString, QString>> pairs;
    for (const QJsonValue& pair : QJsonDocument::fromJson(run.out).array())
        pairs.append({pair.toArray().at(0).toString(), pair.toArray().at(1).toString()});
    return pairs;
}

// A user folder of its own (no TR number: its settings file is in the folder itself).
struct UserFolder {
    // Owns the folder and removes it with its files when the object goes, so each UserFolder
    // starts without a settings file.
    QTemporaryDir dir;
    QString path() const { return dir.path(); }
    QString file() const { return dir.filePath(QStringLiteral("MainProperty.inf")); }
    // Const because the object itself does not change, only the file on disk. The first call
    // creates the file, so a test that never calls set starts with none.
    void set(const char* key, const QString& value) const
    {
        WritePrivateProfileString(QStringLiteral("ORDER"), QLatin1String(key), value, file());
    }
    // The raw content, for byte-for-byte comparison before and after a dialog. A missing file
    // gives the same empty array as an empty one, so a test that cares about the difference asks
    // QFile::exists.
    QByteArray bytes() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// ----- The order defaults

TEST(OrderLineDialog, DefaultsWriteAllThirtyKeysInOrderAndRefuseABadQuantity)
{
    // The three parts share this folder and depend on their order: the refusals must leave no file
    // behind, because the next part needs a dialog that opens without one.
    const UserFolder folder;
    MessageLog boxes;
    // A quantity that is not above 0 keeps the dialog open and the file unwritten.
    for (const char* typed : {"0", "-3", "abc", ""}) {
        CAnalysisOrderConfigDlg dialog;
        dialog.SetPathChtInfo(folder.path());
        // Set by RunModal to whether the dialog was still open after the user's step. It starts
        // false so that a refusal has to be seen, not assumed.
        bool open = false;
        RunModal<CAnalysisOrderConfigDlg>(
            dialog,
            [&](CAnalysisOrderConfigDlg& d) {
                Type(Item<QLineEdit>(d, order_config_ids::IDC_VOLUME), QString::fromLatin1(typed));
                Click(d, order_dialog_ids::IDC_ORDER_OK);
            },
            &open);
        EXPECT_TRUE(open) << typed;
        EXPECT_EQ(dialog.IsChangedProperty(), 0) << typed;
        EXPECT_FALSE(QFile::exists(folder.file())) << typed;
    }
    // One log spans the four runs, so this checks both the wording and that each refused quantity
    // brings up exactly one box.
    EXPECT_EQ(boxes.texts, QStringList(4, kVolumeRefused));

    // A file without the section opens with the defaults, and OK writes every key.
    CAnalysisOrderConfigDlg dialog;
    dialog.SetPathChtInfo(folder.path());
    QString volume, event;
    bool doubleClick = false;
    std::array<COLORREF, 4> lines{};
    // In the same order as the colours expected below: buy new, sell new, buy hold, sell hold.
    const UINT lineIds[4] = {order_config_ids::IDC_BUY_NEW_COLOUR, order_config_ids::IDC_SELL_NEW_COLOUR,
                             order_config_ids::IDC_BUY_HOLD_COLOUR, order_config_ids::IDC_SELL_HOLD_COLOUR};
    const int result = RunModal<CAnalysisOrderConfigDlg>(dialog, [&](CAnalysisOrderConfigDlg& d) {
        volume = Item<QLineEdit>(d, order_config_ids::IDC_VOLUME)->text();
        event = Item<QComboBox>(d, order_config_ids::IDC_EVENT)->currentText();
        doubleClick = Item<QCheckBox>(d, order_config_ids::IDC_DBLCLK_ORDER)->isChecked();
        // The colours are read before the user's changes, so they are the defaults and not
        // something the test has set.
        for (size_t i = 0; i < 4; ++i)
            lines[i] = Item<CColourPicker>(d, lineIds[i])->GetColour();
        // Style and width are changed on the sell hold line alone. If the dialog mixed up two
        // lines, or a style with a width, the 2 and the 5 would land under another key of the
        // expected list.
        Item<CLineStyleComboBox>(d, order_config_ids::IDC_SELL_HOLD_STYLE)->SetCurLineStyle(2);
        Item<CLineThickComboBox>(d, order_config_ids::IDC_SELL_HOLD_WIDTH)->SetCurLineThick(5);
        Item<QCheckBox>(d, order_config_ids::IDC_LEFT_RATIO)->setChecked(true);
        Type(Item<QLineEdit>(d, order_config_ids::IDC_VOLUME), QStringLiteral("25"));
        Click(d, order_dialog_ids::IDC_ORDER_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.IsChangedProperty(), 1);
    EXPECT_EQ(volume, QStringLiteral("1"));
    EXPECT_EQ(event, QStringLiteral("주문실행"));
    EXPECT_TRUE(doubleClick);
    // A COLORREF holds blue, green and red from the high byte down, so 0x0000FF is red and
    // 0xFF0000 is blue. These are the four values that appear in decimal in the list below.
    EXPECT_EQ(lines, (std::array<COLORREF, 4>{0x0000FF, 0xFF0000, 0x00A5FF, 0xE6D8AD}));

    // The order is part of the check, since a QList compares position by position. Colours are
    // written as decimal COLORREFs: 0x00A5FF is 165 * 256 + 255 = 42495. Volume 25,
    // Sell_Hold_Style 2, Sell_Hold_Width 5 and LeftRatio 1 come from the user's step above, the
    // other values from the defaults.
    const QList<std::pair<QString, QString>> expected = {
        {"Volume", "25"},          {"Event", "1"},
        {"Buy_New_Color", "255"},  {"Sell_New_Color", "16711680"},
        {"Buy_Hold_Color", "42495"}, {"Sell_Hold_Color", "15128749"},
        {"Buy_New_Style", "0"},    {"Sell_New_Style", "0"},
        {"Buy_Hold_Style", "0"},   {"Sell_Hold_Style", "2"},
        {"Buy_New_Width", "1"},    {"Sell_New_Width", "1"},
        {"Buy_Hold_Width", "1"},   {"Sell_Hold_Width", "5"},
        {"FontName", "굴림"},      {"FontSize", "9"},
        {"FontWeight", "400"},     {"FontItalic", "0"},
        {"TextColor", "0"},        {"BackColor", "11206655"},
        {"BorderColor", "0"},      {"BorderShow", "1"},
        {"FillBack", "1"},         {"BackColor_ACC", "16448220"},
        {"BorderColor_ACC", "0"},  {"BorderShow_ACC", "1"},
        {"FillBack_ACC", "1"},     {"LeftRatio", "1"},
        {"RightValue", "0"},       {"LBtnDBClk", "1"},
    };
    EXPECT_EQ(OrderSectionByPython(folder.file()), expected);
    // Ties the library's published key list to what is really in the file, names and order alike.
    // A key added to one and not to the other fails here.
    QStringList keys;
    for (const auto& [key, value] : expected)
        keys << key;
    EXPECT_EQ(order_dialogs::OrderDefaultKeys(), keys);

    // A settings file that cannot be written (its folder is a file) is said so; the dialog
    // stays open for Close.
    const QString blocked = folder.dir.filePath(QStringLiteral("not-a-folder"));
    // Opening the temporary QFile for writing creates an empty file, and its destructor closes it.
    // A path below that file can then be neither created nor opened.
    QFile(blocked).open(QIODevice::WriteOnly);
    CAnalysisOrderConfigDlg unwritable;
    unwritable.SetPathChtInfo(blocked);
    bool open = false;
    // The log still holds the four refusals from the first part; without the clear the count below
    // would be 5.
    boxes.texts.clear();
    RunModal<CAnalysisOrderConfigDlg>(
        unwritable, [](CAnalysisOrderConfigDlg& d) { Click(d, order_dialog_ids::IDC_ORDER_OK); }, &open);
    EXPECT_TRUE(open);
    EXPECT_EQ(unwritable.IsChangedProperty(), 0);
    // Fatal on purpose: the next line indexes the list, which would be out of range if no box had
    // appeared.
    ASSERT_EQ(boxes.texts.size(), 1);
    // Only the beginning is pinned, so the dialog is free to add details after this sentence.
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("주문 기본 설정을 저장할 수 없습니다.")))
        << boxes.texts[0].toStdString();
}

// Each case opens the dialog twice over one file: first everything is changed and closed, which
// must leave the file alone, then OK is pressed on an untouched dialog, which must write the font
// size back as it was stored.
TEST(OrderLineDialog, DefaultsShowTheStoredFontAndCloseWritesNothing)
{
    struct Case {
        const char* name;
        int weight, italic, size;
        const char* styleShown;
        const char* sizeShown;
        const char* sizeWritten;
    };
    // A weight of 700 shows as bold, while 600 shows as normal. The sizes 13 and 2 are not in the
    // list and have to appear as typed text. The 2 is the awkward one: it is the beginning of
    // "20", so a lookup by prefix would select 20 and the next OK would store that.
    const Case cases[] = {
        {"bold italic", 700, 1, 12, "굵게기울임", "12", "12"},
        {"another weight reads 보통", 600, 0, 9, "보통", "9", "9"},
        {"an unlisted size, typed", 400, 1, 13, "기울임", "13", "13"},
        {"an unlisted size that begins a listed one", 700, 0, 2, "굵게", "2", "2"},
    };
    for (const Case& c : cases) {
        const UserFolder folder;
        folder.set("FontWeight", QString::number(c.weight));
        folder.set("FontItalic", QString::number(c.italic));
        folder.set("FontSize", QString::number(c.size));
        folder.set("Event", QStringLiteral("256")); // one byte: 0, "시험적용"
        QString styleShown, sizeShown, event;
        {
            // Every control changed, then Close: the file stays as it was.
            const QByteArray before = folder.bytes();
            // Sits in its own block so that this dialog and its discarded edits are gone before
            // the second one opens the same file.
            CAnalysisOrderConfigDlg dialog;
            dialog.SetPathChtInfo(folder.path());
            const int result = RunModal<CAnalysisOrderConfigDlg>(dialog, [&](CAnalysisOrderConfigDlg& d) {
                styleShown = Item<QComboBox>(d, tool_dialog_ids::IDC_TOOL_FONT_STYLE)->currentText();
                sizeShown = Item<QComboBox>(d, tool_dialog_ids::IDC_TOOL_FONT_SIZE)->currentText();
                event = Item<QComboBox>(d, order_config_ids::IDC_EVENT)->currentText();
                // One edit, one list, one colour and one check box: each kind of control is
                // changed, so a control that wrote its value at once would show up in the byte
                // comparison.
                Type(Item<QLineEdit>(d, order_config_ids::IDC_VOLUME), QStringLiteral("9"));
                Item<QComboBox>(d, tool_dialog_ids::IDC_TOOL_FONT_STYLE)->setCurrentIndex(0);
                Item<CColourPicker>(d, order_config_ids::IDC_TEXT_COLOUR)->SetColour(0x123456);
                Item<QCheckBox>(d, order_config_ids::IDC_FILL_BACK_ACC)->setChecked(false);
                Click(d, order_dialog_ids::IDC_ORDER_CLOSE);
            });
            EXPECT_EQ(result, IDCANCEL) << c.name;
            EXPECT_EQ(dialog.IsChangedProperty(), 0) << c.name;
            EXPECT_EQ(folder.bytes(), before) << c.name;
        }
        EXPECT_EQ(styleShown, QString::fromUtf8(c.styleShown)) << c.name;
        EXPECT_EQ(sizeShown, QString::fromLatin1(c.sizeShown)) << c.name;
        EXPECT_EQ(event, QStringLiteral("시험적용")) << c.name;

        // Opened afresh and confirmed without a change, so whatever reaches the file is what the
        // dialog made of the stored values by itself.
        CAnalysisOrderConfigDlg dialog;
        dialog.SetPathChtInfo(folder.path());
        RunModal<CAnalysisOrderConfigDlg>(dialog,
                                          [](CAnalysisOrderConfigDlg& d) { Click(d, order_dialog_ids::IDC_ORDER_OK); });
        // Stays null if the key is missing, which then fails the comparison instead of passing
        // unnoticed.
        QString written;
        for (const auto& [key, value] : OrderSectionByPython(folder.file()))
            if (key == QStringLiteral("FontSize"))
                written = value;
        EXPECT_EQ(written, QString::fromLatin1(c.sizeWritten)) << c.name << ": as stored, never 0 or 20";
    }
}

// A face name the reader gives with blanks at its ends or between equal quotes (a hand-made
// file; the reader's cut to the name's room) survives any number of saves: the writer quotes
// it, and only such a name. Written bare, it lost a layer on every save.
TEST(OrderLineDialog, DefaultsKeepAFaceNameWithBlanksOrQuotesThroughSaves)
{
    struct Case {
        const char* stored; // the value of "FontName" in the file
        const char* name;   // the name read, and read after every save
        const char* saved;  // the value a save writes
    };
    // Reading takes off one pair of equal quotes and writing adds a pair where the name would
    // otherwise lose something. In "'it'\"" the ends differ, so nothing is taken off or added. In
    // the last case the stored text ends in "tail", so nothing is taken off, and the cut leaves 1
    // + 26 + 1 + 1 = 29 characters. Saved with a new pair it is 31 long, so the pair must come off
    // before the cut: cutting first would drop the two closing quotes and change the name.
    const Case cases[] = {
        {"Arial", "Arial", "Arial"},
        {"\"  굴림  \"", "  굴림  ", "\"  굴림  \""},
        {"\"\"Quoted\"\"", "\"Quoted\"", "\"\"Quoted\"\""},
        {"'it'\"", "'it'\"", "'it'\""},
        // Cut to 29 characters right after a quote: the name is then between equal quotes.
        {"\"abcdefghijklmnopqrstuvwxyz1\"tail", "\"abcdefghijklmnopqrstuvwxyz1\"",
         "\"\"abcdefghijklmnopqrstuvwxyz1\"\""},
    };
    for (const Case& c : cases) {
        const UserFolder folder;
        folder.set("FontName", QString::fromUtf8(c.stored));
        // A quantity other than the default of 1 shows that the record really came from this file,
        // and that saving the name does not disturb its neighbours.
        folder.set("Volume", QStringLiteral("7"));
        QByteArray firstSave;
        // The first save may bring a hand-made file into the writer's form. From then on reading
        // and writing must be a fixed point, so the later saves have to match the first byte for
        // byte.
        for (int save = 0; save < 3; ++save) {
            tagANALOrderInfo record;
            order_dialogs::ReadOrderDefaults(folder.file(), record, order_dialogs::OrderDefaultsReader::DefaultsDialog);
            EXPECT_EQ(record.font.strFontName, QString::fromUtf8(c.name)) << c.stored << ", save " << save;
            EXPECT_EQ(record.nVolume, 7) << c.stored;
            // Fatal, because after a failed write the next rounds would only read the old file
            // again and prove nothing.
            ASSERT_TRUE(order_dialogs::WriteOrderDefaults(folder.file(), record));
            if (save == 0)
                firstSave = folder.bytes();
            EXPECT_EQ(folder.bytes(), firstSave) << c.stored << ", save " << save;
        }
        // Python leaves quotes in the value, so this shows the text as it stands in the file and
        // not as the library's reader would hand it back.
        QString written;
        for (const auto& [key, value] : OrderSectionByPython(folder.file()))
            if (key == QStringLiteral("FontName"))
                written = value;
        EXPECT_EQ(written, QString::fromUtf8(c.saved)) << c.stored;
    }
}

// ----- The order line

// A limit order of the user's account as the pane hands it over.
tagANALOrderInfo WorkingOrder(int side)
{
    // Tests vary this record by a field or two. The order number in strOrderKey makes it a working
    // order, and clearing it makes it a new line. The price of 1050 and the price step of 5 in
    // dExtra give the round numbers that the spin tests count with.
    tagANALOrderInfo r;
    r.nKind = 69;
    r.bSide = BYTE(side);
    r.bFillStyle = 1;
    r.strAccount = QStringLiteral("555-01-123456");
    r.strExtra = QStringLiteral("EURUSD");
    r.strOrderKey = QStringLiteral("0000123");
    r.nVolume = 3;
    r.dPrice = 1050;
    r.dExtra = 5;
    return r;
}

// Two dialogs over one file: the first record has no order number and takes its values from the
// file, the second has one and must ignore the same file.
TEST(OrderLineDialog, NewLineTakesTheOrderDefaultsAndAWorkingOrderKeepsItsOwn)
{
    const UserFolder folder;
    // The values differ from the built-in defaults (quantity 1, width 1, size 9, a filled back),
    // so a dialog that never read the file could not pass.
    folder.set("Volume", QStringLiteral("7"));
    folder.set("Buy_New_Color", QStringLiteral("1193046")); // 0x123456
    folder.set("Buy_New_Width", QStringLiteral("3"));
    folder.set("FontSize", QStringLiteral("11"));
    // A trap: the position box's colour is in the file, yet a new line must not take it over. The
    // record's 0x445566 has to come back unchanged.
    folder.set("BackColor_ACC", QStringLiteral("99"));
    folder.set("FillBack", QStringLiteral("0"));

    tagANALOrderInfo fresh = WorkingOrder(1);
    fresh.strOrderKey.clear();
    fresh.nVolume = 0;
    fresh.crBox2Color = 0x445566;
    // The file has no LeftRatio, so the box can only be checked below if the default of 1 replaces
    // this 0.
    fresh.nLeftRatio = 0;
    CAnalysisOrderDlg dialog;
    dialog.SetPathChtInfo(folder.path());
    dialog.m_ANALOrderInfo = fresh;
    QString volume, size;
    COLORREF colour = 0;
    int width = 0;
    // Each flag starts as the opposite of what is expected, so the checks also fail if the user's
    // step never ran.
    bool modifyShown = true, fillChecked = true, ratioChecked = false;
    const int result = RunModal<CAnalysisOrderDlg>(dialog, [&](CAnalysisOrderDlg& d) {
        volume = Item<QLineEdit>(d, order_line_ids::IDC_VOLUME)->text();
        size = Item<QComboBox>(d, tool_dialog_ids::IDC_TOOL_FONT_SIZE)->currentText();
        colour = Item<CColourPicker>(d, order_line_ids::IDC_LINE_COLOUR)->GetColour();
        width = Item<CLineThickComboBox>(d, order_line_ids::IDC_LINE_WIDTH)->GetCurLineThick();
        modifyShown = d.GetDlgItem(order_dialog_ids::IDC_ORDER_MODIFY)->isVisible();
        fillChecked = Item<QCheckBox>(d, order_line_ids::IDC_FILL_SHOW)->isChecked();
        ratioChecked = Item<QCheckBox>(d, order_line_ids::IDC_LEFT_RATIO)->isChecked();
        Click(d, order_dialog_ids::IDC_ORDER_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(volume, QStringLiteral("7"));
    EXPECT_EQ(size, QStringLiteral("11"));
    EXPECT_EQ(colour, 0x123456u);
    EXPECT_EQ(width, 3);
    EXPECT_FALSE(modifyShown) << "a line without an order number cannot be modified";
    EXPECT_FALSE(fillChecked);
    EXPECT_TRUE(ratioChecked) << "the left ratio is on unless the file says otherwise";
    EXPECT_EQ(dialog.m_ANALOrderInfo.nVolume, 7);
    EXPECT_EQ(dialog.m_ANALOrderInfo.crBox2Color, 0x445566u) << "the position box is not read for a new line";
    EXPECT_EQ(dialog.m_ANALOrderInfo.nExtra, -1) << "OK asks for no modification";

    // An order with a number keeps its own quantity and look and may be modified.
    tagANALOrderInfo working = WorkingOrder(1);
    // Colour, style and width of the buy side's line. The green differs from the file's 0x123456,
    // so the colour shown tells which source the dialog used.
    working.penSide1 = {0x00FF00, 0, 2};
    CAnalysisOrderDlg second;
    second.SetPathChtInfo(folder.path());
    second.m_ANALOrderInfo = working;
    // No button is pressed; the dialog is looked at while open and RunModal then ends it, so the
    // result is not checked.
    RunModal<CAnalysisOrderDlg>(second, [&](CAnalysisOrderDlg& d) {
        volume = Item<QLineEdit>(d, order_line_ids::IDC_VOLUME)->text();
        colour = Item<CColourPicker>(d, order_line_ids::IDC_LINE_COLOUR)->GetColour();
        modifyShown = d.GetDlgItem(order_dialog_ids::IDC_ORDER_MODIFY)->isVisible();
    });
    EXPECT_EQ(volume, QStringLiteral("3"));
    EXPECT_EQ(colour, 0x00FF00u);
    EXPECT_TRUE(modifyShown);
}

// First the label function alone over sides and kinds, then the dialog for a buy, a sell and a
// side that is neither. The dialog has a single set of line controls, and the side decides which
// pen of the record they are saved to.
TEST(OrderLineDialog, KindLabelsSideColoursAndOnlyTheSidesLineSaved)
{
    struct Label {
        int side, kind;
        const char* text;
    };
    // The second line of the label comes from the side and the first from the kind. An unknown
    // value of either one empties the whole label: kinds 4 and 255 do so for a valid side, and
    // sides 4 and 0 do so for any kind listed with them.
    const Label labels[] = {
        {1, 0, "시장가\r\n매수"}, {2, 0, "시장가\r\n매도"}, {1, 1, "지정가\r\n매수"}, {2, 1, "지정가\r\n매도"},
        {1, 2, "역지정\r\n매수"}, {2, 2, "역지정\r\n매도"}, {1, 3, "호가감시\r\n매수"}, {2, 3, "호가감시\r\n매도"},
        {1, 4, ""},               {1, 255, ""},             {4, 1, ""},               {0, 0, ""},
    };
    for (const Label& l : labels)
        EXPECT_EQ(order_dialogs::OrderKindLabel(l.side, l.kind), QString::fromUtf8(l.text)) << l.side << "/" << l.kind;

    struct Case {
        int side;
        const char* label;
        COLORREF back;
        const char* sideText;
    };
    // WorkingOrder makes limit orders, which are kind 1 in the table above, hence the same first
    // word on both sides. Side 4 has no label, stays on white and, as the checks at the end show,
    // saves neither side's line.
    const Case cases[] = {
        {1, "지정가\r\n매수", 0x0000FF, "지정가 매수 - "},
        {2, "지정가\r\n매도", 0xFF0000, "지정가 매도 - "},
        {4, "", 0xFFFFFF, ""},
    };
    for (const Case& c : cases) {
        CAnalysisOrderDlg dialog;
        dialog.m_ANALOrderInfo = WorkingOrder(c.side);
        // A copy from before the dialog, which works on the record in place; the untouched pens
        // are compared with it.
        const tagANALOrderInfo before = dialog.m_ANALOrderInfo;
        QString label, code, account, sideText;
        COLORREF text = 0, back = 0;
        RunModal<CAnalysisOrderDlg>(dialog, [&](CAnalysisOrderDlg& d) {
            auto* kind = Item<CHotStatic>(d, order_line_ids::IDC_KIND_LABEL);
            label = kind->text();
            text = kind->textColor();
            back = kind->backColor();
            code = Item<QLabel>(d, order_line_ids::IDC_CODE)->text();
            account = Item<QLabel>(d, order_line_ids::IDC_ACCOUNT)->text();
            sideText = Item<QLabel>(d, order_line_ids::IDC_SIDE_TEXT)->text();
            Item<CColourPicker>(d, order_line_ids::IDC_LINE_COLOUR)->SetColour(0x0A0B0C);
            Item<CLineStyleComboBox>(d, order_line_ids::IDC_LINE_STYLE)->SetCurLineStyle(3);
            Item<CLineThickComboBox>(d, order_line_ids::IDC_LINE_WIDTH)->SetCurLineThick(4);
            Click(d, order_dialog_ids::IDC_ORDER_OK);
        });
        const tagANALOrderInfo& after = dialog.m_ANALOrderInfo;
        EXPECT_EQ(label, QString::fromUtf8(c.label)) << c.side;
        EXPECT_EQ(back, c.back) << c.side;
        // With no label on side 4 the text colour carries no meaning, so it is left unchecked
        // there.
        if (c.side != 4)
            EXPECT_EQ(text, 0xFFFFFFu) << "white on the side's colour";
        EXPECT_EQ(code, QStringLiteral("종목:EURUSD"));
        EXPECT_EQ(account, QStringLiteral("계좌:555-01-123456"));
        EXPECT_EQ(sideText, QString::fromUtf8(c.sideText)) << c.side;
        const tagANALPenInfo changed{0x0A0B0C, 3, 4};
        const auto same = [](const tagANALPenInfo& a, const tagANALPenInfo& b) {
            return a.crColor == b.crColor && a.nStyle == b.nStyle && a.nWidth == b.nWidth;
        };
        // The edited pen must be the side's own and the other one must be as before. For side 4
        // both comparisons fall back to the old pens, so OK saves no line at all.
        EXPECT_TRUE(same(after.penSide1, c.side == 1 ? changed : before.penSide1)) << c.side;
        EXPECT_TRUE(same(after.penSide2, c.side == 2 ? changed : before.penSide2)) << c.side;
        EXPECT_TRUE(same(after.penExtra1, before.penExtra1)) << "position lines are never edited here";
        EXPECT_TRUE(same(after.penExtra2, before.penExtra2));
    }
}

// The arithmetic is tested through the library's function first, then the same rules through real
// clicks on the spin, including a record that has no price step.
TEST(OrderLineDialog, PriceSpinStepsByThePriceStepFromThePriceAsShown)
{
    struct Step {
        const char* shown;
        double stored, step;
        int delta;
        double price;
    };
    // The text shown wins over the stored price when it is a number: with 1100 typed over 1050,
    // one step of 5 gives 1105, not 1055. DBL_MAX marks a missing step or price and leaves the
    // price as it is. The last row has a delta of 2, so 1.2345 + 2 * 0.0001 = 1.2347.
    const Step steps[] = {
        {"1050", 1050, 5, 1, 1055},
        {"1100", 1050, 5, 1, 1105},             // typed by hand: stepped from what was typed
        {"", 1050, 5, -1, 1045},                // nothing shown: the stored price
        {"abc", 1050, 5, 1, 1055},              // no number shown: the stored price
        {"1050", 1050, DBL_MAX, 1, DBL_MAX},    // no price step: nothing happens
        {"", DBL_MAX, 5, 1, DBL_MAX},           // no price at all
        {"1.2345", 1.2345, 0.0001, 2, 1.2347},
    };
    // A small tolerance, because sums such as 1.2345 + 0.0002 are not exact in binary. The DBL_MAX
    // rows come back unchanged, so their difference is 0.
    for (const Step& s : steps)
        EXPECT_NEAR(order_dialogs::SteppedOrderPrice(QString::fromLatin1(s.shown), s.stored, s.step, s.delta), s.price,
                    1e-9)
            << s.shown << " " << s.delta;

    CAnalysisOrderDlg dialog;
    dialog.m_ANALOrderInfo = WorkingOrder(1);
    QStringList shown;
    RunModal<CAnalysisOrderDlg>(dialog, [&](CAnalysisOrderDlg& d) {
        auto* price = Item<QLineEdit>(d, order_line_ids::IDC_PRICE);
        shown << price->text();
        // Three clicks at a step of 5 take 1050 to 1065, so each click has to start from the text
        // the one before it left.
        for (int i = 0; i < 3; ++i)
            StepSpin(d, order_line_ids::IDC_PRICE_SPIN, 1);
        shown << price->text();
        // After the typed 1200 a step down gives 1195. Stepping from the stored price would not
        // arrive there.
        Type(price, QStringLiteral("1200"));
        StepSpin(d, order_line_ids::IDC_PRICE_SPIN, -1);
        shown << price->text();
        Click(d, order_dialog_ids::IDC_ORDER_OK);
    });
    EXPECT_EQ(shown, QStringList({QStringLiteral("1050"), QStringLiteral("1065"), QStringLiteral("1195")}));
    EXPECT_DOUBLE_EQ(dialog.m_ANALOrderInfo.dPrice, 1195);

    CAnalysisOrderDlg unstepped;
    unstepped.m_ANALOrderInfo = WorkingOrder(2);
    // DBL_MAX in dExtra means that the chart has no price step for this line, and a click on the
    // spin must then leave both the text and the record at 1050.
    unstepped.m_ANALOrderInfo.dExtra = DBL_MAX;
    QString price;
    RunModal<CAnalysisOrderDlg>(unstepped, [&](CAnalysisOrderDlg& d) {
        StepSpin(d, order_line_ids::IDC_PRICE_SPIN, 1);
        price = Item<QLineEdit>(d, order_line_ids::IDC_PRICE)->text();
    });
    EXPECT_EQ(price, QStringLiteral("1050"));
    EXPECT_DOUBLE_EQ(unstepped.m_ANALOrderInfo.dPrice, 1050);
}

// Every row types a quantity and a price, presses one button or key, and checks the result, the
// message, the request for a modification and the changed flag together.
TEST(OrderLineDialog, QuantityAndPriceChecksGuardOkAndModify)
{
    enum Button { Ok, Modify, Close, Escape };
    struct Case {
        const char* name;
        Button button;
        const char* volume;
        const char* price;
        const char* refusal; // null: accepted
        int result;
        int modify;
    };
    // A result of -7 means that the dialog was still open and the runner ended it. A refused
    // modification must leave nExtra at -1, since a 1 there asks the host to modify the order.
    // Close is not guarded: with quantity 0 and no price it still ends with IDCANCEL and no
    // message.
    const Case cases[] = {
        {"OK", Ok, "4", "1060", nullptr, IDOK, -1},
        {"OK with quantity 0", Ok, "0", "1060", "유효한 주문수량을 입력하세요", -7, -1},
        {"OK with a price of 0", Ok, "4", "0", "유효한 주문가격을 입력하세요", -7, -1},
        {"OK without a price", Ok, "4", "", "유효한 주문가격을 입력하세요", -7, -1},
        {"정정주문", Modify, "4", "1060", nullptr, IDOK, 1},
        {"정정주문 with quantity 0 asks nothing of the host", Modify, "0", "1060", "유효한 주문수량을 입력하세요", -7, -1},
        {"정정주문 with a negative price", Modify, "4", "-5", "유효한 주문가격을 입력하세요", -7, -1},
        {"종료", Close, "0", "", nullptr, IDCANCEL, -1},
        {"Escape never closes", Escape, "4", "1060", nullptr, -7, -1},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so a box from one row cannot be counted in the next.
        MessageLog boxes;
        CAnalysisOrderDlg dialog;
        dialog.m_ANALOrderInfo = WorkingOrder(1);
        const int result = RunModal<CAnalysisOrderDlg>(dialog, [&](CAnalysisOrderDlg& d) {
            Type(Item<QLineEdit>(d, order_line_ids::IDC_VOLUME), QString::fromLatin1(c.volume));
            Type(Item<QLineEdit>(d, order_line_ids::IDC_PRICE), QString::fromLatin1(c.price));
            switch (c.button) {
            case Ok: Click(d, order_dialog_ids::IDC_ORDER_OK); break;
            case Modify: Click(d, order_dialog_ids::IDC_ORDER_MODIFY); break;
            case Close: Click(d, order_dialog_ids::IDC_ORDER_CLOSE); break;
            case Escape: QTest::keyClick(Item<QLineEdit>(d, order_line_ids::IDC_PRICE), Qt::Key_Escape); break;
            }
        });
        EXPECT_EQ(result, c.result) << c.name;
        // Compares the whole list: a refused row must bring up exactly one box and an accepted row
        // none.
        EXPECT_EQ(boxes.texts, c.refusal ? QStringList{QString::fromUtf8(c.refusal)} : QStringList()) << c.name;
        EXPECT_EQ(dialog.m_ANALOrderInfo.nExtra, c.modify) << c.name;
        EXPECT_EQ(dialog.IsChangedProperty(), c.result == IDOK ? 1 : 0) << c.name;
        // Checked for accepted rows alone. These also show that the typed text, and not the
        // record's own 3 and 1050, is what gets saved.
        if (c.result == IDOK) {
            EXPECT_EQ(dialog.m_ANALOrderInfo.nVolume, 4) << c.name;
            EXPECT_DOUBLE_EQ(dialog.m_ANALOrderInfo.dPrice, 1060) << c.name;
        }
    }
}

// ----- The liquidation order

// An open buy position (side 1) at 1.2345, the pane's last close 1.2350.
tagANALOrderInfo OpenPosition(int side)
{
    // Starts from the working order and adds the fill state and the fill's key. The price is the
    // order's, while dLinePrice is what the dialog first shows as the current price. It lies above
    // the order price, which decides the colour the flash starts with.
    tagANALOrderInfo r = WorkingOrder(side);
    r.nFillState = 1;
    r.strAcceptKey = QStringLiteral("F-778");
    r.dPrice = 1.2345;
    r.dLinePrice = 1.2350;
    r.nVolume = 2;
    return r;
}

TEST(OrderLineDialog, PayoffTellsTheChartWindowWhenItOpensAndWhenItGoes)
{
    // Stands in for the chart window and records the messages it is sent, in order.
    RecordingWindow chart;
    CAnalysisOrderPayoffDlg dialog;
    dialog.SetParentWnd(chart.hwnd);
    dialog.m_ANALOrderInfo = OpenPosition(1);
    QList<RecordingWindow::Message> whileOpen;
    HWND own = 0;
    // A step of 0.0001 makes the dialog show prices with four decimals, so 1.2350 keeps its last
    // zero in the text checked below.
    dialog.SetFloatingValue(0.0001);
    QString account, code, side, acceptKey, volume, price, current;
    // RunModal would act too early here: the opening notice has to reach the chart window first,
    // which is what the short delay in RunShown allows for.
    RunShown<CAnalysisOrderPayoffDlg>(dialog, [&](CAnalysisOrderPayoffDlg& d) {
        // A copy of the messages taken before the dialog closes, so the notices of opening and
        // closing can be told apart.
        whileOpen = chart.messages;
        // Taken while the window exists, for comparison with the handle that the opening notice
        // carries.
        own = d.GetSafeHwnd();
        account = Item<QLabel>(d, order_payoff_ids::IDC_ACCOUNT)->text();
        code = Item<QLabel>(d, order_payoff_ids::IDC_CODE)->text();
        side = Item<QLabel>(d, order_payoff_ids::IDC_SIDE)->text();
        acceptKey = Item<QLineEdit>(d, order_payoff_ids::IDC_ACCEPT_KEY)->text();
        volume = Item<QLineEdit>(d, order_payoff_ids::IDC_VOLUME)->text();
        price = Item<QLineEdit>(d, order_payoff_ids::IDC_PRICE)->text();
        current = Item<QLineEdit>(d, order_payoff_ids::IDC_CUR_PRICE)->text();
        Click(d, order_dialog_ids::IDC_ORDER_CLOSE);
    });
    // Fatal, because the element is indexed next.
    ASSERT_EQ(whileOpen.size(), 1);
    EXPECT_EQ(whileOpen[0].message, WM_CHART_PAYOFF_DLG_NOTIFY);
    EXPECT_EQ(whileOpen[0].wParam, 1u);
    EXPECT_EQ(whileOpen[0].lParam, LPARAM(own));
    // The closing notice is still in the queue when DoModal has returned, so the queue is run
    // before counting.
    QCoreApplication::processEvents();
    ASSERT_EQ(chart.messages.size(), 2) << "posted, so it arrives once the caller's loop runs";
    EXPECT_EQ(chart.messages[1].message, WM_CHART_PAYOFF_DLG_NOTIFY);
    // A wParam of 0 says that the dialog is gone, and no handle goes with it, as there is no
    // window left to point to. The opening notice had 1 and the dialog's handle.
    EXPECT_EQ(chart.messages[1].wParam, 0u);
    EXPECT_EQ(chart.messages[1].lParam, 0);

    EXPECT_EQ(account, QStringLiteral("계좌번호 - 555-01-123456"));
    EXPECT_EQ(code, QStringLiteral("종      목 - EURUSD"));
    EXPECT_EQ(side, QStringLiteral("매매구분 - 매수 (전매)"));
    EXPECT_EQ(acceptKey, QStringLiteral("F-778"));
    EXPECT_EQ(volume, QStringLiteral("2"));
    EXPECT_EQ(price, QStringLiteral("1.2345"));
    EXPECT_EQ(current, QStringLiteral("1.2350"));
}

// Counts the paints of a widget, to see a flash.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint and 0 for any other event.
        paints += event->type() == QEvent::Paint;
        // Returning false passes the event on, so the widget still paints itself while it is being
        // counted.
        return false;
    }
};

// Each row opens the dialog, sends one message without quotes and one with them, and then looks at
// the text, the flash colour and the number of paints.
TEST(OrderLineDialog, PayoffShowsTheSidesRealTimePriceAndFlashesRedOrBlue)
{
    struct Quote {
        const char* name;
        int side;
        double buy, sell;
        const char* shown;
        COLORREF flash;
    };
    // The order price is 1.2345; the flash starts red (the opening price 1.2350 is above it).
    const Quote quotes[] = {
        {"a buy above the order price", 1, 1.235, 1.2, "1.2350", 0x0000FF},
        {"a buy below it", 1, 1.234, 1.3, "1.2340", 0xFF0000},
        {"a buy position at it keeps the colour", 4, 1.2345, 9.0, "1.2345", 0x0000FF},
        {"a sell position shows the sell quote", 5, 1.0, 1.2344, "1.2344", 0xFF0000},
        {"a price 32-bit scaled integers could not carry", 2, 1.0, 98765.4321, "98765.4321", 0x0000FF},
        {"another side shows nothing", 3, 1.5, 1.5, "", 0x0000FF},
        {"a quote that is no number shows nothing", 1, std::nan(""), 1.0, "", 0x0000FF},
    };
    for (const Quote& q : quotes) {
        CAnalysisOrderPayoffDlg dialog;
        dialog.SetFloatingValue(0.0001);
        dialog.m_ANALOrderInfo = OpenPosition(q.side);
        QString shown, unchanged;
        COLORREF flash = 0, opening = 0;
        int paints = 0;
        // Starts at -1 so that the 0 checked below must come from the dialog's answer.
        LRESULT answer = -1;
        RunShown<CAnalysisOrderPayoffDlg>(dialog, [&](CAnalysisOrderPayoffDlg& d) {
            // A flash paints only a window on the screen: the first one may not be yet.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&d)) << q.name;
            auto* current = Item<CHotEdit>(d, order_payoff_ids::IDC_CUR_PRICE);
            opening = current->HighLightColor();
            // No quotes: nothing changes.
            SendMessage(d.GetSafeHwnd(), WM_CHART_ORDER_REAL_DATA, 0, 0);
            unchanged = current->text();
            // The filter goes on after the empty message and comes off right after the real one,
            // so paints from opening the window are not counted. The flash must therefore paint
            // while the message is being handled; a paint merely queued for later would come after
            // the filter is gone.
            PaintCounter counter;
            current->installEventFilter(&counter);
            tagRealQuoteData data;
            data.dBuy = q.buy;
            data.dSell = q.sell;
            // SendMessage returns once the dialog has handled the message, so a pointer to a local
            // variable is good for as long as it is needed.
            answer = SendMessage(d.GetSafeHwnd(), WM_CHART_ORDER_REAL_DATA, 0, LPARAM(&data));
            current->removeEventFilter(&counter);
            paints = counter.paints;
            shown = current->text();
            flash = current->HighLightColor();
        });
        EXPECT_EQ(opening, 0x0000FFu) << q.name;
        EXPECT_EQ(unchanged, QStringLiteral("1.2350")) << q.name;
        EXPECT_EQ(answer, 0) << q.name;
        EXPECT_EQ(shown, QString::fromLatin1(q.shown)) << q.name;
        EXPECT_EQ(flash, q.flash) << q.name;
        EXPECT_GE(paints, 1) << q.name << ": flashed once";
        EXPECT_DOUBLE_EQ(dialog.m_ANALOrderInfo.dLinePrice, 1.2350) << "the record keeps the opener's price";
    }

    // Below the order price at opening, the flash starts blue.
    CAnalysisOrderPayoffDlg falling;
    falling.m_ANALOrderInfo = OpenPosition(2);
    // The last close of 1.2 is below the order price of 1.2345, the reverse of the rows above, and
    // no quote is sent, so the colour comes from opening alone.
    falling.m_ANALOrderInfo.dLinePrice = 1.2;
    COLORREF opening = 0;
    RunModal<CAnalysisOrderPayoffDlg>(falling, [&](CAnalysisOrderPayoffDlg& d) {
        opening = Item<CHotEdit>(d, order_payoff_ids::IDC_CUR_PRICE)->HighLightColor();
    });
    EXPECT_EQ(opening, 0xFF0000u);
}

// The fill range is either the best price or a number of ticks, kept in two bytes of the record.
// The spin for the ticks may be used only while the range is chosen.
TEST(OrderLineDialog, PayoffFillRangeAtBestOrATickRange)
{
    enum Action { AtBest, RangeOf5, RangeUntouched, Cancel };
    struct Case {
        const char* name;
        Action action;
        int result;
        BYTE range, ticks;
    };
    // The best price is stored as 0 with 255 in the tick byte, a range as 1 with its ticks. A
    // range whose spin was never touched is stored with 0 ticks, not with 255.
    const Case cases[] = {
        {"AtBest", AtBest, IDOK, 0, 255},
        {"Range stepped to 5", RangeOf5, IDOK, 1, 5},
        {"Range with an untouched width", RangeUntouched, IDOK, 1, 0},
        {"취소 leaves the record", Cancel, IDCANCEL, 7, 9},
    };
    for (const Case& c : cases) {
        CAnalysisOrderPayoffDlg dialog;
        dialog.m_ANALOrderInfo = OpenPosition(1);
        // 7 and 9 are values that no OK in this table produces, so the cancelled row can show that
        // the record was left alone.
        dialog.m_ANALOrderInfo.bExtra1 = 7;
        dialog.m_ANALOrderInfo.bExtra2 = 9;
        // Each starts as the opposite of what is expected, so a step that did not run cannot pass.
        bool atOpening = true, onRange = false, backAtBest = true;
        const int result = RunModal<CAnalysisOrderPayoffDlg>(dialog, [&](CAnalysisOrderPayoffDlg& d) {
            auto* range = Item<QComboBox>(d, order_payoff_ids::IDC_FILL_RANGE);
            QWidget* spin = d.GetDlgItem(order_payoff_ids::IDC_RANGE_SPIN);
            atOpening = spin->isEnabled();
            range->setCurrentIndex(1);
            onRange = spin->isEnabled();
            if (c.action == RangeOf5) {
                // Five clicks from 0 give the 5 ticks expected in the record.
                for (int i = 0; i < 5; ++i)
                    StepSpin(d, order_payoff_ids::IDC_RANGE_SPIN, 1);
            }
            if (c.action == AtBest) {
                // Leaves a tick count behind before going back to the best price. OK must then
                // store 255 and drop the 1 that the spin had reached.
                StepSpin(d, order_payoff_ids::IDC_RANGE_SPIN, 1);
                range->setCurrentIndex(0);
                backAtBest = spin->isEnabled();
            }
            Click(d, c.action == Cancel ? order_dialog_ids::IDC_ORDER_CLOSE : order_dialog_ids::IDC_ORDER_OK);
        });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_FALSE(atOpening) << c.name;
        EXPECT_TRUE(onRange) << c.name;
        // The other rows never go back to the best price, so the flag keeps its starting value
        // there and says nothing.
        if (c.action == AtBest)
            EXPECT_FALSE(backAtBest);
        EXPECT_EQ(dialog.m_ANALOrderInfo.bExtra1, c.range) << c.name;
        EXPECT_EQ(dialog.m_ANALOrderInfo.bExtra2, c.ticks) << c.name;
    }
}

// ----- The chart pane's way in

// The modal dialog of that class the factory opened; a failure (and the modal window
// closed, so the test goes on) when there is none.
template <class Dialog> Dialog* OpenDialog()
{
    // The factory creates the dialog itself and hands out no pointer, so it is searched for among
    // the top-level windows. The visibility check passes over a dialog that exists but is not on
    // the screen.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->isVisible())
            return dialog;
    ADD_FAILURE() << "no dialog open";
    // The factory's call is still blocked in the modal loop. Without this close the test would
    // hang instead of failing.
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    // Null after a failure, so callers have to check before they use the dialog.
    return nullptr;
}

TEST(OrderLineDialog, TheFactoryOpensTheDialogsWithoutThePassword)
{
    const QString password = QStringLiteral("pw-4711");
    // Looks through the edits and labels for the password, also as a part of a longer text such as
    // the account line.
    const auto seen = [&](const QDialog* dialog) {
        for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            if (edit->text().contains(password))
                return true;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text().contains(password))
                return true;
        return false;
    };

    tagANALOrderInfo line = WorkingOrder(2);
    line.strPassword = password;
    // The request holds a pointer to the record and does not own it. The record must outlive the
    // call, and the dialog's results are written back into it.
    ChartOrderDialogRequest request;
    request.record = &line;
    request.valueStep = 1.0;
    bool shown = true, kept = true;
    // Has to be queued before the factory is called, because that call blocks until the dialog
    // closes; the timer fires inside the dialog's loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = OpenDialog<CAnalysisOrderDlg>();
        if (!dialog)
            return;
        shown = seen(dialog);
        // The dialog works on its own copy of the record, and the password must already be missing
        // from that copy, not merely from what is shown.
        kept = !dialog->m_ANALOrderInfo.strPassword.isEmpty();
        // One step up makes 1050 + 5 = 1055. Finding that price in the pane's record afterwards
        // shows that the result is carried back, and that the step is the record's 5 and not the
        // request's 1.0.
        StepSpin(*dialog, order_line_ids::IDC_PRICE_SPIN, 1);
        Click(*dialog, order_dialog_ids::IDC_ORDER_MODIFY);
    });
    EXPECT_EQ(ChartDialogsOwnFactory().RunOrderDialog(request), 1);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(kept) << "the dialog's record holds no password";
    // Copying the dialog's record back whole would wipe the password, as the dialog's copy has
    // none; the pane's own has to survive the write-back.
    EXPECT_EQ(line.strPassword, password) << "the pane's record keeps it";
    EXPECT_DOUBLE_EQ(line.dPrice, 1055);
    EXPECT_EQ(line.nExtra, 1);

    RecordingWindow chart;
    tagANALOrderInfo position = OpenPosition(5);
    position.strPassword = password;
    // The request is used again, with its record, parent and prices replaced for the second
    // dialog.
    request.record = &position;
    request.parent = chart.hwnd;
    // Differs from the record's 1.2350 on purpose, so the text shown tells that the request's last
    // close is the one displayed.
    request.lastClose = 1.5;
    request.valueStep = 0.0001;
    QString current;
    QTimer::singleShot(0, [&] {
        auto* dialog = OpenDialog<CAnalysisOrderPayoffDlg>();
        if (!dialog)
            return;
        shown = seen(dialog);
        current = Item<QLineEdit>(*dialog, order_payoff_ids::IDC_CUR_PRICE)->text();
        Click(*dialog, order_dialog_ids::IDC_ORDER_OK);
    });
    EXPECT_EQ(ChartDialogsOwnFactory().RunOrderPayoffDialog(request), 1);
    // Delivers the closing notice, which is still waiting in the queue, before the messages are
    // counted.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(current, QStringLiteral("1.5000")) << "the pane's last close";
    // OK on an untouched dialog means the best price, stored as 0 and 255.
    EXPECT_EQ(position.bExtra1, 0);
    EXPECT_EQ(position.bExtra2, 255);
    EXPECT_EQ(position.strPassword, password);
    EXPECT_DOUBLE_EQ(position.dLinePrice, 1.2350) << "only the fill range comes back";
    // One notice for opening and one for closing, sent to the parent named in the request.
    EXPECT_EQ(chart.Count(WM_CHART_PAYOFF_DLG_NOTIFY), 2);
}

} // namespace order_line_dialog_test
