/*
 * Checks the gambler's random answers, first with scripted values that fix each result and then
 * with a real generator against the expected odds. The gambler draws from a source owned by the
 * test, so the test can count the draws afterwards, and successive trades continue in the same
 * sequence. Further tests cover the generator's range, its seeding and a whole player session with
 * the gambler.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Hilfen.h"
#include "Pilz.h"
#include "Spieler.h"
#include "Stein.h"
#include "Trank.h"
#include "Zocker.h"
#include "Zufallsgenerator.h"
#include "Zufallsquelle.h"

namespace {

// Hands out the given values in order, then fails the test.
class Folgequelle final : public Zufallsquelle {
 public:
  explicit Folgequelle(std::vector<double> werte) : werte_(std::move(werte)) {}
  double ziehe() override {
    if (gezogen_ >= werte_.size()) {
      ADD_FAILURE() << "more draws than values";
      // The failure recorded above does not end the call, so a value is still needed. 0.0 lies in
      // the valid range and selects the lowest outcome, which lets the trade finish.
      return 0.0;
    }
    return werte_[gezogen_++];
  }
  std::size_t gezogen() const { return gezogen_; }

 private:
  std::vector<double> werte_;
  // Serves as the index of the next value and as the number of draws made; a draw beyond the list
  // is not counted.
  std::size_t gezogen_ = 0;
};

// The largest double below 1, used to check that the top of the range still selects the last
// outcome and not one past it.
constexpr double kGroesster = 1.0 - 0x1.0p-53;

TEST(ZockerTest, AnswersFollowTheDrawnValues) {
  struct Fall {
    std::vector<double> werte;
    const char* antwort;
    std::size_t verbraucht;
  };
  // Values alternate between a bound and a kind. A bound is 0, 1 or 2 by thirds, and items are
  // added while the count is below the latest bound. For 0.5, 0.125, 0.75, 0.375, 0.875 this gives
  // bound 1, Fliegenpilz, bound 2, Trank, bound 2, and two items end it after five draws. The
  // sixth value in that case must stay unused.
  const Fall faelle[] = {
      {{0.25}, "[]", 1},
      {{0.0}, "[]", 1},
      {{0.5, 0.875, 0.25}, "[Stein]", 3},
      {{0.5, 0.0, 0.5}, "[Fliegenpilz]", 3},
      {{kGroesster, 0.5, 0.5}, "[Trank]", 3},
      {{0.5, 0.125, 0.75, 0.375, 0.875, 0.1}, "[Fliegenpilz, Trank]", 5},
      {{kGroesster, kGroesster, kGroesster, kGroesster, kGroesster}, "[Stein, Stein]", 5},
      {{0.7, 0.0, 0.7, 0.0, 0.99}, "[Fliegenpilz, Fliegenpilz]", 5},
      // Either side of 1/3 and 2/3.
      {{0.66, 0.33, 0.66}, "[Fliegenpilz]", 3},
      {{0.67, 0.34, 0.67, 0.0, 0.5}, "[Trank, Fliegenpilz]", 5},
  };
  for (const auto& fall : faelle) {
    Folgequelle quelle(fall.werte);
    const Zocker zocker("Laila", quelle);
    const auto angebot = std::make_shared<Stein>();
    const ItemListe antwort = zocker.handel(angebot);
    std::string werte;
    for (double w : fall.werte) werte += std::to_string(w) + " ";
    EXPECT_EQ(alsText(antwort), fall.antwort) << werte;
    EXPECT_EQ(quelle.gezogen(), fall.verbraucht) << werte;
    for (const auto& item : antwort) EXPECT_NE(item, angebot) << "never the offered item";
  }
}

TEST(ZockerTest, RandomItemKindsAndTheDrawsOfSuccessiveTrades) {
  // Three values serve the single items, the next three the first trade and the last one the
  // second trade, where 0.2 gives bound 0 and so an empty answer.
  Folgequelle quelle({0.1, 0.4, 0.9, 0.5, 0.5, 0.0, 0.2});
  const Zocker zocker("Laila", quelle);
  EXPECT_EQ(zocker.zufallsitem()->toString(), "Fliegenpilz");
  EXPECT_EQ(zocker.zufallsitem()->toString(), "Trank");
  EXPECT_EQ(zocker.zufallsitem()->toString(), "Stein");
  EXPECT_EQ(quelle.gezogen(), 3u);
  // The next trade starts with the fourth value: bound 1, kind Trank, bound 0.
  EXPECT_EQ(alsText(zocker.handel(std::make_shared<Pilz>())), "[Trank]");
  EXPECT_EQ(alsText(zocker.handel(std::make_shared<Trank>())), "[]");
  EXPECT_EQ(quelle.gezogen(), 7u);
}

TEST(ZockerTest, GeneratorValuesLieInTheUnitIntervalOnTheGrid) {
  Zufallsgenerator generator(12345);
  for (int i = 0; i < 200000; ++i) {
    const double v = generator.ziehe();
    // ASSERT stops at the first bad value; EXPECT could print up to 200000 failures.
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    // Multiplying by a power of two is exact here, so the product is a whole number just when v is
    // a multiple of 2^-53.
    const double gitter = v * 0x1.0p53;
    ASSERT_EQ(gitter, std::floor(gitter)) << v << " is no multiple of 2^-53";
  }
}

TEST(ZockerTest, TheSameSeedGivesTheSameValuesAndTheProcessSourceIsOne) {
  Zufallsgenerator a(7), b(7);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.ziehe(), b.ziehe());
  // Comparing addresses shows that both calls return the same object, not two equal ones.
  EXPECT_EQ(&Zufallsquelle::prozessweit(), &Zufallsquelle::prozessweit());
}

TEST(ZockerTest, GeneratorsSeededByTheDeviceDrawDifferentValues) {
  // Two games started at the same moment must not play alike.
  Zufallsgenerator a, b;
  std::vector<double> erste, zweite;
  for (int i = 0; i < 4; ++i) {
    erste.push_back(a.ziehe());
    zweite.push_back(b.ziehe());
  }
  EXPECT_NE(erste, zweite);
}

TEST(ZockerTest, ATradeThatEmptiesTheInventoryLeavesOnlyCancel) {
  // The single value gives bound 0, so the first trade takes the Fliegenpilz and returns nothing.
  // Any draw in the later rounds would find the list used up and fail the test.
  Folgequelle quelle({0.25});
  std::vector<std::unique_ptr<HaendlerInterface>> haendler;
  haendler.push_back(std::make_unique<Zocker>("Laila", quelle));
  Spieler spieler("Wanderer");
  {
    Testkonsole k("1\n1\n");
    EXPECT_EQ(spieler.handeln(haendler, k.io()), 1);
  }
  EXPECT_EQ(spieler.toString(), "Wanderer: []");
  // With no items left even 1 is out of range, so each of these inputs cancels. The call still
  // returns 1, the number of the chosen trader.
  for (const char* wahl : {"1\n", "0\n", "2\n", "-1\n", "x\n"}) {
    Testkonsole k(std::string("1\n") + wahl);
    EXPECT_EQ(spieler.handeln(haendler, k.io()), 1) << wahl;
    EXPECT_EQ(k.ausgabe(),
              "Spieler: Wanderer: []\n (0) beenden\n (1) handeln mit Zocker Laila  : "
              "Welches Item wollen Sie tauschen?\n (0) abbrechen  : ")
        << wahl;
  }
  EXPECT_EQ(quelle.gezogen(), 1u) << "a cancelled trade asks the gambler nothing";
}

// Pearson's chi-square of `beobachtet` against `erwartet` (expected probabilities).
template <std::size_t N>
double chiQuadrat(const std::array<long, N>& beobachtet, const std::array<double, N>& erwartet,
                  long gesamt) {
  double summe = 0;
  for (std::size_t i = 0; i < N; ++i) {
    // The expected count for this class, which must not be zero because it divides below. With
    // 60000 draws and probability 1/3 it is 20000, and 20100 observed adds 100 * 100 / 20000 =
    // 0.5.
    const double e = erwartet[i] * static_cast<double>(gesamt);
    summe +=
        (static_cast<double>(beobachtet[i]) - e) * (static_cast<double>(beobachtet[i]) - e) / e;
  }
  return summe;
}

TEST(ZockerTest, AnswerSizesAndKindsHaveTheirOdds) {
  // The fixed seed repeats the same draws on each run, so the statistical check cannot fail by
  // chance now and then.
  Zufallsgenerator generator(20261221);
  const Zocker zocker("Laila", generator);
  const auto angebot = std::make_shared<Pilz>();
  constexpr long kAntworten = 60000;
  // Size 0 needs a first bound of 0, which is 1/3. Otherwise one item is added and a new bound is
  // drawn: 0 or 1 stops there, 2/3 * 2/3 = 4/9, and 2 adds another, 2/3 * 1/3 = 2/9.
  std::array<long, 3> groessen{};
  std::array<long, 3> arten{};  // Fliegenpilz, Stein, Trank
  // The kinds are measured against this total, not against the number of answers, because an
  // answer can hold zero to two items.
  long items = 0;
  for (long i = 0; i < kAntworten; ++i) {
    const ItemListe antwort = zocker.handel(angebot);
    // Must come before the size is used as an index: the array has three slots, and ASSERT leaves
    // the test on a larger answer.
    ASSERT_LE(antwort.size(), 2u);
    ++groessen[antwort.size()];
    for (const auto& item : antwort) {
      const std::string label = item->toString();
      ++arten[label == "Fliegenpilz" ? 0 : label == "Stein" ? 1 : 2];
      ++items;
    }
  }
  // 13.82 is the 0.999 quantile of chi-square with two degrees of freedom.
  EXPECT_LT(chiQuadrat<3>(groessen, {1.0 / 3, 4.0 / 9, 2.0 / 9}, kAntworten), 13.82)
      << groessen[0] << " " << groessen[1] << " " << groessen[2];
  EXPECT_LT(chiQuadrat<3>(arten, {1.0 / 3, 1.0 / 3, 1.0 / 3}, items), 13.82)
      << arten[0] << " " << arten[1] << " " << arten[2];
}

}  // namespace
