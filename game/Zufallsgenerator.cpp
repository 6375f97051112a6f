#include "Zufallsgenerator.h"

#include <array>

namespace {

std::mt19937_64 ausGeraet() {
  std::random_device geraet;
  std::array<std::uint32_t, 8> saat;
  for (auto& teil : saat) teil = geraet();
  std::seed_seq folge(saat.begin(), saat.end());
  return std::mt19937_64(folge);
}

}  // namespace

Zufallsgenerator::Zufallsgenerator() : generator_(ausGeraet()) {}

Zufallsgenerator::Zufallsgenerator(std::uint64_t saat) : generator_(saat) {}

double Zufallsgenerator::ziehe() { return static_cast<double>(generator_() >> 11) * 0x1.0p-53; }

// The process's one source lives here, beside the generator behind it, so that the abstract
// source knows nothing of how its values are made.
Zufallsquelle& Zufallsquelle::prozessweit() {
  static Zufallsgenerator quelle;
  return quelle;
}
