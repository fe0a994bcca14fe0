#pragma once

#include "Classes/Core/ShowType.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Value.h"
#include "Tests/Support/Engine/RecordingAudio.h"
#include "Tests/Support/Engine/TemporaryFolder.h"

#include <optional>

namespace obrin {

class Node;
class PopUpLayer;

enum class Hook { Touch, Item, Arrow, Back, ItemBack, Hint, Answer };

/// A title as a room's hooks find it.
struct RoomSetup {
    std::string stage;
    /// The title's place in its row of three.
    int column = 0;
    ValueVector flags;
    ValueVector items;
    ValueMap temporaryFlags;
    ValueMap otherFlags;
    /// What has been typed of the room's passcode; a view that is shown starts it anew, so each call types it again.
    std::string passcode;
    /// The title's "back.plist" and "item.plist".
    ValueMap backData;
    ValueMap itemData;
    /// Whether every picture and particle file exists, or none.
    bool hasPictures = true;
};

struct HookCall {
    Hook hook = Hook::Touch;
    std::string key;
    int back = 1;
    /// The hook's own number: the back, the entry's id or the item's angle.
    int id = 0;
    ShowType view = ShowType::Live;
    /// Pictures that are on the node already.
    std::vector<std::string> children;
    double timeLimit = 120;
    double frameSeconds = 1.0 / 60;
};

struct PlayState {
    std::vector<double> flags;
    ValueMap temporaryFlags;
    ValueMap otherFlags;
    std::vector<int> items;
    std::vector<int> warps;
    /// How each of them replaces the view.
    std::vector<int> warpTypes;
    int back = 0;
    std::string passcode;
};

/// What the player saw and heard of one hook call.
struct RoomTrace {
    std::vector<RecordingAudio::Sound> sounds;
    std::vector<std::string> pictures;
    std::vector<std::string> visible;
    /// The result of each call of the completion; a sound room has at most one.
    std::vector<bool> completions;
    double completedAt = 0;
    bool cleared = false;
    /// With what the script queued, when it completed with true.
    PlayState state;
};

/// The real engine, play state and room script without a window. It owns the singletons while it lives.
class RoomWorld {
public:
    explicit RoomWorld(const RoomSetup& setup);
    RoomWorld(const RoomWorld&) = delete;
    ~RoomWorld();

    /// Calls the hook on a fresh view, and runs until the completion, the clear step or the time limit.
    const RoomTrace& call(const HookCall& call);
    /// Lets the last call's animations go on.
    const RoomTrace& runOn(double seconds, double frameSeconds);

    /// A fresh scene that runs, with a plain view on it, for a test that sets up gadgets or sounds of its own and calls
    /// the room itself. The scene holds the view.
    static Node* liveView(Size size = {1080, 1080});

private:
    void writeTitle(const RoomSetup& setup) const;
    void enterTitle(const RoomSetup& setup);
    void showView(const HookCall& call);
    void startHook(const HookCall& call);
    void tick(double seconds);

    TemporaryFolder folder_;
    RecordingAudio* audio_ = nullptr;
    Handle<Node> node_;
    Handle<PopUpLayer> popUp_;
    RoomTrace trace_;
    double elapsed_ = 0;
    std::string passcode_;
};

} // namespace obrin
