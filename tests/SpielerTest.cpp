/*
 * Checks the player's trader menu, item menu and trades by feeding scripted console lines and
 * comparing printed text, return values and inventory. Helpers build fresh items, a player with a
 * chosen inventory and a list of traders that give a fixed answer and record what they were
 * offered. Items are compared as shared pointers, so two objects with the same label still count
 * as different. Where a trader is picked from a list, the first input line chooses the trader and
 * the second the item.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Beamter.h"
#include "Hilfen.h"
#include "Pilz.h"
#include "Spieler.h"
#include "Stein.h"
#include "Trank.h"

namespace {

using Haendlerliste = std::vector<std::unique_ptr<HaendlerInterface>>;

std::shared_ptr<const Item> pilz() { return std::make_shared<Pilz>(); }
std::shared_ptr<const Item> stein() { return std::make_shared<Stein>(); }
std::shared_ptr<const Item> trank() { return std::make_shared<Trank>(); }

// A player whose inventory is exactly `inventar`: the start mushroom is traded to a trader
// that answers with that list. The trade's input line is consumed here.
Spieler spielerMit(const ItemListe& inventar) {
  // A new player owns one Fliegenpilz, so the input 1 must hit it. If the start inventory changed,
  // every test built on this helper would start from the wrong state.
  Spieler spieler("Testspieler");
  Testkonsole k("1\n");
  spieler.handeln(Vorgabehaendler("Vorgabe", inventar), k.io());
  return spieler;
}

Haendlerliste haendlerliste(std::size_t anzahl) {
  Haendlerliste liste;
  for (std::size_t i = 0; i < anzahl; ++i) {
    // Names count from 1 to match the menu numbers: index 0 is H1, chosen with 1. The empty list
    // makes a trade with any of them cost the item and bring nothing.
    liste.push_back(std::make_unique<Vorgabehaendler>("H" + std::to_string(i + 1), ItemListe{}));
  }
  return liste;
}

TEST(SpielerTest, Labels) {
  EXPECT_EQ(Spieler("Wanderer").toString(), "Wanderer: [Fliegenpilz]");
  EXPECT_EQ(Spieler("").toString(), ": [Fliegenpilz]");
  // A missing name prints as null, unlike the empty name above, which leaves nothing before the
  // colon.
  EXPECT_EQ(Spieler(std::nullopt).toString(), "null: [Fliegenpilz]");
  EXPECT_EQ(Spieler(" a\tb ").toString(), " a\tb : [Fliegenpilz]");
  EXPECT_EQ(spielerMit({}).toString(), "Testspieler: []");
  EXPECT_EQ(spielerMit({stein(), pilz(), trank()}).toString(),
            "Testspieler: [Stein, Fliegenpilz, Trank]");
}

TEST(SpielerTest, TraderMenuScreens) {
  {
    Spieler spieler("Wanderer");
    // With no input the menu is still printed once, and the end of input then finishes the call
    // without a trade.
    Testkonsole k("");
    spieler.handeln(haendlerliste(0), k.io());
    EXPECT_EQ(k.ausgabe(), "Spieler: Wanderer: [Fliegenpilz]\n (0) beenden  : ");
  }
  {
    Spieler spieler("Wanderer");
    Testkonsole k("");
    spieler.handeln(haendlerliste(11), k.io());
    // Each entry starts with its own line break and the prompt follows the last entry directly.
    // Eleven traders take the numbers to two digits, which are printed without padding.
    std::string erwartet = "Spieler: Wanderer: [Fliegenpilz]\n (0) beenden";
    for (int i = 1; i <= 11; ++i) {
      erwartet += "\n (" + std::to_string(i) + ") handeln mit H" + std::to_string(i);
    }
    EXPECT_EQ(k.ausgabe(), erwartet + "  : ");
  }
}

TEST(SpielerTest, TraderMenuReturnsTheNumberReadAndTradesOnlyForAValidOne) {
  struct Fall {
    const char* eingabe;
    std::int32_t ergebnis;
    int gehandeltMit;  // 0: no trade
  };
  // The number read comes back even when it fits no trader: 4 with three traders returns 4 and
  // trades nothing. Text that is no number gives -1, the end of input gives 0. Hexadecimal is
  // accepted, so 0x3 reaches trader 3. In the case 2 then 0 the item menu is cancelled, yet the
  // result is still 2.
  const Fall faelle[] = {
      {"0\n", 0, 0},    {"-5\n", -5, 0},  {"x\n", -1, 0},     {"\n", -1, 0},    {"4\n", 4, 0},
      {"1\n1\n", 1, 1}, {"3\n1\n", 3, 3}, {"0x3\n1\n", 3, 3}, {"2\n0\n", 2, 0}, {"", 0, 0},
  };
  for (const auto& fall : faelle) {
    Haendlerliste liste = haendlerliste(3);
    Spieler spieler("S");
    Testkonsole k(fall.eingabe);
    EXPECT_EQ(spieler.handeln(liste, k.io()), fall.ergebnis) << fall.eingabe;
    for (int h = 1; h <= 3; ++h) {
      // The cast holds because haendlerliste puts nothing but Vorgabehaendler into the list. The
      // loop visits all three traders, so an offer made to the wrong one is noticed too.
      const auto& haendler = static_cast<const Vorgabehaendler&>(*liste[h - 1]);
      EXPECT_EQ(haendler.angebote.size(), h == fall.gehandeltMit ? 1u : 0u)
          << fall.eingabe << " trader " << h;
    }
  }
}

TEST(SpielerTest, ItemMenuScreens) {
  {
    Spieler spieler = spielerMit({});
    // Entry 1 does not exist in an empty inventory, so even this number selects nothing.
    Testkonsole k("1\n");
    EXPECT_EQ(spieler.auswaehlen(k.io()), nullptr);
    EXPECT_EQ(k.ausgabe(), "Welches Item wollen Sie tauschen?\n (0) abbrechen  : ");
  }
  {
    ItemListe zehn;
    // Even indexes give a Trank, odd ones a Stein, so menu entry 1 is a Trank and entry 10 a
    // Stein.
    for (int i = 0; i < 10; ++i) zehn.push_back(i % 2 ? stein() : trank());
    Spieler spieler = spielerMit(zehn);
    Testkonsole k("0\n");
    spieler.auswaehlen(k.io());
    EXPECT_EQ(k.ausgabe(),
              "Welches Item wollen Sie tauschen?\n (0) abbrechen\n (1) Trank\n (2) Stein\n"
              " (3) Trank\n (4) Stein\n (5) Trank\n (6) Stein\n (7) Trank\n (8) Stein\n"
              " (9) Trank\n (10) Stein  : ");
  }
}

TEST(SpielerTest, ItemMenuReturnsTheChosenEntryAndChangesNothing) {
  // Entries 1 and 3 have the same label but are different objects, which shows whether the menu
  // returns the chosen entry or just one of the same kind.
  const ItemListe inventar{pilz(), stein(), pilz()};
  struct Fall {
    const char* eingabe;
    int eintrag;  // 0: none
  };
  // Leading zeros are allowed: 02 selects entry 2. Zero, numbers outside 1 to 3, words and the end
  // of input all select nothing.
  const Fall faelle[] = {{"1\n", 1}, {"3\n", 3},  {"02\n", 2},   {"0\n", 0},
                         {"4\n", 0}, {"-1\n", 0}, {"drei\n", 0}, {"", 0}};
  for (const auto& fall : faelle) {
    Spieler spieler = spielerMit(inventar);
    Testkonsole k(fall.eingabe);
    const auto gewaehlt = spieler.auswaehlen(k.io());
    if (fall.eintrag == 0) {
      EXPECT_EQ(gewaehlt, nullptr) << fall.eingabe;
    } else {
      EXPECT_EQ(gewaehlt, inventar[fall.eintrag - 1]) << fall.eingabe;
    }
    EXPECT_EQ(spieler.inventar(), inventar) << fall.eingabe;
  }
}

TEST(SpielerTest, ATradeTakesOutTheFirstEntryOfTheKindAndAppendsTheAnswer) {
  // Named objects let the cases below tell which of two equal-looking items was removed, offered
  // or returned.
  const auto p1 = pilz(), s = stein(), p3 = pilz(), t1 = trank(), t2 = trank();
  {
    // Entry 3 chosen, yet entry 1 goes.
    Spieler spieler = spielerMit({p1, s, p3});
    Vorgabehaendler haendler("H", {t1, t2});
    Testkonsole k("3\n");
    spieler.handeln(haendler, k.io());
    EXPECT_EQ(spieler.inventar(), (ItemListe{s, p3, t1, t2}));
    ASSERT_EQ(haendler.angebote.size(), 1u);
    EXPECT_EQ(haendler.angebote[0], p3) << "the trader gets the chosen object itself";
  }
  {
    // The offered object comes back: it moves to the end.
    Spieler spieler = spielerMit({p1, s});
    Testkonsole k("1\n");
    spieler.handeln(Vorgabehaendler("H", {p1}), k.io());
    EXPECT_EQ(spieler.inventar(), (ItemListe{s, p1}));
  }
  {
    // Entry 1 goes and the chosen entry 3 comes back: one object stands twice.
    Spieler spieler = spielerMit({p1, s, p3});
    Testkonsole k("3\n");
    spieler.handeln(Vorgabehaendler("H", {p3}), k.io());
    EXPECT_EQ(spieler.inventar(), (ItemListe{s, p3, p3}));
    EXPECT_EQ(spieler.toString(), "Testspieler: [Stein, Fliegenpilz, Fliegenpilz]");
  }
  {
    // An empty answer to the last item leaves the inventory empty.
    Spieler spieler("Leer");
    Testkonsole k("1\n");
    spieler.handeln(Vorgabehaendler("H", {}), k.io());
    EXPECT_TRUE(spieler.inventar().empty());
    EXPECT_EQ(spieler.toString(), "Leer: []");
  }
}

TEST(SpielerTest, ACancelledTradeAsksNoTraderAndChangesNothing) {
  // The player owns one item, so 2 is already out of range. The blank line and the end of input
  // cancel just as 0 does.
  for (const char* eingabe : {"0\n", "2\n", "-1\n", "\n", ""}) {
    Spieler spieler("S");
    Vorgabehaendler haendler("H", {stein()});
    Testkonsole k(eingabe);
    spieler.handeln(haendler, k.io());
    EXPECT_TRUE(haendler.angebote.empty()) << eingabe;
    EXPECT_EQ(spieler.toString(), "S: [Fliegenpilz]") << eingabe;
  }
}

TEST(SpielerTest, TheTwiceStandingObjectBehavesAsTwoItems) {
  const auto p = pilz(), s = stein();
  Spieler spieler = spielerMit({p, s, p});
  // This trader serves both trades and gives nothing back, so each trade shortens the inventory by
  // one.
  Vorgabehaendler nichts("H", {});
  {
    Testkonsole k("3\n");
    spieler.handeln(nichts, k.io());
  }
  EXPECT_EQ(spieler.inventar(), (ItemListe{s, p}));
  {
    // After the first trade the list is {s, p}, so the remaining p is now entry 2. Had the first
    // trade removed every occurrence of the object, this number would be out of range.
    Testkonsole k("2\n");
    spieler.handeln(nichts, k.io());
  }
  EXPECT_EQ(spieler.inventar(), (ItemListe{s}));
}

TEST(SpielerTest, TheOfficialGivesTheOfferedObjectBackToTheEnd) {
  const auto s1 = stein(), t = trank(), s3 = stein();
  Spieler spieler = spielerMit({s1, t, s3});
  // Entry 3 offers s3, but s1 is the first Stein and leaves. {t, s3} remains, and the returned s3
  // is appended.
  Testkonsole k("3\n");
  spieler.handeln(Beamter(), k.io());
  EXPECT_EQ(spieler.inventar(), (ItemListe{t, s3, s3}))
      << "the first Stein goes, the offered one comes back: both entries hold one object";
}

}  // namespace
