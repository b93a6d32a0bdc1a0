#include "utils/connection/ConectionStatusRegister.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::utils {

void ConectionStatusRegister::_register(interfaces::IConectionStatus* receiver) {
    if (!receiver) throw platform::IllegalOperationError("ConectionStatusRegister: no receiver");
    m_receivers.push_back(receiver);
}

void ConectionStatusRegister::_report(bool online) {
    m_online = online;
    // By index: a receiver may register another, which hears the next report.
    const std::size_t count = m_receivers.size();
    for (std::size_t i = 0; i < count; ++i) m_receivers[i]->_setConectionStatus(online);
}

}  // namespace morvi::utils
