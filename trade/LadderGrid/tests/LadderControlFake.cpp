/*
 * Supplies a scripted form and a recording control so that the grid manager can run without a real
 * host, plus a small layout built on the manager's base class. Events raised on the form and
 * orders sent to the control end up in lists that a test reads afterwards. The layout declares its
 * columns and panels in its constructor; InitGrid then sets the column widths and builds the title
 * and totals panels.
 */
#include "LadderControlFake.h"

#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/InShowerMan.h"

QString ScriptedForm::CallOnUserEvent(int code, const QString& text)
{
    FakeFormCtrl::CallOnUserEvent(code, text);
    // Logged before the reply runs, so a reply function that looks at events finds the current one
    // last.
    events.append({code, text});
    return reply ? reply(code, text) : userEventAnswer;
}

QStringList ScriptedForm::Texts(int code) const
{
    QStringList texts;
    for (const Event& event : events)
        if (event.code == code)
            texts << event.text;
    return texts;
}

QList<int> ScriptedForm::Codes() const
{
    QList<int> codes;
    for (const Event& event : events)
        codes << event.code;
    return codes;
}

RecordingLadder::RecordingLadder(int width, int height) : m_widget(std::make_unique<QWidget>())
{
    m_widget->resize(width, height);
}

RecordingLadder::~RecordingLadder() = default;

void RecordingLadder::Record(const QString& call, CSet_Order* record)
{
    // A null record leaves no entry, so sent can be shorter than the number of send calls.
    if (record)
        sent.append({call, *record});
}

TestLayout::TestLayout(RecordingLadder* ladder) : CGridManBase(ladder, new CInShowerMan, new CInHogaMan)
{
    for (size_t i = 0; i < std::size(kKinds); ++i)
        AddColumn(kKinds[i], kWeights[i]);
    AddPanel(0, CGridPanelBase::Class(), 2 * GetRowHeight());
    AddPanel(2, CGridPanelBase::Class(), 0);
    AddPanel(4, CGridPanelBase::Class(), GetRowHeight());
    SetRowMark(0, 0);
    SetRowMark(1, 1);
}

void TestLayout::InitGrid(int reapply)
{
    CGridManBase::InitGrid(reapply);
    DistributeColumnWidths();
    if (CGridPanelBase* titles = GetPanel(0))
        titles->BuildGrid(CDNCell_Hoga::Class(), 2, GetColCount());
    if (CGridPanelBase* totals = GetPanel(4))
        totals->BuildGrid(CDNCell_Hoga::Class(), 1, GetColCount());
}

void TestLayout::AddTestBands()
{
    ClearTickBands();
    AddTickBand(u"0"_qs, u"1000"_qs, u"1"_qs);
    AddTickBand(u"1000"_qs, u"5000"_qs, u"5"_qs);
    AddTickBand(u"5000"_qs, u"1000000"_qs, u"10"_qs);
}
