/*
 * Points the process's stderr descriptor at /dev/null and restores it on destruction, so nested
 * instances must end in reverse order.
 */
#include "platform/runtime/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace morvi::platform {

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    m_saved = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without a saved copy stderr stays as it is, since it could not be restored.
    if (m_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
}

QuietStderr::~QuietStderr() {
    if (m_saved < 0) return;
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
}

}  // namespace morvi::platform
