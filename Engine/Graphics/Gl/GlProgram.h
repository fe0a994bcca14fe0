#pragma once

#include <string>
#include <string_view>

namespace obrin {

/// A linked pair of shaders.
class GlProgram {
public:
    /// Where every program takes the parts of a vertex.
    enum Attribute : unsigned { Position, TexturePoint, Tint };

    /// A failure is logged under `name`.
    GlProgram(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Draws a texture times a tint.
    static GlProgram plain();
    /// Draws a texture as it is: what `plain` draws with a white tint, for a pixel less work.
    static GlProgram untinted();
    /// Draws the tint alone.
    static GlProgram flat();
    /// Leaves out the pixels whose alpha is not above its uniform `threshold`.
    static GlProgram alphaTest();

    bool isUsable() const { return usable_; }
    void use() const;
    /// The program must be in use.
    void setUniform(const char* name, double value) const;

private:
    unsigned id_;
    bool usable_ = false;
};

} // namespace obrin
