#pragma once

#include "Classes/Utils/Adfurikun.h"
#include "Classes/Utils/AdmobRewardBridge.h"
#include "Classes/Utils/FluctRewardBridge.h"
#include "Engine/Base/Singleton.h"

#include <functional>

namespace obrin {

class RewardMovieManagerDelegate {
public:
    virtual ~RewardMovieManagerDelegate() = default;
    virtual void didCloseRewardMovie(bool /*rewarded*/) {}
};

/// Plays a reward video of whichever network has one, with the game frozen and covered meanwhile.
class RewardMovieManager : public Singleton<RewardMovieManager>,
                           public Adfurikun::ADFMovieRewardDelegate,
                           public FluctRewardBridgeDelegate,
                           public AdmobRewardBridgeDelegate {
public:
    static RewardMovieManager* sharedManager() { return getInstance(); }
    ~RewardMovieManager() override;
    void onCreated() { init(); }
    /// Starts listening to the networks.
    void init();
    void onShutdown() { completion_ = nullptr; }

    /// Loads the first video.
    void loading();
    bool isPrepared() const;
    /// `done` runs once, in a later frame: true when the video was watched to its end.
    void play(const std::function<void(bool rewarded)>& done);

    /// Hears of a close for which `play` left no completion.
    RewardMovieManagerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(RewardMovieManagerDelegate* delegate) { delegate_ = delegate; }

    void prepareSuccess(const std::string& appId) override;
    void startPlaying(const std::string& appId, const std::string& networkKey) override;
    void finishedPlaying(const std::string& appId) override;
    void failedPlaying(const std::string& appId) override;
    void adClose(const std::string& appId) override;

    void didStart() override;
    void didClose(bool rewarded) override;
    void didFailReward(int code) override;
    void didLoadSuccess() override;

    void didStartFluctReward() override;
    void didCloseFluctReward(bool rewarded) override;

private:
    bool showReadyVideo();
    void close();
    void reportOnMainThread();

    RewardMovieManagerDelegate* delegate_ = nullptr;
    bool rewarded_ = false;
    std::function<void(bool)> completion_;
};

} // namespace obrin
