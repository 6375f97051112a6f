/*
 * Sets up the traders once and lends them, with one console, to the player for each round.
 */
#include "Steuerung.h"

#include "Beamter.h"
#include "EinUndAusgabe.h"
#include "Spieler.h"
#include "Zauberer.h"
#include "Zocker.h"
#include "Zwerg.h"

Steuerung::Steuerung() {
  haendler.push_back(std::make_unique<Zwerg>("Sergej"));
  haendler.push_back(std::make_unique<Beamter>());
  haendler.push_back(std::make_unique<Zauberer>("Achmed"));
  haendler.push_back(std::make_unique<Zocker>("Laila"));
}

void Steuerung::steuern() {
  EinUndAusgabe io;
  io.ausgeben("Spielername: ");
  Spieler spieler(io.leseString());
  // Unreadable numbers arrive as -1 and repeat the menu; ended input arrives as 0 and stops the
  // loop.
  while (spieler.handeln(haendler, io) != 0) {
  }
}
