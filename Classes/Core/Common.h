#pragma once

#include "Classes/Core/TimeUnit.h"
#include "Engine/Base/Color.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace obrin {

class Label;
class Node;
class ParticleSystem;
class ValueMap;

/// Helpers that every part of the game uses.
class Common {
public:
    Common() = delete;

    // The device. The game behaves everywhere as it does on Android.

    static constexpr bool isAndroid() { return true; }
    static constexpr bool isIOS() { return false; }
    /// The screen's density in whole multiples of 160 dots per inch.
    static double getDensity();

    // Languages

    /// "en", "ja", "ch", "tw", "ko", "id" or "vi".
    static std::string getLocalizeCode();
    /// The text of the device's language; the English one when that is empty.
    static std::string localize(std::string_view en, std::string_view ja, std::string_view zhHans,
                                std::string_view zhHant, std::string_view ko, std::string_view id, std::string_view vi);
    static std::string localize(std::string_view en, std::string_view ja);
    /// The same from a map by language code.
    static std::string getLocalizeText(const ValueMap& texts);
    static std::string getLocalizeFontPath();

    // Sound

    static void playSE(std::string_view name, bool noOverlap = false, bool loop = false);
    static void playBGM(std::string_view name, bool loop = true, double volume = 1);
    static void stopBgm();
    static void resumeBGM();
    static void stopAllSE();
    static void playClick();
    static void playClickSmallButton();
    /// Stops the game and its sound, for as long as a reward video plays.
    static void allFreeze();

    // Colours

    /// From six hexadecimal digits, as in "029d8f".
    static Color3B getColorFromHex(std::string_view text);
    /// The pair of hexadecimal digits at the position; 0 when there is none.
    static int getNumberFromHex(std::string_view text, int position);

    // Sharing and mail

    /// Shares the text alone; the system lets the player choose where to.
    static void shareWithImage(std::string_view text);
    static void launchSupportMail(std::string_view encodedBody);

    // Atlases: the pages <base>0, <base>1 and so on, up to the first that is missing

    static bool isAtlasFileExist(std::string_view plistPath, std::string_view picturePath);
    static int countAtlasFileExist(std::string_view base, bool isPng);
    static void addSpriteFrameCacheWithFile(std::string_view base, bool isPng);
    static void removeSpriteFramesWithFile(std::string_view base, bool isPng);
    /// Bounds the decoded pictures of the game as a whole, far above what a title holds, so that no download can take
    /// all memory or freeze the game with pictures that are each within their own limits.
    static void limitPictures();

    /// Runs `task` on a worker thread and then `done` on the main thread. Either may be empty.
    static void performAsyncTask(std::function<void()> task, std::function<void()> done = {});

    // Build modes

    static void performProcessOnlyRelease(const std::function<void()>& process);
    static void performProcessForSemiDebug(const std::function<void()>& process);
    static void performProcessForDebug(const std::function<void()>& process,
                                       const std::function<void()>& otherwise = {});
    static constexpr std::string_view defaultTimerName = "velmoraperformance";
    static void startTimeForDebug(std::string_view name = defaultTimerName);
    static void stopTimeForDebug(std::string_view name = defaultTimerName, std::string_view label = {},
                                 bool restart = false);
    static std::string getLocalTestDir();

    // Nodes

    static void recursiveCascadeOpacityEnabled(Node* node, bool enabled);
    static void setParticleBlendFunc(ParticleSystem* particles, bool additive);
    /// Shrinks the font until the label fits, or can hardly be read.
    static void sizeFit(Label* label, double maxWidth);

    // Dates, in local time. A time is seconds since 1970; a date number is yyyyMMddHHmmss cut to a unit.

    static std::int64_t dateWithTimeInterval(TimeUnit unit, std::int64_t time, std::int64_t seconds);
    static std::int64_t dateWithTimeStamp(TimeUnit unit, std::int64_t time);
    static std::int64_t dateWithDateDetail(TimeUnit unit, int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);
    /// Fields out of range roll over: month 13 is next January.
    static std::int64_t timeStampWithDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Seconds from `time` to the date; negative when it has passed.
    static std::int64_t getIntervalFromDate(std::int64_t time, int year, int month, int day, int hour, int minute);
    /// Seconds between two date numbers.
    static std::int64_t differenceTime(std::int64_t from, std::int64_t to);
    /// A number that grows from each day to the next, only good for comparing.
    static int transformTimeToDate(std::int64_t time);
    /// 1 to 12.
    static int getMonth(std::int64_t time);
    /// 0 (Sunday) to 6.
    static int getDayOfWeek(std::int64_t time);
    /// "12/21" for 20261221.
    static std::string getMonthDateSt(std::int64_t date);
    static int getEndOfMonthDay(int year, int month);

    // Texts

    static bool hasPrefix(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    /// At a delimiter of one character. One at the very end starts no further piece.
    static std::vector<std::string> splitString(std::string_view text, std::string_view delimiter);
    static std::string urlEncode(std::string_view text);
    /// "0" to "F" for 0 to 15, and back; any other text gives 16.
    static std::string transformTo16Decimal(int number);
    static int transformToDecimalFrom16Decimal(std::string_view digit);
    static std::string base64Encode(std::string_view bytes);
    /// False, with `bytes` untouched, when the length is no multiple of four.
    static bool base64Decode(std::string_view text, std::string& bytes);
};

} // namespace obrin
