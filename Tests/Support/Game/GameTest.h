#pragma once

#include "Classes/Core/DataManager.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Game/StandInDevice.h"
#include "Tests/Support/Game/TitleSetup.h"

#include <memory>
#include <optional>

namespace obrin {

/// A fresh game in release mode, on an English phone without a host. It has no catalogue until a test writes one.
class GameTest : public EngineTest {
public:
    using TitleData = titleSetup::TitleData;
    static constexpr std::string_view defaultTitle = "room_0";

protected:
    GameTest();

    /// An override calls this one first.
    void onRestarted() override;

    /// Rows from `titleSetup::stageEntry`. A second catalogue takes effect only after a `restart`.
    void writeCatalogue(const ValueVector& stages, const ValueMap& extra = {});
    /// Writes the title and enters it at back 1. Without a catalogue, one is written that holds just its stage.
    void playTitle(const TitleData& title = {}, std::string_view key = defaultTitle);
    /// Enters a title of the catalogue, with whatever was saved of it.
    void enterTitle(std::string_view key = defaultTitle);

    /// Puts the real host behind the bridges, also after a restart, with these entries laid over the app's settings.
    /// Unless they say otherwise, the bucket is the resources' "Bucket/" and the cloud "obrin-cloud/" in the data home.
    void installHost(const ValueMap& settings = {});
    /// Waits for the host's downloads and requests and the game's worker tasks, and delivers their answers.
    void finishHostWork();

    /// Restarts the game, since the language is asked only once.
    void restartInLanguage(std::string_view language);
    /// Every picture that is missing is a white one of this size.
    static void standInPictures(Size size = {100, 100});

    /// The named events in the order they are posted, from now until the next restart.
    std::shared_ptr<std::vector<std::string>> recordEvents(std::initializer_list<std::string_view> names);

    static DataManager& data() { return *DataManager::sharedManager(); }
    static StandInDevice& device() { return *StandInDevice::getInstance(); }

private:
    void startGame() const;
    void startHost() const;

    std::string language_ = "en";
    std::optional<ValueMap> hostSettings_;
};

} // namespace obrin
