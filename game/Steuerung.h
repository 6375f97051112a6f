#ifndef TAUSCHHANDEL_STEUERUNG_H
#define TAUSCHHANDEL_STEUERUNG_H

#include <memory>
#include <vector>

#include "HaendlerInterface.h"

// The game itself: owns the traders for the whole run and runs the game loop.
class Steuerung final {
 public:
  // Sets up the traders, in the order of the trader menu.
  Steuerung();
  Steuerung(const Steuerung&) = delete;
  Steuerung& operator=(const Steuerung&) = delete;

  // Asks for the player's name on the console, then shows the trader menu again and again
  // until the player chooses 0.
  void steuern();

 private:
  // Fixed once the constructor has run; entry i is menu entry i + 1.
  std::vector<std::unique_ptr<HaendlerInterface>> haendler;
};

#endif
