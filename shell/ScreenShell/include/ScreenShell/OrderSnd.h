#pragma once

#include <QString>

#include <functional>

// The order sounds: for each order notice the sound of its kind that the user chose in the
// order-alarm settings ("MainConfig" / "OrderAlarm"), read afresh for every notice.
class COrderSnd {
public:
    // Hands a sound file (a real path) to the audio output without waiting.
    using Player = std::function<void(const QString& path)>;

    COrderSnd() = default;
    virtual ~COrderSnd();

    // The notice's real-time type ("A", "M", "R") and its record; other types play nothing.
    void PlayOrderSound(const QString& type, const char* record, int length);

    // The sound kind of a notice: "A" refined by its order kind (byte 283) and state
    // (byte 152) into "A", "N", "C" or "R"; a record too short for them stays "A". Types
    // "M" and "R" are their own kind; any other type gives an empty kind.
    static QString NoticeKind(const QString& type, const char* record, int length);
    // The file the settings name for the kind, resolved; empty when that kind is silent.
    static QString SoundFileFor(const QString& kind);

    // Replaces the player for the whole process (null: the notice sound player, silent
    // without audio output); returns the one replaced.
    // test seam
    static Player SetPlayer(Player player);
};
