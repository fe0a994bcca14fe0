#pragma once

#include "Engine/Graphics/Gl/GlProgram.h"
#include "Engine/Graphics/Gl/GlTexture.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Texture.h"

#include <memory>
#include <unordered_map>

namespace obrin {

/// The graphics card's copies of textures and shaders, each made when first asked for.
class GlUploads {
public:
    const GlTexture& of(Texture& texture);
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
};

} // namespace obrin
