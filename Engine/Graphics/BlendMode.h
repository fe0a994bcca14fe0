#pragma once

namespace obrin {

/// How a picture is combined with what lies below it. The numbers are the ones that particle files hold.
struct BlendMode {
    enum Factor : int {
        Zero = 0,
        One = 1,
        SourceColor = 768,
        OneMinusSourceColor = 769,
        SourceAlpha = 770,
        OneMinusSourceAlpha = 771,
        DestinationAlpha = 772,
        OneMinusDestinationAlpha = 773,
        DestinationColor = 774,
        OneMinusDestinationColor = 775,
    };

    int source = SourceAlpha;
    int destination = OneMinusSourceAlpha;

    constexpr bool operator==(const BlendMode&) const = default;
};

inline constexpr BlendMode normalBlend{BlendMode::SourceAlpha, BlendMode::OneMinusSourceAlpha};
inline constexpr BlendMode additiveBlend{BlendMode::SourceAlpha, BlendMode::One};

} // namespace obrin
