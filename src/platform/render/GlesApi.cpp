/*
 * Fills the function table from the current GL context: first the required entry points, where one
 * missing name ends the load, then two optional ones that may stay null without failing it.
 */
#include "platform/render/GlesApi.h"

#include <SDL.h>

#include <cstring>

namespace morvi::platform {

bool GlesApi::load(std::string& error) {
#define MORVI_GLES_LOAD(name, ret, args)                                                        \
    name = reinterpret_cast<ret(GL_APIENTRY*) args>(SDL_GL_GetProcAddress("gl" #name));         \
    if (!name) {                                                                                \
        error = "no gl" #name " in the GL library";                                            \
        return false;                                                                           \
    }
    // Runs before the version query below, which already calls the loaded GetString.
    MORVI_GLES_FUNCTIONS(MORVI_GLES_LOAD)
#undef MORVI_GLES_LOAD
    GetGraphicsResetStatus = nullptr;
    // The extension is asked for first, since a lookup can return an address for a function the
    // context does not support.
    if (SDL_GL_ExtensionSupported("GL_KHR_robustness"))
        GetGraphicsResetStatus = reinterpret_cast<GLenum(GL_APIENTRY*)()>(SDL_GL_GetProcAddress("glGetGraphicsResetStatusKHR"));
    if (!GetGraphicsResetStatus && SDL_GL_ExtensionSupported("GL_EXT_robustness"))
        GetGraphicsResetStatus = reinterpret_cast<GLenum(GL_APIENTRY*)()>(SDL_GL_GetProcAddress("glGetGraphicsResetStatusEXT"));
    // Every ES 3 context has it, whatever an ES 2.0 request was answered with.
    using Blit = void(GL_APIENTRY*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);
    BlitFramebuffer = nullptr;
    const char* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
    const char* es = version ? std::strstr(version, "OpenGL ES ") : nullptr;
    // "OpenGL ES " is ten characters long, so es[10] is the major version: "OpenGL ES 3.2" gives
    // '3' and passes, "OpenGL ES 2.0" gives '2' and leaves the extension below to try.
    if (es && es[10] >= '3' && es[10] <= '9')
        BlitFramebuffer = reinterpret_cast<Blit>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
    if (!BlitFramebuffer && SDL_GL_ExtensionSupported("GL_NV_framebuffer_blit"))
        BlitFramebuffer = reinterpret_cast<Blit>(SDL_GL_GetProcAddress("glBlitFramebufferNV"));
    return true;
}

}  // namespace morvi::platform
