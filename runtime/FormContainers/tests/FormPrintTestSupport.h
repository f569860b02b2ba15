#pragma once

// What the print tests share: a print control that records the print steps, a script
// engine that answers the print events, a print job run as the screen view runs it, and
// readers of the PDF files the jobs write (poppler's pdftotext and pdftoppm).

#include "FakeApplication.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FormTestSupport.h"

#include "CommonKit/TypeImpl.h"
#include "CommonKit/TypeInfo.h"
#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/PrintInfo.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <optional>

// The edges of a rectangle (left, top, right, bottom), as test failures show them.
inline std::array<int, 4> Edges(const CRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// Sets a property of a control (or of the form) as a script would.
inline void SetFormProperty(CCtrlBase* control, const char* name, const QString& value)
{
    control->GetTypeInfo(QString::fromLatin1(name))->setPropAsString(control, value);
}

// The print control of the tests: it tells the job's length, records each step it is
// given with the drawing rectangle it sees, and prints "content" at the top left of it.
class PrintProbe : public CCtrlBase {
public:
    PrintProbe();

    // The number of pages it tells the job.
    UINT pages = 1;
    // "PreparePrinting", "BeginPrinting", "Print <page>", "EndPrinting", in order.
    QStringList calls;
    QList<CRect> beginRects;
    QList<CRect> printRects;
    // The job's record of the custom head and tail when the job began, if it had one.
    std::optional<CPrintExtents> extents;

    void PreparePrinting(CPrintInfo* info) override;
    void BeginPrinting(QPainter* dc, CPrintInfo* info) override;
    void Print(QPainter* dc, CPrintInfo* info) override;
    void EndPrinting(QPainter* dc, CPrintInfo* info) override;
};

// A script engine whose form answers "OnGetPrtInfo" by key and whose application script
// answers "Application_OnGetPrtInfo" by key; "%1" in an answer becomes the page number.
// A key without an answer has no handler.
class PrintScript : public FakeScript {
public:
    QHash<QString, QString> sections;
    QHash<QString, QString> applicationTexts;

    int CallFunctionArgs(const QString& function, const QString& selfName, void* args, void** result) override;
    int CallFunction(const QString& function, const QString& selfName, void*& result, LPCWSTR format,
                     ...) override;
};

// An application whose global "Application" object runs in the given engine.
class PrintApplication : public FakeApplication {
public:
    explicit PrintApplication(IScript* engine);
    ITypeImpl* GetGlobalObject(const QString& name, const QString& language) override;

    CTypeImpl application;
};

// An A4 sheet at 600 dpi, in pixels.
inline constexpr int kSheetWidth = 4958;
inline constexpr int kSheetHeight = 7017;
// How far pdftotext's word boxes may lie from where the text was drawn, in pixels.
inline constexpr double kWordTolerance = 1.0;

// What a script method of the form answered to the engine, and the value it handed back.
struct MethodAnswer {
    int answer = 0;
    QVariant result;
};
// Calls a script method of the form as its script would, with the arguments.
MethodAnswer CallFormMethod(CCtrlBase* form, const char* name, QVariantList args);

// A 600-dpi A4 printer writing a PDF file, with unprintable margins in points (a point is
// 600 / 72 pixels: 9 points are 75 pixels).
void SetUpPdfPrinter(QPrinter& printer, const QString& file, const QMarginsF& marginsPoints = {});
// Runs one print job through the form's print steps, as the screen view does after
// "PrintBasicReport": the drawing rectangle is the printable area before every page.
void PrintThroughForm(IFormCtrl* form, QPrinter& printer);

// One word of a PDF page as pdftotext places it, in 600-dpi pixels from the top left of
// the sheet.
struct PdfWord {
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
// The words of one page (from 1); empty when pdftotext fails.
QList<PdfWord> PdfWords(const QString& pdf, int page);
// The first word of the page with that text after the word `after` (from the start when
// empty), if any.
std::optional<PdfWord> FindWord(const QList<PdfWord>& words, const QString& text, const QString& after = {});
// The texts of the page's words, in order.
QStringList WordTexts(const QList<PdfWord>& words);
// A part of one page rendered at 600 dpi by pdftoppm (x, y, width, height in pixels).
QImage RenderPdfPart(const QString& pdf, int page, const QRect& part);
// The smallest rectangle of the pixels near the colour, in the image's coordinates.
QRect BoundsOfColour(const QImage& image, QRgb colour);
// Whether the rectangles agree within one pixel on every edge: a renderer may give or take
// an edge pixel.
::testing::AssertionResult RectsNear(const QRect& actual, const QRect& expected);

// A form in a host window with a print control, an engine for its script and a folder
// for the files a test writes. The form's font is 9-point DejaVu Sans (12 pixels on the
// 96-dpi screen), so that fonts print 6.25 times as large on a 600-dpi printer.
class FormPrintTest : public FormTest {
protected:
    void SetUp() override;
    // Loads a form with these extra attributes whose print control is the probe.
    void LoadPrintForm(const QString& attributes = {});
    // A bitmap file of one colour in the folder.
    QString WriteBitmap(const QString& name, const QSize& size, QRgb colour);
    QString PdfFile(const QString& name) const { return folder.filePath(name); }

    PrintProbe probe;
    PrintScript script;
    PrintApplication application{&script};
    FakeScriptBridge bridge;
    QTemporaryDir folder;
};
