#pragma once

// The sample's screens opened from the menu of the running terminal (the real main frame
// logged in against the trading-server double), and what the user sees of them: the texts
// their controls, grids and windows show.

#include "SampleRunSupport.h"

#include <QRegularExpression>
#include <QSize>

#include <vector>

// One entry of the sample's menu: where it is, and what the screen shows once the
// double's first answers are in.
struct SampleScreenRow {
    const char* menu;
    const char* number;
    const char* name;
    // Patterns that texts the screen shows match once its first answers are in; none for
    // a screen that asks the server nothing as it opens.
    std::vector<const char*> answered;
    // The body the screen's script gives itself when it is not its form's size.
    QSize body;
};

inline void PrintTo(const SampleScreenRow& row, std::ostream* out)
{
    *out << row.number << ' ' << row.name;
}

// The terminal, started for each test, with the screens opened from its menu.
class SampleScreens : public ::testing::TestWithParam<SampleScreenRow> {
protected:
    void SetUp() override { ASSERT_TRUE(terminal.Start()); }

    // The screen once it is open and shown; null otherwise.
    CShellChildFrame* Open(const QString& menu, const QString& number, const QString& name)
    {
        CShellChildFrame* screen = terminal.OpenFromMenu(menu, number, name);
        EXPECT_TRUE(screen && screen->isVisible()) << number.toStdString();
        return screen;
    }

    SampleTerminal terminal;
};

// The texts a user sees on the screen: the texts of its forms' controls (inner screens of
// sub-forms, grids of screens and composites included), the heading and data cells of its
// grids and the texts of its visible windows (labels, buttons, edits, combo boxes with the
// status line, tab bars, group boxes), each once.
QStringList VisibleTexts(CShellChildFrame* screen);

// The forms the screen shows: its own and those of the screens inside it.
QList<IFormCtrl*> ShownForms(CShellChildFrame* screen);

// The controls of a form that are shown, depth first.
QList<CCtrlBase*> ShownControls(IFormCtrl* form);

// The window that shows the screen's form.
QWidget* BodyOf(CShellChildFrame* screen);

// The patterns of the row that no visible text matches yet.
QStringList Unanswered(CShellChildFrame* screen, const SampleScreenRow& row);

// The texts that look like resource keys nobody translated ("1010_mv_symbol", "Name_1"):
// a word with an underscore inside it.
QStringList ResourceKeysIn(const QStringList& texts);

// The share (0 to 1) of the most common colour among the pixels of an image's area.
double LargestColourShare(const QImage& image, const QRect& area);

// The share (0 to 1) of the pixels of an image's area that have the colour.
double ColourShare(const QImage& image, const QRect& area, QRgb colour);
