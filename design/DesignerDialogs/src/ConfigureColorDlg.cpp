/*
 * Lists the process's colour table in a dialog and lets the user edit its rows. OnInitDialog
 * builds the controls and fills the list; from then on, selecting a row copies it into the edits
 * and m_current, and OnModify writes the edits back as a new row. The colour button and the colour
 * name edit both change m_current through SetCurrent, so the button shows the colour that the next
 * Modify will store. The caller's colour text in m_strColor goes in before the dialog opens and is
 * replaced when OK is pressed.
 */
#include "ConfigureColorDlg.h"

#include "ColorListBox.h"
#include "DialogButtons.h"
#include "SelectColorDlg.h"

#include "Memory/MemoryImpl.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/ResourceFactory.h"
#include "platform/GdiColor.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CConfigureColor::CConfigureColor(QWidget* parent) : CComDialogBase(IDD, parent) {}

int CConfigureColor::GetValueString(const QString&, QString& value)
{
    // The key is ignored: the dialog has a single string value, so every name reaches it.
    value = m_strColor;
    return 1;
}

int CConfigureColor::SetValueString(const QString&, const QString& value)
{
    m_strColor = value;
    return 1;
}

QColor CConfigureColor::ParseColorName(const QString& text)
{
    // The first character is dropped whatever it is, and parts after the third are ignored.
    // "%255,128,0" becomes "255", "128", "0" and so QColor(255, 128, 0); a missing, non-numeric or
    // out-of-range part gives an invalid colour.
    if (text.contains(QLatin1Char('%'))) {
        const QStringList parts = text.mid(1).split(QLatin1Char(','));
        if (parts.size() < 3)
            return QColor();
        int rgb[3];
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            rgb[i] = parts.at(i).trimmed().toInt(&ok);
            if (!ok || rgb[i] < 0 || rgb[i] > 255)
                return QColor();
        }
        return QColor(rgb[0], rgb[1], rgb[2]);
    }
    if (text.contains(QLatin1Char('#'))) {
        bool ok = false;
        // Read as one hexadecimal number and cut into bytes: "#FF8000" is 0xFF8000, giving 255,
        // 128 and 0. Fewer digits count as the low bytes, so "#FF" is pure blue.
        const uint value = text.mid(1).trimmed().toUInt(&ok, 16);
        if (!ok || value > 0xFFFFFF)
            return QColor();
        return QColor(int(value >> 16), int((value >> 8) & 0xFF), int(value & 0xFF));
    }
    return QColor();
}

BOOL CConfigureColor::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Configuration Color Resource"));
    // The controls must exist before FillList, which writes to m_pList. The empty file name keeps
    // the colour table that the process already uses.
    BuildControls();
    FillList(QString());
    // The file list shows its first entry without loading it.
    m_pFiles->setCurrentIndex(0);
    return TRUE;
}

void CConfigureColor::BuildControls()
{
    m_pList = new CColorListBox(this);
    m_pFiles = new QComboBox(this);
    m_pFiles->addItems({QStringLiteral("Resource0"), QStringLiteral("Resource1"), QStringLiteral("Resource2"),
                        QStringLiteral("Resource3")});
    m_pNumber = new QLineEdit(this);
    m_pNumber->setReadOnly(true);
    m_pLogicalName = new QLineEdit(this);
    m_pColorName = new QLineEdit(this);
    m_pColorButton = new QPushButton(QStringLiteral("COLOR(RGB)"), this);
    m_pModify = new QPushButton(QStringLiteral("Modify"), this);
    for (QPushButton* button : {m_pColorButton, m_pModify})
        button->setAutoDefault(false);
    SetDlgCtrlID(m_pList, IDC_COLORS);
    SetDlgCtrlID(m_pFiles, IDC_FILE);
    SetDlgCtrlID(m_pNumber, IDC_NUMBER);
    SetDlgCtrlID(m_pLogicalName, IDC_LOGICAL_NAME);
    SetDlgCtrlID(m_pColorButton, IDC_COLOR_BUTTON);
    SetDlgCtrlID(m_pColorName, IDC_COLOR_NAME);
    SetDlgCtrlID(m_pModify, IDC_MODIFY);

    // Qt emits activated only when the user picks an entry, so setting the index in code loads no
    // file.
    connect(m_pFiles, &QComboBox::activated, this, [this](int index) { OnFileChosen(index); });
    connect(m_pList, &QListWidget::currentRowChanged, this, [this](int row) { OnRowSelected(row); });
    connect(m_pColorButton, &QPushButton::clicked, this, [this] { OnColorButton(); });
    // editingFinished comes on Enter or when the focus leaves, not with each typed character, so
    // half-typed names are not parsed.
    connect(m_pColorName, &QLineEdit::editingFinished, this, [this] { OnColorNameLeft(); });
    connect(m_pModify, &QPushButton::clicked, this, [this] { OnModify(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pList, 0, 0, 8, 1);
    grid->addWidget(new QLabel(QStringLiteral("Resource File"), this), 0, 1);
    grid->addWidget(m_pFiles, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("NO"), this), 1, 1);
    grid->addWidget(m_pNumber, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Logical Name"), this), 2, 1);
    grid->addWidget(m_pLogicalName, 2, 2);
    grid->addWidget(m_pColorButton, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("<-- Click Button to Change Color !!"), this), 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("Color Name"), this), 4, 1);
    grid->addWidget(m_pColorName, 4, 2);
    grid->addWidget(m_pModify, 5, 2);
    grid->addWidget(MakeOkCancel(this, [this] { OnOK(); }, [this] { OnCancel(); }), 8, 0, 1, 3);
    resize(900, 300);
}

void CConfigureColor::FillList(const QString& file)
{
    // The table of the whole process changes, and stays changed after the dialog.
    if (!file.isEmpty())
        CResourceFactory::OnThemeChange(file);
    m_pList->SetMode(1);
    m_pList->clear();
    FillPaletteRows(m_pList);
    // The caller's colour is painted onto the last row. It is skipped when no text was given, the
    // list is empty or the text cannot be read as a colour.
    CColorRes given;
    if (!m_strColor.isEmpty() && m_pList->count() > 0 && given.FromPropertyString(m_strColor))
        m_pList->SetRowColor(m_pList->count() - 1, ColorFromRef(given.GetColor()));
}

void CConfigureColor::OnFileChosen(int index)
{
    FillList(QStringLiteral("%1/I18N/vi/%2.xml").arg(CMemoryImpl::GetDataDir(), m_pFiles->itemText(index)));
}

void CConfigureColor::SetCurrent(const QColor& color)
{
    m_current = color;
    m_pColorButton->setStyleSheet(color.isValid() ? QStringLiteral("background-color: %1").arg(color.name())
                                                   : QString());
}

void CConfigureColor::OnRowSelected(int row)
{
    // Clearing the list or removing its last row can report row -1; the edits then keep their
    // contents.
    if (row < 0 || !m_pList->item(row))
        return;
    // A row's text is the logical name, a tab and the colour name. value() gives an empty string
    // for a missing part, where at() would fail.
    const QStringList parts = m_pList->item(row)->text().split(QLatin1Char('\t'));
    m_pNumber->setText(QString::number(row));
    m_pLogicalName->setText(parts.value(0));
    m_pColorName->setText(parts.value(1));
    SetCurrent(m_pList->RowColor(row));
}

void CConfigureColor::OnColorButton()
{
    if (m_pList->currentRow() < 0)
        return;
    QColor chosen;
    if (!CColorListBox::ChooseColor(this, chosen))
        return;
    SetCurrent(chosen);
    // Written in the form ParseColorName reads: 255, 128, 0 becomes "#FF8000", so leaving the edit
    // later yields the same colour.
    m_pColorName->setText(QString::asprintf("#%02X%02X%02X", chosen.red(), chosen.green(), chosen.blue()));
}

void CConfigureColor::OnColorNameLeft()
{
    // Text that is not a colour leaves m_current alone, so a row may carry a free name together
    // with the colour chosen before.
    const QColor color = ParseColorName(m_pColorName->text());
    if (color.isValid() && color != m_current)
        SetCurrent(color);
}

void CConfigureColor::OnModify()
{
    // Taken first: removing the row selects another, which loads its colour.
    const QString text = m_pLogicalName->text() + QLatin1Char('\t') + m_pColorName->text();
    const QColor color = m_current;
    const int row = m_pList->currentRow();
    // With no row selected, the edits are added as a new row, which becomes the current one.
    if (row < 0) {
        m_pList->setCurrentRow(m_pList->AddRow(text, color));
        return;
    }
    // The row is replaced by a new item, so its id is read before the removal and set again on the
    // new one.
    const int id = m_pList->RowId(row);
    // takeItem hands the item over to the caller, which must delete it.
    delete m_pList->takeItem(row);
    m_pList->InsertRow(row, text, color);
    m_pList->SetRowId(row, id);
    // Selecting the new row runs OnRowSelected, which loads the edits from what was just stored.
    m_pList->setCurrentRow(row);
}

void CConfigureColor::OnOK()
{
    // OK ends the dialog with the chosen colour, as the colour choice does.
    m_strColor = ChooseColorText(m_pList, this, m_strColor);
    CComDialogBase::OnOK();
}
