// The foundation's static state kept across tests: every writable Constants field.

#include "support/TestStateListener.h"
#include "support/state/KeptConstants.h"

namespace morvi::testsupport {
namespace {

[[maybe_unused]] const bool kept = TestStateListener::keep(1, [] {
    return [saved = KeptConstants{}] { saved.restore(); };
});

}  // namespace
}  // namespace morvi::testsupport
