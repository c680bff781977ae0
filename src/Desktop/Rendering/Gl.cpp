/*
 * Wraps the OpenGL ES calls that the render passes share: making and deleting objects, building
 * programs, preparing targets, and setting common state. Most functions act on whatever is bound
 * or in use in the context, so the order of calls matters: bind a buffer before filling or
 * pointing into it, a texture before setting its sampling, and use a program before setting its
 * uniforms. State set here stays until something else changes it.
 */
#include "Desktop/Rendering/Gl.h"

#include "Engine/Core/Format.h"

#include <array>
#include <stdexcept>

namespace Desktop::Gl {
namespace {

// EnableAttributes switches only locations below this. MeshBatches uses 0 to 9, so a shader input
// at 10 or above needs a larger number.
constexpr GLuint MostAttributes = 10;

// The version line has to come first in a shader, so the prelude follows it. A throw from here
// leaves Program's constructor after its `_program` member is made, so that member still deletes
// the program, and the attached shader with it.
void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    const std::string whole = Engine::Format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marked: it goes with the program.
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(Engine::Format("a shader does not compile: {}", log.data()));
    }
}

} // namespace

GLuint Create(Kind kind) {
    GLuint name = 0;
    switch (kind) {
    case Kind::Buffer:
        glGenBuffers(1, &name);
        break;
    case Kind::Texture:
        glGenTextures(1, &name);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &name);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &name);
        break;
    case Kind::Program:
        return glCreateProgram();
    }
    return name;
}

// A moved-from Owned holds the name 0, which GL ignores in each of these calls.
void Delete(Kind kind, GLuint name) {
    switch (kind) {
    case Kind::Buffer:
        return glDeleteBuffers(1, &name);
    case Kind::Texture:
        return glDeleteTextures(1, &name);
    case Kind::Framebuffer:
        return glDeleteFramebuffers(1, &name);
    case Kind::Renderbuffer:
        return glDeleteRenderbuffers(1, &name);
    case Kind::Program:
        return glDeleteProgram(name);
    }
}

Program::Program(std::string_view prelude, std::string_view vertex, std::string_view fragment,
                 std::initializer_list<const char*> samplers) {
    Attach(_program, GL_VERTEX_SHADER, prelude, vertex);
    Attach(_program, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(_program, log.size(), nullptr, log.data());
        throw std::runtime_error(Engine::Format("a shader does not link: {}", log.data()));
    }

    // glUniform1i writes to the program in use. The constructor therefore leaves this one in use.
    Use();
    // For {"world", "bloom", "overlay"} the units are 0, 1 and 2, and callers must bind their
    // textures to match.
    for (int unit = 0; const char* sampler : samplers) {
        glUniform1i(glGetUniformLocation(_program, sampler), unit++);
    }
}

void Program::Set(const char* uniform, const Engine::Vec4& value) const {
    glUniform4fv(glGetUniformLocation(_program, uniform), 1, &value[0]);
}

// The span must hold at least one value, because its front is read for the address.
void Program::Set(const char* uniform, std::span<const Engine::Vec4> values) const {
    glUniform4fv(glGetUniformLocation(_program, uniform), static_cast<GLsizei>(values.size()), &values.front()[0]);
}

void Target::Begin(Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // A side of 0 becomes 1, since a framebuffer with an empty attachment is incomplete.
    size = glm::max(size, 1);
    // Storage is made again only when the size differs from the last one. That path leaves the
    // target's own picture bound to unit 0, so callers bind what they sample after Begin.
    if (std::exchange(_size, size) != size) {
        BindTexture(0, _picture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
        if (_hasDepth) {
            glBindRenderbuffer(GL_RENDERBUFFER, _depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
        }
    }
    glViewport(0, 0, size.x, size.y);
}

void Fill(GLenum target, std::span<const std::byte> bytes, GLenum usage) {
    glBufferData(target, std::ssize(bytes), bytes.data(), usage);
}

void BeginScreen(Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

// The unit stays active, so texture calls that follow, such as SetSampling, act on this texture.
void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

void SetSampling(GLint minification, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Reads from the buffer bound to GL_ARRAY_BUFFER at the time of the call; binding another
// afterwards does not change it. The divisor is written each time because the location keeps its
// last one.
void PointAttribute(GLuint location, int count, std::size_t stride, std::size_t offset, GLuint divisor) {
    const auto* start = reinterpret_cast<void*>(offset); // NOLINT(performance-no-int-to-ptr): GL wants it so
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), start);
    glVertexAttribDivisor(location, divisor);
}

void EnableAttributes(GLuint count) {
    for (GLuint location = 0; location < MostAttributes; ++location) {
        location < count ? glEnableVertexAttribArray(location) : glDisableVertexAttribArray(location);
    }
}

void EnableBlending() {
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Half-transparent white, premultiplied to 0.5, over 0.2 gives 0.5 + 0.2 * (1 - 0.5) = 0.6.
    // The second pair of factors keeps the target's alpha.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

// Vertices 0, 1 and 2 get uv (0, 0), (2, 0) and (0, 2), so they lie at (-1, -1), (3, -1) and (-1,
// 3) in clip space. That one triangle covers the target, and the part inside it has uv from 0 to
// 1.
const char* const CoveringVertexShader = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Needs a program with the covering shader in use and the target already bound. Blending, culling
// and the depth test stay off afterwards.
void CoverTarget() {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    EnableAttributes(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace Desktop::Gl
