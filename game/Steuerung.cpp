#include "Steuerung.h"

#include "EinUndAusgabe.h"
#include "Spieler.h"

Steuerung::Steuerung() {}

void Steuerung::steuern() {
  EinUndAusgabe io;
  io.ausgeben("Spielername: ");
  Spieler spieler(io.leseString());
  while (spieler.handeln(haendler, io) != 0) {
  }
}
