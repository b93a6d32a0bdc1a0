#include "support/TestStateListener.h"

#include <utility>

namespace morvi::testsupport {

std::vector<TestStateListener::Save>& TestStateListener::o_keepers() {
    static std::vector<Save> keepers;
    return keepers;
}

bool TestStateListener::keep(Save save) {
    o_keepers().push_back(std::move(save));
    return true;
}

TestStateListener::TestStateListener() { s_installed = this; }

TestStateListener::~TestStateListener() {
    if (s_installed == this) s_installed = nullptr;
}

void TestStateListener::keepFromNow() {
    if (s_installed) s_installed->o_save();
}

void TestStateListener::o_save() {
    m_restores.clear();
    for (const Save& save : o_keepers()) m_restores.push_back(save());
}

void TestStateListener::OnTestStart(const ::testing::TestInfo&) { o_save(); }

void TestStateListener::OnTestEnd(const ::testing::TestInfo&) {
    for (auto it = m_restores.rbegin(); it != m_restores.rend(); ++it) (*it)();
    m_restores.clear();
}

}  // namespace morvi::testsupport
