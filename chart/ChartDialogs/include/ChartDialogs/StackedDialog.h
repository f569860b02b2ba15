#pragma once

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/PropertyBASE.h"

#include <list>

class TStackedDialog;
class TStackedPage;

// What the chart has to redo once a page's changes are applied; the pages and the dialog
// that combines them choose the values, -1 is nothing.
enum EnPropertyAfterType : int { enPropertyAfterNone = -1 };

// The host's record of one page. The page's window is made from the template of the
// page's id; the entry owns the page object from AddPage until the page is destroyed.
struct KAVRA_EXPORT TStackedPageHelper {
    TStackedPageHelper() = default;
    TStackedPageHelper(const TStackedPageHelper& other);
    TStackedPageHelper& operator=(const TStackedPageHelper& other);
    ~TStackedPageHelper() = default;

    // The owner's SetPage(id), SetPage().
    void Activate();
    void Deactivate();
    int IsActive() const { return m_bActive; }
    TStackedPage* GetPage() const { return m_pPage; }

    int m_bCreated = 0;
    TStackedPage* m_pPage = nullptr;
    int m_bActive = 0;
    UINT m_nId = 0;
    TStackedDialog* m_pOwner = nullptr;
    unsigned long m_nValue1 = 0; // kept for the caller; never read here
    unsigned long m_nValue2 = 0;
    unsigned long m_nValue3 = 0;
};

// A dialog that shows one of its pages at the top-left corner of its placeholder control,
// makes the pages when they are added, switches between them and destroys them with
// itself. A derived dialog makes the page object of an id (CreatePage) and hears of pages
// shown and hidden (OnPageChanged).
class KAVRA_EXPORT TStackedDialog : public CDialog {
public:
    static constexpr COLORREF kBackground = 0xF5F5F5;

    TStackedDialog(UINT placeholderId, UINT templateId, QWidget* parent = nullptr);
    ~TStackedDialog() override;

    // Makes, places and keeps the page of that id, hidden; null (and no entry kept) when
    // its window cannot be made.
    TStackedPageHelper* AddPage(UINT id, unsigned long value1 = 0, unsigned long value2 = 0, unsigned long value3 = 0);
    // Destroys the entry's page, then removes the entry.
    void DelPage(TStackedPageHelper* entry);
    // The first entry of that id, or null; without an id the shown entry, or null.
    TStackedPageHelper* GetPage(UINT id);
    TStackedPageHelper* GetPage() { return getCurrent(); }
    // Hides the shown page (also when it is the one asked for), then shows the first page of
    // that id; an id not in the list leaves no page shown. Without an id it only hides.
    void SetPage(UINT id);
    void SetPage();
    void SetFirstPage();
    // The page after the shown one; after the last, or with none shown, the first.
    void SetNextPage();
    int GetPageCount() const { return int(m_pages.size()); }

    BOOL OnInitDialog() override;
    void OnDestroy() override;

protected:
    // A new page object for the id (its window not made yet).
    virtual TStackedPage* CreatePage(UINT id) = 0;
    virtual void OnPageChanged(UINT id, BOOL activated) = 0;

    void init(UINT placeholderId) { m_nPlaceholder = placeholderId; }
    TStackedPageHelper* getCurrent();
    TStackedPageHelper* getFirst();
    TStackedPageHelper* getNext();
    void activatePage(TStackedPageHelper* entry);
    void deactivatePage(TStackedPageHelper* entry);
    void destroyPageDialog(TStackedPageHelper* entry);
    void flush();

    void paintEvent(QPaintEvent* event) override;

private:
    UINT m_nPlaceholder = 0;
    std::list<TStackedPageHelper> m_pages;
};

// A page of a stacked dialog: a child dialog with the hooks through which it edits one
// chart's record. Enter, Escape, IDOK and IDCANCEL never end a page.
class KAVRA_EXPORT TStackedPage : public CDialog {
public:
    static constexpr COLORREF kBackground = 0xF5F5F5;

    // By id or by template name, as a dialog is: the id form is the name MAKEINTRESOURCE(id).
    explicit TStackedPage(UINT templateId, QWidget* parent = nullptr);
    explicit TStackedPage(const wchar_t* templateName, QWidget* parent = nullptr);
    ~TStackedPage() override;

    // The live record the page edits (not owned).
    virtual void SetChart(CProperty_BASE* chart) { m_pChart = chart; }
    CProperty_BASE* GetChart() const { return m_pChart; }
    // The page's own full copy of a record (the record as the dialog opened).
    virtual void SetORGChart(CProperty_BASE* chart) { m_ORGChart.CopyProperty(chart, 0, 1); }
    CProperty_BASE* GetORGChart() { return &m_ORGChart; }
    virtual void SetParentWnd(QWidget* parent) { m_pParentWnd = parent; }
    QWidget* GetParentWnd() const { return m_pParentWnd; }

    virtual void OnSetActive() {}
    virtual void OnKillActive() {}
    virtual void OnCreatePage() {}
    virtual void OnDestroyPage() {}
    // Writes the page's controls back into the chart record.
    virtual void SavePropertyInfo(int) {}
    virtual EnPropertyAfterType GetPropertyAfterEvent() { return m_nAfterEvent; }
    virtual void SetPropertyAfterEvent(EnPropertyAfterType value) { m_nAfterEvent = value; }

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_pParentWnd = nullptr;
    CProperty_BASE* m_pChart = nullptr;
    CProperty_BASE m_ORGChart;
    EnPropertyAfterType m_nAfterEvent = enPropertyAfterNone;
};
