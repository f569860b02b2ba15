#pragma once

#include "DerivFixtures.h"
#include "LadderDerivBase.h"
#include "LadderFactory.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"

#include <QWidget>

// A product board made as the script type makes it: its data window a recording link,
// its form one with the sqlite3-made master behind it.
struct BoardRig {
    BoardRig(int controlType, int subType, IApplication* app)
    {
        form.application = app;
        LadderDeriv::LadderCreateParams params;
        params.SetPointer(LadderDeriv::LadderCreateParams::Form, static_cast<IFormCtrl*>(&form));
        params.SetPointer(LadderDeriv::LadderCreateParams::DataWnd, static_cast<IDerivDataLink*>(&link));
        host.resize(600, 400);
        ladder = LadderDeriv::CreateDerivLadder(controlType, params);
        ladder->CreateLadder(&host, UINT(controlType));
        ladder->setGeometry(host.rect());
        ladder->SetSubType(subType);
    }
    ~BoardRig()
    {
        if (ladder->GetHwnd())
            DestroyWindow(ladder->GetHwnd());
        delete ladder;
    }
    // A TR response delivered as the data hub delivers it.
    void Respond(const QString& trCode, const QByteArray& body)
    {
        link.rqTrCode = trCode;
        SendMessage(ladder->GetHwnd(), LadderDeriv::WM_DERIV_RQ_DATA, WPARAM(body.constData()), LPARAM(body.size()));
    }
    CDNCell_Base* Body(int row, int kind) const
    {
        CGridManBase* grid = ladder->GetGridMan();
        return grid->GetPanelCell(2, row, grid->GetColIndex(kind));
    }

    QWidget host;
    EventForm form;
    RecordingDataLink link;
    LadderDeriv::CLadderDerivBase* ladder = nullptr;
};
