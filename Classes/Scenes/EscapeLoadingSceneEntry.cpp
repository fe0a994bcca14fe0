#include "Classes/Scenes/EscapeLoadingScene.h"

#include "Classes/Scenes/SceneSupport.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/StoredSettings.h"

#include <utility>

namespace obrin {

using namespace screens;

// A title that the start enters by itself might hang or crash the game while it is entered, and then every start
// would do the same: the player could never reach the collection, where a title's files can be deleted. So the entry
// is noted before it begins, and forgotten once the title has been entered and has run for a moment. A download that
// does not end in time, a player who leaves the download, or a quit before the title is on the screen, all keep the
// note: the next start opens the collection, and does not lead into the same wait.

namespace {

/// The title whose entry is under way or did not get through.
constexpr std::string_view automaticEntrySetting = "automaticEntry";
/// What a title does as it is entered, it does within this time.
constexpr double settlingSeconds = 1;

/// Whether this run has begun an automatic entry that has not settled yet.
bool isEntryUnderWay = false;
/// Whether the title of that entry is on the screen, and has run its own entry.
bool isEntryInPlay = false;

std::string unfinishedEntry()
{
    return StoredSettings::getInstance()->get(automaticEntrySetting).asString();
}

void forgetEntry(const std::string& title)
{
    if (unfinishedEntry() == title) {
        logInfo("%s : %s", "forgetAutomaticEntry", title);
        StoredSettings::getInstance()->erase(automaticEntrySetting);
    }
    isEntryUnderWay = false;
    isEntryInPlay = false;
}

/// Lies in the scene of a title that is noted, and forgets it once the title is in play, or left.
class EntryWatch final : public Node {
public:
    explicit EntryWatch(std::string title) : title_(std::move(title)) {}

protected:
    void onEnterTransitionDidFinish() override
    {
        // The stage's own layer came first, and has run its entry by now.
        isEntryInPlay = isEntryUnderWay;
        run(act::sequence({act::wait(settlingSeconds), act::call([this] { forgetEntry(title_); })}));
    }
    void onExit() override { forgetEntry(title_); }

private:
    std::string title_;
};

} // namespace

bool EscapeLoadingScene::beginAutomaticEntry(const std::string& title)
{
    isEntryUnderWay = false;
    isEntryInPlay = false;
    if (title.empty())
        return false;
    if (unfinishedEntry() == title) {
        logInfo("%s : the last start did not get through the entry of %s, so the collection opens instead",
                "startLoadingTask", title);
        return false;
    }
    // Without its note on the disk, a start that fails in the entry would fail in it again at the next.
    if (!StoredSettings::getInstance()->set(automaticEntrySetting, title))
        return false;
    // On the disk before anything of the title is touched: a crash may follow at once.
    FileSystem::getInstance()->finishQueuedWrites();
    isEntryUnderWay = true;
    return true;
}

void EscapeLoadingScene::watchEntry(Scene* game)
{
    const std::string title = catalogue()->getPlayTitleName();
    if (game && !title.empty() && unfinishedEntry() == title)
        game->addChild(make<EntryWatch>(title));
}

void EscapeLoadingScene::forgetAutomaticEntry()
{
    if (isEntryUnderWay)
        forgetEntry(unfinishedEntry());
}

void EscapeLoadingScene::forgetAutomaticEntryInPlay()
{
    if (isEntryUnderWay && isEntryInPlay)
        forgetEntry(unfinishedEntry());
}

bool EscapeLoadingScene::isAutomaticEntryUnderWay()
{
    return isEntryUnderWay;
}

void EscapeLoadingScene::keepAutomaticEntryNoted()
{
    isEntryInPlay = false;
    if (std::exchange(isEntryUnderWay, false))
        logInfo("%s : %s", "keepAutomaticEntryNoted", unfinishedEntry());
}

} // namespace obrin
