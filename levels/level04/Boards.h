// The views of level 4's three mini-games. Each call lays out a fresh board on its puzzle clip.
#pragma once

#include "engine/Room.h"

namespace level04 {

void funz41(engine::Room& room, const stage::Clip& puz41);  // the toggle grid
void fun42(engine::Room& room, const stage::Clip& puz42);   // the token board
void funz43(engine::Room& room, const stage::Clip& puz43);  // the ring pairs

}  // namespace level04
