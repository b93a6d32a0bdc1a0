/*
 * Checks how the register hands an online flag to its receivers: in registration order, on every
 * report even when the value is unchanged, with the last value kept for _isOnline. The receivers
 * write their name and the state into one shared log, so the order between them can be read from a
 * single list.
 */
#include "utils/connection/ConectionStatusRegister.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/IllegalOperationError.h"

namespace morvi::utils {
namespace {

class Receiver : public interfaces::IConectionStatus {
public:
    Receiver(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void _setConectionStatus(bool online) override {
        m_log.push_back(m_name + (online ? ":on" : ":off"));
        // Runs after the log entry, so a test can change the register in the middle of a report.
        if (onReport) onReport();
    }
    std::function<void()> onReport;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

TEST(ConectionStatusRegister, EveryReportReachesEveryReceiverInRegistrationOrder) {
    std::vector<std::string> log;
    Receiver a("a", log), b("b", log), c("c", log);
    ConectionStatusRegister reg;
    reg._register(&b);
    reg._register(&a);
    reg._register(&c);
    // Before the first report the answer is false, and registering alone calls nobody.
    EXPECT_FALSE(reg._isOnline());
    EXPECT_TRUE(log.empty());

    for (const bool online : {false, true, true}) reg._report(online);
    EXPECT_EQ(log, (std::vector<std::string>{"b:off", "a:off", "c:off", "b:on", "a:on", "c:on", "b:on", "a:on",
                                             "c:on"}));
    EXPECT_TRUE(reg._isOnline());
}

TEST(ConectionStatusRegister, AReceiverRegisteredDuringAReportHearsTheNextOne) {
    std::vector<std::string> log;
    Receiver first("first", log), late("late", log);
    ConectionStatusRegister reg;
    first.onReport = [&] {
        // The size check adds the late receiver once: by the second report the size is 2.
        if (reg._size() == 1) reg._register(&late);
    };
    reg._register(&first);
    reg._report(true);
    EXPECT_EQ(log, std::vector<std::string>{"first:on"});
    reg._report(false);
    EXPECT_EQ(log, (std::vector<std::string>{"first:on", "first:off", "late:off"}));
}

TEST(ConectionStatusRegister, ANullReceiverIsAProgrammingError) {
    ConectionStatusRegister reg;
    EXPECT_THROW(reg._register(nullptr), platform::IllegalOperationError);
}

}  // namespace
}  // namespace morvi::utils
