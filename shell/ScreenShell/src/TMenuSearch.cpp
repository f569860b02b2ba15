// The top menu bar's screen search: a combo that offers the history of opened screens and
// turns what the user types or picks into a request to open a screen.
#include "ScreenShell/TMenu.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/MessageBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

namespace {

// How wide the drop-down list opens, whatever the combo's width.
constexpr int kSearchListWidth = 300;
// A screen code is four characters; a history name is "[code] name".
constexpr int kScreenCodeLength = 4;

// A combo that lets its owner refill the list just before the drop-down opens.
class CSearchComboBox : public QComboBox {
public:
    CSearchComboBox(QWidget* parent, std::function<void()> beforeDropDown)
        : QComboBox(parent)
        , m_beforeDropDown(std::move(beforeDropDown))
    {
    }

    void showPopup() override
    {
        m_beforeDropDown();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_beforeDropDown;
};

bool isEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

bool CTMenu::CreateSearchCombo()
{
    auto* combo = new CSearchComboBox(this, [this] { OnDropDown(); });
    combo->setObjectName(QStringLiteral("SearchScreen"));
    combo->setEditable(true);
    // What the user types is a request, not a new entry of the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    // The user clicks into the box; it does not take the keys of a window just activated.
    combo->setFocusPolicy(Qt::ClickFocus);
    combo->setFont(m_font);
    combo->lineEdit()->installEventFilter(this);
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this] { OnSearchText(false); });
    connect(combo, &QComboBox::activated, this, [this](int index) { OnPicked(index); });
    combo->show();
    m_pSearchCombo = combo;
    return true;
}

void CTMenu::OnDropDown()
{
    QComboBox* combo = m_pSearchCombo;
    const int oldIndex = combo->currentIndex();
    const QString remembered = oldIndex >= 0 ? combo->itemText(oldIndex) : QString();
    const QString typed = combo->currentText();
    combo->view()->setMinimumWidth(kSearchListWidth);

    bool read = false;
    const QStringList names = ReadHistoryMenu(&read);
    if (!read)
        return;
    combo->clear();
    combo->addItems(names);

    // The prefix search starts after the top entry and ends with it.
    int found = -1;
    if (!remembered.isEmpty()) {
        for (int step = 1; step <= combo->count() && found < 0; ++step) {
            const int i = step % combo->count();
            if (combo->itemText(i).startsWith(remembered, Qt::CaseInsensitive))
                found = i;
        }
    } else if (oldIndex < combo->count()) {
        found = oldIndex;
    }
    combo->setCurrentIndex(found);
    if (found < 0)
        combo->setEditText(typed);
}

void CTMenu::OnPicked(int index)
{
    // A history name begins with "[" and the code; whatever it begins with, the four
    // characters after the first are taken.
    const QString code = m_pSearchCombo->itemText(index).mid(1, kScreenCodeLength);
    RequestScreen(code);
    m_pSearchCombo->setEditText(code);
}

void CTMenu::OnSearchText(bool byEnter)
{
    const QString text = m_pSearchCombo->currentText();
    // Typing the fourth character opened the screen already: the Enter that usually follows
    // does not open it a second time (a further Enter does).
    if (byEnter && !m_strTypedRequest.isEmpty() && text == m_strTypedRequest) {
        m_strTypedRequest.clear();
        return;
    }
    m_strTypedRequest.clear();
    bool requested = true;
    if (text.size() == kScreenCodeLength) {
        RequestScreen(text);
    } else if (text.size() > kScreenCodeLength && text.startsWith(QLatin1Char('['))) {
        RequestScreen(text.mid(1, kScreenCodeLength));
    } else {
        requested = false;
        if (text.size() > kScreenCodeLength)
            AfxMessageBox(text, MB_OK);
    }
    if (requested && !byEnter)
        m_strTypedRequest = text;
}

void CTMenu::RequestScreen(const QString& code)
{
    SendMessage(m_hOwner, WM_SHELL_OPEN_SCREEN, WPARAM(code.utf16()), 0);
}

bool CTMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Enter runs the typing rule once, when pressed; its release is taken too, so that one
    // Enter never opens the screen twice.
    if (m_pSearchCombo && watched == m_pSearchCombo->lineEdit() && isEnterKey(event)) {
        if (event->type() == QEvent::KeyPress)
            OnSearchText(true);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
