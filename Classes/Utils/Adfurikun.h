#pragma once

#include <string>

/// The ad kit's plugin, as far as the game uses it. The host stands in for the kit.
namespace obrin::Adfurikun {

class ADFMovieRewardDelegate {
public:
    virtual ~ADFMovieRewardDelegate() = default;

    virtual void prepareSuccess(const std::string& /*appId*/) {}
    virtual void startPlaying(const std::string& /*appId*/, const std::string& /*networkKey*/) {}
    virtual void finishedPlaying(const std::string& /*appId*/) {}
    virtual void failedPlaying(const std::string& /*appId*/) {}
    virtual void adClose(const std::string& /*appId*/) {}
};

/// A reward video.
class ADFMovieReward {
public:
    static void setDelegate(const std::string& appId, ADFMovieRewardDelegate* delegate);
    static bool isPrepared(const std::string& appId);
    /// False when the host cannot play one.
    static bool play(const std::string& appId);
};

class ADFMovieNativeDelegate {
public:
    virtual ~ADFMovieNativeDelegate() = default;

    virtual void onNativeMovieAdViewLoadFinish(const std::string& /*appId*/) {}
    virtual void onNativeMovieAdViewLoadError(const std::string& /*appId*/, int /*code*/) {}
    virtual void onNativeMovieAdViewPlayStart(const std::string& /*appId*/) {}
    virtual void onNativeMovieAdViewPlayFinish(const std::string& /*appId*/, bool /*isVideo*/) {}
    virtual void onNativeMovieAdViewPlayFail(const std::string& /*appId*/, int /*code*/) {}
};

/// A video that plays in a panel of the scene.
class ADFMovieNative {
public:
    struct Frame {
        int x = 0, y = 0, width = 0, height = 0;
    };

    static void initialize(const std::string& appId, int layout, Frame frame);
    static ADFMovieNativeDelegate* getDelegate(const std::string& appId);
    static void setDelegate(const std::string& appId, ADFMovieNativeDelegate* delegate);
    static void load(const std::string& appId);
    static void setFrame(const std::string& appId, Frame frame);
    static void show(const std::string& appId);
    static void play(const std::string& appId);
    static void hide(const std::string& appId);
};

} // namespace obrin::Adfurikun
