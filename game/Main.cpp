#include "Main.h"

#include <unistd.h>

#include <csignal>
#include <exception>
#include <string>

#include "Steuerung.h"

void Main::main(int /*argc*/, char** /*argv*/) {
  Steuerung steuerung;
  steuerung.steuern();
}

namespace {

void melde(const std::string& text) {
  const std::string zeile = "tauschhandel: " + text + "\n";
  [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, zeile.data(), zeile.size());
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that has gone away must not end the game: writes then just fail.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    Main::main(argc, argv);
  } catch (const std::exception& fehler) {
    melde(fehler.what());
    return 1;
  } catch (...) {
    melde("unbekannter Fehler");
    return 1;
  }
  return 0;
}
