#include "Item.h"

#include <typeinfo>

bool Item::equals(const Item* anderes) const {
  // The concrete kinds must be the same, not merely related.
  return anderes != nullptr && typeid(*this) == typeid(*anderes);
}

std::string alsText(const ItemListe& liste) {
  std::string text;
  haengeTextAn(text, liste);
  return text;
}

void haengeTextAn(std::string& ziel, const ItemListe& liste) {
  ziel += '[';
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (i > 0) ziel += ", ";
    ziel += liste[i]->toString();
  }
  ziel += ']';
}
