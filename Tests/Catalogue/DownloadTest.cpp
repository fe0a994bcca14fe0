/*
 * Plays the host's side of a download and checks what EscapeDataManager leaves on disk and tells
 * its callers. A test asks for a title or a catalogue, then answers the host call with deliver()
 * or refuse(); deliver() puts the archive where the request wanted it, reports it and waits for
 * the unpacking. The results collect in the fixture, next to the data of one recorded event. Most
 * of the checks are about what must survive: older versions after a failure, play data, and the
 * running catalogue until the next start.
 */
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/HttpAccessManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Utils/ConfirmAlertLayer.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Scene/Events.h"
#include "Tests/Support/Engine/ZipWriter.h"
#include "Tests/Support/Game/FakeHostTest.h"

namespace obrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The host call behind each download. Its arguments are the archive's path on the server and the
// local folder that is to receive it.
const std::string download = "FireBaseBridge.downloadFile(SS)V";

// The catalogue has one bundled stage, "room", and three downloaded ones at version 3. With three
// titles each, room has the indices 0 to 2, fairy 3 to 5, bar 6 to 8 and inn 9 to 11.
class DownloadTest : public FakeHostTest {
protected:
    DownloadTest()
    {
        const ValueMap remote{{"titleInfo", ValueVector(3, ValueMap{{"title_version", "3"}})}};
        writeCatalogue({titleSetup::stageEntry("room"), titleSetup::stageEntry("fairy", "normal", remote),
                        titleSetup::stageEntry("bar", "normal", remote),
                        titleSetup::stageEntry("inn", "normal", remote)},
                       {{"VersionCode", 1}});
        // Without the offer the fake host has no such call to take. A test that downloads again
        // after a restart offers it anew.
        offer(download);
    }

    static EscapeDataManager& catalogue() { return *EscapeDataManager::getInstance(); }

    /// Answers the latest request as the host would, and waits for the unpacking.
    void deliver(const std::string& archive)
    {
        // The latest request is answered, so a download that follows from a callback can be
        // answered by calling this again.
        const ValueVector request = lastCallOf(download);
        const std::string path = request.at(0).asString();
        // The file takes the part of the path after the last slash, as in
        // "fairy_0_resource_3.zip". It has to be in place before the host reports it as arrived.
        FileSystem::getInstance()->writeBytes(request.at(1).asString() + path.substr(path.rfind('/') + 1), archive);
        answer("FireBaseBridge.gotProgress(SF)V", {path, 0.25});
        answer("FireBaseBridge.gotFile([BSZIS)V", {"", path, true, 0, ""});
        settle();
    }

    // Answers the latest request with a failure whose message is "offline", without writing any
    // file.
    void refuse() { answer("FireBaseBridge.gotFile([BSZIS)V", {"", lastCallOf(download).at(0), false, 1, "offline"}); }

    std::vector<std::string> contentsOf(std::string_view folder) const
    {
        return FileSystem::getInstance()->listDirectory(writable.path(folder));
    }

    // Collects what an event carries, where recordEvents notes that it was posted. The list is one
    // for the whole fixture, so a test records a single event with it. The reference stays valid
    // and grows as events come.
    ValueVector& recordData(std::string_view event)
    {
        Events::getInstance()->listenWithPriority(1, event, [this](const Value& data) { eventData_.push_back(data); });
        return eventData_;
    }

    static constexpr int fairy0 = 3;
    std::vector<bool> results;
    // Holds each caller to a rule as well: a message comes with a failure and none with a success.
    const EscapeDataManager::DownloadDone noteResult = [this](bool ok, const std::string& message) {
        EXPECT_EQ(message.empty(), ok);
        results.push_back(ok);
    };

private:
    ValueVector eventData_;
};

// A new version clears out the older ones and also what was left in a folder of its own version,
// so the file "old" is gone from there. Play data lies beside the versions and has to outlast
// them.
TEST_F(DownloadTest, ATitleReplacesItsOlderVersionsAndNothingElse)
{
    for (const std::string folder :
         {"fairy_0_resource_1", "fairy_0_resource_2", "fairy_0_resource_3", "PlayDataPlists"}) {
        writable.write("Titles/Fairy_0/" + folder + "/old", "kept");
    }
    const auto posted = recordEvents({events::httpsUndownload, events::downloadProgress, events::httpsUnzip});
    const ValueVector& percents = recordData(events::downloadProgress);
    // A nested folder and a name of 120 letters, to see that a long path arrives whole.
    const std::string longName = "deep/" + std::string(120, 'n');

    catalogue().downloadTitleData(fairy0, noteResult);
    EXPECT_THAT(lastCallOf(download),
                ElementsAre("Titles/Fairy_0/fairy_0_resource_3.zip", writable.path("Titles/Fairy_0/")));
    // The second entry lies outside the title's resource folder. It is not taken over, and the
    // player's file keeps its contents.
    deliver(zipArchive({{"fairy_0_resource_3/" + longName, "picture"}, {"PlayDataPlists/old", "overwritten"}}));

    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(*posted, ElementsAre("httpsundownload", "downloadProgress", "httpsunzip"));
    // The host reports a fraction, 0.25, and the event carries a percentage, 25.
    EXPECT_THAT(percents, ElementsAre(25.0));
    EXPECT_THAT(contentsOf("Titles/Fairy_0"), ElementsAre("PlayDataPlists", "fairy_0_resource_3"));
    EXPECT_THAT(contentsOf("Titles/Fairy_0/fairy_0_resource_3"), ElementsAre("deep"));
    EXPECT_EQ(writable.read("Titles/Fairy_0/fairy_0_resource_3/" + longName), "picture");
    EXPECT_EQ(writable.read("Titles/Fairy_0/PlayDataPlists/old"), "kept");
}

// A title's archive may hold a file as large as any picture may be; a property list past what its reader takes would
// only fill the disk.
TEST_F(DownloadTest, APropertyListThatNoReaderTakesIsLeftOutOfTheUnpackedTitle)
{
    const std::string folder = "fairy_0_resource_3/";
    // One character more than a property list may hold. The picture gets the same contents, so
    // only the kind of file can make the difference.
    const std::string vast(propertyList::largestText + 1, ' ');
    catalogue().downloadTitleData(fairy0, noteResult);
    deliver(
        zipArchive({{folder + "back.plist", vast}, {folder + "back.png", vast}, {folder + "item.plist", "<plist/>"}},
                   ZipPacking::Stored));

    // Leaving a file out does not fail the download.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(contentsOf("Titles/Fairy_0/" + folder), ElementsAre("back.png", "item.plist"));
    EXPECT_TRUE(logged("back.plist is left out"));
}

// Whatever is wrong with the archive, the title's folder has to end as it began: the old version
// in it, and neither the archive nor a half-unpacked folder beside it. That also lets the cases
// share one setup, in any order.
TEST_F(DownloadTest, ABadArchiveFailsAndKeepsTheOldVersion)
{
    const ZipEntry good{"fairy_0_resource_3/a", "sound contents"};
    const std::string whole = zipArchive({good}, ZipPacking::Stored);
    std::string flipped = whole;
    // One changed letter, "round" for "sound", which no longer fits the checksum in the archive.
    // It can be found and changed only because the entry is stored without compression.
    flipped[flipped.find("sound")] = 'r';
    const std::map<std::string, std::string> archives{
        {"no archive", "<html>"},
        {"cut off", whole.substr(0, whole.size() / 2)},
        {"damaged", flipped},
        {"another folder", zipArchive({{"other/a", "x"}})},
        {"a file for the folder", zipArchive({{"fairy_0_resource_3", "x"}})},
        {"unwritable", zipArchive({good, {"fairy_0_resource_3/a/b", "x"}})},
        {"climbing", zipArchive({good, {"../../../../escaped", "x"}})},
        {"absolute", zipArchive({good, {writable.path("escaped"), "x"}})},
    };
    writable.write("Titles/Fairy_0/fairy_0_resource_2/a", "old");
    for (const auto& [fault, archive] : archives) {
        SCOPED_TRACE(fault);
        results.clear();
        catalogue().downloadTitleData(fairy0, noteResult);
        deliver(archive);
        EXPECT_THAT(results, ElementsAre(false));
        EXPECT_THAT(contentsOf("Titles/Fairy_0"), ElementsAre("fairy_0_resource_2"));
        EXPECT_FALSE(writable.contains("escaped"));
    }
}

// Requests for one title join the download that is under way, and each caller is told. The first
// caller asks again from inside its own failure callback, so the finished download must no longer
// count as running by then; otherwise the retry would join something that is over.
TEST_F(DownloadTest, CallersShareADownloadAndMayRetryAtOnce)
{
    catalogue().downloadTitleData(fairy0, [&](bool, const std::string& message) {
        EXPECT_EQ(message, "offline");
        catalogue().downloadTitleData(fairy0, noteResult);
    });
    refuse();
    catalogue().downloadTitleData(fairy0, noteResult);
    // A third comes when the archive has arrived and is being unpacked.
    Events::getInstance()->listenWithPriority(1, events::httpsUnzip,
                                              [&](const Value&) { catalogue().downloadTitleData(fairy0, noteResult); });
    // An archive with nothing but the empty folder is enough for success.
    deliver(zipArchive({{"fairy_0_resource_3/", ""}}));
    EXPECT_THAT(results, ElementsAre(true, true, true));
    // One request that was refused and one that served three callers.
    EXPECT_EQ(callsOf(download).size(), 2u);
}

// The caller hears of the failure without any request to the host.
TEST_F(DownloadTest, ATitleThatIsNotInTheCatalogueIsNotAskedFor)
{
    catalogue().downloadTitleData(99, noteResult);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(callsOf(download), IsEmpty());
}

// The installed version counts at once, so that it is not fetched again, while the lists stay
// those of the running game until a restart.
TEST_F(DownloadTest, OnlyASoundCatalogueIsInstalledAndItCountsFromTheNextStart)
{
    const std::string sound =
        propertyList::serialize(ValueMap{{"StageInfo", ValueVector{titleSetup::stageEntry("new")}}});
    // Reads the lists before the download, which fixes them to the bundled catalogue for this
    // start.
    EXPECT_EQ(catalogue().getStageNameWithRowIndex(0), "room");
    catalogue().downloadVersionPlist(5, noteResult);
    EXPECT_EQ(lastCallOf(download).at(0), Value("Version/version_5.zip"));
    deliver(zipArchive({{"version_5.plist", sound}}));

    // A text that breaks off, a property list without stages, and a file whose name does not carry
    // the version asked for. After each of them version 5 stays installed.
    for (const ZipEntry& entry : {ZipEntry{"version_6.plist", "<plist"},
                                  {"version_6.plist", propertyList::serialize(ValueMap{{"QA", 1}})},
                                  {"version.plist", "misnamed"}}) {
        catalogue().downloadVersionPlist(6, noteResult);
        deliver(zipArchive({entry}));
    }
    EXPECT_THAT(results, ElementsAre(true, false, false, false));
    // The catalogue is stored under a fixed name with its version in a file beside it, and the
    // archives are gone.
    EXPECT_THAT(contentsOf("Version"), ElementsAre("version.plist", "versionCode.plist"));
    EXPECT_EQ(catalogue().getVersionOfVersionValueMap(), 5);
    EXPECT_EQ(catalogue().getStageNameWithRowIndex(0), "room");
    restart();
    EXPECT_EQ(catalogue().getStageNameWithRowIndex(0), "new");
}

/// A catalogue of the one stage, as a server's copy may come: its text says a version of its own, and holds a padding
/// text that no one reads.
std::string catalogueText(std::string_view stage, std::string_view padding)
{
    // The padding is put in after the text has been written, so it arrives as raw bytes, which the
    // writer would have escaped or encoded. The mark "@" must not occur earlier in the text, so
    // not in the stage's name either.
    std::string text = propertyList::serialize(
        ValueMap{{"StageInfo", ValueVector{titleSetup::stageEntry(stage)}}, {"VersionCode", 3}, {"padding", "@"}});
    return text.replace(text.find('@'), 1, padding);
}

// Changes only the name of the encoding that the text declares. The bytes stay as they are, so the
// caller has to supply them in that encoding.
std::string inEncoding(std::string text, std::string_view encoding)
{
    const std::string_view utf8 = "UTF-8";
    return text.replace(text.find(utf8), utf8.size(), encoding);
}

/// Every letter as two bytes, the low one first, after the byte order mark.
std::string inUtf16(std::string_view ascii)
{
    // The mark FF FE says that the low byte comes first.
    std::string wide = "\xff\xfe";
    for (const char letter : ascii) {
        // A zero as the high byte is right for ASCII alone: "A" becomes 41 00.
        wide += letter;
        wide += '\0';
    }
    return wide;
}

/// With a padding of a letter that takes three bytes in UTF-8.
std::string wideCatalogue()
{
    std::string text = inUtf16(inEncoding(catalogueText("wide", "#"), "UTF-16"));
    // Puts the character U+4E00 in place of "#", written low byte first as 00 4E. The lengths are
    // given because a zero byte would otherwise end the text.
    return text.replace(text.find(std::string_view("#\0", 2)), 2, std::string_view("\x00\x4e", 2));
}

// The installed file is compared byte for byte, so it must be neither converted nor written anew.
// The version is the one asked for, 6 to 8, and not the 3 that stands in each text.
TEST_F(DownloadTest, ACatalogueIsKeptAsItArrivesAndCountsAsTheVersionAskedFor)
{
    // Written out again in the game's own layout, the last would be four times as long: past what a property list may
    // hold.
    const struct {
        const char* stage;
        std::string text;
    } catalogues[]{
        {"latin", inEncoding(catalogueText("latin", "caf\xe9"), "ISO-8859-1")},
        {"wide", wideCatalogue()},
        {"marks", catalogueText("marks", std::string(propertyList::largestText / 4 + 1, '>'))},
    };
    int version = 5;
    for (const auto& [stage, text] : catalogues) {
        SCOPED_TRACE(stage);
        results.clear();
        catalogue().downloadVersionPlist(++version, noteResult);
        deliver(zipArchive({{formatText("version_%d.plist", version), text}}, ZipPacking::Stored));
        EXPECT_THAT(results, ElementsAre(true));
        // Compared inside EXPECT_TRUE, so a mismatch does not print both texts, one of which is
        // very long.
        EXPECT_TRUE(writable.read("Version/version.plist") == text);
        EXPECT_EQ(catalogue().getVersionOfVersionValueMap(), version);

        restart();
        // Needed for the next round, which downloads after this restart.
        offer(download);
        EXPECT_EQ(catalogue().getStageNameWithRowIndex(0), stage);
        EXPECT_EQ(catalogue().getVersionOfVersionValueMap(), version);
    }
}

// The same refusal by the host gives NotDelivered on a healthy device and NotStored when the
// folder cannot take a file or the storage is down to 99 MB. So the reason depends on the state of
// the device and not on the host's answer alone.
TEST_F(DownloadTest, ACatalogueThatIsNotInPlaceTellsWhetherThisDeviceCouldNotKeepIt)
{
    using enum DownloadFailure;
    const std::string storage = "NativeBridge.availableStorageMB()I";
    const auto deliverText = [this](const std::string& text) { deliver(zipArchive({{"version_5.plist", text}})); };
    const struct {
        const char* fault;
        std::function<void()> arrange;
        std::function<void()> answer;
        DownloadFailure failure;
    } cases[]{
        {"it does not arrive", [] {}, [this] { refuse(); }, NotDelivered},
        {"it is damaged", [] {}, [this] { deliver("<html>"); }, Damaged},
        {"it is no catalogue", [] {}, [&] { deliverText("<plist"); }, Damaged},
        {"its folder takes no file", [this] { writable.write("Version", "a file"); }, [this] { refuse(); }, NotStored},
        {"the storage is all but full", [&] { offer(storage, 99); }, [this] { refuse(); }, NotStored},
        {"its place is taken by a folder", [this] { writable.write("Version/version.plist/kept", ""); },
         [&] { deliverText(catalogueText("new", "")); }, NotStored},
    };
    for (const auto& [fault, arrange, answer, failure] : cases) {
        SCOPED_TRACE(fault);
        // Undoes what the last case arranged. The ample storage is offered before arrange(), which
        // may replace it.
        FileSystem::getInstance()->remove(writable.path("Version"));
        offer(storage, 10'000);
        arrange();
        std::vector<DownloadFailure> told;
        // The callback's type is spelled out to choose the form that is told the reason, not the
        // one that gets a bool.
        catalogue().downloadVersionPlist(
            5, EscapeDataManager::CatalogueDone([&](DownloadFailure why, const std::string&) { told.push_back(why); }));
        answer();
        settle();
        EXPECT_THAT(told, ElementsAre(failure));
        EXPECT_EQ(catalogue().getVersionOfVersionValueMap(), 1);
        EXPECT_EQ(catalogue().getStageNameWithRowIndex(0), "room");
    }
}

// The version counts only while the catalogue it belongs to can be read. With the bundled version
// 1 reported again, version 5 is newer once more.
TEST_F(DownloadTest, AnInstalledCatalogueThatNoLongerReadsIsFetchedAgain)
{
    catalogue().downloadVersionPlist(5, noteResult);
    deliver(zipArchive({{"version_5.plist", catalogueText("new", "")}}));
    writable.write("Version/version.plist", "<plist><dict><key>Sta");
    restart();
    EXPECT_EQ(catalogue().getStageNameWithRowIndex(0), "room");
    EXPECT_EQ(catalogue().getVersionOfVersionValueMap(), 1);
}

// Title 4 is already there, so the first six missing ones are 3 and 5 to 9, and 10 and 11 are left
// for another time. A refused title counts as dealt with, and the job moves on to the next.
TEST_F(DownloadTest, TheAllTitlesJobTakesSixMissingTitlesInTurnWhateverFails)
{
    writable.write("Titles/Fairy_1/fairy_1_resource_3/a", "");
    EXPECT_THAT(catalogue().getNeedDownloadTitleIndexVector(), ElementsAre(3, 5, 6, 7, 8, 9));
    EXPECT_EQ(catalogue().getAboutAllTitleSize(), 120);
    const ValueVector& reports = recordData(events::downloadProgressForAllDownload);
    const auto completed = recordEvents({events::completeAllDownload});

    catalogue().downloadAllTitleData();
    // A second call while the job runs starts nothing, so there is still a single request.
    catalogue().downloadAllTitleData();
    EXPECT_EQ(callsOf(download).size(), 1u);
    // The indices belong to Normal. Changing the selection halfway must not make the job look them
    // up in Hard, which has no stages here.
    catalogue().setSelectedCollectionMode(CollectionMode::Hard);
    for (int failure = 0; failure < 5; ++failure) {
        refuse();
    }
    EXPECT_THAT(*completed, IsEmpty());
    // The sixth title is index 9, the first of "inn". It arrives after five failures and is still
    // installed.
    deliver(zipArchive({{"inn_0_resource_3/a", "x"}}));

    EXPECT_THAT(reports, ElementsAre("0/6", "1/6", "2/6", "3/6", "4/6", "5/6", "6/6"));
    EXPECT_EQ(completed->size(), 1u);
    EXPECT_TRUE(writable.contains("Titles/Inn_0/inn_0_resource_3/a"));
    EXPECT_EQ(catalogue().getAllTitleDataDownloadStatus(), AllTitleDataDownloadStatus::Idle);
    // Hard is still selected at this point.
    EXPECT_THAT(catalogue().getNeedDownloadTitleIndexVector(), IsEmpty());
}

// Button 0 is OK and button 1 is the way out. Deleting takes away the downloaded resources but
// neither the play data nor what came with the game.
TEST_F(DownloadTest, TheDeleteDialogRemovesDownloadsOnlyOnOk)
{
    writable.write("Titles/Fairy_0/fairy_0_resource_3/a", "");
    writable.write("Titles/Fairy_0/PlayDataPlists/a", "");
    resources.write("Titles/Room_0/room_0_resource/a", "");
    standInPictures();
    Layer* screen = Layer::create();
    showScene(screen);
    const auto press = [&](int button) {
        catalogue().showDeleteCacheAlert(screen);
        advance(1);
        // The cast to a reference throws if the screen's first child is not the dialog, so a tap
        // cannot go astray unnoticed. The time that passes afterwards lets the dialog leave before
        // the next one is looked for in the same place.
        tap(dynamic_cast<CustomAlert&>(*screen->childAt(0)).getButton(button));
        advance(2);
    };

    press(1);
    // Title 3 is still on disk, so the first missing one is 4. After OK it is 3 again.
    EXPECT_EQ(catalogue().getNeedDownloadTitleIndexVector().at(0), Value(fairy0 + 1));
    press(0);
    EXPECT_THAT(contentsOf("Titles/Fairy_0"), ElementsAre("PlayDataPlists"));
    EXPECT_TRUE(resources.contains("Titles/Room_0/room_0_resource/a"));
    EXPECT_EQ(catalogue().getNeedDownloadTitleIndexVector().at(0), Value(fairy0));
    EXPECT_TRUE(dynamic_cast<ConfirmAlertLayer*>(screen->childAt(0)));
}

// Unlike a title, which replaces its folder, this form adds to what is there: files of the same
// name are overwritten, others stay, and an empty folder in the archive is created.
TEST_F(DownloadTest, AnArchiveInMemoryIsMergedIntoItsFolder)
{
    writable.write("out/folder/kept", "kept");
    writable.write("out/folder/changed", "old");
    const std::string archive = zipArchive({{"folder/changed", "new"}, {"empty/", ""}});
    HttpAccessManager::pushToUnzip([&](bool ok) { results.push_back(ok); }, writable.path("out/"),
                                   std::as_bytes(std::span(archive)));
    settle();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(contentsOf("out"), ElementsAre("empty", "folder"));
    EXPECT_EQ(writable.read("out/folder/kept") + writable.read("out/folder/changed"), "keptnew");
    // The log line begins with the name of the function that writes it, and for a lambda that is
    // "operator()".
    EXPECT_TRUE(logged("operator() : ")) << "the unpacking is logged";
}

} // namespace
} // namespace obrin
