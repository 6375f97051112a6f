#ifndef TAUSCHHANDEL_ZOCKER_H
#define TAUSCHHANDEL_ZOCKER_H

#include <memory>
#include <string>

#include "Haendler.h"
#include "Zufallsquelle.h"

// The gambler: takes whatever is offered and gives back zero, one or two new items, their
// number and kinds drawn by chance.
class Zocker final : public Haendler {
 public:
  // Draws from `quelle`, which must outlive the gambler.
  explicit Zocker(std::string name, Zufallsquelle& quelle = Zufallsquelle::prozessweit());

  // "Zocker " followed by the name.
  std::string toString() const override;

  // Before each new item a bound k of 0, 1 or 2 is drawn, and an item is made only while fewer
  // than k have been made; so 0, 1 or 2 items come with odds 1/3, 4/9 and 2/9. The offered
  // item is never looked at and never comes back.
  ItemListe handel(const std::shared_ptr<const Item>& item) const override;

  // One new item of a drawn kind: a Pilz, a Trank or a Stein, one value drawn.
  std::shared_ptr<const Item> zufallsitem() const;

 private:
  // 0, 1 or 2 from one value of the source.
  int zieheZahl() const;

  Zufallsquelle& quelle_;
};

#endif
