#include "Zufallsquelle.h"

#include "Zufallsgenerator.h"

Zufallsquelle::~Zufallsquelle() = default;

Zufallsquelle& Zufallsquelle::prozessweit() {
  static Zufallsgenerator quelle;
  return quelle;
}
