/*
 * Compiles and links pairs of shaders, and holds the sources of the built-in ones. A failure at
 * either step is logged and leaves the program unusable rather than throwing, so the owner must
 * ask isUsable before drawing with it. The built-in sources share their precision and inputs,
 * joined as text in front of each body.
 */
#include "Engine/Graphics/Gl/GlProgram.h"

#include "Engine/Base/Log.h"

#include <GLES2/gl2.h>

namespace obrin {

namespace {

constexpr int longestReport = 1024;

// Positions arrive in clip space already, so the vertex shader just passes them on.
constexpr const char* commonVertexSource = R"(
    attribute vec2 position;
    attribute vec2 texturePoint;
    attribute vec4 tint;
    varying vec2 point;
    varying vec4 color;
    void main() { gl_Position = vec4(position, 0.0, 1.0); point = texturePoint; color = tint; }
)";

// Medium precision cannot tell the pixels of a large page apart.
constexpr const char* fragmentPrecision = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 point;
)";

// Kept apart from the precision block because the untinted program has no such varying.
constexpr const char* fragmentInputs = R"(
    varying vec4 color;
)";

GlProgram builtIn(std::string_view name, const char* fragmentBody)
{
    // The class cannot be copied; the braces build the program directly in the caller's object.
    return {name, commonVertexSource, std::string(fragmentPrecision) + fragmentInputs + fragmentBody};
}

bool attachShader(GLuint program, GLenum kind, const std::string& source, std::string_view name)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        char report[longestReport] = "";
        glGetShaderInfoLog(shader, longestReport, nullptr, report);
        logWarning("The shader %s does not compile: %s", name, report);
    }
    // Once attached, the shader is merely marked for deletion and lives as long as the program
    // holds it. One that failed goes at once.
    glDeleteShader(shader);
    return compiled;
}

} // namespace

GlProgram::GlProgram(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource)
    : id_(glCreateProgram())
{
    if (!attachShader(id_, GL_VERTEX_SHADER, vertexSource, name) ||
        !attachShader(id_, GL_FRAGMENT_SHADER, fragmentSource, name))
        return;

    // Locations take effect at linking, so they must be bound before it. Sharing them lets one
    // vertex layout feed every program; a name that a shader lacks, such as `tint` in the untinted
    // one, is ignored.
    glBindAttribLocation(id_, Position, "position");
    glBindAttribLocation(id_, TexturePoint, "texturePoint");
    glBindAttribLocation(id_, Tint, "tint");
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    usable_ = linked;
    if (!usable_) {
        char report[longestReport] = "";
        glGetProgramInfoLog(id_, longestReport, nullptr, report);
        logWarning("The shader %s does not link: %s", name, report);
    }
}

GlProgram::~GlProgram()
{
    glDeleteProgram(id_);
}

GlProgram GlProgram::plain()
{
    return builtIn("for pictures", "void main() { gl_FragColor = texture2D(picture, point) * color; }");
}

GlProgram GlProgram::untinted()
{
    // Leaves the tint out of both shaders, so it cannot use the common vertex source.
    return {"for untinted pictures",
            "attribute vec2 position; attribute vec2 texturePoint; varying vec2 point;"
            "void main() { gl_Position = vec4(position, 0.0, 1.0); point = texturePoint; }",
            std::string(fragmentPrecision) + "void main() { gl_FragColor = texture2D(picture, point); }"};
}

GlProgram GlProgram::flat()
{
    return builtIn("for colours", "void main() { gl_FragColor = color; }");
}

GlProgram GlProgram::alphaTest()
{
    // A pixel exactly at the threshold is discarded too: with 0, wholly clear pixels go and all
    // others stay.
    return builtIn("for stencils", R"(
        uniform float threshold;
        void main()
        {
            if (texture2D(picture, point).a * color.a <= threshold)
                discard;
            gl_FragColor = color;
        }
    )");
}

void GlProgram::use() const
{
    glUseProgram(id_);
}

void GlProgram::setUniform(const char* name, double value) const
{
    // A name the program does not have gives location -1, which GL silently ignores.
    glUniform1f(glGetUniformLocation(id_, name), static_cast<float>(value));
}

} // namespace obrin
