/*
 * Exercises the download of titles and catalogues from a storage bucket, which may be a folder, a
 * file address or an HTTP server on the loopback interface. A test publishes a zip archive into
 * the Bucket folder, points the host at it and asks the catalogue for a download. It then looks at
 * the disk: a success replaces the older version, and a failure leaves that version as it was with
 * nothing half done beside it. The server's mood makes it cut off, fail, stall or trickle.
 */
#include "Classes/Catalogue/ArchiveDownloads.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/GameEvents.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Scene/Events.h"
#include "Host/DesktopHost.h"
#include "Tests/Host/HostTest.h"
#include "Tests/Support/Engine/LoopbackServer.h"
#include "Tests/Support/Engine/OpenWatch.h"
#include "Tests/Support/Engine/ZipWriter.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace obrin {
namespace {

using testing::ElementsAre;
using Mood = LoopbackServer::Mood;

// The number at the end of a resource's name is the version, so resource_2 replaces resource_1.
const std::string titleFolder = "Titles/Fairy_0/";
const std::string archivePath = titleFolder + "fairy_0_resource_2.zip";
const std::string picturePath = "fairy_0_resource_2/pictures/back_1.png";
const std::string picture(400'000, 'p');

/// Version 1 of a title is on the disk, and the catalogue names version 2.
class DownloadTest : public HostTest {
protected:
    DownloadTest()
    {
        // Three titles, each at version 2. Only the one at index 0 is downloaded here.
        const ValueVector titles(3, ValueMap{{"title_version", "2"}});
        writeCatalogue({titleSetup::stageEntry("fairy", "normal", {{"titleInfo", titles}})});
        writable.write(titleFolder + "fairy_0_resource_1/back.plist", "old");
        publish(soundArchive());
    }

    // The address is a setting of the host, so a new host is installed for it before the cloud is
    // set up.
    void useBucket(const std::string& address)
    {
        installHost({{"storageBucket", address}});
        cloud().setUp();
    }

    // Stored without compression, the archive is as long as its content, so its size and the place
    // of a byte in it can be foreseen.
    static std::string soundArchive() { return zipArchive({{picturePath, picture}}, ZipPacking::Stored); }
    void publish(const std::string& archive) const { resources.write("Bucket/" + archivePath, archive); }
    static EscapeDataManager& catalogue() { return *EscapeDataManager::getInstance(); }

    Answer downloadTitle()
    {
        return answerTo([](auto done) { catalogue().downloadTitleData(0, done); });
    }

    // A failure must come with a message. The listing has to show the old version alone, so a
    // leftover archive or a half unpacked folder fails the check too.
    void expectFailureWithoutHarm()
    {
        const Answer answer = downloadTitle();
        EXPECT_FALSE(answer.ok);
        EXPECT_NE(answer.value.asString(), "");
        EXPECT_THAT(files().listDirectory(writable.path(titleFolder)), ElementsAre("fairy_0_resource_1"));
        EXPECT_EQ(writable.read(titleFolder + "fairy_0_resource_1/back.plist"), "old");
    }

    // Built after the base class, whose resources folder it serves, and destroyed before it.
    LoopbackServer server{resources.path("Bucket")};
};

enum class Road { BundledBucket, FileUrl, Http };

class DownloadRoadTest : public DownloadTest, public testing::WithParamInterface<Road> {
protected:
    DownloadRoadTest()
    {
        // Indexed by the value of Road, so the order here must follow that of the enumerators.
        const std::string addresses[] = {"", "file://" + resources.path("Bucket"), server.url()};
        useBucket(addresses[static_cast<int>(GetParam())]);
    }
};

// Runs each TEST_P of the suite once per road, so all three must behave alike.
INSTANTIATE_TEST_SUITE_P(, DownloadRoadTest, testing::Values(Road::BundledBucket, Road::FileUrl, Road::Http));

TEST_P(DownloadRoadTest, ATitleArrivesWithProgressAndReplacesItsOlderVersion)
{
    std::vector<double> percents;
    Events::getInstance()->listenWithPriority(1, events::downloadProgress,
                                              [&](const Value& percent) { percents.push_back(percent.asDouble()); });
    ASSERT_TRUE(downloadTitle().ok);
    EXPECT_TRUE(catalogue().isExistTitleResource(0));
    EXPECT_TRUE(writable.read(titleFolder + picturePath) == picture);
    // Neither the archive nor the older version is left beside the new one.
    EXPECT_THAT(files().listDirectory(writable.path(titleFolder)), ElementsAre("fairy_0_resource_2"));

    ASSERT_GE(percents.size(), 2U);
    // Equal neighbours count as sorted: progress may stand still but must not go back.
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_EQ(percents.back(), 100);
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

TEST_P(DownloadRoadTest, ABadArchiveFailsAndKeepsWhatWasThere)
{
    std::string flipped = soundArchive();
    // The middle of the archive lies within the 400,000 letters of the picture, so the zip
    // structure stays whole and only the checksum can tell.
    flipped[flipped.size() / 2] = 'q';
    // The truncated one loses the directory at its end. The climbing and absolute ones begin with
    // a proper entry, so unpacking until the bad one would leave files behind.
    const std::pair<const char*, std::string> archives[] = {
        {"truncated", soundArchive().substr(0, 1000)},
        {"damaged", flipped},
        {"empty", ""},
        {"another title", zipArchive({{"party_0_resource_2/back.plist", "x"}})},
        {"climbing", zipArchive({{picturePath, "x"}, {"fairy_0_resource_2/../../../../escaped", "x"}})},
        {"absolute", zipArchive({{picturePath, "x"}, {writable.path("escaped"), "x"}})},
    };
    for (const auto& [kind, archive] : archives) {
        SCOPED_TRACE(kind);
        publish(archive);
        expectFailureWithoutHarm();
    }
    EXPECT_FALSE(writable.contains("escaped"));
    EXPECT_FALSE(writable.contains("Titles/escaped"));

    files().remove(resources.path("Bucket/" + archivePath));
    expectFailureWithoutHarm();
}

TEST_P(DownloadRoadTest, GivesAFilesBytesAndAddressButNothingOutsideTheBucket)
{
    const auto bytesOf = [&](const std::string& path) {
        return answerTo([&](auto done) { cloud().downloadFile(path, {}, done); });
    };
    const auto urlOf = [&](const std::string& path) {
        return answerTo([&](auto done) { cloud().getURL(path, done); });
    };
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    resources.write("Bucket/note", std::string("a\0b", 3));
    resources.write("secret", "x");

    EXPECT_EQ(bytesOf("note").value, Value(std::string("a\0b", 3)));
    EXPECT_THAT(urlOf("note").value.asString(), testing::EndsWith("/note"));
    // The file "secret" lies beside the bucket. "%2e%2e" is ".." in percent encoding, which would
    // climb out if it were decoded after the check.
    for (const char* path : {"absent", "../secret", "%2e%2e/secret", ""}) {
        EXPECT_FALSE(bytesOf(path).ok) << path;
        EXPECT_FALSE(urlOf(path).ok) << path;
    }
}

TEST_F(DownloadTest, APipeInABucketFolderIsNeverOpened)
{
    useBucket(resources.path("Bucket"));
    const std::string pipe = resources.path("Bucket/" + archivePath);
    std::filesystem::remove(pipe);
    // Opening a pipe to read waits until someone writes to it, so a download that opened this one
    // could hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(opensPipe(pipe, [&] { expectFailureWithoutHarm(); }));
}

TEST_F(DownloadTest, ABrokenConnectionFailsAndARetrySucceeds)
{
    useBucket(server.url());
    for (const Mood mood : {Mood::CutsOff, Mood::Fails}) {
        server.mood = mood;
        // The same host is kept through both failures and the retry, so a failed download must not
        // stand in the way of the next.
        expectFailureWithoutHarm();
    }
    server.mood = Mood::Sound;
    EXPECT_TRUE(downloadTitle().ok);
}

TEST_F(DownloadTest, AnUnreachableBucketFails)
{
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing answers.
    const std::string nobodyListens = LoopbackServer("").url();
    for (const std::string& address : {nobodyListens, resources.path("Absent"), std::string("gopher://127.0.0.1")}) {
        SCOPED_TRACE(address);
        useBucket(address);
        expectFailureWithoutHarm();
    }
}

// A slow server, and the least speed checked over a short window.
class SlowBucketTest : public DownloadTest {
protected:
    SlowBucketTest()
    {
        installHost({{"storageBucket", server.url()}, {"downloadSlowSeconds", 2}});
        cloud().setUp();
        server.mood = Mood::Trickles;
    }

    /// The answer, if one comes within `bound` seconds of waiting: a trickle may go on for hours, so the host is not
    /// waited for. The seconds are those slept, so that a machine that stops the test now and then does not shorten
    /// the wait.
    std::optional<Answer> answerWithin(double bound, const std::function<void(ArchiveDownloads::Done)>& request)
    {
        constexpr double step = 0.02;
        std::optional<Answer> answer;
        request([&](bool ok, const std::string& message) { answer = Answer{ok, message}; });
        for (double waited = 0; !answer && waited < bound; waited += step) {
            std::this_thread::sleep_for(std::chrono::duration<double>(step));
            // Runs a frame of the game, in which a finished download can deliver its answer.
            advance();
        }
        return answer;
    }

    std::optional<Answer> downloadCatalogue(double bound)
    {
        return answerWithin(bound, [](auto done) { catalogue().downloadVersionPlist(7, done); });
    }

    // The padding is stored uncompressed, so it sets how long the transfer takes: 60,000 bytes at
    // 20,000 a second are three seconds.
    void publishCatalogue(std::size_t padding) const
    {
        const ValueMap newer{{"StageInfo", ValueVector{titleSetup::stageEntry("party")}},
                             {"padding", std::string(padding, 'x')}};
        resources.write("Bucket/Version/version_7.zip",
                        zipArchive({{"version_7.plist", propertyList::serialize(newer)}}, ZipPacking::Stored));
    }
};

TEST_F(SlowBucketTest, ATrickleFailsAsAnUnreachableBucketDoes)
{
    const std::string unreachable = LoopbackServer("").url();
    installHost({{"storageBucket", unreachable}});
    cloud().setUp();
    // Kept as the measure: a trickle has to end with the same message as a bucket that cannot be
    // reached.
    const Answer offline = downloadTitle();

    installHost({{"storageBucket", server.url()}, {"downloadSlowSeconds", 2}});
    cloud().setUp();
    // The zip headers alone take over a minute at this speed, so an answer within 30 seconds can
    // only come from giving up.
    server.bytesPerSecond = 2;
    publishCatalogue(0);
    const std::optional<Answer> slow = downloadCatalogue(30);
    ASSERT_TRUE(slow) << "no answer after 30 s at 2 bytes a second";
    EXPECT_FALSE(slow->ok);
    EXPECT_EQ(slow->value, offline.value);
    EXPECT_EQ(catalogue().getVersionOfVersionValueMap(), 1);
}

TEST_F(SlowBucketTest, ASlowButRealLinkSucceeds)
{
    // Three seconds at 20 KB a second: the least speed is checked in more than one window.
    server.bytesPerSecond = 20'000;
    publishCatalogue(60'000);
    const std::optional<Answer> slow = downloadCatalogue(60);
    ASSERT_TRUE(slow);
    EXPECT_TRUE(slow->ok) << slow->value.asString();
    // A downloaded catalogue is taken up at a start, so the new version number shows only after
    // this.
    restart();
    EXPECT_EQ(catalogue().getVersionOfVersionValueMap(), 7);
}

TEST_F(DownloadTest, TwoCallersShareOneDownload)
{
    useBucket(server.url());
    std::vector<bool> results;
    const auto note = [&](bool ok, const std::string&) { results.push_back(ok); };
    catalogue().downloadTitleData(0, note);
    catalogue().downloadTitleData(0, note);
    finishHostWork();
    EXPECT_THAT(results, ElementsAre(true, true));
    // The second call joined the download under way. Both callbacks ran, though the server saw one
    // request.
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(DownloadTest, QuittingAbandonsAStalledDownloadAndLeavesNoPartOfIt)
{
    useBucket(server.url());
    server.mood = Mood::Stalls;
    catalogue().downloadTitleData(0, {});
    // Quitting before the request has reached the server would not test a download that is under
    // way.
    while (server.requestCount() == 0) {
        advance();
    }
    EXPECT_TRUE(host::DesktopHost::getInstance()->hasPendingWork());
    restart();
    EXPECT_THAT(files().listDirectory(writable.path(titleFolder)), ElementsAre("fairy_0_resource_1"));
}

TEST_F(DownloadTest, ANewCatalogueTakesEffectAtTheNextStart)
{
    const TemporaryFolder elsewhere;
    const ValueMap newer{{"StageInfo", ValueVector{titleSetup::stageEntry("party")}}};
    // The space and the "#" would break an address put together without escaping, as "#" begins a
    // fragment and cuts off the rest.
    elsewhere.write("my #1 bucket/Version/version_7.zip",
                    zipArchive({{"version_7.plist", propertyList::serialize(newer)}}));
    useBucket(elsewhere.path("my #1 bucket"));
    ASSERT_TRUE(answerTo([](auto done) { catalogue().downloadVersionPlist(7, done); }).ok);
    restart();
    EXPECT_EQ(catalogue().getVersionOfVersionValueMap(), 7);
    EXPECT_EQ(catalogue().getTitleNameWithIndex(0), "party_0");
}

} // namespace
} // namespace obrin
