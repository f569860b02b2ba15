/*
 * Turns a control's type id into a new control object and later frees that object. One table pairs
 * the ids with the functions that make the controls, and both entry points look the id up there,
 * so the row that allows creation also decides whether an object may be deleted. Creation gives
 * the caller a pointer it owns, or null when the id is refused or the control cannot be made. The
 * caller hands that pointer back to DestroyFormControl together with a type id.
 */
#include "FormControls/FormControlsEntry.h"

#include "FormControls/CompositeForm.h"
#include "FormControls/CtrlBase.h"
#include "FormControls/MbyNForm.h"
#include "FormControls/PushBtnCtrl.h"
#include "FormControls/StdButtonCtrl.h"
#include "FormControls/StdCheckBoxCtrl.h"
#include "FormControls/StdColorPickerCtrl.h"
#include "FormControls/StdComboCtrl.h"
#include "FormControls/StdCurEditCtrl.h"
#include "FormControls/StdDateTimeCtrl.h"
#include "FormControls/StdDateTimeEdit.h"
#include "FormControls/StdEditCtrl.h"
#include "FormControls/StdImageCtrl.h"
#include "FormControls/StdIpAddressCtrl.h"
#include "FormControls/StdLabelCtrl.h"
#include "FormControls/StdMarqueeCtrl.h"
#include "FormControls/StdMaskEditCtrl.h"
#include "FormControls/StdMenuBarCtrl.h"
#include "FormControls/StdNewWebCtrl.h"
#include "FormControls/StdProgressCtrl.h"
#include "FormControls/StdRadioButtonCtrl.h"
#include "FormControls/StdSimplePrint.h"
#include "FormControls/StdSliderCtrl.h"
#include "FormControls/StdSpinEditCtrl.h"
#include "FormControls/StdSubForm.h"
#include "FormControls/StdTimerCtrl.h"
#include "FormControls/StdTreeCtrl.h"
#include "FormControls/StdWebCtrl.h"
#include "LogService/Log.h"

#include <QString>

#include <new>

namespace {

using Factory = CCtrlBase* (*)();

// Each instantiation is a function of its own with the one signature Factory, which lets different
// control classes share a table column. T needs a default constructor and CCtrlBase as a base.
// When memory runs out the nothrow form yields null, but an exception thrown by T's constructor
// still passes through to the caller.
template <class T>
CCtrlBase* make()
{
    return new (std::nothrow) T;
}

struct Row {
    const char16_t* typeId;
    // Null while the control is not built: the id is then refused like an unknown one.
    Factory create;
};

// Searched in this order; the first exact, case-sensitive match makes the control.
const Row kRows[] = {
    {u"Standard.TreeCtrl.1", make<CStdTreeCtrl>},
    {u"Standard.ButtonCtrl.1", make<CStdButtonCtrl>},
    {u"Standard.EditCtrl.1", make<CStdEditCtrl>},
    {u"Standard.CurEditCtrl.1", make<CStdCurEditCtrl>},
    {u"Standard.IPAddressCtrl.1", make<CStdIpAddressCtrl>},
    {u"Standard.LabelCtrl.1", make<CStdLabelCtrl>},
    {u"Standard.ComboCtrl.1", make<CStdComboCtrl>},
    {u"Standard.TimerCtrl.1", make<CStdTimerCtrl>},
    {u"Standard.ActiveXWrap.1", nullptr},
    {u"Standard.CheckBoxCtrl.1", make<CStdCheckBoxCtrl>},
    {u"Standard.WebControl.1", make<CStdWebCtrl>},
    {u"Standard.NewWebControl.1", make<CStdNewWebCtrl>},
    {u"Standard.DateTimeCtrl.1", make<CStdDateTimeCtrl>},
    {u"Standard.DateTimeEdit.1", make<CStdDateTimeEdit>},
    {u"Standard.SubForm.1", make<CStdSubForm>},
    {u"Standard.ImageCtrl.1", make<CStdImageCtrl>},
    {u"Standard.MaskEditCtrl.1", make<CStdMaskEditCtrl>},
    {u"Standard.SimplePrint.1", make<CStdSimplePrint>},
    {u"Standard.ProgressCtrl.1", make<CStdProgressCtrl>},
    {u"Standard.SliderCtrl.1", make<CStdSliderCtrl>},
    {u"Standard.RadioBoxCtrl.1", make<CStdRadioButtonCtrl>},
    {u"Standard.ShapeCtrl.1", nullptr},
    {u"Standard.BarChartCtrl.1", nullptr},
    {u"Standard.AnalogMeterCtrl.1", nullptr},
    {u"Standard.SpinEditCtrl.1", make<CStdSpinEditCtrl>},
    {u"Standard.ColorPickerCtrl.1", make<CStdColorPickerCtrl>},
    {u"Standard.MarqueeCtrl.1", make<CStdMarqueeCtrl>},
    {u"Standard.Composite.1", make<CCompositeForm>},
    {u"Standard.MbyNForm.1", make<CMbyNForm>},
    {u"Standard.PushButton.1", make<CPushBtnCtrl>},
    {u"Standard.MenuBarCtrl.1", make<CStdMenuBarCtrl>},
};

// Compares the id as it stands, without trimming, so "Standard.EditCtrl.1" followed by a space
// finds nothing. The result points into the constant table; the caller must not free it.
const Row* findRow(const QString& typeId)
{
    for (const Row& row : kRows) {
        if (typeId == QStringView(row.typeId))
            return &row;
    }
    return nullptr;
}

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    const QString id = typeId ? QString::fromUtf16(typeId) : QString();
    const Row* row = findRow(id);
    // Two cases end here: no row at all, as for a null typeId, and a row without a factory, such
    // as "Standard.ShapeCtrl.1". The row has to be tested first because the second test reads
    // through it.
    if (!row || !row->create) {
        CLog::SetInfo(__LINE__, "SdtControlManager", CLog::LOG_ERROR);
        CLog::Log("%s Control Create Error", id);
        return nullptr;
    }
    // No exception leaves the library: a control that cannot be made is null.
    try {
        return row->create();
    } catch (...) {
        return nullptr;
    }
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (!control || !typeId)
        return;
    // For "Standard.ShapeCtrl.1" a row is found but its factory is null, so the object is left
    // alone.
    const Row* row = findRow(QString::fromUtf16(typeId));
    // Only an id this library makes can name an object this library made; the virtual
    // destructor frees the whole object whichever control base part is handed back.
    if (row && row->create)
        delete control;
}
