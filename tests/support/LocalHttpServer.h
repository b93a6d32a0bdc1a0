/*
 * Gives a client test a real socket to talk to. The constructor binds and listens before it starts
 * the thread, so url() works as soon as the object exists. On that thread serve() passes each
 * accepted connection to answer(), which records the request, asks the handler and writes the
 * reply. The request list is shared with the test under the mutex; the destructor stops and joins
 * the thread before it closes the listener and the held connections.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the client tests: a thread that
// accepts one connection at a time, reads the request head and answers with
// what the handler returns for the request target (path and query). A
// silent reply keeps the connection open without a word, until the server
// stops.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace morvi::testsupport {

class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool silent = false;
        bool announceLength = true;  // false: no Content-Length, the close ends the body
    };
    using Handler = std::function<Reply(const std::string& method, const std::string& target)>;

    // The handler runs on the server's thread, so what it shares with the test needs its own
    // synchronisation.
    explicit LocalHttpServer(Handler handler) : m_handler(std::move(handler)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_listener < 0) throw std::runtime_error("no socket");
        const int yes = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;  // a free port
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 16) != 0) {
            ::close(m_listener);
            // The destructor does not run when a constructor throws, so the listener is closed by
            // hand first.
            throw std::runtime_error("cannot listen");
        }
        // Binding to port 0 lets the kernel choose; the number is read back here, in network byte
        // order.
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Last, since the thread uses the listener at once.
        m_thread = std::thread([this] { serve(); });
    }

    ~LocalHttpServer() {
        m_stopping = true;
        // Joined before any close: the thread may still be using the listener or adding to m_held,
        // which has no lock.
        m_thread.join();
        for (const int fd : m_held) ::close(fd);
        ::close(m_listener);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return m_port; }
    std::string url(const std::string& target) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + target;
    }
    // "METHOD target" of every request seen, in order.
    std::vector<std::string> requests() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

    // A port on which nothing listens (bound, read and closed again).
    static int unusedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

private:
    void serve() {
        while (!m_stopping) {
            pollfd waiting{m_listener, POLLIN, 0};
            // The 20 ms limit brings the loop back to m_stopping; a plain blocking accept would
            // leave the destructor waiting in join.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int fd = ::accept(m_listener, nullptr, nullptr);
            if (fd < 0) continue;
            answer(fd);
        }
    }

    void answer(int fd) {
        std::string head;
        char buffer[4096];
        // The head may come in several pieces, so they are gathered until the blank line that ends
        // it.
        while (head.find("\r\n\r\n") == std::string::npos && !m_stopping) {
            pollfd readable{fd, POLLIN, 0};
            if (::poll(&readable, 1, 20) <= 0) continue;
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            head.append(buffer, static_cast<std::size_t>(got));
        }
        const std::size_t methodEnd = head.find(' ');
        const std::size_t targetEnd = head.find(' ', methodEnd + 1);
        // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, which gives "GET" and the 6
        // characters "/a?b=1". An empty or cut-off head lacks a space and gets no reply.
        if (methodEnd == std::string::npos || targetEnd == std::string::npos) {
            ::close(fd);
            return;
        }
        const std::string method = head.substr(0, methodEnd);
        const std::string target = head.substr(methodEnd + 1, targetEnd - methodEnd - 1);
        {
            // Noted before the reply goes out, so a client that has its answer finds its request
            // in requests(). The lock is released before the handler runs.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(method + " " + target);
        }
        const Reply reply = m_handler(method, target);
        if (reply.silent) {
            m_held.push_back(fd);
            return;
        }
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Whatever\r\nConnection: close\r\n";
        if (reply.announceLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        out += "\r\n";
        // A HEAD reply still announces the body's length but carries no body.
        if (method != "HEAD") out += reply.body;
        std::size_t sent = 0;
        while (sent < out.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that hung up into an error here instead of a SIGPIPE that would end the test
            // program.
            const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::shutdown(fd, SHUT_WR);
        ::close(fd);
    }

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
    std::vector<int> m_held;  // silent connections, closed at the end
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

}  // namespace morvi::testsupport
