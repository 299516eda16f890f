/*
 * Builds a GL program from a vertex shader that all kinds share and a fragment shader joined from
 * a common start and the kind's own body, then feeds its uniforms. The setters write to whichever
 * program is current, so Use has to come before SetUvScale and SetWater. The uniforms that
 * SetWater fills are declared by the water body alone.
 */
#include "platform/render/gl/GlProgram.h"

#include "platform/app/Log.h"

#include <GLES3/gl3.h>

#include <array>
#include <numbers>

namespace dewdrop {

namespace {

// The locations 0, 1 and 2 match the order of `GlProgram::Attribute`, so the two change together.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 point;
layout(location = 1) in vec2 pointUv;
layout(location = 2) in vec4 pointColor;
uniform vec4 view; // centre, half size
uniform vec2 uvScale;
out vec2 world;
out vec2 uv;
out vec4 color;
void main() {
    world = point;
    uv = pointUv * uvScale;
    color = pointColor;
    gl_Position = vec4((point - view.xy) / view.zw, 0.0, 1.0);
})";

// Without the bias a 720-line screen, at two thirds of the art's size, would get the half-size
// level.
constexpr const char* kFragmentStart = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 world;
in vec2 uv;
in vec4 color;
out vec4 result;
vec4 Texel() { return texture(picture, uv, -0.45); }
)";

constexpr const char* kPlainShader = "void main() { result = Texel() * color; }";

constexpr const char* kMaskShader = R"(
void main() {
    if (Texel().a < 0.5) discard;
    result = vec4(0.0);
})";

// `depth` is positive where world.y is below the wave, and the blend is half and half at zero. The
// tint is multiplied by the texel's alpha because colours are premultiplied; without that, clear
// texels would be tinted too. A `leftBelow` of 0 erases what is under the line.
constexpr const char* kWaterShader = R"(
uniform vec4 wave; // line, height, phase, radians a unit
uniform vec4 tint; // colour, strength
uniform float leftBelow;
void main() {
    vec4 dry = Texel() * color;
    vec4 wet = vec4(mix(dry.rgb, tint.rgb * dry.a, tint.a), dry.a) * leftBelow;
    float depth = wave.x + wave.y * sin(wave.z + world.x * wave.w) - world.y;
    result = mix(dry, wet, smoothstep(-0.01, 0.01, depth));
})";

const char* FragmentShader(GlProgram::Kind kind)
{
    switch (kind) {
    case GlProgram::Kind::Water: return kWaterShader;
    case GlProgram::Kind::Mask: return kMaskShader;
    default: return kPlainShader;
    }
}

void Attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // The compile status is not asked for here: a shader that fails to compile makes the link
    // fail, which the constructor reports.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

} // namespace

GlProgram::GlProgram(Kind kind) : name(glCreateProgram())
{
    Attach(name, GL_VERTEX_SHADER, kVertexShader);
    Attach(name, GL_FRAGMENT_SHADER, std::string(kFragmentStart) + FragmentShader(kind));
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        ReportError("a shader did not build: {}", log.data());
    }
    uvScale = glGetUniformLocation(name, "uvScale");
}

GlProgram::~GlProgram()
{
    glDeleteProgram(name);
}

void GlProgram::Use(const Rect& view) const
{
    glUseProgram(name);
    glUniform4f(glGetUniformLocation(name, "view"), view.Center().x, view.Center().y,
                view.Extents().x, view.Extents().y);
}

void GlProgram::SetUvScale(Vec2 scale) const
{
    glUniform2f(uvScale, scale.x, scale.y);
}

void GlProgram::SetWater(const WaterLook& look, double seconds) const
{
    // Whole turns are dropped while still in double, so that the float keeps its precision however
    // long the time runs: 10 seconds at frequency 2 gives 20, which becomes about 1.15.
    const auto phase =
        static_cast<float>(std::fmod(seconds * look.frequency, 2 * std::numbers::pi));
    const Color tint = look.maskColor;
    glUniform4f(glGetUniformLocation(name, "wave"), look.maskThreshold, look.magnitude, phase,
                look.invWaveLength);
    // An `alphaFactor` of 1 leaves the picture untinted; 0.25 with a tint alpha of 0.8 gives a
    // strength of 0.6.
    glUniform4f(glGetUniformLocation(name, "tint"), tint.r, tint.g, tint.b,
                tint.a * (1 - look.alphaFactor));
    glUniform1f(glGetUniformLocation(name, "leftBelow"), look.isUnderCut ? 0 : 1);
}

} // namespace dewdrop
