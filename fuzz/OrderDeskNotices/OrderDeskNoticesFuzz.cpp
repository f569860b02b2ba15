// Order notices ("A" acceptances, "M" executions) and open-order list pages handed to the
// order-management store, whole, cut short or as raw bytes. Two controls follow the
// account, one for open orders and one for positions, and keep a model of what they were
// told: an addition of a record they already hold, a change or removal of one they do
// not, a list that differs from the model, or a quantity of 0 or less left in a list
// stops the run.
//
// The input is a run of steps; each takes a kind byte and then its fields: an acceptance
// (order and referenced number out of eight, processing and status characters, quantity,
// side, length), an execution (order number, executed quantity, length), raw notice bytes
// of a type A, M or another, or a list page of raw bytes (first page or not).
#include "FuzzSupport.h"

#include "LogService/Log.h"
#include "OrderDesk/OmsDataCtrl.h"
#include "OrderDesk/OmsStore.h"

#include <QMap>

namespace {

const char kAccount[] = "ACC000000001";
// While a list's pages arrive, its orders are in the store but not yet announced.
bool g_listPending = false;

class ModelCtrl : public COmsDataCtrl {
public:
    explicit ModelCtrl(int type)
    {
        SetDataType(type);
        SetAccount({QString::fromLatin1(kAccount)});
    }
    void OnRcvData(COmsData* data, int) override
    {
        const QString key = data->Key();
        if (g_listPending && GetDataType() == OMSDATA_ORDER) {
            if (data->GetUpdateType() == OMSUPDATE_DELETE)
                model.remove(key);
            else
                model.insert(key, Quantity(data));
            return;
        }
        switch (data->GetUpdateType()) {
        case OMSUPDATE_ADD:
            FUZZ_CHECK(!model.contains(key));
            model.insert(key, Quantity(data));
            break;
        case OMSUPDATE_CHANGE:
            FUZZ_CHECK(model.contains(key));
            model.insert(key, Quantity(data));
            break;
        case OMSUPDATE_DELETE:
            FUZZ_CHECK(model.remove(key) == 1);
            break;
        default:
            FUZZ_CHECK(false);
        }
    }
    void OnRcvList(int mode) override
    {
        // Mode 1 asks the position controls to value their positions again after a fill;
        // the records stay as they were delivered.
        if (mode == 1) {
            FUZZ_CHECK(GetDataType() == OMSDATA_POSITION);
            return;
        }
        FUZZ_CHECK(mode == 0);
        model = Listed();
    }
    QMap<QString, QString> Listed()
    {
        QMap<QString, QString> listed;
        COmsDataList* list = GetDataList();
        FUZZ_CHECK(list);
        for (int i = 0; i < list->GetRowCount(); ++i) {
            FUZZ_CHECK(list->GetDataAt(i));
            listed.insert(list->GetDataAt(i)->Key(), Quantity(list->GetDataAt(i)));
        }
        return listed;
    }
    QString Quantity(const COmsData* data) const
    {
        return data->Str(GetDataType() == OMSDATA_ORDER ? QStringLiteral("ord_q") : QStringLiteral("pos_q"));
    }
    QMap<QString, QString> model;

private:
    using COmsDataCtrl::OnRcvData;
};

void Put(QByteArray& record, int pos, const QByteArray& text)
{
    record.replace(pos, text.size(), text);
}

QByteArray Number(int value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

void Deliver(const char* type, const QByteArray& record, int length)
{
    COmsStore::Instance().OnNotice(QString::fromLatin1(type), record.constData(), qMin(length, int(record.size())));
}

void Step(FuzzInput& input)
{
    switch (input.below(4)) {
    case 0: {
        QByteArray record(311, ' ');
        Put(record, 0, kAccount);
        Put(record, 12, Number(input.below(8), 10));
        Put(record, 22, Number(input.below(8), 10));
        Put(record, 32, "S" + QByteArray::number(input.below(2)));
        Put(record, 152, QByteArray(1, "0X"[input.below(2)]));
        Put(record, 253, Number(input.below(12), 15));
        Put(record, 268, QByteArray::number(input.below(50)) + ".5");
        Put(record, 283, QByteArray(1, "012345"[input.below(6)]));
        Put(record, 286, QByteArray(1, "45"[input.below(2)]));
        Deliver("A", record, input.flag() ? 311 : input.below(312));
        break;
    }
    case 1: {
        QByteArray record(100, ' ');
        Put(record, 0, Number(input.below(8), 10));
        Put(record, 90, Number(input.below(14), 10));
        Deliver("M", record, input.flag() ? 100 : input.below(101));
        break;
    }
    case 2: {
        const char* type = input.flag() ? "A" : (input.flag() ? "M" : "X");
        const QByteArray raw = input.take(input.byte() * 2);
        Deliver(type, raw, int(raw.size()));
        break;
    }
    default: {
        const bool first = input.flag();
        const QByteArray raw = input.take(input.byte() * 4);
        const SOmsListPage page =
            COmsStore::Instance().OnOpenOrderList(QString::fromLatin1(kAccount), raw.constData(), int(raw.size()), first);
        FUZZ_CHECK(page.rows.size() <= raw.size() / 46);
        FUZZ_CHECK(!page.more || !page.nextKey.isEmpty());
        g_listPending = page.more;
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The log goes nowhere here: its records (every refused notice writes one) are not even
    // formatted.
    static const bool logOff = [] {
        FuzzApplication();
        CLog::SetLoggingLevel(0);
        return true;
    }();
    (void)logOff;
    COmsStore::Instance().Reset();
    g_listPending = false;
    ModelCtrl orders(OMSDATA_ORDER);
    ModelCtrl positions(OMSDATA_POSITION);
    FuzzInput input(data, size);
    for (int steps = 0; !input.atEnd() && steps < 200; ++steps) {
        Step(input);
        for (ModelCtrl* ctrl : {&orders, &positions}) {
            const QMap<QString, QString> listed = ctrl->Listed();
            for (const QString& quantity : listed)
                FUZZ_CHECK(quantity.toInt() > 0);
            if (!g_listPending)
                FUZZ_CHECK(listed == ctrl->model);
        }
    }
    COmsStore::Instance().Reset();
    return 0;
}
