#ifndef TAUSCHHANDEL_ITEM_H
#define TAUSCHHANDEL_ITEM_H

#include <memory>
#include <string>
#include <vector>

// Something the player can trade. An item holds nothing but its kind, never changes, and may
// stand in several lists at once; so items are passed around as shared pointers to const.
class Item {
 public:
  virtual ~Item() = default;

  // The kind's label: "Fliegenpilz", "Stein" or "Trank". Traders tell kinds apart by it.
  virtual std::string toString() const = 0;

  // True exactly when `anderes` is present and of the very same kind as this item; which
  // objects the two are does not matter.
  bool equals(const Item* anderes) const;

 protected:
  Item() = default;
};

// An inventory or a trader's answer, in order.
using ItemListe = std::vector<std::shared_ptr<const Item>>;

// "[", the labels joined by ", ", "]"; an empty list gives "[]".
std::string alsText(const ItemListe& liste);

// Appends alsText(liste) to `ziel`, for texts built in one piece.
void haengeTextAn(std::string& ziel, const ItemListe& liste);

#endif
