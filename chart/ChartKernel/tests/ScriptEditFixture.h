#pragma once

#include "ChartKernel/DBSubFUNCT.h"
#include "ChartKernel/ScriptEdit.h"

#include "RecordingWindow.h"

#include "platform/Archive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A function folder ("<root>/Logic/Function/") with "New_Function.dat" (MAUser and MyFunc
// in System, MAfast in User), the user functions' ".bic" files and a core function's ".fct"
// file, written with the archive writer; and a formula editor over it with a recording
// window as its parent.
class ScriptEditFixture {
public:
    ScriptEditFixture()
    {
        folder = m_root.path() + QStringLiteral("/Logic/Function/");
        QDir().mkpath(folder);
        WriteText(QStringLiteral("New_Function.dat"),
                  "[System]\r\nCount=2\r\nName0=MAUser\r\nName1=MyFunc\r\n[User]\r\nCount=1\r\nName0=MAfast\r\n");
        WriteFunction(QStringLiteral("MAUser.bic"), QStringLiteral("MAUser"), QStringLiteral("ma(c,5)"), QString());
        WriteFunction(QStringLiteral("MyFunc.bic"), QStringLiteral("MyFunc(a,b)"), QStringLiteral("a+b"),
                      QStringLiteral("adds two"));
        WriteFunction(QStringLiteral("MACD.fct"), QStringLiteral("MACD"), QStringLiteral("(MACD(short,long)"),
                      QStringLiteral("moving averages apart"));
        WriteFunction(QStringLiteral("RSI.fct"), QStringLiteral("RSI"), QStringLiteral("RSI(period)"), QString());
        parent.resize(500, 300);
        edit = new CScriptEdit(&parent);
        edit->resize(480, 280);
        edit->InitWindow();
        edit->InitBasicFunctionList(m_root.path(), QString(), QString(), -1);
    }

    void WriteText(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    void WriteFunction(const QString& file, const QString& name, const QString& formula, const QString& comment) const
    {
        CDBSubFUNCT record;
        record.m_name = name;
        record.m_formula = formula;
        record.m_description = comment;
        CArchive ar;
        record.Serialize(ar);
        WriteText(file, ar.Data());
    }

    QString Root() const { return m_root.path(); }

private:
    QTemporaryDir m_root;

public:
    QString folder;
    RecordingWindow parent;
    CScriptEdit* edit = nullptr;
};
