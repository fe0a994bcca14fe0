#pragma once

#include "Engine/Graphics/Sprite.h"

namespace obrin {

/// The strip that says "Downloading" while all titles are fetched.
class VLDownloadingBar : public Sprite {
public:
    /// Null when the strip's picture is missing.
    static VLDownloadingBar* create();
    bool init();

protected:
    ~VLDownloadingBar() override;

private:
    void createContents();
};

} // namespace obrin
