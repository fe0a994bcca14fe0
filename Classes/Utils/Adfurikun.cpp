/*
 * Carries calls both ways between the game and the host's ad classes, sorted by app id. Outward,
 * the static methods pass their arguments to the host methods declared at the top. Inward, the
 * handlers set up in Delegates::onCreated look up the delegate stored under the id and call its
 * matching member. Calls for an id without a delegate are dropped, so setDelegate has to come
 * before the events that matter.
 */
#include "Classes/Utils/Adfurikun.h"

#include "Classes/Utils/Completions.h"
#include "Classes/Utils/HostClass.h"

namespace obrin::Adfurikun {

namespace {

// The first argument is always the app id.

namespace reward {
constexpr HostClass host{"ADFMovieReward"};
constexpr auto isPrepared = host.optional("isPrepared", "(Ljava/lang/String;)Z");
constexpr auto play = host.optional("play", "(Ljava/lang/String;)V");

constexpr auto prepareSuccess = host.native("prepareSuccess", "(Ljava/lang/String;)V");
constexpr auto startPlaying = host.native("startPlaying", "(Ljava/lang/String;Ljava/lang/String;)V");
constexpr auto finishedPlaying = host.native("finishedPlaying", "(Ljava/lang/String;)V");
constexpr auto failedPlaying = host.native("failedPlaying", "(Ljava/lang/String;)V");
constexpr auto adClose = host.native("adClose", "(Ljava/lang/String;)V");
} // namespace reward

namespace panel {
constexpr HostClass host{"ADFMovieNative"};
// The layout, then the frame.
constexpr auto initialize = host.optional("initialize", "(Ljava/lang/String;IIIII)V");
constexpr auto load = host.optional("load", "(Ljava/lang/String;)V");
constexpr auto setFrame = host.optional("setFrame", "(Ljava/lang/String;IIII)V");
constexpr auto show = host.optional("show", "(Ljava/lang/String;)V");
constexpr auto play = host.optional("play", "(Ljava/lang/String;)V");
constexpr auto hide = host.optional("hide", "(Ljava/lang/String;)V");

constexpr auto loadFinish = host.native("onNativeMovieAdViewLoadFinish", "(Ljava/lang/String;)V");
constexpr auto loadError = host.native("onNativeMovieAdViewLoadError", "(Ljava/lang/String;I)V");
constexpr auto playStart = host.native("onNativeMovieAdViewPlayStart", "(Ljava/lang/String;)V");
constexpr auto playFinish = host.native("onNativeMovieAdViewPlayFinish", "(Ljava/lang/String;Z)V");
constexpr auto playFail = host.native("onNativeMovieAdViewPlayFail", "(Ljava/lang/String;I)V");
} // namespace panel

// Hands the kit's calls to the delegate of their app id.
class Delegates : public Singleton<Delegates> {
public:
    // Plain pointers, not owned here: a delegate must outlive its entry or be replaced before it
    // goes.
    Completions<ADFMovieRewardDelegate*> rewards;
    Completions<ADFMovieNativeDelegate*> panels;

    void onCreated()
    {
        using Reward = ADFMovieRewardDelegate;
        route(reward::prepareSuccess, rewards, &Reward::prepareSuccess);
        route(reward::startPlaying, rewards, &Reward::startPlaying, &Value::asString);
        route(reward::finishedPlaying, rewards, &Reward::finishedPlaying);
        route(reward::failedPlaying, rewards, &Reward::failedPlaying);
        route(reward::adClose, rewards, &Reward::adClose);

        using Panel = ADFMovieNativeDelegate;
        route(panel::loadFinish, panels, &Panel::onNativeMovieAdViewLoadFinish);
        route(panel::loadError, panels, &Panel::onNativeMovieAdViewLoadError, &Value::asInt);
        route(panel::playStart, panels, &Panel::onNativeMovieAdViewPlayStart);
        route(panel::playFinish, panels, &Panel::onNativeMovieAdViewPlayFinish, &Value::asBool);
        route(panel::playFail, panels, &Panel::onNativeMovieAdViewPlayFail, &Value::asInt);
    }

private:
    /// `readSecond` is given when the operation takes a second argument.
    static void route(const NativeMethod& method, const auto& delegates, auto operation, auto... readSecond)
    {
        // The registry is captured by reference, so delegates set later are found too; it lives in
        // the singleton. The member pointers are copied, as they are gone once route returns.
        method.define([=, &delegates](NativeMethod::Arguments call) {
            const std::string appId = call[0].asString();
            // peek leaves the delegate in place, since one video brings several calls. Without
            // readSecond the pack is empty and call[1] is not touched; with &Value::asInt the
            // operation gets the id and call[1].asInt().
            if (auto* delegate = delegates.peek(appId)) {
                (delegate->*operation)(appId, (call[1].*readSecond)()...);
            }
        });
    }
};

} // namespace

void ADFMovieReward::setDelegate(const std::string& appId, ADFMovieRewardDelegate* delegate)
{
    Delegates::getInstance()->rewards.put(appId, delegate);
}

bool ADFMovieReward::isPrepared(const std::string& appId)
{
    return reward::isPrepared.ask({appId}).asBool();
}

bool ADFMovieReward::play(const std::string& appId)
{
    // The host method returns nothing, so this result comes from the call itself and does not tell
    // whether the video ran to its end; that arrives through the delegate.
    return reward::play.call({appId});
}

void ADFMovieNative::initialize(const std::string& appId, int layout, Frame frame)
{
    // The layout comes before the frame, five ints in all, as the signature has it; setFrame sends
    // the four of the frame alone.
    panel::initialize.call({appId, layout, frame.x, frame.y, frame.width, frame.height});
}

ADFMovieNativeDelegate* ADFMovieNative::getDelegate(const std::string& appId)
{
    // Null when no delegate is stored under the id.
    return Delegates::getInstance()->panels.peek(appId);
}

void ADFMovieNative::setDelegate(const std::string& appId, ADFMovieNativeDelegate* delegate)
{
    Delegates::getInstance()->panels.put(appId, delegate);
}

void ADFMovieNative::setFrame(const std::string& appId, Frame frame)
{
    panel::setFrame.call({appId, frame.x, frame.y, frame.width, frame.height});
}

void ADFMovieNative::load(const std::string& appId)
{
    panel::load.call({appId});
}

void ADFMovieNative::show(const std::string& appId)
{
    panel::show.call({appId});
}

void ADFMovieNative::play(const std::string& appId)
{
    panel::play.call({appId});
}

void ADFMovieNative::hide(const std::string& appId)
{
    panel::hide.call({appId});
}

} // namespace obrin::Adfurikun
