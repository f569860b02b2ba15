#pragma once

#include "FakeField.h"
#include "FormControls/StdComboCtrl.h"
#include "StdControlFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>

// A run-time combo on the standard controls' form, with a field for its "Selected" item
// and calls of its script methods.
class StdComboFixture : public StdControlFixture {
protected:
    StdComboFixture()
    {
        combo.SetName(QStringLiteral("combo1"));
        combo.m_rcReal = CRealRect(10, 10, 130, 33);
        combo.SetScript(&script);
    }

    bool Create() { return combo.Create(parent.hwnd(), &form, 300) == 1; }
    void Set(const char* property, const QString& value)
    {
        ASSERT_TRUE(combo.GetTypeInfo(QString::fromLatin1(property))->setPropAsString(&combo, value)) << property;
    }
    QString Get(const char* property)
    {
        return combo.GetTypeInfo(QString::fromLatin1(property))->getPropAsString(&combo);
    }
    int CallMethod(const char* name, QVariantList args, void*& result)
    {
        CTypeInfo* info = combo.GetTypeInfo(QString::fromLatin1(name));
        return info ? info->doFunction(&combo, &args, info->GetFormat(), result) : -1;
    }
    // The text a method hands back; empty when it failed.
    QString SetResult(const char* name, QVariantList args)
    {
        void* result = nullptr;
        if (CallMethod(name, args, result) != 1)
            return {};
        return FakeScript::ValueOf(result).toString();
    }
    // Drops the list with a click on the arrow and clicks the row.
    void ClickRow(int row)
    {
        QComboBox* window = combo.GetComboWindow();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() - 5, window->height() / 2));
        QAbstractItemView* view = window->view();
        ASSERT_TRUE(view->isVisible());
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        // The list ignores a release that comes too soon after it opened.
        QTest::mouseMove(view->viewport(), at, 300);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Bound fields outlive the control, as their data sources do.
    FakeField selected{QStringLiteral("acct")};
    FakeField texts{QStringLiteral("name")};
    FakeField values{QStringLiteral("code")};
    CStdComboCtrl combo;
};
