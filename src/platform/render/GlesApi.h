/*
 * Keeps the GL functions in a table of pointers built from one macro list, so that declaring a
 * function and looking it up cannot drift apart. The struct expands the list into members that
 * start null, and load expands it again into lookups that stop at the first missing name. Load has
 * to succeed, with the context current, before the listed members are called. The two pointers
 * outside the list are optional and may be null even then, so GlesRenderer tests them before it
 * asks for the reset status or decides to keep layers.
 */
#pragma once
// The OpenGL ES 2.0 entry points the renderer uses, looked up through SDL in
// whatever context is current, so nothing links against a GL library.

#include <SDL_opengles2.h>

#include <string>

namespace morvi::platform {

// Each row gives the name without its gl prefix, the return type and the parameter types. The
// parentheses round the types hold their commas together as one macro argument: without them
// (GLenum, GLuint) would count as two, and X takes three in all. A row makes its function
// required, because load fails when the lookup returns null; one that a context may lack belongs
// beside the optional pointers below instead. Each row but the last needs its trailing backslash,
// or the list ends early.
#define MORVI_GLES_FUNCTIONS(X)                                                                           \
    X(ActiveTexture, void, (GLenum))                                                                      \
    X(AttachShader, void, (GLuint, GLuint))                                                               \
    X(BindAttribLocation, void, (GLuint, GLuint, const GLchar*))                                          \
    X(BindBuffer, void, (GLenum, GLuint))                                                                 \
    X(BindFramebuffer, void, (GLenum, GLuint))                                                            \
    X(BindTexture, void, (GLenum, GLuint))                                                                \
    X(BlendFunc, void, (GLenum, GLenum))                                                                  \
    X(BufferData, void, (GLenum, GLsizeiptr, const void*, GLenum))                                        \
    X(CheckFramebufferStatus, GLenum, (GLenum))                                                           \
    X(Clear, void, (GLbitfield))                                                                          \
    X(ClearColor, void, (GLfloat, GLfloat, GLfloat, GLfloat))                                             \
    X(CompileShader, void, (GLuint))                                                                      \
    X(CreateProgram, GLuint, ())                                                                          \
    X(CreateShader, GLuint, (GLenum))                                                                     \
    X(DeleteBuffers, void, (GLsizei, const GLuint*))                                                      \
    X(DeleteFramebuffers, void, (GLsizei, const GLuint*))                                                 \
    X(DeleteProgram, void, (GLuint))                                                                      \
    X(DeleteShader, void, (GLuint))                                                                       \
    X(DeleteTextures, void, (GLsizei, const GLuint*))                                                     \
    X(Disable, void, (GLenum))                                                                            \
    X(DrawArrays, void, (GLenum, GLint, GLsizei))                                                         \
    X(Enable, void, (GLenum))                                                                             \
    X(EnableVertexAttribArray, void, (GLuint))                                                            \
    X(Finish, void, ())                                                                                   \
    X(Flush, void, ())                                                                                    \
    X(FramebufferTexture2D, void, (GLenum, GLenum, GLenum, GLuint, GLint))                                \
    X(GenBuffers, void, (GLsizei, GLuint*))                                                               \
    X(GenFramebuffers, void, (GLsizei, GLuint*))                                                          \
    X(GenTextures, void, (GLsizei, GLuint*))                                                              \
    X(GetError, GLenum, ())                                                                               \
    X(GetIntegerv, void, (GLenum, GLint*))                                                                \
    X(GetProgramInfoLog, void, (GLuint, GLsizei, GLsizei*, GLchar*))                                      \
    X(GetProgramiv, void, (GLuint, GLenum, GLint*))                                                       \
    X(GetShaderInfoLog, void, (GLuint, GLsizei, GLsizei*, GLchar*))                                       \
    X(GetShaderiv, void, (GLuint, GLenum, GLint*))                                                        \
    X(GetString, const GLubyte*, (GLenum))                                                                \
    X(GetUniformLocation, GLint, (GLuint, const GLchar*))                                                 \
    X(LinkProgram, void, (GLuint))                                                                        \
    X(PixelStorei, void, (GLenum, GLint))                                                                 \
    X(ReadPixels, void, (GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*))                          \
    X(Scissor, void, (GLint, GLint, GLsizei, GLsizei))                                                    \
    X(ShaderSource, void, (GLuint, GLsizei, const GLchar* const*, const GLint*))                          \
    X(TexImage2D, void, (GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*))     \
    X(TexParameteri, void, (GLenum, GLenum, GLint))                                                       \
    X(Uniform1f, void, (GLint, GLfloat))                                                                  \
    X(Uniform1i, void, (GLint, GLint))                                                                    \
    X(Uniform4f, void, (GLint, GLfloat, GLfloat, GLfloat, GLfloat))                                       \
    X(UseProgram, void, (GLuint))                                                                         \
    X(VertexAttribPointer, void, (GLuint, GLint, GLenum, GLboolean, GLsizei, const void*))                \
    X(Viewport, void, (GLint, GLint, GLsizei, GLsizei))

// Members are called like the GL functions themselves, as in gl.Clear(mask), and this works
// through a const reference too, since a call does not change the pointer. The null start values
// matter: GlesRenderer's destructor tests DeleteProgram before it frees GPU objects, so a renderer
// whose load never ran skips that step.
struct GlesApi {
// Turns the row X(Clear, void, (GLbitfield)) into void(GL_APIENTRY* Clear)(GLbitfield) = nullptr.
// GL_APIENTRY is the calling convention of the GL library and has to be the same here as in the
// cast that load makes, or the assignment does not compile on platforms where it differs from the
// default.
#define MORVI_GLES_MEMBER(name, ret, args) ret(GL_APIENTRY* name) args = nullptr;
    // The helper macro is undefined straight after this use, so it does not reach the files that
    // include this header. The list itself stays defined, because load expands it again with a
    // macro of its own.
    MORVI_GLES_FUNCTIONS(MORVI_GLES_MEMBER)
#undef MORVI_GLES_MEMBER
    // From GL_EXT_robustness or GL_KHR_robustness, when the driver has either.
    GLenum(GL_APIENTRY* GetGraphicsResetStatus)() = nullptr;
    // ES 3.0's, or GL_NV_framebuffer_blit's, when the context has either.
    void(GL_APIENTRY* BlitFramebuffer)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield,
                                       GLenum) = nullptr;

    // In the current context; false with the missing name in error.
    bool load(std::string& error);
};

}  // namespace morvi::platform
