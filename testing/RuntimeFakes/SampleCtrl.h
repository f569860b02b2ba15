#pragma once

#include "CommonKit/TypeImpl.h"

#include <QString>
#include <QStringList>

// A scriptable control: "Caption" (text with accessors), "Count" (read-only, the number
// of items), "Note" (text kept by the member), a hidden "Secret", the methods "Add"
// ("ii|s": the sum, or "<text>=<sum>" with the text) and "Reset" (no handler), the event
// "OnClick", and items reached by index.
class CSampleCtrl : public CTypeImpl {
public:
    explicit CSampleCtrl(const QString& name, bool* deleted = nullptr);
    ~CSampleCtrl() override;

    void InitTypeLibrary() override;
    int ArrGetItem(int index, QString& text) override;
    int ArrSetItem(int index, const QString& text) override;

    int getCaption(QString& out) { return ReturnStr(out, caption); }
    int setCaption(const QString& text);
    int getCount(QString& out) { return ReturnInt(out, int(items.size())); }
    int fnAdd(void* args, const QString& format, void*& result);

    QString caption;
    QStringList items{QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two")};
    int addCalls = 0;

private:
    bool* m_deleted;
};
