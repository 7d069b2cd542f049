// SchemaPioli: a stretch of ladder written as text, one character per slot
// from the bottom up, so a designer can lay out a level by hand:
//
//   -  plain rung                  _  empty slot
//   <  half rung, left side        >  half rung, right side
//   x  cracked, breaks on the left X  cracked, breaks on the right
//   y  iced on the left            Y  iced on the right
//   {  ghost, left piece           }  ghost, right piece        O  ghost, centre piece
//   (  pistons, left only          )  pistons, right only
//   P  pistons in phase            A  pistons half a cycle apart
//   E  electric   I  glowing-hot   S  spiked   M  magnetic   V  inverting
//   J  bouncy     T  teleport      R  rocket
//
// A digit right after a character sets its phase in tenths ("E3": an electric
// rung whose cycle starts 0.3 s late; "S5": spikes half-way through their
// cycle). Spaces are ignored, so a stretch can be grouped for reading.
#pragma once

#include "ladder/DatiPiolo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

class SchemaPioli {
 public:
  SchemaPioli() = delete;

  // The records of `schema`, or none with `errore` naming the bad character and its place.
  static std::optional<std::vector<DatiPiolo>> Leggi(std::string_view schema, std::string& errore);
  // The text of a map (phases as a digit where they are not 0); the inverse of Leggi.
  static std::string Scrivi(const std::vector<DatiPiolo>& mappa);
};

}  // namespace vc
