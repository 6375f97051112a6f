#ifndef TAUSCHHANDEL_TESTS_HILFEN_H
#define TAUSCHHANDEL_TESTS_HILFEN_H

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "EinUndAusgabe.h"
#include "HaendlerInterface.h"
#include "Item.h"

// A console over a file that holds `eingabe`, writing into a file that ausgabe() reads back.
class Testkonsole {
 public:
  explicit Testkonsole(const std::string& eingabe);
  ~Testkonsole();
  Testkonsole(const Testkonsole&) = delete;
  Testkonsole& operator=(const Testkonsole&) = delete;

  EinUndAusgabe& io() { return *io_; }
  // Everything written so far.
  std::string ausgabe() const;

 private:
  std::FILE* ein_;
  std::FILE* aus_;
  std::unique_ptr<EinUndAusgabe> io_;
};

// A trader that exists only in the tests: answers every offer with `antwort` (the same item
// objects each time) and remembers what it was offered.
class Vorgabehaendler final : public HaendlerInterface {
 public:
  Vorgabehaendler(std::string label, ItemListe antwort);
  std::string toString() const override { return label_; }
  ItemListe handel(const std::shared_ptr<const Item>& item) const override;

  mutable std::vector<std::shared_ptr<const Item>> angebote;

 private:
  std::string label_;
  ItemListe antwort_;
};

// How stdin of the program under test is set up.
enum class Eingabeart { Pipe, Geschlossen, Verzeichnis };

struct Laufergebnis {
  std::string ausgabe;  // standard output
  std::string fehler;   // standard error
  int status = -1;      // exit status, or -1 when killed by a signal or timed out
};

// Runs the built game with `argumente`. With Eingabeart::Pipe, each piece of `stuecke` is written
// to its standard input by a write of its own, `pause` apart, and then the pipe is closed. With
// `langsamerLeser`, standard output is a non-blocking pipe that is read a little at a time.
Laufergebnis starteSpiel(const std::vector<std::string>& stuecke, Eingabeart art = Eingabeart::Pipe,
                         const std::vector<std::string>& argumente = {},
                         std::chrono::milliseconds pause = std::chrono::milliseconds(0),
                         bool langsamerLeser = false);

// The built game played like at a console: each line is typed only once the game shows what
// is awaited.
class Dialog {
 public:
  Dialog();
  ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Reads standard output until everything shown since the last call ends with `endung`, and
  // returns it; gives up after a few seconds and returns what came.
  std::string warteAuf(const std::string& endung);
  void tippe(const std::string& zeile);
  // Closes standard input and waits for the exit status.
  int beende();

 private:
  int pid_ = -1;
  int ein_ = -1;
  int aus_ = -1;
};

// Shorthand: the whole input in one write.
inline Laufergebnis spiele(const std::string& eingabe) { return starteSpiel({eingabe}); }

#endif
