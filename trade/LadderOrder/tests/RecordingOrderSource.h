#pragma once

#include "FakeDataSource.h"
#include "FakeField.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// An order data source that records what a sender does with it: every field write in
// order, the request options, and at each submit the values the request carries.
class RecordingOrderSource : public FakeDataSource {
public:
    // The data source with an input record "Inbound0" of these fields.
    RecordingOrderSource(const QString& name, const QStringList& fieldNames);
    ~RecordingOrderSource() override;

    struct Write {
        QString field;
        QString value;
    };
    struct Submit {
        QMap<QString, QString> fields; // the value of every field at index 0
        QStringList options;           // "key=value" in the order they were set
        int seqNo = 0;
    };

    QList<Write> writes;
    QStringList options;
    int seqNo = -99;
    QList<Submit> submits;
    QList<QPair<CallBack, LPARAM>> errorCallBacks;
    // What DoSubmit answers; the wait error GetDSData("lasterror") reports.
    int submitResult = 1;
    QString lastError;
    // The last result as SetError stored it.
    char errorType = 0;
    int errorCode = 0;
    QString errorText;

    QString Value(const QString& field) const;
    // As a data source reports an error: stores it and calls the error callbacks.
    void RaiseError(char type, int code, const QString& text);

    IField* GetField(const QString& fullName) override;
    int SetDSData(const QString& key, void* value) override;
    void SetSeqNo(int n) override { seqNo = n; }
    void AddOnErrorCallBack(CallBack callBack, LPARAM user) override { errorCallBacks.append({callBack, user}); }
    int DoSubmit(int keep, int clear) override;
    void* GetDSData(const QString& key) override;
    QString GetErrMsg(char type, int code) override;

private:
    class Field;
    std::vector<std::unique_ptr<Field>> m_fields;
};
