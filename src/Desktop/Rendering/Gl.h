#pragma once

#include "Engine/Math/Vectors.h"

#include <epoxy/gl.h>

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

/// Owners of OpenGL ES 3.0 objects. All of them need the window's context, from their making to their end.
namespace Desktop::Gl {

using Size = glm::ivec2;

enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, Program };

GLuint Create(Kind kind);
void Delete(Kind kind, GLuint name);

template <Kind Of>
class Owned {
public:
    Owned() : _name(Create(Of)) {}
    ~Owned() { Delete(Of, _name); }
    Owned(Owned&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Owned& operator=(Owned&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }

    operator GLuint() const { return _name; }

private:
    GLuint _name;
};

using Buffer = Owned<Kind::Buffer>;
using Texture = Owned<Kind::Texture>;

class Program {
public:
    /// Each stage is the version line, `prelude` and its own source. The samplers get the texture units in their
    /// order. Throws with the compiler's words.
    Program(std::string_view prelude, std::string_view vertex, std::string_view fragment,
            std::initializer_list<const char*> samplers = {});

    void Use() const { glUseProgram(_program); }
    /// It must be in use.
    void Set(const char* uniform, const Engine::Vec4& value) const;
    void Set(const char* uniform, std::span<const Engine::Vec4> values) const;
    GLuint Name() const { return _program; }

private:
    Owned<Kind::Program> _program;
};

/// A picture to draw into, and then to sample.
class Target {
public:
    enum class Depth { None, Buffer };

    explicit Target(Depth depth = Depth::None) : _hasDepth(depth == Depth::Buffer) {}

    /// Makes it the one that is drawn into, in this size. What it held is lost when the size changes.
    void Begin(Size size);
    GLuint Picture() const { return _picture; }
    Engine::Vec2 Texel() const { return 1.0f / Engine::Vec2(_size); }

private:
    Owned<Kind::Framebuffer> _framebuffer;
    Texture _picture;
    Owned<Kind::Renderbuffer> _depth;
    bool _hasDepth;
    Size _size;
};

/// Replaces the contents of the buffer that is bound to `target`.
void Fill(GLenum target, std::span<const std::byte> bytes, GLenum usage);
void BeginScreen(Size size);
void BindTexture(int unit, GLuint texture);
/// For the texture that is bound.
void SetSampling(GLint minification, GLint wrap);
/// Takes `count` floats at `offset` of the bound buffer for an attribute; with a `divisor` of 1, once for each
/// instance.
void PointAttribute(GLuint location, int count, std::size_t stride, std::size_t offset, GLuint divisor = 0);
/// Leaves exactly the attributes below `count` enabled.
void EnableAttributes(GLuint count);
/// Colours come premultiplied; the target's alpha is left alone.
void EnableBlending();

/// A vertex shader that needs no attributes, and gives `uv` from 0 to 1 across the target.
extern const char* const CoveringVertexShader;
/// Draws with it, replacing what is there.
void CoverTarget();

} // namespace Desktop::Gl
