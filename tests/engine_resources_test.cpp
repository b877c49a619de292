/*
 * Registers a material, a picture and a sound under path names and loads them back. A path that
 * was not registered, or was registered under another kind, gives null, so a caller must check the
 * pointer before using it.
 */
#include <gtest/gtest.h>

#include "engine/resources.h"

TEST(EngineResources, LoadsWhatWasRegisteredByPath) {
  engine::Resources r;
  r.RegisterMaterial("Material/our", {{0.2f, 0.4f, 1, 1}});
  r.RegisterPicture("Texture/coin", {"pictures/coin.png", {1, 1, 0, 1}});
  r.RegisterSound("Music/click", {"sounds/click.wav"});
  ASSERT_NE(r.LoadMaterial("Material/our"), nullptr);
  EXPECT_EQ(r.LoadMaterial("Material/our")->color, (engine::Color{0.2f, 0.4f, 1, 1}));
  EXPECT_EQ(r.LoadPicture("Texture/coin")->file, "pictures/coin.png");
  EXPECT_EQ(r.LoadSound("Music/click")->file, "sounds/click.wav");
  EXPECT_EQ(r.LoadMaterial("Material/enemy"), nullptr);
  EXPECT_EQ(r.LoadPicture("Material/our"), nullptr);  // kinds do not mix
  r.RegisterSound("Music/click", {"sounds/click2.wav"});  // a later registration wins
  EXPECT_EQ(r.LoadSound("Music/click")->file, "sounds/click2.wav");
}
