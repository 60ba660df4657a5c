#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace morvane::test {

// A real web server on a free loopback port, for as long as it lives. A path that it was not told of is a 404.
class HttpServer {
 public:
  HttpServer();
  ~HttpServer();

  // Paths begin with "/". Each of these replaces what the path did before, and returns its address.
  std::string Serve(const std::string& path, const std::string& body, int status = 200);
  std::string Redirect(const std::string& path, const std::string& address);
  // Takes the request and never answers.
  std::string Hang(const std::string& path);

  std::string Url(const std::string& path) const;
  // The paths asked for so far, in order.
  std::vector<std::string> Requests() const;

 private:
  std::string SetAnswer(const std::string& path, std::string answer);
  void Listen();
  void Answer(int connection);

  int _socket;
  int _port;
  mutable std::mutex _guard;
  std::map<std::string, std::string> _answers;
  std::vector<std::string> _requests;
  std::vector<int> _hanging;
  std::thread _thread;
};

}  // namespace morvane::test
