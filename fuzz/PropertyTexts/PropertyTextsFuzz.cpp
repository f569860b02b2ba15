// The ladder's property texts as kept settings and scripts hand them over: a bag read from
// any text gives a braced form that a JSON reader takes back to the same pairs, a '#' form
// that reads back to the same bag wherever its keys and values can travel in it, and the
// same bag when read twice; a list gives one braced line per bag; the short-key table
// finds every recognised action by the code it stored. The first byte chooses the
// encoding of the rest: even UTF-8, odd UTF-16 (lone surrogates included). Seeds: the
// examples of the '#' form, a ladder's settings with key bindings, and a list with
// carriage returns and empty lines.
#include "FuzzSupport.h"

#include "LadderGrid/ParseMulti.h"
#include "LadderGrid/ParseProperty.h"
#include "LadderGrid/ShortKeyMan.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString inputText(FuzzInput& input)
{
    const bool wide = input.flag();
    const QByteArray bytes = input.rest();
    if (!wide)
        return QString::fromUtf8(bytes);
    return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

// Whether the '#' form can carry the pair: a key that is not empty and holds neither
// separator, a value without '#'.
bool travelsInHashForm(const CParseProperty::Pair& pair)
{
    return !pair.first.isEmpty() && !pair.first.contains(QLatin1Char('#')) && !pair.first.contains(QLatin1Char(','))
        && !pair.second.contains(QLatin1Char('#'));
}

void checkBracedForm(const CParseProperty& bag)
{
    const QString json = bag.GetJson();
    if (bag.GetCount() == 0) {
        FUZZ_CHECK(json.isEmpty());
        return;
    }
    FUZZ_CHECK(!json.contains(QLatin1Char('\n')));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    FUZZ_CHECK(error.error == QJsonParseError::NoError);
    const QJsonObject object = document.object();
    FUZZ_CHECK(object.size() == bag.GetCount());
    for (const CParseProperty::Pair& pair : bag.pairs())
        FUZZ_CHECK(object.value(pair.first).toString() == pair.second);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString text = inputText(input);
    const bool validText = QStringView(text).isValidUtf16();

    CParseProperty bag;
    bag.SetText(text);
    CParseProperty again = bag;
    again.SetText(text);
    FUZZ_CHECK(again.pairs() == bag.pairs());
    if (validText)
        checkBracedForm(bag);
    if (std::all_of(bag.pairs().cbegin(), bag.pairs().cend(), travelsInHashForm)) {
        CParseProperty copy;
        copy.SetText(bag.GetText());
        FUZZ_CHECK(copy.pairs() == bag.pairs());
    }

    CParseMulti list;
    list.SetText(text);
    const QString lines = list.GetJson();
    FUZZ_CHECK(list.GetCount() == 0 || lines.count(QLatin1Char('\n')) == list.GetCount() - 1);
    if (validText) {
        for (int i = 0; i < list.GetCount(); ++i)
            checkBracedForm(*list.GetItem(i));
    }

    CShortKeyMan keys;
    keys.LoadShortKeys(&bag);
    for (const QString& action : CShortKeyMan::ActionNames()) {
        const int code = keys.GetShortKey(action);
        FUZZ_CHECK(code >= -128 && code <= 255);
        QString found;
        FUZZ_CHECK(!CShortKeyMan::IsRecognisedAction(action) || keys.FindShortKeyAction(code, found));
    }
    return 0;
}
