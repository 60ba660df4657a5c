// The game without a display or a sound device, on a stepped clock. It answers each line of JSON on standard input
// with one on standard output; docs/driver.md lists the commands.

#include <iostream>

#include "app/application.h"
#include "commands.h"
#include "engine/scene/world.h"

int main(int count, char** arguments) {
  using namespace morvane;
  return app::Run(app::Program::Driver, count, arguments, [](app::Application& application) {
    for (std::string line; !world::IsQuitRequested() && std::getline(std::cin, line);) {
      std::cout << driver::Answer(application, line).Dump() << std::endl;
    }
  });
}
