/*
 * Checks that the official hands back the offered object itself in a separate list on each call,
 * and that its label is made of its class name and its own address in hexadecimal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <regex>
#include <string>

#include "Beamter.h"
#include "Pilz.h"
#include "Stein.h"
#include "Trank.h"

namespace {

TEST(BeamterTest, GivesEveryOfferedItemItselfBack) {
  const Beamter beamter;
  for (std::shared_ptr<const Item> item :
       {std::shared_ptr<const Item>(std::make_shared<Pilz>()),
        std::shared_ptr<const Item>(std::make_shared<Stein>()),
        std::shared_ptr<const Item>(std::make_shared<Trank>())}) {
    ItemListe erste = beamter.handel(item);
    const ItemListe zweite = beamter.handel(item);
    ASSERT_EQ(erste.size(), 1u) << item->toString();
    EXPECT_EQ(erste[0], item) << item->toString() << ": the very object, not a copy";
    EXPECT_EQ(zweite, erste) << item->toString();
    erste.clear();
    EXPECT_EQ(zweite.size(), 1u) << "two calls give two lists: " << item->toString();
  }
}

TEST(BeamterTest, ShowsItsClassAndItsOwnAddress) {
  // Both objects are alive at the same time, so their addresses, and with them their labels, must
  // differ.
  const auto erster = std::make_unique<Beamter>();
  const auto zweiter = std::make_unique<Beamter>();
  // The first digit may not be 0, so a padded address fails; 16 digits are enough for a 64-bit
  // pointer.
  const std::regex form("Beamter@([1-9a-f][0-9a-f]{0,15})");
  for (const Beamter* beamter : {erster.get(), zweiter.get()}) {
    const std::string label = beamter->toString();
    std::smatch teile;
    ASSERT_TRUE(std::regex_match(label, teile, form)) << label;
    EXPECT_EQ(std::stoull(teile[1].str(), nullptr, 16), reinterpret_cast<std::uintptr_t>(beamter))
        << label;
    EXPECT_EQ(beamter->toString(), label) << "the same object shows the same label";
  }
  EXPECT_NE(erster->toString(), zweiter->toString());
}

}  // namespace
