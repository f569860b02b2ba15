#include "FormDialogFixture.h"

TEST_F(FormDialogTest, LongValuesOwnKeysAndTheValueMap)
{
    IComDialog* dialog = Make();
    // Own keys that cannot be read back, and are not copied into the map either.
    for (const char* key : {"Width", "Height", "Slide", "Position", "DispTime", "SpotWin", "PosMust"}) {
        EXPECT_EQ(dialog->SetValueLong(QString::fromLatin1(key), 400), 1) << key;
        LONG value = -7;
        EXPECT_EQ(dialog->GetValueLong(QString::fromLatin1(key), value), 0) << key;
        EXPECT_EQ(value, -7) << key;
    }
    for (const char* key : {"Left", "Top", "VScreen", "CodeDlg", "SizeType", "ReSizeType", "NbyM"}) {
        EXPECT_EQ(dialog->SetValueLong(QString::fromLatin1(key), 3), 1) << key;
        LONG value = 0;
        EXPECT_EQ(dialog->GetValueLong(QString::fromLatin1(key), value), 1) << key;
        EXPECT_EQ(value, 3) << key;
    }
    EXPECT_EQ(dialog->SetValueLong(QStringLiteral("Foo"), 7), 0);
    LONG value = 0;
    EXPECT_EQ(dialog->GetValueLong(QStringLiteral("Foo"), value), 1);
    EXPECT_EQ(value, 7);
    QString text;
    EXPECT_EQ(dialog->GetValueString(QStringLiteral("Foo"), text), 1);
    EXPECT_EQ(text, QStringLiteral("7"));
    // Keys are compared exactly.
    EXPECT_EQ(dialog->GetValueLong(QStringLiteral("left"), value), 0);
    // A text in the map reads as a number the way _wtol reads it.
    dialog->SetValueString(QStringLiteral("timersec"), QStringLiteral(" -12abc"));
    EXPECT_EQ(dialog->GetValueLong(QStringLiteral("timersec"), value), 1);
    EXPECT_EQ(value, -12);
}

TEST_F(FormDialogTest, StringValuesAndTheResultText)
{
    IComDialog* dialog = Make();
    for (const char* key : {"Form", "Args", "Title", "TrCode"}) {
        EXPECT_EQ(dialog->SetValueString(QString::fromLatin1(key), QStringLiteral("v-%1").arg(key)), 1);
        QString value;
        EXPECT_EQ(dialog->GetValueString(QString::fromLatin1(key), value), 1);
        EXPECT_EQ(value, QStringLiteral("v-%1").arg(key));
    }
    EXPECT_EQ(dialog->SetValueString(QStringLiteral("Other"), QStringLiteral("x")), 0);
    QString value;
    EXPECT_EQ(dialog->GetValueString(QStringLiteral("Other"), value), 1);
    EXPECT_EQ(value, QStringLiteral("x"));
    // An unknown key answers 0 with the result text.
    dialog->Exit(5, QStringLiteral("result"), nullptr);
    EXPECT_EQ(dialog->GetValueString(QStringLiteral("Missing"), value), 0);
    EXPECT_EQ(value, QStringLiteral("result"));
}

TEST_F(FormDialogTest, PointerValues)
{
    IComDialog* dialog = Make();
    void* value = nullptr;
    EXPECT_EQ(dialog->GetValuePtr(QStringLiteral("Application"), value), 1);
    EXPECT_EQ(value, static_cast<IApplication*>(&app));

    DWORD style = WS_POPUP | WS_THICKFRAME;
    EXPECT_EQ(dialog->SetValuePtr(QStringLiteral("STYLE"), &style), 1);
    EXPECT_EQ(dialog->GetValuePtr(QStringLiteral("STYLE"), value), 1);
    EXPECT_EQ(quintptr(value), quintptr(style));
    // A missing style is no style change.
    EXPECT_EQ(dialog->SetValuePtr(QStringLiteral("STYLE"), nullptr), 1);
    EXPECT_EQ(dialog->GetValuePtr(QStringLiteral("STYLE"), value), 1);
    EXPECT_EQ(quintptr(value), quintptr(style));

    DWORD exStyle = WS_EX_TOPMOST;
    EXPECT_EQ(dialog->SetValuePtr(QStringLiteral("EXSTYLE"), &exStyle), 1);
    EXPECT_EQ(dialog->GetValuePtr(QStringLiteral("EXSTYLE"), value), 1);
    EXPECT_EQ(quintptr(value), quintptr(WS_EX_TOPMOST));

    EXPECT_EQ(dialog->SetValuePtr(QStringLiteral("CtrlWnd"), reinterpret_cast<void*>(quintptr(1234))), 1);
    EXPECT_EQ(dialog->GetValuePtr(QStringLiteral("CtrlWnd"), value), 1);
    EXPECT_EQ(quintptr(value), quintptr(1234));

    QList<IComDialog*> siblings;
    EXPECT_EQ(dialog->SetValuePtr(QStringLiteral("SChild"), &siblings), 0);
    int other = 0;
    EXPECT_EQ(dialog->SetValuePtr(QStringLiteral("Other"), &other), 0);
    EXPECT_EQ(dialog->GetValuePtr(QStringLiteral("Other"), value), 1);
    EXPECT_EQ(value, &other);
    EXPECT_EQ(dialog->GetValuePtr(QStringLiteral("Missing"), value), 0);

    EXPECT_EQ(dialog->AddControl(QStringLiteral("Null"), nullptr), 0);
    TestFormControl control;
    EXPECT_EQ(dialog->AddControl(QStringLiteral("Caller"), &control), 1);
    EXPECT_EQ(AsFormDialog(dialog)->FindControl(QStringLiteral("Caller")), &control);
    EXPECT_EQ(AsFormDialog(dialog)->FindControl(QStringLiteral("Nobody")), nullptr);
}
