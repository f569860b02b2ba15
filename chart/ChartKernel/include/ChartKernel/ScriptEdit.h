#pragma once

#include "ChartKernel/CrystalEditWnd.h"
#include "ChartKernel/CrystalTextBuffer.h"
#include "ChartKernel/IntelliList.h"
#include "ChartKernel/IntelliTip.h"
#include "ChartKernel/ScriptSyntax.h"

// The formula editor: the edit window with the formula language's colouring, the
// function names of the user's function folder ("New_Function.dat"), a completion list that
// F1 opens at the word before the caret and that follows the typing, and a function tip that
// F2 shows for the function before the caret with its call form and comment, read from the
// function's file. The host creates it, calls InitWindow and then InitBasicFunctionList,
// and fills it with SetEditText.
class KAVRA_EXPORT CScriptEdit : public CCrystalEditWnd {
public:
    explicit CScriptEdit(QWidget* parent = nullptr);
    ~CScriptEdit() override;

    void InitWindow();
    // root: the function folder root (its "\Logic\Function\" holds the files); kind 0 and 1
    // are charts without volume.
    void InitBasicFunctionList(const QString& root, const QString& s2, const QString& s3, int kind);

    BOOL IsBasicFunction(const QString& word, int length) const;
    QString GetBasicComment(const QString& name) const;
    QString GetBasicFormular(const QString& name) const;
    QString GetCoreComment(const QString& name) const;
    QString GetCoreFormular(const QString& name) const;
    static QString GetNextWord(const QString& line, int& pos) { return CScriptSyntax::GetNextWord(line, pos); }
    static QString GetPrevWord(const QString& line, int& pos) { return CScriptSyntax::GetPrevWord(line, pos); }
    static QString GetPrevWord1(const QString& line, int& pos) { return CScriptSyntax::GetPrevWord1(line, pos); }
    QString GetPrevWord2(const QString& line, int& pos) const { return m_syntax.GetPrevWord2(line, pos); }

    DWORD ParseLine(DWORD cookie, int line, TEXTBLOCK* blocks, int& count) override;

    void HideList();
    void HideTip();
    void UpdateIntelliToolsPosition();

    bool IsListActive() const { return m_bListActive; }
    bool IsTipActive() const { return m_bTipActive; }
    CIntelliList& List() { return m_list; }
    CIntelliTip& Tip() { return m_tip; }
    const CScriptSyntax& Syntax() const { return m_syntax; }
    // test seam
    const QStringList& FunctionNames() const { return m_syntax.FunctionNames(); }

protected:
    CCrystalTextBuffer* LocateTextBuffer() override { return &m_buffer; }
    BOOL OnReflect(UINT code, int a, int b, LRESULT* result) override;
    bool RouteKeyPress(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void onCharEditClr(int a, int b);
    void onCurPosChangeEditClr(int column, int line);
    LRESULT onKeyDownEditClr(int key);
    void onChangeEditClr();
    void onDblclkList();
    void openList();
    void showTip();
    // What accepting an item inserts: the core call form, the user call form, or a base name.
    QString insertionText(const QString& item) const;
    // Selects the anchored word, from the anchor to the end of the identifier there.
    void selectAnchoredWord();
    QString caretLine() const;
    int caretCharPos() const;
    QString functionFile(const QString& name, const char* extension) const;

    CCrystalTextBuffer m_buffer;
    bool m_bListActive = false;
    bool m_bTipActive = false;
    CIntelliList m_list;
    CIntelliTip m_tip;
    CScriptSyntax m_syntax;
    QString m_root;
    QString m_s2;
    QString m_s3;
};
