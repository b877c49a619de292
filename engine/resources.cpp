/*
 * Three path-keyed maps, filled by the Register calls, answer loads with pointers to their own
 * entries.
 */
#include "engine/resources.h"

namespace engine {

namespace {
template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view path) {
  // The maps' std::less<> compares a string_view with the keys directly, without building a
  // string.
  auto it = map.find(path);
  return it == map.end() ? nullptr : &it->second;
}
}  // namespace

// A repeated path is assigned over in place, so pointers already handed out see the new value.
void Resources::RegisterMaterial(std::string path, Material material) { materials_.insert_or_assign(std::move(path), material); }
void Resources::RegisterPicture(std::string path, Picture picture) { pictures_.insert_or_assign(std::move(path), std::move(picture)); }
void Resources::RegisterSound(std::string path, Sound sound) { sounds_.insert_or_assign(std::move(path), std::move(sound)); }

const Material* Resources::LoadMaterial(std::string_view path) const { return Lookup(materials_, path); }
const Picture* Resources::LoadPicture(std::string_view path) const { return Lookup(pictures_, path); }
const Sound* Resources::LoadSound(std::string_view path) const { return Lookup(sounds_, path); }

}  // namespace engine
