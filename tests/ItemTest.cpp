/*
 * Checks the labels of the three item kinds, the equality that goes by kind, and the text form of
 * item lists. The helper makes a fresh object on each call, so two equal results of it are equal
 * without being one object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Item.h"
#include "Pilz.h"
#include "Stein.h"
#include "Trank.h"

namespace {

std::shared_ptr<const Item> neu(int art) {
  if (art == 0) return std::make_shared<Pilz>();
  if (art == 1) return std::make_shared<Stein>();
  return std::make_shared<Trank>();
}

TEST(ItemTest, EachKindShowsItsOwnLabelOnEveryCall) {
  const Pilz pilz;
  const Stein stein;
  const Trank trank;
  for (int mal = 0; mal < 2; ++mal) {
    EXPECT_EQ(pilz.toString(), "Fliegenpilz");
    EXPECT_EQ(stein.toString(), "Stein");
    EXPECT_EQ(trank.toString(), "Trank");
  }
}

TEST(ItemTest, ItemsAreEqualExactlyWhenOfTheSameKind) {
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      // The 3 kinds make 9 pairs, of which only the 3 with a == b may be equal.
      const auto links = neu(a);
      const auto rechts = neu(b);
      EXPECT_EQ(links->equals(rechts.get()), a == b)
          << links->toString() << " against " << rechts->toString();
    }
    const auto selbst = neu(a);
    EXPECT_TRUE(selbst->equals(selbst.get())) << selbst->toString() << " against itself";
  }
}

// Not a Stein, though it shows the same label: equality goes by kind, not by label.
class Falschstein final : public Item {
 public:
  std::string toString() const override { return "Stein"; }
};

TEST(ItemTest, AnItemOfAnotherKindWithTheSameLabelIsNotEqual) {
  const Falschstein falsch;
  const Stein echt;
  // Asked from both sides, since each call starts from an object of a different class.
  EXPECT_FALSE(falsch.equals(&echt));
  EXPECT_FALSE(echt.equals(&falsch));
  EXPECT_TRUE(falsch.equals(&falsch));
}

TEST(ItemTest, NoItemIsEqualToNothing) {
  for (int a = 0; a < 3; ++a) EXPECT_FALSE(neu(a)->equals(nullptr)) << a;
}

TEST(ItemTest, ListTextJoinsLabels) {
  EXPECT_EQ(alsText({}), "[]");
  EXPECT_EQ(alsText({neu(1)}), "[Stein]");
  EXPECT_EQ(alsText({neu(0), neu(1), neu(2)}), "[Fliegenpilz, Stein, Trank]");
}

TEST(ItemTest, OneObjectStandingTwiceSurvivesLosingOneEntry) {
  ItemListe inventar{neu(2)};
  inventar.push_back(inventar[0]);
  ItemListe antwort{inventar[0]};
  // Two entries and the answer share one Trank; after the erase and the clear, the single entry
  // left still keeps it alive.
  inventar.erase(inventar.begin());
  antwort.clear();
  ASSERT_EQ(inventar.size(), 1u);
  EXPECT_EQ(inventar[0]->toString(), "Trank");
  EXPECT_TRUE(inventar[0]->equals(neu(2).get()));
  EXPECT_FALSE(inventar[0]->equals(neu(0).get()));
}

}  // namespace
