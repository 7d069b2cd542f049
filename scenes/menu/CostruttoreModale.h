// CostruttoreModale: builds a modal dialog in the menus' look — a veil that
// takes every touch, a panel popping in with a title, a line of text and a
// yes and a no button wired to the given actions (each runs only while menu
// touches are on).
#pragma once

#include "menus/IconeMenu.h"

#include <functional>
#include <string_view>

namespace vc {

class Modale;
class Transform;
struct Color;

class CostruttoreModale {
 public:
  CostruttoreModale() = delete;
  static Modale* Costruisci(Transform* padre, const char* nome, std::string_view titolo, std::string_view sottotitolo,
                            std::string_view si, std::string_view no, TipoIcona iconaSi, const Color& colore,
                            std::function<void()> azioneSi, std::function<void()> azioneNo);
};

}  // namespace vc
