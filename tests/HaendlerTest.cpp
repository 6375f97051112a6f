/*
 * Checks the fixed exchange rules of dwarf and wizard and the labels of the three named traders.
 * Each rule is one table row, tried on two traders of its kind, each asked twice, so that an
 * answer depending on the name or on an earlier call would show. The gambler answers by chance, so
 * only his label is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HaendlerInterface.h"
#include "Pilz.h"
#include "Stein.h"
#include "Trank.h"
#include "Zauberer.h"
#include "Zocker.h"
#include "Zwerg.h"

namespace {

// Every label but the first two gives a Trank.
std::shared_ptr<const Item> neu(const std::string& label) {
  if (label == "Fliegenpilz") return std::make_shared<Pilz>();
  if (label == "Stein") return std::make_shared<Stein>();
  return std::make_shared<Trank>();
}

TEST(HaendlerTest, ExchangeTables) {
  struct Fall {
    const char* haendler;
    const char* angebot;
    const char* antwort;  // the answer's text form
    bool dasselbe;        // the answer is the offered object itself
  };
  const Fall faelle[] = {
      {"Zwerg", "Fliegenpilz", "[Stein, Stein]", false},
      {"Zwerg", "Stein", "[Stein]", true},
      {"Zwerg", "Trank", "[Stein]", false},
      {"Zauberer", "Fliegenpilz", "[Trank, Trank]", false},
      {"Zauberer", "Stein", "[Trank]", false},
      {"Zauberer", "Trank", "[Trank]", true},
  };
  const Zwerg sergej("Sergej"), anderer("Bombur");
  const Zauberer achmed("Achmed"), namenlos("");
  for (const auto& fall : faelle) {
    const bool zwerg = std::string(fall.haendler) == "Zwerg";
    // The cast gives the conditional a common type; a Zwerg pointer and a Zauberer pointer alone
    // have none.
    for (const HaendlerInterface* haendler :
         {zwerg ? static_cast<const HaendlerInterface*>(&sergej) : &achmed,
          zwerg ? static_cast<const HaendlerInterface*>(&anderer) : &namenlos}) {
      const std::string was = haendler->toString() + " offered " + fall.angebot;
      const auto angebot = neu(fall.angebot);
      const ItemListe erste = haendler->handel(angebot);
      // The first list still owns its items while the second is made, so a new item cannot reuse
      // an old address and look like the same object.
      const ItemListe zweite = haendler->handel(angebot);
      EXPECT_EQ(alsText(erste), fall.antwort) << was;
      EXPECT_EQ(alsText(zweite), fall.antwort) << was;
      for (std::size_t i = 0; i < erste.size(); ++i) {
        EXPECT_EQ(erste[i] == angebot, fall.dasselbe) << was << ", entry " << i;
        EXPECT_EQ(erste[i] == zweite[i], fall.dasselbe)
            << was << ": new items are made anew on every call, entry " << i;
      }
      if (erste.size() == 2) {
        EXPECT_NE(erste[0], erste[1]) << was << ": two separate objects";
      }
    }
  }
}

TEST(HaendlerTest, NamedTradersShowKindBlankAndName) {
  EXPECT_EQ(Zwerg("Sergej").toString(), "Zwerg Sergej");
  EXPECT_EQ(Zauberer("Achmed").toString(), "Zauberer Achmed");
  EXPECT_EQ(Zocker("Laila").toString(), "Zocker Laila");
  EXPECT_EQ(Zwerg("").toString(), "Zwerg ");
  EXPECT_EQ(Zauberer("").toString(), "Zauberer ");
  EXPECT_EQ(Zocker("").toString(), "Zocker ");
  EXPECT_EQ(Zwerg(" a b ").toString(), "Zwerg  a b ");
}

}  // namespace
