// The script members of the watch data source.
#include "WatchFeed/WatchFeedImpl.h"

#include "CommonKit/UtilFunc.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "WatchFeed/WatchDataManager.h"
#include "WatchFeed/WatchText.h"

#include <QVariantList>

namespace {

using enum CTypeInfo::EditKind;

const QString kAppearance = QStringLiteral("Appearance");
const char* const kWatchSource = "DataSourceWatch";

enum StatusKind { StatusWatch = 1, StatusShowMessage = 2, StatusPlaySound = 3, StatusSoundFile = 4 };

} // namespace

void CWatchFeedImpl::InitTypeLibrary()
{
    using T = CWatchFeedImpl;
    CDataSourceImpl::InitTypeLibrary();

    AddProperty("MarketType", kAppearance, "s", EditChoice, QStringLiteral("국내\n해외"), {}, &T::getMarketType,
                &T::setMarketType, "Market type");
    AddProperty("Watch", kAppearance, "b", EditBoolean, &T::getWatch, &T::setWatch);
    AddProperty("ShowMessage", kAppearance, "b", EditBoolean, &T::getShowMessage, &T::setShowMessage);
    AddProperty("PlaySoundFile", kAppearance, "b", EditBoolean, &T::getPlaySoundFile, &T::setPlaySoundFile);
    AddProperty("SoundFile", kAppearance, "s", EditPlain, &T::getSoundFile, &T::setSoundFile);

    AddMethod("AddData", "(strData)", "s", &T::fnAddData,
              "Add data ( Check|Item Code|Price condition(0:Current Price,1:Offer,2:Bid)|above price|below "
              "price|above quantity| )");
    AddMethod("DelData", "(strData)", "s", &T::fnDelData, "Del data ( Item Code )");
    AddMethod("ChkData", "(strData)", "s", &T::fnChkData, "Chk data ( Item Code|Check )");
    AddMethod("SetFunc", "(strData)", "ss", &T::fnSetFunc, "Func data");

    AddEvent("OnStatus", "(self, strType)",
             "Invoked Status changed (Type = 1:Monitoring status, 2:Message display status, 3:Sound output status)");
    AddEvent("OnLiveUpdates", "(self, strUpdateType, strIndex)",
             "Invoked Liveupdates (UpdateType = 1:Insert,2:Update,3:Delete)");
    AddEvent("OnAlert", "(self, strIndex, strData)",
             "Invoked Alert (Data = Item Code|Price classification|Current Price|above price|below "
             "price|Quantity|above quantity|)");
}

// ---- properties

int CWatchFeedImpl::getMarketType(QString& out)
{
    return ReturnInt(out, m_nMarketType);
}

int CWatchFeedImpl::setMarketType(const QString& text)
{
    m_nMarketType = CUtilFunc::ToInt(text);
    return 1;
}

int CWatchFeedImpl::getWatch(QString& out)
{
    return ReturnBool(out, m_pManager ? m_pManager->m_bWatch : 0);
}

int CWatchFeedImpl::setWatch(const QString& text)
{
    return SetSwitch(StatusWatch, text);
}

int CWatchFeedImpl::getShowMessage(QString& out)
{
    return ReturnBool(out, m_pManager ? m_pManager->m_bShowMessage : 0);
}

int CWatchFeedImpl::setShowMessage(const QString& text)
{
    return SetSwitch(StatusShowMessage, text);
}

int CWatchFeedImpl::getPlaySoundFile(QString& out)
{
    return ReturnBool(out, m_pManager ? m_pManager->m_bPlaySound : 0);
}

int CWatchFeedImpl::setPlaySoundFile(const QString& text)
{
    return SetSwitch(StatusPlaySound, text);
}

int CWatchFeedImpl::getSoundFile(QString& out)
{
    return ReturnStr(out, m_pManager ? m_pManager->GetSoundFile() : QString());
}

int CWatchFeedImpl::setSoundFile(const QString& text)
{
    return SetSwitch(StatusSoundFile, text);
}

int CWatchFeedImpl::SetSwitch(int kind, const QString& text)
{
    if (!m_pManager)
        return 1;
    switch (kind) {
    case StatusWatch:
        m_pManager->m_bWatch = CUtilFunc::ToInt(text);
        break;
    case StatusShowMessage:
        m_pManager->m_bShowMessage = CUtilFunc::ToInt(text);
        break;
    case StatusPlaySound:
        m_pManager->m_bPlaySound = CUtilFunc::ToInt(text);
        break;
    default:
        m_pManager->m_strSoundFile = text;
        break;
    }
    m_pManager->NotifyStatus(kind, m_hWnd);
    return 1;
}

// ---- methods

int CWatchFeedImpl::fnAddData(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kWatchSource, CLog::LOG_WARNING) || values.isEmpty())
        return 0;
    return AddData(values[0].toString());
}

int CWatchFeedImpl::fnDelData(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kWatchSource, CLog::LOG_WARNING) || values.isEmpty())
        return 0;
    return DelData(values[0].toString());
}

int CWatchFeedImpl::fnChkData(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kWatchSource, CLog::LOG_WARNING) || values.isEmpty())
        return 0;
    return ChkData(values[0].toString());
}

int CWatchFeedImpl::fnSetFunc(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kWatchSource, CLog::LOG_WARNING) || values.size() < 2)
        return 0;
    return SetFunc(values[0].toString(), values[1].toString());
}

int CWatchFeedImpl::AddData(const QString& text)
{
    if (!m_pManager)
        return 1;
    QStringList pieces;
    CWatchText::SplitText(text, pieces);
    if (pieces.size() < 6)
        return 0;
    auto* item = new CWatchData;
    item->m_strCheck = pieces[0];
    item->m_strCode = pieces[1];
    item->m_strPriceCond = pieces[2];
    static const char* const conditionNames[] = {"Cur Price", "Offer", "Bid"};
    for (int i = 0; i < 3; ++i) {
        if (pieces[2] == QString::number(i))
            item->m_strPriceCondName = CMemoryImpl::I18NScreen(QLatin1String(conditionNames[i]));
    }
    item->m_strAbovePrice = pieces[3];
    item->m_strBelowPrice = pieces[4];
    item->m_strAboveQty = pieces[5];
    if (!m_pManager->AddItem(item->m_strCode, item))
        delete item;
    return 1;
}

int CWatchFeedImpl::DelData(const QString& code)
{
    if (m_pManager)
        m_pManager->DeleteItem(code);
    return 1;
}

int CWatchFeedImpl::ChkData(const QString& code)
{
    if (m_pManager)
        m_pManager->ToggleItem(code);
    return 1;
}

int CWatchFeedImpl::SetFunc(const QString& name, const QString& value)
{
    if (m_pManager)
        m_pManager->SetTestValue(name, value);
    return 1;
}
