/*
 * A small control that registers properties, methods and an event and keeps its data in public
 * fields, where a test can check what a script call changed. Script arguments reach fnAdd as a
 * pack, which it unpacks with ParseArgs before it answers through the engine.
 */
#include "SampleCtrl.h"

#include "RuntimeInterfaces/IScript.h"

CSampleCtrl::CSampleCtrl(const QString& name, bool* deleted) : m_deleted(deleted)
{
    SetName(name);
    DefineClass(QStringLiteral("{5A3B0001}"), QStringLiteral("Test.Sample.1"));
}

CSampleCtrl::~CSampleCtrl()
{
    // The flag belongs to the caller and must outlive the control.
    if (m_deleted)
        *m_deleted = true;
}

void CSampleCtrl::InitTypeLibrary()
{
    CTypeImpl::InitTypeLibrary();
    AddProperty("Caption", "Appearance", "s", 1, &CSampleCtrl::getCaption, &CSampleCtrl::setCaption);
    AddProperty("Count", "Data", "i", 4, &CSampleCtrl::getCount, nullptr);
    AddProperty("Note", "Misc", "s", 1, nullptr, nullptr);
    AddProperty("Secret", "Misc", "s", 1, nullptr, nullptr)->SetHidden(true);
    AddMethod("Add", "(a, b|text)", "ii|s", &CSampleCtrl::fnAdd, "Adds two numbers");
    AddMethod("Reset", "()", "", nullptr);
    AddEvent("OnClick", "(self, x, y)", "Clicked");
}

int CSampleCtrl::setCaption(const QString& text)
{
    caption = text;
    return 1;
}

int CSampleCtrl::ArrGetItem(int index, QString& text)
{
    // With the three initial items, indexes 0 to 2 are valid; index 3 answers 0 and leaves text as
    // it was.
    if (index < 0 || index >= items.size())
        return 0;
    text = items.at(index);
    return 1;
}

int CSampleCtrl::ArrSetItem(int index, const QString& text)
{
    if (index < 0 || index >= items.size())
        return 0;
    items[index] = text;
    return 1;
}

int CSampleCtrl::fnAdd(void* args, const QString& format, void*& result)
{
    // Counted before parsing, so a call with bad arguments counts too.
    ++addCalls;
    QVariantList v;
    if (!ParseArgs(args, format, v, "SampleCtrl"))
        return 0;
    const int sum = v.at(0).toInt() + v.at(1).toInt();
    // Arguments 2 and 3 give the integer 5; a third argument "n" gives the text "n=5".
    if (v.size() > 2)
        return SetResultText(QStringLiteral("%1=%2").arg(v.at(2).toString()).arg(sum), result);
    return GetScript()->SetInt(sum, result);
}
