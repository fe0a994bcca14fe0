#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Base/Singleton.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace obrin {

/// Plays the music and the sound effects by name, as far as the player's settings allow.
class AudioManager : public Singleton<AudioManager> {
public:
    /// Replaces the music, unless that piece is playing already. Answers the audio id, or 0 when nothing started.
    int playBGM(std::string_view name, bool loop = true, double volume = 1);
    void stopBgm();
    void resumeBGM();

    /// With `noOverlap` a sound that is still playing is left alone. Answers the audio id, or -1 when nothing started.
    int playSE(std::string_view name, bool noOverlap = false, bool loop = false, double volume = 1);
    void changeSEVolume(std::string_view name, double volume);
    void stopSe(std::string_view name);
    void stopAllSE();
    /// Loops the sound, unless it is playing already, lowers it from `volume` to nothing in steps, and stops it.
    Action fadeOut(std::string_view name, double duration, int steps = 3, double volume = 1);

    /// Stops the effects and pauses the music, for as long as an ad covers the game.
    void allFreeze();
    void preload(std::string_view name);

    double getBGM_Volume() const { return bgmVolume_; }
    void setBGM_Volume(double volume) { bgmVolume_ = volume; }
    double getSE_Volume() const { return seVolume_; }
    void setSE_Volume(double volume) { seVolume_ = volume; }

private:
    struct Effect {
        int id = 0;
        bool loops = false;
    };

    void forgetEffect(int id, const std::string& name);

    int bgmId_ = -1;
    std::string bgmName_;
    std::vector<int> effectIds_;
    /// The latest playing of each effect, while it lasts.
    std::map<std::string, Effect, std::less<>> effectByName_;
    double bgmVolume_ = 0.3;
    double seVolume_ = 1;
};

} // namespace obrin
