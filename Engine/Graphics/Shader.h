#pragma once

#include "Engine/Base/Ref.h"

#include <string>
#include <string_view>

namespace obrin {

/// A pair of programs that draw a sprite in place of the plain ones; Docs/ResourceFormats.md lists their inputs.
/// It is compiled when first drawn with. One that does not compile is logged, and the sprite is drawn plainly.
class Shader : public Ref {
public:
    /// Null when a file is missing.
    static Shader* createWithFiles(std::string_view vertexFile, std::string_view fragmentFile);

    Shader(std::string_view name, std::string vertexSource, std::string fragmentSource);

    const std::string& name() const { return name_; }
    const std::string& vertexSource() const { return vertexSource_; }
    const std::string& fragmentSource() const { return fragmentSource_; }

private:
    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
};

} // namespace obrin
