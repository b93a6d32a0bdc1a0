#pragma once
// The connections of one owner, ended together when it is destroyed or cleared.

#include <vector>

#include "platform/signals/Connection.h"

namespace morvi::platform {

class ConnectionList {
public:
    ConnectionList& operator+=(Connection connection) {
        m_connections.push_back(std::move(connection));
        return *this;
    }
    // Latest first, the reverse of their making, as members end.
    void clear() {
        while (!m_connections.empty()) m_connections.pop_back();
    }
    ~ConnectionList() { clear(); }

private:
    std::vector<Connection> m_connections;
};

}  // namespace morvi::platform
