/*
 * Reads the two sources of a shader and keeps them as text, named after the fragment file.
 */
#include "Engine/Graphics/Shader.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

namespace obrin {

Shader* Shader::createWithFiles(std::string_view vertexFile, std::string_view fragmentFile)
{
    auto vertexSource = FileSystem::getInstance()->readBytes(vertexFile);
    auto fragmentSource = FileSystem::getInstance()->readBytes(fragmentFile);
    if (!vertexSource || !fragmentSource) {
        // Both files are read before the check, but one name is logged: the vertex file's when
        // both are missing.
        logWarning("The shader %s cannot be read", vertexSource ? fragmentFile : vertexFile);
        return nullptr;
    }
    return make<Shader>(fragmentFile, std::move(*vertexSource), std::move(*fragmentSource));
}

Shader::Shader(std::string_view name, std::string vertexSource, std::string fragmentSource)
    : name_(name), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource))
{
}

} // namespace obrin
