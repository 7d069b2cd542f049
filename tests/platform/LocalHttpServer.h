// A tiny HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for the net tests:
// one background thread, one connection at a time, "Connection: close".
//   GET  /ok       200 "ciao"
//   GET  /missing  404 "nope"
//   POST /echo     200 with the request body
//   GET  /slow     answers 200 "late" after 2 s (or when the server stops)
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace vc::test {

// The constructor leaves a listening socket and a known port before it starts the thread, so Url
// works at once. After that the two threads share stop_ and served_, which are atomic for that
// reason.
class LocalHttpServer {
 public:
  LocalHttpServer() {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free one, which getsockname reads back below.
    addr.sin_port = 0;
    bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listen_, 16);
    socklen_t len = sizeof addr;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    // The order matters: the flag ends the loop, the join waits for it, and only then is the
    // socket closed, so the thread never polls a closed descriptor.
    stop_ = true;
    thread_.join();
    close(listen_);
  }
  int Port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Served() const { return served_; }

  // A loopback port nothing listens on.
  static int ClosedPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding without listen reserves a free port just long enough to learn its number, and no
    // listener is ever attached to it.
    bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    close(s);
    return ntohs(addr.sin_port);
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      // The 50 ms limit makes an idle thread look at stop_ again, which keeps the destructor's
      // join short.
      if (poll(&p, 1, 50) <= 0) continue;
      int c = accept(listen_, nullptr, nullptr);
      if (c < 0) continue;
      Handle(c);
      close(c);
      // Counts each accepted connection, even one that Handle left without an answer.
      ++served_;
    }
  }
  void Handle(int c) {
    std::string in;
    char buf[4096];
    size_t headerEnd = std::string::npos;
    size_t want = 0;
    // One recv may bring only part of a request, so reading goes on until the headers and the
    // announced body are in. Two seconds of silence or a closed connection gives up without a
    // reply.
    while (true) {
      pollfd p{c, POLLIN, 0};
      if (poll(&p, 1, 2000) <= 0) return;
      ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) return;
      in.append(buf, static_cast<size_t>(n));
      if (headerEnd == std::string::npos && (headerEnd = in.find("\r\n\r\n")) != std::string::npos) {
        size_t cl = in.find("Content-Length: ");
        // With headers ending at 60 and a length of 31, the request is complete at 60 + 4 + 31 =
        // 95 bytes. The position test ignores the same words inside a body, and no length header
        // means no body.
        want = headerEnd + 4 + (cl != std::string::npos && cl < headerEnd ? std::stoul(in.substr(cl + 16)) : 0);
      }
      if (headerEnd != std::string::npos && in.size() >= want) break;
    }
    std::string line = in.substr(0, in.find("\r\n"));
    std::string body = in.substr(headerEnd + 4);
    int status = 200;
    std::string out;
    // The space after the path makes the match exact, so /okay falls through to the 404.
    if (line.rfind("GET /ok ", 0) == 0) {
      out = "ciao";
    } else if (line.rfind("POST /echo ", 0) == 0) {
      out = body;
    } else if (line.rfind("GET /slow ", 0) == 0) {
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
      // Sleeping in steps of 10 ms lets a stopping server cut the delay short.
      while (!stop_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      out = "late";
    } else {
      status = 404;
      out = "nope";
    }
    std::string response = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") +
                           "\r\nContent-Length: " + std::to_string(out.size()) +
                           "\r\nConnection: close\r\n\r\n" + out;
    // The client may have timed out or aborted by now. MSG_NOSIGNAL turns the resulting SIGPIPE,
    // which would end the test process, into a plain error return.
    send(c, response.data(), response.size(), MSG_NOSIGNAL);
  }

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> served_{0};
  std::thread thread_;
};

}  // namespace vc::test
