#pragma once

#include "FeedSource/DataSourceImpl.h"
#include "RuntimeInterfaces/IBindable.h"
#include "RuntimeInterfaces/IDataSourcelEvent.h"

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A data source as a deriving one would be: it records the submit hooks and the requests
// it was asked to send.
class TestDataSource : public CDataSourceImpl {
public:
    explicit TestDataSource(const QString& name = QStringLiteral("ds1")) { SetName(name); }

    QStringList calls;
    int sendAnswer = 1; // what SendAndReceive answers: 0 as for a request not sent

    int SendAndReceive(int keep, int direction) override
    {
        calls.append(QStringLiteral("SendAndReceive(%1,%2)").arg(keep).arg(direction));
        return sendAnswer;
    }

protected:
    void BeforeSubmit() override { calls.append(QStringLiteral("BeforeSubmit")); }
};

// A control bound to a data source that writes down what the data source asks of it.
class RecordingBindable : public IBindable {
public:
    virtual ~RecordingBindable() = default;

    QStringList calls;
    int needUpdate = 1;
    // Called from UpdateBinded, to act like a control that reacts to the update.
    std::function<void()> onUpdate;

    void SetDataSource(IDataSource*) override {}
    int GetBindables(CBindInfo&) override { return 1; }
    int SetBind(IDataSource*) override { return 1; }
    int SetBind(const QString&, IField*) override { return 1; }
    IField* GetBind(const QString&) override { return nullptr; }
    int DeleteBind(IDataSource*) override { return 1; }
    int DeleteBind(IField*) override { return 1; }
    int DeleteBind(const QString&) override { return 1; }
    void UpdateBinded() override
    {
        calls.append(QStringLiteral("UpdateBinded"));
        if (onUpdate)
            onUpdate();
    }
    void UpdateRealBinded(int kind, const char*, int) override
    {
        calls.append(QStringLiteral("UpdateRealBinded(%1)").arg(kind));
    }
    void UpdateRealTimer() override { calls.append(QStringLiteral("UpdateRealTimer")); }
    int IsNeedUpdate() override { return needUpdate; }
    void BeforeUpdate() override { calls.append(QStringLiteral("BeforeUpdate")); }
};

// An event receiver that writes down the data source's reports.
class RecordingSink : public IDataSourcelEvent {
public:
    virtual ~RecordingSink() = default;

    QStringList calls;

    void OnSourceNotify(IDataSource*) override { calls.append(QStringLiteral("Notify")); }
    void OnSourceNotifyEx(IDataSource*) override { calls.append(QStringLiteral("NotifyEx")); }
    void OnSourceChanged(IDataSource*) override { calls.append(QStringLiteral("Changed")); }
    void OnSourceReceived(IDataSource*) override { calls.append(QStringLiteral("Received")); }
    void OnSourceMessage(IDataSource*, int code, QString text) override
    {
        calls.append(QStringLiteral("Message(%1,%2)").arg(code).arg(text));
    }
    void OnBeforeRealtimeUpdate(ITypeImpl*, QString, QString) override {}
    void OnAfterRealtimeUpdate(ITypeImpl*, QString, QString) override {}
    void OnBeforeRealtimeOrder(ITypeImpl*, QString, QString) override {}
    void OnAfterRealtimeOrder(ITypeImpl*, QString, QString) override {}
};
