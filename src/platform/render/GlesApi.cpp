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
    MORVI_GLES_FUNCTIONS(MORVI_GLES_LOAD)
#undef MORVI_GLES_LOAD
    GetGraphicsResetStatus = nullptr;
    if (SDL_GL_ExtensionSupported("GL_KHR_robustness"))
        GetGraphicsResetStatus = reinterpret_cast<GLenum(GL_APIENTRY*)()>(SDL_GL_GetProcAddress("glGetGraphicsResetStatusKHR"));
    if (!GetGraphicsResetStatus && SDL_GL_ExtensionSupported("GL_EXT_robustness"))
        GetGraphicsResetStatus = reinterpret_cast<GLenum(GL_APIENTRY*)()>(SDL_GL_GetProcAddress("glGetGraphicsResetStatusEXT"));
    return true;
}

}  // namespace morvi::platform
