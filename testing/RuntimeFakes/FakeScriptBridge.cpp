/*
 * Puts itself in place of the current CTypeImpl bridge while it lives, then puts that one back.
 * ParseArgs turns an argument pack into a list of variants by way of the engine's variadic
 * ParseArgs. Text results and events go on to the engine, and all three calls answer 0 when the
 * engine is null.
 */
#include "FakeScriptBridge.h"

#include "CommonKit/TypeImpl.h"
#include "RuntimeInterfaces/IScript.h"

#include <array>

namespace {

// Enough for the longest member format of the controls ("siis|iiiisbs" has eleven).
constexpr int kMaxLetters = 12;

} // namespace

FakeScriptBridge::FakeScriptBridge() : m_previous(CTypeImpl::GetScriptBridge())
{
    CTypeImpl::SetScriptBridge(this);
}

FakeScriptBridge::~FakeScriptBridge()
{
    // Bridges that overlap must go in reverse order of creation, since each restores the one it
    // found.
    CTypeImpl::SetScriptBridge(m_previous);
}

int FakeScriptBridge::ParseArgs(IScript* engine, void* args, const QString& format, QVariantList& values)
{
    if (!engine)
        return 0;
    // One output slot per consuming letter, of the type the letter asks for.
    const QByteArray letters = format.toLatin1();
    std::array<int, kMaxLetters> ints{};
    std::array<short, kMaxLetters> shorts{};
    std::array<double, kMaxLetters> doubles{};
    std::array<float, kMaxLetters> floats{};
    std::array<QString, kMaxLetters> texts;
    // Slots that no letter claims stay null; all twelve are passed whatever the format.
    std::array<void*, kMaxLetters> out{};
    QByteArray used;
    for (const char letter : letters) {
        if (letter == '|')
            continue;
        // A bar takes no slot, so "ii|s" uses ints[0], ints[1] and texts[2]. A thirteenth letter
        // gives 0 before the engine is called.
        const int i = int(used.size());
        if (i == kMaxLetters)
            return 0;
        switch (letter) {
        case 'b':
        case 'i':
            out[i] = &ints[i];
            break;
        case 'h':
            out[i] = &shorts[i];
            break;
        case 'd':
            out[i] = &doubles[i];
            break;
        case 'f':
            out[i] = &floats[i];
            break;
        case 's':
            out[i] = &texts[i];
            break;
        default:
            out[i] = &ints[i];
            break;
        }
        used.append(letter);
    }
    const std::u16string wideFormat = format.toStdU16String();
    if (!engine->ParseArgs(args, wideFormat.c_str(), out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7],
                           out[8], out[9], out[10], out[11]))
        return 0;
    // Only the arguments the call carried.
    const qsizetype present = args ? static_cast<const QVariantList*>(args)->size() : 0;
    // With "ii|s" and a pack of two, the text slot is left out, so the size of values shows which
    // optional arguments were given.
    for (qsizetype i = 0; i < used.size() && i < present; ++i) {
        switch (used.at(i)) {
        case 'h':
            values.append(int(shorts[i]));
            break;
        case 'd':
            values.append(doubles[i]);
            break;
        case 'f':
            values.append(double(floats[i]));
            break;
        case 's':
            values.append(texts[i]);
            break;
        default:
            values.append(ints[i]);
            break;
        }
    }
    return 1;
}

int FakeScriptBridge::SetResultText(IScript* engine, const QString& text, void*& result)
{
    return engine ? engine->SetString(text, result) : 0;
}

int FakeScriptBridge::CallEvent(IScript* engine, ITypeImpl* object, const QString& event, const QString&,
                                const QVariantList& args, QString* result)
{
    if (!engine)
        return 0;
    // CallFunctionArgs takes a non-const pointer, so it gets a copy and args stays unchanged.
    QVariantList pack = args;
    void* answer = nullptr;
    const int ran = engine->CallFunctionArgs(event, object ? object->GetName() : QString(), &pack, &answer);
    // The caller's text is written only when the call ran and produced a value.
    if (ran && result && answer)
        *result = engine->ValueToString(answer);
    return ran;
}
