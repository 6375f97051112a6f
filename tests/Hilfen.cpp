/*
 * Gives the tests three ways to watch the game: a console over temporary files inside the test
 * process, a whole run of the built program with its output collected, and a live dialogue that
 * waits for each prompt. The last two fork, lay pipes over the standard streams and start the
 * program. Both also leave SIGPIPE ignored in the test process, so that writing to a game that has
 * ended returns an error. A trader with a preset answer stands beside them.
 */
#include "Hilfen.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

Testkonsole::Testkonsole(const std::string& eingabe) : ein_(std::tmpfile()), aus_(std::tmpfile()) {
  if (ein_ == nullptr || aus_ == nullptr) throw std::runtime_error("tmpfile");
  std::fwrite(eingabe.data(), 1, eingabe.size(), ein_);
  // The console works on the bare descriptor, so the text must have left the stdio buffer and the
  // file offset must be back at 0.
  std::fflush(ein_);
  std::rewind(ein_);
  io_ = std::make_unique<EinUndAusgabe>(fileno(ein_), fileno(aus_));
}

Testkonsole::~Testkonsole() {
  io_.reset();
  std::fclose(ein_);
  std::fclose(aus_);
}

std::string Testkonsole::ausgabe() const {
  std::string text;
  char stueck[4096];
  off_t pos = 0;
  for (;;) {
    // pread leaves the file offset alone, so the console can go on writing at the end after a look
    // at its output.
    const ssize_t n = ::pread(fileno(aus_), stueck, sizeof stueck, pos);
    if (n <= 0) break;
    text.append(stueck, static_cast<std::size_t>(n));
    pos += n;
  }
  return text;
}

Vorgabehaendler::Vorgabehaendler(std::string label, ItemListe antwort)
    : label_(std::move(label)), antwort_(std::move(antwort)) {}

ItemListe Vorgabehaendler::handel(const std::shared_ptr<const Item>& item) const {
  angebote.push_back(item);
  return antwort_;
}

namespace {

void schreibeAlles(int fd, const std::string& text) {
  std::size_t fertig = 0;
  while (fertig < text.size()) {
    const ssize_t n = ::write(fd, text.data() + fertig, text.size() - fertig);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the game has stopped reading
    fertig += static_cast<std::size_t>(n);
  }
}

}  // namespace

Laufergebnis starteSpiel(const std::vector<std::string>& stuecke, Eingabeart art,
                         const std::vector<std::string>& argumente, std::chrono::milliseconds pause,
                         bool langsamerLeser) {
  int ein[2], aus[2], err[2];
  // With O_CLOEXEC the game keeps only the copies made by dup2. If it held the write end of its
  // own input, that input would never end.
  if (::pipe2(ein, O_CLOEXEC) != 0 || ::pipe2(aus, O_CLOEXEC) != 0 ||
      ::pipe2(err, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe");
  }
  std::vector<std::string> woerter{TAUSCHHANDEL_PROGRAMM};
  woerter.insert(woerter.end(), argumente.begin(), argumente.end());
  std::vector<char*> argv;
  // The pointers lead into woerter, which must not change until execv has run.
  for (auto& wort : woerter) argv.push_back(wort.data());
  argv.push_back(nullptr);

  // O_NONBLOCK belongs to the open pipe, so the game inherits it.
  if (langsamerLeser) ::fcntl(aus[1], F_SETFL, O_NONBLOCK);

  const pid_t kind = ::fork();
  if (kind < 0) throw std::runtime_error("fork");
  if (kind == 0) {
    if (art == Eingabeart::Pipe) {
      ::dup2(ein[0], STDIN_FILENO);
    } else if (art == Eingabeart::Geschlossen) {
      ::close(STDIN_FILENO);
    } else {
      const int verzeichnis = ::open("/", O_RDONLY | O_DIRECTORY);
      ::dup2(verzeichnis, STDIN_FILENO);
    }
    ::dup2(aus[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(ein[0]);
  ::close(aus[1]);
  ::close(err[1]);

  // A game that has stopped reading must not make the writer die of a broken pipe.
  ::signal(SIGPIPE, SIG_IGN);
  // Writing and reading go on at once, since with both pipes full the game and a single thread
  // would wait for each other forever.
  std::thread schreiber([&] {
    if (art == Eingabeart::Pipe) {
      for (std::size_t i = 0; i < stuecke.size(); ++i) {
        if (i > 0 && pause.count() > 0) std::this_thread::sleep_for(pause);
        schreibeAlles(ein[1], stuecke[i]);
      }
    }
    ::close(ein[1]);
  });

  Laufergebnis ergebnis;
  const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // poll skips entries with a negative fd, so setting fd to -1 drops a finished stream and ends
  // the loop once both are gone.
  pollfd offen[2] = {{aus[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* ziele[2] = {&ergebnis.ausgabe, &ergebnis.fehler};
  bool abgebrochen = false;
  while (offen[0].fd >= 0 || offen[1].fd >= 0) {
    if (std::chrono::steady_clock::now() > frist) {
      abgebrochen = true;
      ::kill(kind, SIGKILL);
      break;
    }
    // Wakes at least once a second, so the time limit is noticed even when the game is silent.
    if (::poll(offen, 2, 1000) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (offen[i].fd < 0 || offen[i].revents == 0) continue;
      char stueck[65536];
      if (langsamerLeser) std::this_thread::sleep_for(std::chrono::microseconds(200));
      const ssize_t n = ::read(offen[i].fd, stueck, langsamerLeser ? 1024 : sizeof stueck);
      if (n > 0) {
        ziele[i]->append(stueck, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(offen[i].fd);
        offen[i].fd = -1;
      }
    }
  }
  for (auto& p : offen) {
    if (p.fd >= 0) ::close(p.fd);
  }
  int status = 0;
  ::waitpid(kind, &status, 0);
  // The game is gone by now, so a writer stuck on a full pipe gets an error and ends.
  schreiber.join();
  if (!abgebrochen && WIFEXITED(status)) ergebnis.status = WEXITSTATUS(status);
  return ergebnis;
}

Dialog::Dialog() {
  int ein[2], aus[2];
  if (::pipe2(ein, O_CLOEXEC) != 0 || ::pipe2(aus, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe");
  }
  char programm[] = TAUSCHHANDEL_PROGRAMM;
  char* argv[] = {programm, nullptr};
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork");
  if (pid_ == 0) {
    ::dup2(ein[0], STDIN_FILENO);
    ::dup2(aus[1], STDOUT_FILENO);
    ::execv(argv[0], argv);
    ::_exit(127);
  }
  ::close(ein[0]);
  ::close(aus[1]);
  ein_ = ein[1];
  aus_ = aus[0];
  ::signal(SIGPIPE, SIG_IGN);
}

Dialog::~Dialog() {
  // A game that beende() has already waited for has pid_ -1 and is left alone.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    beende();
  }
  if (aus_ >= 0) ::close(aus_);
}

std::string Dialog::warteAuf(const std::string& endung) {
  std::string gezeigt;
  const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The size is compared first because the subtraction would wrap round for a text shorter than
  // the ending.
  while (gezeigt.size() < endung.size() ||
         gezeigt.compare(gezeigt.size() - endung.size(), endung.size(), endung) != 0) {
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(
        frist - std::chrono::steady_clock::now());
    if (rest.count() <= 0) break;
    pollfd warten{aus_, POLLIN, 0};
    if (::poll(&warten, 1, static_cast<int>(rest.count())) <= 0) continue;
    char stueck[4096];
    const ssize_t n = ::read(aus_, stueck, sizeof stueck);
    if (n <= 0) break;
    gezeigt.append(stueck, static_cast<std::size_t>(n));
  }
  return gezeigt;
}

void Dialog::tippe(const std::string& zeile) { schreibeAlles(ein_, zeile); }

int Dialog::beende() {
  // Input is closed before the wait, since a game still waiting for a line would otherwise never
  // end.
  if (ein_ >= 0) {
    ::close(ein_);
    ein_ = -1;
  }
  int status = 0;
  if (pid_ > 0) {
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
