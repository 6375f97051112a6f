#ifndef TAUSCHHANDEL_ZUFALLSQUELLE_H
#define TAUSCHHANDEL_ZUFALLSQUELLE_H

// Where the gambler's luck comes from.
class Zufallsquelle {
 public:
  virtual ~Zufallsquelle();

  // The next value v, uniform with 0 <= v < 1, a whole multiple of 2^-53. Advances the source.
  virtual double ziehe() = 0;

  // The one source of the process, seeded once at its first use so that no two runs are
  // likely to play the same game. Never re-seeded.
  static Zufallsquelle& prozessweit();
};

#endif
