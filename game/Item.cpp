#include "Item.h"

#include <typeinfo>

bool Item::equals(const Item* anderes) const {
  // The concrete kinds must be the same, not merely related.
  return anderes != nullptr && typeid(*this) == typeid(*anderes);
}

std::string alsText(const ItemListe& liste) {
  std::string text = "[";
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (i > 0) text += ", ";
    text += liste[i]->toString();
  }
  text += "]";
  return text;
}
