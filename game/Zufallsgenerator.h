#ifndef TAUSCHHANDEL_ZUFALLSGENERATOR_H
#define TAUSCHHANDEL_ZUFALLSGENERATOR_H

#include <cstdint>
#include <random>

#include "Zufallsquelle.h"

// Values from a 64-bit Mersenne Twister: the top 53 bits of a draw times 2^-53, so a value is
// never 1.
class Zufallsgenerator final : public Zufallsquelle {
 public:
  // Seeded from std::random_device.
  Zufallsgenerator();
  // Seeded with `saat`: the same seed gives the same values.
  explicit Zufallsgenerator(std::uint64_t saat);

  double ziehe() override;

 private:
  std::mt19937_64 generator_;
};

#endif
