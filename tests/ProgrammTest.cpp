#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "Hilfen.h"

namespace {

// The official's label holds its address, which changes from run to run: checks its form and
// puts "Beamter@X" in its place, so that the rest can be compared byte for byte.
std::string ohneAdresse(const std::string& ausgabe) {
  static const std::regex beamter("Beamter@([0-9a-f]*)");
  std::string ergebnis;
  auto anfang = ausgabe.cbegin();
  for (std::sregex_iterator it(ausgabe.begin(), ausgabe.end(), beamter), ende; it != ende; ++it) {
    const std::string ziffern = (*it)[1].str();
    EXPECT_TRUE(!ziffern.empty() && ziffern.size() <= 16 && ziffern[0] != '0')
        << "official's label " << it->str();
    ergebnis.append(anfang, (*it)[0].first);
    ergebnis += "Beamter@X";
    anfang = (*it)[0].second;
  }
  ergebnis.append(anfang, ausgabe.cend());
  return ergebnis;
}

// The trader menu for a player whose label is `spieler`.
std::string haendlermenue(const std::string& spieler) {
  return "Spieler: " + spieler +
         "\n (0) beenden\n (1) handeln mit Zwerg Sergej\n (2) handeln mit Beamter@X\n"
         " (3) handeln mit Zauberer Achmed\n (4) handeln mit Zocker Laila  : ";
}

// The item menu for an inventory with these labels.
std::string itemmenue(const std::vector<std::string>& labels) {
  std::string menue = "Welches Item wollen Sie tauschen?\n (0) abbrechen";
  for (std::size_t k = 1; k <= labels.size(); ++k) {
    menue += "\n (" + std::to_string(k) + ") " + labels[k - 1];
  }
  return menue + "  : ";
}

const std::string kStart = "Spielername: ";

// The inventories shown by the header lines of all trader menus, in order.
std::vector<std::string> inventare(const std::string& ausgabe, const std::string& name) {
  std::vector<std::string> gefunden;
  const std::string kopf = "Spieler: " + name + ": ";
  for (auto pos = ausgabe.find(kopf); pos != std::string::npos; pos = ausgabe.find(kopf, pos)) {
    pos += kopf.size();
    gefunden.push_back(ausgabe.substr(pos, ausgabe.find('\n', pos) - pos));
  }
  return gefunden;
}

TEST(ProgrammTest, FirstTurnOfAGame) {
  const auto lauf = spiele("Wanderer\n3\n1\n0\n");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.fehler, "");
  EXPECT_EQ(ohneAdresse(lauf.ausgabe), kStart + haendlermenue("Wanderer: [Fliegenpilz]") +
                                           itemmenue({"Fliegenpilz"}) +
                                           haendlermenue("Wanderer: [Trank, Trank]"));
}

TEST(ProgrammTest, EachPromptIsOnScreenBeforeTheGameWaits) {
  Dialog dialog;
  EXPECT_EQ(dialog.warteAuf(kStart), kStart);
  dialog.tippe("Wanderer\n");
  EXPECT_EQ(ohneAdresse(dialog.warteAuf("  : ")), haendlermenue("Wanderer: [Fliegenpilz]"));
  dialog.tippe("1\n");
  EXPECT_EQ(dialog.warteAuf("  : "), itemmenue({"Fliegenpilz"}));
  dialog.tippe("1\n");
  EXPECT_EQ(ohneAdresse(dialog.warteAuf("  : ")), haendlermenue("Wanderer: [Stein, Stein]"));
  dialog.tippe("0\n");
  EXPECT_EQ(dialog.warteAuf("nothing more"), "");
  EXPECT_EQ(dialog.beende(), 0);
}

TEST(ProgrammTest, ASlowNonBlockingReaderGetsEveryByte) {
  std::string eingabe = "W\n";
  std::string erwartet = kStart;
  for (int i = 0; i < 3000; ++i) {
    eingabe += "5\n";
    erwartet += haendlermenue("W: [Fliegenpilz]");
  }
  const auto lauf = starteSpiel({eingabe + "0\n"}, Eingabeart::Pipe, {}, {}, true);
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(ohneAdresse(lauf.ausgabe), erwartet + haendlermenue("W: [Fliegenpilz]"));
}

TEST(ProgrammTest, AScreenLargerThanThePipeReachesASlowReaderWhole) {
  // A name of 400 KB makes every trader menu one write far larger than a pipe holds, so the
  // non-blocking pipe takes it piece by piece. Varied bytes show a piece sent twice or lost.
  // Line ends would split the name, and the five undefined bytes come back as "?".
  const std::string ausgelassen = "\n\r\x81\x8d\x8f\x90\x9d";
  std::string name;
  std::uint32_t zustand = 1;
  while (name.size() < 400000) {
    zustand = zustand * 1103515245u + 12345u;
    const char c = static_cast<char>(zustand >> 24);
    if (ausgelassen.find(c) == std::string::npos) name += c;
  }
  const auto lauf = starteSpiel({name + "\n0\n"}, Eingabeart::Pipe, {}, {}, true);
  EXPECT_EQ(lauf.status, 0);
  const std::string erwartet = kStart + haendlermenue(name + ": [Fliegenpilz]");
  const std::string gelesen = ohneAdresse(lauf.ausgabe);
  ASSERT_EQ(gelesen.size(), erwartet.size());
  const auto abweichung = std::mismatch(gelesen.begin(), gelesen.end(), erwartet.begin());
  EXPECT_TRUE(abweichung.first == gelesen.end())
      << "first wrong byte at " << (abweichung.first - gelesen.begin());
}

TEST(ProgrammTest, EveryRunPlaysADifferentGame) {
  // The dwarf makes [Stein, Stein]; then, again and again, the gambler takes the first entry
  // and the dwarf the next, turning a mushroom into two stones.
  std::string eingabe = "W\n1\n1\n";
  for (int i = 0; i < 200; ++i) eingabe += "4\n1\n1\n1\n";
  eingabe += "0\n";
  // The likeliest course of such a game is the gambler answering his first two offers with
  // nothing, which empties the inventory for good: odds 1/9. Any other course holds at least
  // two of his answers too, none of them likelier than 1/3, so no course is likelier than 1/9,
  // and n games that all go alike by chance have odds of at most (1/9)^(n-1). Two games alone
  // would match about once in 70, so up to ten are played: at most once in 387 million.
  const std::vector<std::string> erstes = inventare(spiele(eingabe).ausgabe, "W");
  ASSERT_EQ(erstes.size(), 402u);
  for (int spiel = 2; spiel <= 10; ++spiel) {
    if (inventare(spiele(eingabe).ausgabe, "W") != erstes) return;
  }
  ADD_FAILURE() << "ten games went alike: every run draws the same luck";
}

TEST(ProgrammTest, TheOfficialKeepsOneAddressForTheWholeRun) {
  const auto lauf = spiele("W\n5\n0\n");
  const std::regex beamter("Beamter@[0-9a-f]+");
  std::vector<std::string> labels;
  for (std::sregex_iterator it(lauf.ausgabe.begin(), lauf.ausgabe.end(), beamter), ende; it != ende;
       ++it) {
    labels.push_back(it->str());
  }
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0], labels[1]);
}

TEST(ProgrammTest, EveryFormOfZeroEndsTheGame) {
  for (const char* null : {"0", "-0", "+0", "00", "000", "0x0", "0X0", "#0", "-#0", "+0x00"}) {
    const auto lauf = spiele(std::string("Wanderer\n") + null + "\n");
    EXPECT_EQ(lauf.status, 0) << null;
    EXPECT_EQ(ohneAdresse(lauf.ausgabe), kStart + haendlermenue("Wanderer: [Fliegenpilz]")) << null;
  }
}

TEST(ProgrammTest, NoValidChoiceShowsTheTraderMenuAgain) {
  const auto lauf = spiele("W\n5\n-1\n\nvier\n 1\n0x\n2147483648\n0\n");
  EXPECT_EQ(lauf.status, 0);
  std::string erwartet = kStart;
  for (int i = 0; i < 8; ++i) erwartet += haendlermenue("W: [Fliegenpilz]");
  EXPECT_EQ(ohneAdresse(lauf.ausgabe), erwartet);
}

TEST(ProgrammTest, NamesAreTakenAsTyped) {
  struct Fall {
    std::string eingabe;
    std::string label;
  };
  const Fall faelle[] = {
      {"Hans Wurst\n0\n", "Hans Wurst"},
      {"  vorne und hinten  \n0\n", "  vorne und hinten  "},
      {"\tTab\tin der Mitte\t\n0\n", "\tTab\tin der Mitte\t"},
      {"\n0\n", ""},
      {"null\n0\n", "null"},
      {"", "null"},  // the input ends before a name comes
      {"J\xfcrgen \x80\xff\n0\n", "J\xfcrgen \x80\xff"},
      {"a\x81"
       "b\x8d\x8f\x90\x9d"
       "c\n0\n",
       "a?b????c"},
      {std::string("mit\0Null\n0\n", 11), std::string("mit\0Null", 8)},
  };
  for (const auto& fall : faelle) {
    const auto lauf = spiele(fall.eingabe);
    EXPECT_EQ(lauf.status, 0) << fall.eingabe;
    EXPECT_EQ(ohneAdresse(lauf.ausgabe), kStart + haendlermenue(fall.label + ": [Fliegenpilz]"))
        << fall.eingabe;
  }
}

TEST(ProgrammTest, AllLineEndsPlayTheSameGame) {
  const std::string erwartet = kStart + haendlermenue("W: [Fliegenpilz]") +
                               itemmenue({"Fliegenpilz"}) + haendlermenue("W: [Stein, Stein]");
  for (const char* eingabe :
       {"W\n1\n1\n0\n", "W\r\n1\r\n1\r\n0\r\n", "W\r1\r1\r0\r", "W\n1\r\n1\r0", "W\n1\n1\n"}) {
    const auto lauf = spiele(eingabe);
    EXPECT_EQ(lauf.status, 0) << eingabe;
    EXPECT_EQ(ohneAdresse(lauf.ausgabe), erwartet) << eingabe;
  }
  // Each CR in one write and its LF in the next, with a pause between: still one line end.
  const auto lauf = starteSpiel({"W\r", "\n1\r", "\n1\r", "\n0\r", "\n"}, Eingabeart::Pipe, {},
                                std::chrono::milliseconds(50));
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(ohneAdresse(lauf.ausgabe), erwartet);
}

TEST(ProgrammTest, ArgumentsAreIgnored) {
  const auto lauf = starteSpiel({"W\n0\n"}, Eingabeart::Pipe, {"--help", "1", "-v", ""});
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(ohneAdresse(lauf.ausgabe), kStart + haendlermenue("W: [Fliegenpilz]"));
}

TEST(ProgrammTest, TheEndOfInputAtAnyPromptEndsTheGameCleanly) {
  struct Fall {
    const char* eingabe;
    std::string ausgabe;
  };
  const Fall faelle[] = {
      {"", kStart + haendlermenue("null: [Fliegenpilz]")},
      {"W", kStart + haendlermenue("W: [Fliegenpilz]")},
      {"W\n", kStart + haendlermenue("W: [Fliegenpilz]")},
      {"W\n2", kStart + haendlermenue("W: [Fliegenpilz]") + itemmenue({"Fliegenpilz"}) +
                   haendlermenue("W: [Fliegenpilz]")},
      {"W\n3\n", kStart + haendlermenue("W: [Fliegenpilz]") + itemmenue({"Fliegenpilz"}) +
                     haendlermenue("W: [Fliegenpilz]")},
  };
  for (const auto& fall : faelle) {
    const auto lauf = spiele(fall.eingabe);
    EXPECT_EQ(lauf.status, 0) << fall.eingabe;
    EXPECT_EQ(lauf.fehler, "") << fall.eingabe;
    EXPECT_EQ(ohneAdresse(lauf.ausgabe), fall.ausgabe) << fall.eingabe;
  }
}

TEST(ProgrammTest, AnUnreadableInputEndsWithAnErrorInsteadOfRepeatingForever) {
  for (const auto art : {Eingabeart::Geschlossen, Eingabeart::Verzeichnis}) {
    const auto lauf = starteSpiel({}, art);
    EXPECT_EQ(lauf.status, 1);
    // The name read fails and gives the empty name; so do the menus' reads, until the limit.
    std::string erwartet = kStart;
    for (int i = 1; i < 10; ++i) erwartet += haendlermenue(": [Fliegenpilz]");
    EXPECT_EQ(ohneAdresse(lauf.ausgabe), erwartet);
    EXPECT_EQ(lauf.fehler, "tauschhandel: Die Eingabe ist nicht lesbar.\n");
  }
}

TEST(ProgrammTest, AReaderThatGoesAwayDoesNotEndTheGame) {
  // head stops reading after a few bytes; the game must still read all of its input and end
  // with its usual status.
  std::string befehl = "bash -c '{ echo W; for i in $(seq 2000); do echo 5; done; echo 0; } | \"";
  befehl += TAUSCHHANDEL_PROGRAMM;
  befehl += "\" 2>/dev/null | head -c 10 >/dev/null; exit ${PIPESTATUS[1]}'";
  const int status = std::system(befehl.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(ProgrammTest, TradesWithTheFixedRuleTraders) {
  struct Fall {
    const char* eingabe;
    std::vector<std::string> inventare;
  };
  const Fall faelle[] = {
      // Dwarf, then the wizard with a Stein, then the wizard with that Trank.
      {"W\n1\n1\n3\n1\n3\n2\n0\n",
       {"[Fliegenpilz]", "[Stein, Stein]", "[Stein, Trank]", "[Stein, Trank]"}},
      // The official gives the start item back.
      {"W\n2\n1\n0\n", {"[Fliegenpilz]", "[Fliegenpilz]"}},
      // [Trank, Stein], then the Trank to the wizard comes back at the end.
      {"W\n3\n1\n1\n1\n3\n1\n0\n",
       {"[Fliegenpilz]", "[Trank, Trank]", "[Trank, Stein]", "[Stein, Trank]"}},
      // [Stein, Trank], then the Stein to the official.
      {"W\n1\n1\n3\n1\n2\n1\n0\n",
       {"[Fliegenpilz]", "[Stein, Stein]", "[Stein, Trank]", "[Trank, Stein]"}},
  };
  for (const auto& fall : faelle) {
    const auto lauf = spiele(fall.eingabe);
    EXPECT_EQ(lauf.status, 0) << fall.eingabe;
    EXPECT_EQ(inventare(lauf.ausgabe, "W"), fall.inventare) << fall.eingabe;
  }
}

TEST(ProgrammTest, TheFourTradersStandInEveryMenuOfAGamblersGame) {
  std::string eingabe = "W\n";
  for (int i = 0; i < 300; ++i) eingabe += i % 3 == 0 ? "3\n1\n" : "4\n1\n";
  eingabe += "5\n0\n";
  const auto lauf = spiele(eingabe);
  EXPECT_EQ(lauf.status, 0);
  const std::string text = ohneAdresse(lauf.ausgabe);
  const std::vector<std::string> gezeigt = inventare(text, "W");
  ASSERT_EQ(gezeigt.size(), 302u);
  for (const std::string& inventar : gezeigt) {
    EXPECT_NE(text.find(haendlermenue("W: " + inventar)), std::string::npos) << inventar;
    EXPECT_TRUE(std::regex_match(
        inventar, std::regex(R"(\[((Fliegenpilz|Stein|Trank)(, (Fliegenpilz|Stein|Trank))*)?\])")))
        << inventar;
  }
  EXPECT_EQ(gezeigt[300], gezeigt[301]) << "5 is no valid choice";
}

}  // namespace
