#pragma once

#include "Engine/Graphics/Gl/GlProgram.h"
#include "Engine/Graphics/Gl/GlTexture.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Texture.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace obrin {

/// The graphics card's copies of textures and shaders, each made when first asked for. A texture whose decoding and
/// copy would take this frame past its share of the pictures' budget waits for a later one, and so does one that is
/// being decoded on the worker thread; it draws as nothing until then.
class GlUploads {
public:
    const GlTexture& of(Texture& texture);
    /// Whether a texture has been left waiting since the last call.
    bool takeWaiting() { return std::exchange(waiting_, false); }
    const GlProgram& of(Shader& shader);
    /// Frees the copies of what nothing else holds any more.
    void dropUnused();

private:
    template <class Original, class Copy>
    struct Upload {
        Handle<Original> original;
        std::unique_ptr<Copy> copy;
    };

    std::unordered_map<Texture*, Upload<Texture, GlTexture>> textures_;
    std::unordered_map<Shader*, Upload<Shader, GlProgram>> programs_;
    const GlTexture nothing_{Image(), "waiting"};
    bool waiting_ = false;
};

} // namespace obrin
