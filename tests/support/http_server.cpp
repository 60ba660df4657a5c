/*
 * Answers HTTP requests on one background thread, one connection at a time, from a map of
 * ready-made messages. Serve, Redirect and Hang fill the map, and Answer looks the path up; an
 * empty message marks a path that hangs. The mutex guards the map and the list of requests, which
 * the test and the thread share.
 */
#include "support/http_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace morvane::test {
namespace {

// Each header passed in must bring its own line ending, because the blank line before the body
// follows directly.
std::string Message(int status, std::string_view body, std::string_view headers = "") {
  return fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                     headers, body);
}

// Reads up to the blank line after the headers and takes what stands between the first two spaces:
// "GET /a?b=1 HTTP/1.1" gives "/a?b=1". A client that leaves earlier gives an empty path.
std::string ReadPath(int connection) {
  std::string request;
  char bytes[1024];
  while (request.find("\r\n\r\n") == request.npos) {
    const ssize_t count = read(connection, bytes, sizeof bytes);
    if (count <= 0) return {};
    request.append(bytes, count);
  }
  const size_t start = request.find(' ') + 1;
  return request.substr(start, request.find(' ', start) - start);
}

}  // namespace

HttpServer::HttpServer() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // A proxy set for the machine could not reach this server.
  setenv("no_proxy", "127.0.0.1", 1);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // No port is set, so the system picks a free one, and getsockname tells which.
  if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
      getsockname(_socket, generic, &size) != 0) {
    throw std::runtime_error("Cannot listen on loopback.");
  }
  _port = ntohs(address.sin_port);
  // Started last, when the socket and all that the thread uses are ready.
  _thread = std::thread(&HttpServer::Listen, this);
}

HttpServer::~HttpServer() {
  // Wakes the thread from accept4 with an error, which ends its loop. The socket is closed only
  // after the join, so its number cannot be reused while the thread still has it.
  shutdown(_socket, SHUT_RDWR);
  _thread.join();
  close(_socket);
  for (const int connection : _hanging) close(connection);
}

std::string HttpServer::Serve(const std::string& path, const std::string& body, int status) {
  return SetAnswer(path, Message(status, body));
}

std::string HttpServer::Redirect(const std::string& path, const std::string& address) {
  return SetAnswer(path, Message(302, "", fmt::format("Location: {}\r\n", address)));
}

std::string HttpServer::Hang(const std::string& path) { return SetAnswer(path, ""); }

std::string HttpServer::Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

std::vector<std::string> HttpServer::Requests() const {
  const std::scoped_lock lock(_guard);
  return _requests;
}

std::string HttpServer::SetAnswer(const std::string& path, std::string answer) {
  const std::scoped_lock lock(_guard);
  _answers[path] = std::move(answer);
  return Url(path);
}

void HttpServer::Listen() {
  for (int connection; (connection = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) Answer(connection);
}

void HttpServer::Answer(int connection) {
  const std::string path = ReadPath(connection);
  std::unique_lock lock(_guard);
  _requests.push_back(path);
  // The query is ignored in the look-up but kept in the list of requests.
  const auto found = _answers.find(path.substr(0, path.find('?')));
  // A copy, so that the sending can go on without the lock.
  const std::string answer = found == _answers.end() ? Message(404, "") : found->second;
  // Left open until the destructor, so the client sees neither an answer nor an end.
  if (answer.empty()) return _hanging.push_back(connection);
  lock.unlock();
  send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
  close(connection);
}

}  // namespace morvane::test
