#pragma once

#include "FakeDataSource.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <functional>

#include <QByteArray>
#include <QStringList>

#include <QList>
#include <QString>

#include <ostream>

// Answers every message box with OK and keeps its text.
class BoxRecorder {
public:
    BoxRecorder()
    {
        m_previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            texts << text;
            return IDOK;
        });
    }
    ~BoxRecorder() { SetMessageBoxHook(m_previous); }
    QStringList texts;

private:
    MessageBoxHook m_previous;
};

// A data source of the codec tests: records are declared with their fields' types and
// lengths, and the rows-change flag is kept as a real data source keeps it.
class CodecSource : public FakeDataSource {
public:
    struct FieldSpec {
        const char* name;
        int type;
        int length = 0;
    };

    int rowsChange = 0;
    int rowsChangeSets = 0;

    int IsRowsChange() override { return rowsChange; }
    void SetRowsChange(int on) override
    {
        rowsChange = on;
        rowsChangeSets += on ? 1 : 0;
    }

    // A record of the output (or input) list; lengthMode is the record kind of the
    // codec (0 to 5).
    CRecordInfo* Add(const QString& name, const QList<FieldSpec>& fields, bool output = true,
                     int lengthMode = 0, bool single = false)
    {
        QStringList names;
        for (const FieldSpec& spec : fields)
            names << QString::fromUtf8(spec.name);
        CRecordInfo* record = AddRecord(name, names, output);
        record->m_nLengthMode = lengthMode;
        record->m_nRecordKind = single ? CRecordInfo::KindSingle : CRecordInfo::KindArray;
        int i = 0;
        for (const FieldSpec& spec : fields) {
            FakeField* field = Field(name, names.at(i++));
            field->SetType(spec.type);
            field->SetFieldLength(spec.length);
            field->SetBindingName(QStringLiteral("bind_") + field->name);
        }
        return record;
    }

    QStringList Values(const QString& record, const QString& field) { return Field(record, field)->values; }
};

// The real gzip's packing of the bytes.
QByteArray Gzip(const QByteArray& plain);

// The reference bytes that codec_layouts.py writes with Python's struct, by case name.
QByteArray ReferenceBytes(const char* name);

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A stand-in LinkManager window, found by the title the data sources look for
// (Memory "Application::LinkManager") while it lives; it keeps every copy-data sent to it.
class LinkManagerDouble {
public:
    struct Packet {
        WPARAM sender = 0;
        ULONG_PTR kind = 0;
        DWORD count = 0;
        QByteArray bytes;
    };

    LinkManagerDouble();
    ~LinkManagerDouble();
    LinkManagerDouble(const LinkManagerDouble&) = delete;
    LinkManagerDouble& operator=(const LinkManagerDouble&) = delete;

    HWND hwnd() const { return m_window.GetSafeHwnd(); }
    QList<Packet> packets;
    // Runs for every copy-data received, after it was recorded (a test's answer).
    std::function<void(const Packet&)> onPacket;

private:
    CMessageWindow m_window;
    QString m_previous;
};

class ITypeImpl;

// A form with a script engine that runs (run mode) or not (the designer).
struct FormSetup {
    explicit FormSetup(int running = 1)
    {
        script.enabled = running;
        form.script = &script;
        form.formHwnd = 0;
    }
    FakeScriptBridge bridge;
    FakeScript script;
    FakeFormCtrl form;
};

QString property(ITypeImpl& object, const char* name);
void setProperty(ITypeImpl& object, const char* name, const QString& value);
// Calls a script method with the arguments; the text it handed back.
QString callMethod(ITypeImpl& object, const char* name, QVariantList args = {});
// Whether the script was called with the event.
bool fired(const FakeScript& script, const QString& event);
// Sends the bytes to the window as the channel delivers a packet.
void deliver(HWND window, ULONG_PTR kind, const QByteArray& bytes);
// A packet as the channel delivers it: the local header with the sequence digits, the
// frame length, the 12-byte header with the message code, the body.
QByteArray DeliveryBytes(quint16 code, int sequence, const QByteArray& body);
