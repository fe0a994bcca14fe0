/*
 * Makes and keeps the card's copies of textures and shaders. Each entry holds a handle to its
 * original, so the pointer that serves as key cannot dangle.
 */
#include "Engine/Graphics/Gl/GlUploads.h"

namespace obrin {

const GlTexture& GlUploads::of(Texture& texture)
{
    if (const auto found = textures_.find(&texture); found != textures_.end())
        return *found->second.copy;
    // One decoded on the worker thread asks for a frame itself when it is ready.
    if (!texture.readyForUpload())
        return nothing_;
    if (!PictureBudget::getInstance()->takeFrameWork(texture.uploadWork())) {
        waiting_ = true;
        return nothing_;
    }
    // The entry is made after the checks, so a waiting texture leaves no empty one.
    auto& upload = textures_[&texture];
    upload = {&texture, std::make_unique<GlTexture>(texture.pixelsForUpload(), texture.name())};
    return *upload.copy;
}

const GlProgram& GlUploads::of(Shader& shader)
{
    auto& upload = programs_[&shader];
    // A shader that failed is kept too, so it is not compiled again for each use.
    if (!upload.copy)
        upload = {&shader, std::make_unique<GlProgram>(shader.name(), shader.vertexSource(), shader.fragmentSource())};
    return *upload.copy;
}

void GlUploads::dropUnused()
{
    // The one reference left is the entry's own handle.
    const auto isUnused = [](const auto& entry) { return entry.first->referenceCount() == 1; };
    std::erase_if(textures_, isUnused);
    std::erase_if(programs_, isUnused);
}

} // namespace obrin
