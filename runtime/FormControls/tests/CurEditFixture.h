#pragma once

#include "FakeField.h"
#include "StdControlFixture.h"

#include <QLineEdit>
#include <QRegularExpression>

// Plays keys on a window: plain characters are typed, names in braces are keys:
// {Left} {Right} {Up} {Down} {Home} {End} {BS} {Del} {Enter}, with "S-" for Shift
// ({S-Left}) and "C-" for Control ({C-V}).
inline void PlayKeys(QWidget* window, const QString& keys)
{
    static const QRegularExpression token(QStringLiteral(R"(\{(S-|C-)?(\w+)\}|(.))"));
    static const QHash<QString, Qt::Key> named = {
        {QStringLiteral("Left"), Qt::Key_Left},   {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Up"), Qt::Key_Up},       {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Home"), Qt::Key_Home},   {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("BS"), Qt::Key_Backspace}, {QStringLiteral("Del"), Qt::Key_Delete},
        {QStringLiteral("Enter"), Qt::Key_Return}, {QStringLiteral("V"), Qt::Key_V},
        {QStringLiteral("X"), Qt::Key_X},
    };
    auto it = token.globalMatch(keys);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.hasCaptured(3)) {
            TypeCharacters(window, m.captured(3));
            continue;
        }
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        if (m.captured(1) == QLatin1String("S-"))
            modifiers = Qt::ShiftModifier;
        else if (m.captured(1) == QLatin1String("C-"))
            modifiers = Qt::ControlModifier;
        ASSERT_TRUE(named.contains(m.captured(2))) << m.captured(2).toStdString();
        QTest::keyClick(window, named.value(m.captured(2)), modifiers);
    }
}

// A shown, focused numeric edit of the given type on a run-time form.
template <class Ctrl>
class NumericEditFixture : public StdControlFixture {
protected:
    NumericEditFixture()
    {
        edit.SetName(QStringLiteral("num1"));
        edit.m_rcReal = CRealRect(10, 10, 130, 33);
        edit.SetScript(&script);
    }

    void Set(const char* property, const QString& value)
    {
        ASSERT_TRUE(edit.GetTypeInfo(QString::fromLatin1(property))->setPropAsString(&edit, value))
            << property;
    }
    QString Get(const char* property)
    {
        return edit.GetTypeInfo(QString::fromLatin1(property))->getPropAsString(&edit);
    }
    QLineEdit* Line() { return qobject_cast<QLineEdit*>(edit.GetEditWindow()); }
    void CreateFocused()
    {
        ASSERT_EQ(edit.Create(parent.hwnd(), &form, 300), 1);
        ShowActive();
        edit.GetEditWindow()->setFocus();
        ASSERT_TRUE(edit.GetEditWindow()->hasFocus());
    }
    // Calls a script method with its argument pack.
    int CallMethod(const char* name, QVariantList args)
    {
        CTypeInfo* info = edit.GetTypeInfo(QString::fromLatin1(name));
        void* result = nullptr;
        return info ? info->doFunction(&edit, &args, info->GetFormat(), result) : -1;
    }

    // Bound fields outlive the control, as their data sources do.
    FakeField field{QStringLiteral("price")};
    Ctrl edit;
};
